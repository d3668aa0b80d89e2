#pragma once

#include "engine/core/Color.h"
#include "engine/core/Matrix.h"

#include <span>

namespace nivaro {

class DrawList;

/// How a run of vertices is joined.
enum class Primitive { Points, Lines, LineStrip, LineLoop, Triangles, TriangleStrip, TriangleFan };

/// Vertices in one colour, joined as `kind` says, as a debug view draws shapes: lines are one pixel wide and points
/// `pointPixels` square at any scale, and nothing is smoothed. A line or point at a place that is not finite is left
/// out; one such vertex leaves out a whole triangle run.
///
///     drawPrimitive(list, toWorld, Primitive::LineLoop, corners, colors::red);
void drawPrimitive(DrawList& list, const Matrix& toWorld, Primitive kind, std::span<const Vec2> vertices, Color color,
                   float pointPixels = 1);

} // namespace nivaro
