#pragma once

#include "engine/scene/Node.h"

namespace nivaro {

/// Whether the window is a tablet's 768 x 1024 rather than a phone's 640 x 1136.
inline bool isTablet() {
    return windowSize().height == 1024;
}

/// What a picture as wide as a phone must be scaled by to fill the window's width.
inline float widthScale() {
    return isTablet() ? 1.2f : 1;
}

} // namespace nivaro
