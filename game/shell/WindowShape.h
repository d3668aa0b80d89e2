#pragma once

#include "engine/scene/Node.h"

namespace nivaro {

/// Whether a window of that design is a tablet's 768 x 1024 rather than a phone's 640 x 1136.
inline bool isTablet(Size design) {
    return design.height == 1024;
}

inline bool isTablet() {
    return isTablet(windowSize());
}

/// What a picture as wide as a phone must be scaled by to fill the window's width.
inline float widthScale() {
    return isTablet() ? 1.2f : 1;
}

} // namespace nivaro
