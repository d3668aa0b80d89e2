/*
 * Lays a straight row of equal spike sprites on a parent, from the plain values of a SpikeRow, and
 * returns pointers to them.
 */
#include "game/modes/action/boards/SpikeRow.h"

#include "engine/draw/FrameCache.h"

namespace nivaro {

Size SpikeRow::pictureSize() {
    return SpriteFrame::named(picture).size();
}

std::vector<Sprite*> SpikeRow::addTo(Node& parent) const {
    std::vector<Sprite*> spikes;
    // With first {0, 10} and step {20, 0}, the third spike stands at {40, 10}. A count of 0 gives
    // an empty list.
    for (int i = 0; i < count; ++i) {
        auto& spike = parent.add<Sprite>({.at = first + step * static_cast<float>(i),
                                          .anchor = anchor,
                                          .z = z,
                                          .scale = scale,
                                          .rotation = rotation,
                                          .color = colour},
                                         picture);
        spikes.push_back(&spike);
    }
    return spikes;
}

} // namespace nivaro
