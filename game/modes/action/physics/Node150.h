#pragma once

#include "engine/scene/Node.h"

#include <array>
#include <span>
#include <string>
#include <vector>

namespace nivaro {

class SNode150;

/// The land of a stretch, drawn as plain shapes: upright strips from its base up to its top edge, opaque and so drawn
/// without blending, faint strata that follow the edge down in the land, and a rim a pixel wide along the edge that
/// fades to nothing. Its tint is its colour; it stands on its lower left corner.
class Land150 final : public Node {
public:
    /// Of a stratum: how far below the top edge its middle lies, how much of its shade it takes, and how thick it is.
    struct Stratum {
        float depth;
        float share;
        float width;
    };
    /// Fainter the deeper they lie.
    static constexpr std::array<Stratum, 4> strata{
        {{34, 0.10f, 10}, {110, 0.08f, 18}, {240, 0.07f, 30}, {420, 0.06f, 44}}};
    /// What the strata take of their shade: of a dark ink's lightness, but neutral.
    static constexpr Color shade{32, 32, 32};

    /// From its bottom left corner, y up; the edge ends flat at both sides.
    explicit Land150(std::vector<Vec2> edge);

    const std::vector<Vec2>& edge() const { return edge_; }

protected:
    void draw(DrawList& list, const Matrix& toWorld) override;

private:
    std::vector<Vec2> edge_;
    /// Of each stratum, the corners of its band along the edge: above, below, above, below, from the left.
    std::vector<std::vector<Vec2>> bands;
};

/// One stretch of the dune ride's hills: its land with a column body under each piece of its top edge.
class Node150 final : public Node {
public:
    /// A point of a stretch's top edge, from its bottom left corner, y up.
    struct Data150 {
        float x;
        float y;
        /// That of the piece that ends here: 0 plain, 1 the front of a hill, 2 its back.
        int kind;
    };
    /// The flat start, and the way down from it to the common level.
    static constexpr int flatStart = 6;
    static constexpr int descent = 0;
    /// The hills that follow one another: 1 to 5.
    static constexpr int firstHills = 1;
    static constexpr int lastHills = 5;

    /// The top edge of a stretch type, left to right.
    static std::span<const Data150> outline(int type);
    /// The type built when `requested` is asked for and a coin of 1 or 2 comes up: half of the single hills of 2
    /// and 3 become the double hill 5.
    static int builtType(int requested, int coin) {
        return (requested == 2 || requested == 3) && coin == 1 ? 5 : requested;
    }

    /// The land, tinted, and its pieces, for that type or for what the coin makes of it; none has a body yet.
    void infoRoad(int requested, Color colour);
    /// Gives a body to each piece that overlaps the stretch's x from `left` to `right`, and takes it from the others,
    /// since a ball cannot meet ground that far away before the next frame.
    void keepBodiesWithin(float left, float right);

    /// The next stretch starts this far to the right.
    float landWidth = 0;
    int type = 0;
    /// Left to right: the one that ends at point i of the outline is number i - 1.
    std::vector<SNode150*> pieces;

private:
    /// The pieces from this one up to that one have bodies, and no others.
    std::size_t bodiedFrom = 0;
    std::size_t bodiedTo = 0;
};

/// A piece of a stretch's top edge, standing on the stretch's base line. Its name says what the ball met: "COL" for
/// the front of a hill, "PERFECT" for a back on which a landing may be perfect, none for plain ground.
class SNode150 final : public Node {
public:
    /// Degrees, up to the right positive.
    float angle = 0;
    /// From the piece's origin, where its column's body stands while it has one.
    std::array<Vec2, 4> column{};
};

} // namespace nivaro
