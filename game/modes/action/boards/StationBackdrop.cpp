#include "game/modes/action/boards/StationBackdrop.h"

#include "engine/action/Actions.h"
#include "engine/draw/ColorLayer.h"
#include "engine/draw/Sprite.h"

namespace nivaro {
namespace {

constexpr int layerTag = 107;
constexpr float tintSeconds = 5;

} // namespace

StationBackdrop::StationBackdrop(Node& parent, Size window, unsigned flag, int stride)
    : stride(stride), walk(static_cast<int>(stationPalettes().size()), stride),
      layer_(&parent.add<ColorLayer>({.tag = layerTag}, colors::white, window)),
      strip(&layer_->add<Sprite>({.at = {window.width / 2, 0}, .anchor = {0.5f, 0}}, "image/Mode91Res/stack_bg2.png")) {
    strip->setScaleX(60);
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
        strip->setColor(table[shown][2]);
        colourStep = walkStep(colour, table[walk.target()][0], stride);
        return colour;
    }
    const int reached = walk.target();
    if (walk.step()) {
        colour = table[reached][0];
        const auto& next = table[walk.target()];
        colourStep = walkStep(colour, next[0], stride);
        for (auto [node, to] : {std::pair<Node*, Color>{layer_, next[1]}, {strip, next[2]}}) {
            node->stopAllActions();
            node->run(act::tintTo(tintSeconds, to));
        }
    }
    colour = walkColor(colour, colourStep);
    return colour;
}

} // namespace nivaro
