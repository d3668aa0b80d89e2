#pragma once

#include "engine/core/Geometry.h"

#include <cstdint>
#include <span>
#include <vector>

namespace nivaro {

/// Three indices into `corners` for each triangle that fills the polygon, of either winding and convex or not. Corners
/// that repeat or lie on a straight edge are fine. A polygon that crosses itself is filled as well as it can be.
std::vector<std::uint32_t> triangulate(std::span<const Vec2> corners);

} // namespace nivaro
