#pragma once

namespace nivaro {

/// Walks a game's colours through the entries of its palettes: one drawn at random to begin with, then, every few
/// steps, a new target other than the last one, towards which the game tints its backdrop.
class PaletteWalk {
public:
    /// `stride` steps from one target to the next.
    PaletteWalk(int entries, int stride) : entries(entries), stride(stride) {}

    /// The entry to show at once. It draws the first target among the others.
    int begin();
    /// One step; answers whether it drew a new target.
    bool step();

    bool hasBegun() const { return target_ >= 0; }
    int target() const { return target_; }
    /// Steps since the last new target.
    int count() const { return count_; }

private:
    int other(int than) const;

    int entries;
    int stride;
    int target_ = -1;
    int count_ = 0;
};

} // namespace nivaro
