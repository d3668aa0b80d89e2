#pragma once

#include "engine/scene/Scene.h"

namespace nivaro {

/// A 3D scene as the 3D games draw it, for as long as none is in the factory: a ball rolling down lit lanes of
/// textured boxes under a sky, through two cameras, with a flat shadow and a 2D score.
std::unique_ptr<Scene> makeWorld3D();

} // namespace nivaro
