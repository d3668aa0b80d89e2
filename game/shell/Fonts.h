#pragma once

#include "engine/io/Language.h"

/// The fonts of the screens' texts.
namespace nivaro::fonts {

inline constexpr const char* body = "Arial";
inline constexpr const char* bold = "Arial-BoldMT";
inline constexpr const char* chineseTitle = "STHeitiTC-Medium";
inline constexpr const char* rounded = "ArialRounded.ttf";

inline const char* title() {
    return localized(bold, chineseTitle);
}

} // namespace nivaro::fonts
