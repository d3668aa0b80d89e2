#pragma once

#include "engine/core/Geometry.h"

#include <algorithm>
#include <cmath>

namespace nivaro {

/// The way a board's rows travel.
enum class Axis { down, left };

/// The measurements of a board. A place on it is a lane and a distance from the edge where the rows leave.
struct Grid {
    Size area;
    int lanes = 4;
    /// How many rows fill the area.
    int rows = 4;
    Axis axis = Axis::down;

    // Between the board's two directions and x and y.
    constexpr float along(Vec2 point) const { return axis == Axis::down ? point.y : point.x; }
    constexpr float across(Vec2 point) const { return axis == Axis::down ? point.x : point.y; }
    constexpr float along(Size size) const { return along(size.at({1, 1})); }
    constexpr float across(Size size) const { return across(size.at({1, 1})); }
    constexpr Vec2 point(float across, float along) const {
        return axis == Axis::down ? Vec2{across, along} : Vec2{along, across};
    }
    constexpr Size size(float across, float along) const { return {point(across, along).x, point(across, along).y}; }

    constexpr float laneWidth() const { return across(area) / static_cast<float>(lanes); }
    constexpr float rowLength() const { return along(area) / static_cast<float>(rows); }
    constexpr Size cell() const { return size(laneWidth(), rowLength()); }
    /// What fits a picture to a tile; they are all drawn for four lanes.
    constexpr float pictureScale() const { return 4 / static_cast<float>(lanes); }
    /// The lower left corner of a cell.
    constexpr Vec2 corner(int lane, float distance) const {
        return point(static_cast<float>(lane) * laneWidth(), distance);
    }
    constexpr float rowDistance(int row) const { return static_cast<float>(row) * rowLength(); }

    /// A lane owns its far edge, and the outer lanes own all beyond them.
    int laneAt(Vec2 touch) const {
        return std::clamp(static_cast<int>(std::ceil(across(touch) / laneWidth())) - 1, 0, lanes - 1);
    }
};

} // namespace nivaro
