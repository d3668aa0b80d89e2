#pragma once

#include "engine/core/Geometry.h"

#include <optional>
#include <vector>

namespace nivaro {

/// Where the cutter sends its two lines, and which way the cut path bends. At rotation 0 a bar points up and down,
/// and a corner up and right; each type is a quarter turn clockwise of the one before it.
enum class CutDirection { upDown = 1, leftRight, upRight, downRight, downLeft, upLeft };

/// The two lines of a placed cutter: from `origin` to `a` and to `b`, each ending on a side of the board.
struct CutPath {
    CutDirection direction = CutDirection::upDown;
    Vec2 origin;
    Vec2 a, b;
    /// The sides on which the lines end, as indices of the board's corners.
    int sideA = 0, sideB = 0;
    /// The bend of a corner cut, which is the origin; none for a straight cut.
    std::optional<Vec2> corner;

    /// Whether a line that runs level or upright from `from` to `head` passes within `reach` of the ball's centre,
    /// its ends stretched by `margin`.
    static bool meets(Vec2 from, Vec2 head, Vec2 ball, float reach, float margin = 0);
};

/// The board that the player cuts down: a polygon of horizontal and vertical sides, its corners clockwise from the
/// head. Side i runs from corner i to the next one.
struct CutBoard {
    std::vector<Vec2> corners;

    /// A square of `half` points either side of the centre, from its lower left corner.
    static CutBoard square(Vec2 centre, float half);

    /// Square points, always positive.
    float area() const;
    static float areaOf(const std::vector<Vec2>& points);
    /// Strictly inside: a point on a side is outside.
    bool isInPolygon(Vec2 point) const;
    bool isHorizontal(int side) const;
    Vec2 cornerAfter(int i) const { return corners[(i + 1) % corners.size()]; }
    /// The corners without those that repeat the one before or lie on a straight line between their neighbours,
    /// which cuts leave behind: clipping ears from those can leave a straight remainder and drop part of the fill.
    std::vector<Vec2> outline() const;

    /// The lines of a cutter of that kind at that point, each to the nearest side in its direction; none when a line
    /// finds no side, which cannot happen for a point inside.
    std::optional<CutPath> getCutPoint(CutDirection direction, Vec2 at) const;
    /// What is left after the cut: the piece that holds the ball, or the other one when the ball is not inside that
    /// piece. Both pieces run clockwise like the board.
    CutBoard split(const CutPath& path, Vec2 ball) const;
    /// Where a ball of `radius` that bounces off the sides goes from `at`: its centre at each frame for `seconds`.
    /// The sides are `wallHalf` thick either side of their lines, and as much longer at each end.
    std::vector<Vec2> ballPath(Vec2 at, Vec2 velocity, float seconds, float radius, float wallHalf) const;

    /// Where a point of the board goes when the board is centred on `centre` with its longer side `size` long.
    struct Fit {
        Vec2 centre;
        Vec2 shift;
        float scale = 1;
        Vec2 operator()(Vec2 point) const { return centre + (point + shift - centre) * scale; }
    };
    Fit fitTo(Vec2 centre, float size) const;
};

} // namespace nivaro
