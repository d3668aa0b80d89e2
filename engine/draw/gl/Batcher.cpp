#include "engine/draw/gl/Batcher.h"

#include <algorithm>

namespace nivaro {
namespace {

/// Square points that cost about as much to draw as one more draw call.
constexpr float smallArea = 128 * 128;
constexpr std::size_t mostBatchesBack = 24;
/// A batch of more shapes than this is taken to fill its box.
constexpr std::size_t mostShapesCompared = 400;

/// Boxes that only touch do not overlap, rounding aside.
bool overlaps(const Rect& one, const Rect& other) {
    constexpr float slack = 1e-3f;
    return one.expanded(-slack).intersects(other);
}

bool overlaps(const Batcher::Batch& batch, const Rect& box) {
    return overlaps(batch.box, box) && (batch.shapes.size() > mostShapesCompared ||
                                        std::any_of(batch.shapes.begin(), batch.shapes.end(),
                                                    [&](auto* each) { return overlaps(each->box, box); }));
}

Rect around(const Rect& one, const Rect& other) {
    const float left = std::min(one.x, other.x), bottom = std::min(one.y, other.y);
    return {left, bottom, std::max(one.right(), other.right()) - left, std::max(one.top(), other.top()) - bottom};
}

float areaOf(const Rect& box) {
    return box.width * box.height;
}

/// `state`, made to sample and blend if `other` does.
BatchState widened(BatchState state, const BatchState& other) {
    state.sampled = state.sampled || other.sampled;
    state.blended = state.blended || other.blended;
    return state;
}

/// A shape that needs no clipping is unharmed by a clip rectangle that contains it.
BatchState underClip(BatchState state, const Rect& box, const std::optional<Rect>& clip) {
    if (!state.clip && clip && clip->contains(box.origin()) && clip->contains({box.right(), box.top()}))
        state.clip = clip;
    return state;
}

} // namespace

Batcher::Batch* Batcher::findBatch(const DrawList::Shape& shape, const BatchState& state) {
    Batch* tolerable = nullptr;
    for (std::size_t back = 1; back <= std::min(used, mostBatchesBack); ++back) {
        Batch& batch = pool[used - back];
        const BatchState needed = underClip(state, shape.box, batch.state.clip);
        if (needed == batch.state)
            return &batch;
        const BatchState shared = widened(batch.state, needed);
        if (!tolerable && shared == widened(needed, batch.state) && (shared == batch.state || batch.area < smallArea) &&
            (shared == needed || areaOf(shape.box) < smallArea))
            tolerable = &batch;
        if (overlaps(batch, shape.box))
            break;
    }
    return tolerable;
}

void Batcher::add(const DrawList::Shape& shape, const BatchState& state) {
    Batch* batch = findBatch(shape, state);
    if (!batch) {
        if (used == pool.size())
            pool.emplace_back();
        batch = &pool[used++];
        batch->state = state;
        batch->shapes.clear();
        batch->box = shape.box;
        batch->area = 0;
    }
    batch->state = widened(batch->state, state);
    batch->shapes.push_back(&shape);
    batch->box = around(batch->box, shape.box);
    batch->area += areaOf(shape.box);
}

} // namespace nivaro
