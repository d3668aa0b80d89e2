#pragma once

#include "engine/draw/DrawList.h"

namespace nivaro {

/// The GL state that a shape needs at the least.
struct BatchState {
    /// For a plain shape, the texture that holds a white patch.
    unsigned texture = 0;
    const Shader* shader = nullptr;
    Blend blend = Blend::Normal;
    std::optional<Rect> clip;
    bool sampled = false;
    bool blended = false;
    /// Of a picture that is opaque below some row: the whole of it, only what lies above that row, or only the rest;
    /// of one whose columns end in one colour, as a row of hills does: `plain` draws that end as a plain shape.
    enum class Part : unsigned char { whole, seeThrough, opaque, plain } part = Part::whole;

    bool operator==(const BatchState&) const = default;
};

/// Sorts shapes into as few draw calls as show the same picture. A shape may join an earlier batch if it overlaps
/// nothing in between. Software GL pays for every pixel that it samples or blends, so only small areas are drawn with
/// a costlier state than they need.
class Batcher {
public:
    struct Batch {
        BatchState state;
        std::vector<const DrawList::Shape*> shapes;
        Rect box;
        /// Square points.
        float area = 0;
    };

    void add(const DrawList::Shape& shape, const BatchState& state);
    std::span<const Batch> batches() const { return std::span(pool).first(used); }
    void clear() { used = 0; }

private:
    Batch* findBatch(const DrawList::Shape& shape, const BatchState& state);

    /// Batches beyond those in use keep their memory for the next frame.
    std::vector<Batch> pool;
    std::size_t used = 0;
};

} // namespace nivaro
