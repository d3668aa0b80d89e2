#pragma once

#include "engine/draw/Sprite.h"
#include "game/shell/WindowShape.h"

namespace nivaro {

inline constexpr const char* menuBackgroundPicture = "BG_Default.fw.png";

/// The dark picture behind most menus, filling the window.
inline Sprite& addMenuBackground(Node& screen) {
    return screen.add<Sprite>({.at = windowSize().centre(), .scale = widthScale()}, menuBackgroundPicture);
}

} // namespace nivaro
