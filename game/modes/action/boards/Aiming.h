#pragma once

#include "engine/core/Color.h"
#include "engine/core/Geometry.h"

namespace nivaro {

class Node;
class Sprite;

/// Which way an aiming arrow points for a drag: along it, or against it as a sling pulls.
enum class AimSense { alongDrag, againstDrag };

/// Degrees clockwise from straight up, 0 up to 360, of the arrow that the drag `drag` points. Against a drag straight
/// down the arrow stands upright at 360.
float aimDegrees(Vec2 drag, AimSense sense);

/// The point `radius` from `centre` that lies `radians` clockwise from straight up.
Vec2 pointOnCircle(Vec2 centre, float radius, float radians);
/// How far clockwise from straight up `point` lies as seen from `centre`, in radians from -pi to pi.
float turnFromTop(Vec2 centre, Vec2 point);

/// From the arrow's foot to its tip, in window points: the picture's height times its height scale, turned with it.
/// The games throw at a multiple of it.
Vec2 throwVector(const Sprite& arrow);

/// Rounds the four corners of a rectangular play area `box` in the colour around it.
void addCornerPieces(Node& box, Color colour);

} // namespace nivaro
