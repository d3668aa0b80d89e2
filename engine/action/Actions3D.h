#pragma once

#include "engine/action/Action.h"
#include "engine/core/Geometry.h"

/// The actions that move, turn and stretch a node in the 3D world. Durations are seconds and angles degrees.
namespace nivaro::act {

// Moves stack with each other and with the 2D ones, and keep what code sets meanwhile, as the 2D moves do.
Action moveBy(float duration, Vec3 offset);
Action moveTo(float duration, Vec3 target);

/// About x, y and z at once; the turn about z is the 2D rotation.
Action rotateBy(float duration, Vec3 degrees);
Action scaleTo(float duration, float scaleX, float scaleY, float scaleZ);
Action scaleBy(float duration, float factorX, float factorY, float factorZ);

} // namespace nivaro::act
