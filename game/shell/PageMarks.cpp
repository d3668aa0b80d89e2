/*
 * Draws the marks once and keeps the highlight in a child node, so that turning a page only moves
 * that child. Both public constructors go through the private one, which settles the pitch, the
 * size and the place of the first mark.
 */
#include "game/shell/PageMarks.h"

namespace nivaro {

PageMarks::PageMarks(int count, Size mark, float gap, Vec2 first)
    : count(count), pitch(mark.width + gap), first(first), pageHighlight(add<DrawNode>({.at = first})) {
    // The last mark has no gap after it: three marks of 10 with a gap of 5 take 3 * 15 - 5 = 40.
    setSize({pitch * count - gap, mark.height});
}

PageMarks::PageMarks(int count, float radius, float gap, Color color)
    : PageMarks(count, Size{2 * radius, 2 * radius}, gap, Vec2{radius, radius}) {
    for (int page = 0; page < count; ++page)
        drawDot(placeOf(page), radius, color);
    // One point smaller than the dot beneath, which leaves a rim of its colour.
    pageHighlight.drawDot({}, radius - 1, colors::white);
}

PageMarks::PageMarks(int count, Size bar, float gap, Color color, Color highlightColor)
    : PageMarks(count, bar, gap, Vec2{}) {
    const Vec2 length{bar.width, 0};
    for (int page = 0; page < count; ++page)
        drawSegment(placeOf(page), placeOf(page) + length, bar.height / 2, color);
    pageHighlight.drawSegment({}, length, bar.height / 2, highlightColor);
}

void PageMarks::showPage(int page) {
    if (page >= 0 && page < count)
        pageHighlight.setPosition(placeOf(page));
}

} // namespace nivaro
