/*
 * Splits a stretch of the window's height into equal bands, kept as their lower edges from the
 * bottom up, and turns a touch's height into a band's index. It also moves a doubled ground
 * picture that wraps as it slides.
 */
#include "game/modes/action/boards/LaneStack.h"

namespace nivaro {

LaneStack LaneStack::stacked(int count, float windowHeight) {
    LaneStack stack;
    // In a window 1000 high, four lanes get a gap of (1000 - 150 - 50) / 4 = 200 and lines at 150,
    // 350, 550 and 750; the top band then ends at 900.
    stack.gap_ = (windowHeight - bottomLine - topMargin) / static_cast<float>(count);
    for (int lane = 0; lane < count; ++lane)
        stack.lines.push_back(bottomLine + stack.gap_ * static_cast<float>(lane));
    stack.top = windowHeight - deadTop;
    return stack;
}

LaneStack LaneStack::single(float line) {
    LaneStack stack;
    stack.lines = {line};
    return stack;
}

std::optional<int> LaneStack::laneAt(float y) const {
    if (lines.size() == 1)
        return 0;
    for (int lane = 0; lane < count(); ++lane) {
        // A band holds its lower edge but not its upper one, so a touch right on a line picks the
        // lane above it.
        const float bandTop = lane + 1 < count() ? lines[lane + 1] : top;
        if (y >= lines[lane] && y < bandTop)
            return lane;
    }
    return std::nullopt;
}

float LaneStack::bandMiddle(int lane) const {
    return lines[lane] + (lines.size() == 1 ? 0 : gap_ / 2);
}

ScrollingGround::ScrollingGround(std::string_view picture, float topEdge) : Sprite(picture) {
    setAnchor({0, 0.5f});
    setPosition({0, topEdge - height() / 2});
    // The second copy makes one strip of twice the picture's width.
    add<Sprite>({.at = {width(), 0}, .anchor = {0, 0}}, picture);
}

void ScrollingGround::scroll(float step) {
    setX(x() - step);
    // One width to the left, the second copy covers the place where the first began, so the jump
    // back does not show.
    if (x() <= -width())
        setX(0);
}

} // namespace nivaro
