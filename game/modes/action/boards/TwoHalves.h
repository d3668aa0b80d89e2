#pragma once

#include "engine/input/Listener.h"
#include "engine/scene/Node.h"

#include <optional>

namespace nivaro {

/// The window shared by two players face to face across one phone. Each half is a layer of the window's size: the
/// upper one is turned by 180 degrees, so that both halves are built alike in the lower half of their own
/// coordinates and each player sees theirs the right way up. A touch belongs to the half where it began, however far
/// it moves; one on the middle line is the upper player's. The first player to lose leaves the win to the other.
class TwoHalves {
public:
    enum class Half { lower, upper };

    /// Both halves on `parent`, which covers the window, at `z`.
    TwoHalves(Node& parent, int z);

    Node& operator[](Half half) const { return half == Half::lower ? *lower : *upper; }
    /// The half of a point of `parent`.
    Half halfAt(Vec2 point) const;
    /// The half in which the touch began.
    Half halfOf(const Touch& touch) const;
    static Half other(Half half) { return half == Half::lower ? Half::upper : Half::lower; }

    /// The bar across the middle of the window, on `parent`.
    void addDivider(int z) const;

    /// That player has lost, unless the game was already decided.
    void lose(Half loser);
    std::optional<Half> winner() const { return winner_; }
    /// The two flags of the shared result: the upper player's win first.
    bool upperWon() const { return winner_ == Half::upper; }
    bool lowerWon() const { return winner_ == Half::lower; }

private:
    Node* parent;
    Node* lower;
    Node* upper;
    std::optional<Half> winner_;
};

} // namespace nivaro
