/*
 * Colours the background of a 3D game and hands out model colours from the same walk through the
 * stations' palettes. A palette's first colour is for the models, its second for the layer and its
 * third for the strip. step() returns the next model colour and, when the walk reaches a station,
 * starts the tints of layer and strip towards the following one. The strip is a child of the layer
 * and mixes the layer's colour into its own while drawing. Stars hang on the layer too and share
 * one counter.
 */
#include "game/modes/action/boards/StationBackdrop.h"

#include "engine/action/Actions.h"
#include "engine/core/Random.h"
#include "engine/draw/ColorLayer.h"
#include "engine/draw/DrawList.h"
#include "engine/draw/Sprite.h"

#include <array>
#include <cmath>
#include <cstdint>

namespace nivaro {
namespace {

constexpr int layerTag = 107;
constexpr float tintSeconds = 5;

/// The white gradient of image/Mode91Res/stack_bg2.png, 16 by 760, stretched 60 times across: clear at its top and
/// all but opaque at its bottom, in even steps. Drawn under the backdrop's camera, such a picture is sampled and
/// blended over most of the window; its corners' colours give the same pixels within a step. Over its layer's one
/// opaque colour it is drawn as what blending it there gives, which runs as evenly, so that nothing is blended.
class RisingStrip final : public Node {
public:
    static constexpr Size shown{16 * 60, 760};
    /// The opacity of the picture's top and bottom rows.
    static constexpr int topAlpha = 1, bottomAlpha = 254;

    RisingStrip() { setSize(shown); }

protected:
    // The corner colours are worked out anew at each draw, because tints change both the strip's
    // and the layer's colour. An opaque white strip on a black layer gets a share of 1 / 255 at
    // the top, so grey 1, and 254 / 255 at the bottom, so grey 254.
    void draw(DrawList& list, const Matrix& toWorld) override {
        const Color tint = shownColor();
        const Color under = parent() ? parent()->shownColor() : Color{0, 0, 0, 0};
        const auto at = [&](int alpha) {
            // A parent that is missing or not fully opaque cannot be mixed in beforehand, so the
            // strip keeps its alpha here.
            if (under.a != 255)
                return tint.withAlpha(static_cast<int>(std::lround(alpha * tint.a / 255.f)));
            const float share = static_cast<float>(alpha * tint.a) / (255.f * 255.f);
            const auto mixed = [&](std::uint8_t over, std::uint8_t below) {
                return static_cast<int>(std::lround(below + (over - below) * share));
            };
            return Color{mixed(tint.r, under.r), mixed(tint.g, under.g), mixed(tint.b, under.b)};
        };
        const Color top = at(topAlpha), bottom = at(bottomAlpha);
        const std::array<Vertex, 6> corners{Vertex{.at = {0, 0}, .color = bottom},
                                            {.at = {shown.width, 0}, .color = bottom},
                                            {.at = {shown.width, shown.height}, .color = top},
                                            {.at = {0, 0}, .color = bottom},
                                            {.at = {shown.width, shown.height}, .color = top},
                                            {.at = {0, shown.height}, .color = top}};
        list.triangles(toWorld, corners);
    }
};

} // namespace

StationBackdrop::StationBackdrop(Node& parent, Size window, unsigned flag, int stride)
    : stride(stride), walk(static_cast<int>(stationPalettes().size()), stride),
      layer_(&parent.add<ColorLayer>({.tag = layerTag}, colors::white, window)),
      strip_(&layer_->add<RisingStrip>({.at = {window.width / 2, 0}, .anchor = {0.5f, 0}})) {
    layer_->setCameraMask(flag);
}

void StationBackdrop::restart() {
    walk = PaletteWalk(static_cast<int>(stationPalettes().size()), stride);
}

Color StationBackdrop::step() {
    const auto& table = stationPalettes();
    if (!walk.hasBegun()) {
        const int shown = walk.begin();
        colour = table[shown][0];
        layer_->setColor(table[shown][1]);
        strip_->setColor(table[shown][2]);
        colourStep = walkStep(colour, table[walk.target()][0], stride);
        return colour;
    }
    // Read before walk.step(), which may move the target on to the next station.
    const int reached = walk.target();
    if (walk.step()) {
        // Landing on the table's exact colour drops the rounding left by the small steps. The
        // colour returned below is already one step past it.
        colour = table[reached][0];
        const auto& next = table[walk.target()];
        colourStep = walkStep(colour, next[0], stride);
        for (auto [node, to] : {std::pair<Node*, Color>{layer_, next[1]}, {strip_, next[2]}}) {
            // A tint lasts five seconds and may still run when the next station comes; two at once
            // would both write the colour.
            node->stopAllActions();
            node->run(act::tintTo(tintSeconds, to));
        }
    }
    colour = walkColor(colour, colourStep);
    return colour;
}

void StationBackdrop::addStar(Size window, int most) {
    if (stars >= most)
        return;
    ++stars;
    auto& star = layer_->add<Sprite>({.scale = 0, .opacity = 0}, "image/universal/box03.png");
    star.setPosition(
        {static_cast<float>(randomInt(20, static_cast<int>(window.width) - 20)),
         static_cast<float>(randomInt(static_cast<int>(window.height / 2), static_cast<int>(window.height)))});
    star.setCameraMask(layer_->cameraMask());
    const auto seconds = static_cast<float>(randomInt(4, 5));
    const Vec2 drift{static_cast<float>(randomInt(-30, 30)), static_cast<float>(randomInt(-30, 30))};
    const float size = static_cast<float>(randomInt(8, 12)) / star.width();
    // The fades take as long as the move, so the call after them comes when the star is done and
    // frees its place in the count. The action holds `this`, so the backdrop has to outlive its
    // stars.
    star.run(act::spawn(
        act::moveBy(seconds, drift), act::sequence(act::scaleTo(seconds / 2, size), act::scaleTo(seconds / 2, 0)),
        act::rotateBy(seconds, static_cast<float>(randomInt(-200, 200))),
        act::sequence(act::fadeTo(seconds / 2, 180), act::fadeTo(seconds / 2, 0), act::call([this](Node& node) {
                          --stars;
                          node.stopAllActions();
                          node.remove();
                      }))));
}

} // namespace nivaro
