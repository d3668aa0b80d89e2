#pragma once

#include "engine/ui/Button.h"

namespace nivaro {

// What the photo editor and the naming screen have in common.

inline constexpr const char* roundedBoxPicture = "image/universal/corner_20.png";
inline constexpr Rect roundedBoxInsets{19, 18, 1, 1};

void addEditorBackground(Node& screen);
/// In the top left corner.
Button& addEditorBackButton(Node& screen, int opacity);
/// In the top right corner, with its middle `inset` points from the edge.
Button& addEditorStepButton(Node& screen, const char* caption, float width, float inset, Color color);

} // namespace nivaro
