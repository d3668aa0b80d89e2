/*
 * Paints a colour layer with a strip on it and tints both together as a palette walk turns. The
 * constructor draws the opening pair, and each later `step` asks the walk whether it is time for
 * the next.
 */
#include "game/modes/action/boards/PaletteBackdrop.h"

#include "engine/action/Actions.h"
#include "engine/draw/ColorLayer.h"
#include "game/modes/framework/GradientFoot.h"
#include "game/modes/framework/changeColorLayer.h"

#include <numeric>

namespace nivaro {
namespace {

constexpr int backdropZ = -2;
constexpr int backdropTag = 107;
/// The strip spans any window, and up to two thirds of a phone's height.
constexpr Size stripSize{960, 760};

// An empty list becomes 0, 1, 2 and so on up to the last shared scheme, so the walk has entries to
// draw from.
std::vector<int> orAll(std::vector<int> schemes) {
    if (schemes.empty()) {
        schemes.resize(changeColorLayer::schemeCount);
        std::iota(schemes.begin(), schemes.end(), 0);
    }
    return schemes;
}

} // namespace

PaletteBackdrop::PaletteBackdrop(Node& parent, std::vector<int> schemes, int stride)
    : schemes(orAll(std::move(schemes))), walk(static_cast<int>(this->schemes.size()), stride) {
    const Size window = windowSize();
    layer = &parent.add<ColorLayer>({.z = backdropZ, .tag = backdropTag}, colors::white, window);
    strip = &layer->add<GradientFoot>({.at = {window.width / 2, 0}, .anchor = anchor::bottom}, stripSize, *layer);
    // The walk deals in positions within `schemes`, not scheme numbers: with schemes {4, 9},
    // position 1 means scheme 9.
    const auto& first = changeColorLayer::scheme(this->schemes[static_cast<std::size_t>(walk.begin())]);
    layer->setColor(first.background);
    strip->setColor(first.backdrop);
}

void PaletteBackdrop::step() {
    if (!walk.step())
        return;
    const auto& next = changeColorLayer::scheme(schemes[static_cast<std::size_t>(walk.target())]);
    const float seconds = changeColorLayer{}.tintDuration;
    for (const auto& [node, color] : {std::pair{layer, next.background}, std::pair{strip, next.backdrop}}) {
        // A tint still under way would go on pulling toward the old colour beside the new one.
        node->stopAllActions();
        node->run(act::tintTo(seconds, color));
    }
}

} // namespace nivaro
