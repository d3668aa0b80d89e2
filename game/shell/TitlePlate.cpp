/*
 * Puts a title on a stretched plate behind its text. The font and the width are settled first,
 * because the plate is measured from the resulting label.
 */
#include "game/shell/TitlePlate.h"

#include "engine/draw/NineSlice.h"
#include "engine/text/Label.h"
#include "game/shell/Fonts.h"

namespace nivaro {

void setOnPlate(Label& title) {
    constexpr const char* plateName = "plate";
    constexpr Size padding{26, 5};
    constexpr float sideMargin = 16;
    title.setFont(fonts::bold);
    // Padding and margin on both sides take 2 * (26 + 16) = 84 points from the window's width.
    title.shrinkToWidth(windowSize().width - 2 * (padding.width + sideMargin));
    // Removes the plate of an earlier call, so that a title can be set again after its text
    // changes.
    title.removeChild(plateName);
    title.add<NineSlice>({.at = title.size().centre(), .z = -1, .name = plateName}, "image/universal/corner_20.png",
                         Size{title.width() + 2 * padding.width, title.height() + 2 * padding.height},
                         Rect{{18, 17}, {3, 3}});
}

} // namespace nivaro
