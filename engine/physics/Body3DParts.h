#pragma once

// The physics library's side of the 3D bodies, shared by the sources of the bodies and of their world alone.

#include "engine/physics/Bodies3DLibrary.h"
#include "engine/physics/RigidBody3D.h"

namespace nivaro {

struct RigidBody3D::Parts {
    std::unique_ptr<bodies3d::Body> body;
};

} // namespace nivaro
