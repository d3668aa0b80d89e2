#pragma once

#include "engine/scene/Node.h"

namespace nivaro {

/// The gradient of the night sky behind most menus, the largest of its pieces.
inline constexpr const char* menuBackgroundPicture = "ui/menu/menuSky.png";

/// That night sky, filling the window: drawn in pieces that decode in a fraction of the time that one picture of the
/// whole took, with the same pixels but for a step here and there.
Node& addMenuBackground(Node& screen);

} // namespace nivaro
