/*
 * Builds a text label over two stretched pictures, the larger one showing as a rim, and fades the
 * whole by its age in frames. The notice starts invisible, so it appears only once advance() is
 * being called.
 */
#include "apps/player/Notice.h"

#include "engine/core/FrameTime.h"
#include "engine/draw/NineSlice.h"
#include "engine/text/Label.h"

#include <algorithm>

namespace nivaro {
namespace {

constexpr Color ink{35, 27, 51};
constexpr Color rim{73, 79, 95};
constexpr float widestText = 520;
constexpr int fadeFrames = 12;
constexpr int framesPerLine = framesPerSecond * 3 / 2;

} // namespace

Notice::Notice(const std::string& text) {
    auto& label = add<Label>({.z = 1}, text, "ArialRounded.ttf", 26);
    label.setAlignment(TextAlign::Centre);
    if (label.width() > widestText)
        label.setWrapWidth(widestText);
    const Size pill{label.width() + 56, label.height() + 40};
    const Rect stretch{22, 22, 4, 4};
    add<NineSlice>({.color = rim}, "player/pill.png", Size{pill.width + 4, pill.height + 4}, stretch);
    add<NineSlice>({.color = ink}, "player/pill.png", pill, stretch);

    // One line lasts 180 frames and two last 270, as the extra 1 gives time to notice it.
    lifetime = framesPerLine * (1 + label.lineCount());
    setPosition({windowSize().width / 2, windowSize().height - 120 - pill.height / 2});
    setCascadeOpacity(true);
    setOpacity(0);
}

void Notice::advance() {
    ++age;
    // The nearer end of the lifetime sets the opacity: age 3 gives 63, and from 12 frames in until
    // 12 before the end it is 255.
    setOpacity(255 * std::clamp(std::min(age, lifetime - age), 0, fadeFrames) / fadeFrames);
}

} // namespace nivaro
