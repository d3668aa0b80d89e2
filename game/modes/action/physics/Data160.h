#pragma once

#include "game/data/KnifeLevel.h"
#include "game/shell/BaseLayer.h"

#include <functional>

namespace nivaro {

class Node;

/// The knife disc's tuning panel: the fourteen values of a level, each stepped by its minus and plus, and an apply
/// that plays them at once. Closing moves it off screen, and it comes back with the values as they were left.
class Data160 final : public BaseLayer {
public:
    /// `apply` builds the test level from `values`.
    explicit Data160(std::function<void()> apply);

    /// Rows 1 to 14, as the panel shows them.
    KnifeLevel values = KnifeLevel::tuningStart();

    static constexpr int applyTag = 15;
    static constexpr int closeTag = 16;
    /// The tag of row `row`'s minus (part 1), value (2) or plus (3).
    static constexpr int tagOf(int row, int part) { return row * 1000 + part; }

    void showValues();
    /// The layout's part of that tag, or null.
    Node* part(int tag) const;
    void moveAway() { setPosition({-winSize.width, 0}); }

private:
    void translateCaptions();
    void onTap(int tag, std::function<void()> handler);
    void step(int row, int sign);

    Node* layoutRoot = nullptr;
    std::function<void()> apply;
};

} // namespace nivaro
