/*
 * Splits one parent node into two layers, the upper turned half round, and sorts points and
 * touches between them by height; the first loss settles the winner.
 */
#include "game/modes/action/boards/TwoHalves.h"

#include "engine/draw/ColorLayer.h"
#include "engine/scene/Layer.h"

namespace nivaro {
namespace {

constexpr Color dividerColour{49, 152, 21};
constexpr float dividerHeight = 10;

} // namespace

TwoHalves::TwoHalves(Node& parent, int z)
    : parent(&parent), lower(&parent.add<Layer>({.z = z})), upper(&parent.add<Layer>({.z = z, .rotation = 180})) {}

TwoHalves::Half TwoHalves::halfAt(Vec2 point) const {
    return point.y < parent->height() / 2 ? Half::lower : Half::upper;
}

TwoHalves::Half TwoHalves::halfOf(const Touch& touch) const {
    return halfAt(parent->toLocal(touch.start));
}

void TwoHalves::addDivider(int z) const {
    const Size size{parent->width(), dividerHeight};
    parent->add<ColorLayer>({.at = {0, (parent->height() - dividerHeight) / 2}, .z = z}, dividerColour, size);
}

// Later calls change nothing, so if both players lose in one frame the first call decides.
void TwoHalves::lose(Half loser) {
    if (!winner_)
        winner_ = other(loser);
}

} // namespace nivaro
