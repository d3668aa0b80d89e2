/*
 * Scrolls a content node under a clipped panel. Touches and frames change a `ScrollMotion`, and
 * `placeContent` carries its offset over to the node and reports a change through `onScrolled`.
 * Sizes go through `setContentSize`, which also sets the range of the motion. A release ends in
 * `onReleased` and each step in `onFrame`, where subclasses add their own behaviour.
 */
#include "engine/ui/ScrollView.h"

#include "engine/core/FrameTime.h"
#include "engine/draw/DrawList.h"

#include <algorithm>
#include <cmath>

namespace nivaro {
namespace {

/// Points that a finger may wander along the axis and still be tapping.
constexpr float tapSlop = 12;
/// Points a second. A finger on content that coasts faster than this only stops it.
constexpr float catchSpeed = 250;
/// Points by which a child's own children may stick out of it and still be drawn.
constexpr float overhang = 80;

constexpr float barLingerSeconds = 0.7f;
constexpr float barFadeSeconds = 0.25f;
constexpr float shortestBar = 30;
constexpr Color barColor{110, 110, 125, 170};

} // namespace

// Draws its children itself, to be able to pass over those out of sight. Each one's box is widened
// first, because the test does not look at what its own children cover.
class ScrollView::Content final : public Node {
public:
    bool skipsUnseen = false;

private:
    void drawContents(DrawList& list, const Matrix& toWorld) override {
        for (Node* child : children())
            if (!skipsUnseen || list.canSee(toWorld.apply(child->boundingBox().expanded(overhang))))
                child->drawTree(list, toWorld);
    }
};

ScrollView::ScrollView(Size size, ScrollDirection direction)
    : Layout(size), direction(direction), content_(&add<Content>()) {
    // What the view passes down, the content passes on.
    content_->setCascadeOpacity(true);
    content_->setCascadeColor(true);
    setClipping(true);
    setTouchEnabled(true);
    setContentSize(size);
}

void ScrollView::skipUnseenChildren() {
    static_cast<Content*>(content_)->skipsUnseen = true;
}

void ScrollView::setSize(Size size) {
    Layout::setSize(size);
    // Starts from the size that was asked for and not the enlarged one, so that content can shrink
    // again with the view.
    setContentSize(wantedContentSize);
}

void ScrollView::setContentSize(Size size) {
    wantedContentSize = size;
    content_->setSize({std::max(size.width, width()), std::max(size.height, height())});
    const float minimum = along(this->size()) - along(content_->size());
    // Vertical offsets count from the bottom, so the shift keeps the same rows in view. In a view
    // of 400, content growing from 1000 to 1200 takes the minimum from -600 to -800 and the offset
    // 200 down with it. It has to come before `setRange`, which overwrites the old minimum.
    if (isVertical())
        motion.shift(minimum - motion.minimum());
    motion.setRange(minimum, along(this->size()));
    placeContent();
}

void ScrollView::setContentOffset(Vec2 offset, float seconds) {
    motion.glideTo(along(offset), seconds);
    placeContent();
}

void ScrollView::scrollToStart(float seconds) {
    // Vertical content shows its top at the minimum, horizontal content its left edge at 0.
    // `along` picks the part that applies.
    setContentOffset({0, motion.minimum()}, seconds);
}

void ScrollView::scrollToEnd(float seconds) {
    setContentOffset({motion.minimum(), 0}, seconds);
}

void ScrollView::setScrollBar(float width, float margin) {
    barWidth = width;
    barMargin = margin;
}

void ScrollView::placeContent() {
    // Horizontal content that is taller than the view is lined up with its top edge.
    const Vec2 position =
        isVertical() ? Vec2{0, motion.offset()} : Vec2{motion.offset(), height() - content_->height()};
    if (position == content_->position())
        return;
    content_->setPosition(position);
    onScrolled();
}

void ScrollView::onEnter() {
    schedule(&ScrollView::step);
}

void ScrollView::step() {
    motion.step();
    placeContent();
    barTime = isScrolling() ? barLingerSeconds : std::max(barTime - frameTime, 0.f);
    onFrame();
}

void ScrollView::onFinger(TouchPhase phase, const Touch& touch) {
    if (phase == TouchPhase::Began && !finger)
        return grab(touch);
    // Ignores further fingers, and also the rest of a touch after `letGo`.
    if (finger != touch.id)
        return;
    // The end of a touch may still bring a last movement; a cancelled one does not count.
    if (phase != TouchPhase::Cancelled)
        drag(touch);
    if (phase == TouchPhase::Moved)
        return;
    if (caught)
        cancelPresses();
    // Both are read before `letGo`, as releasing beyond an end sets the speed to 0. `onReleased`
    // comes after it, so that a glide started there is not disturbed by the release.
    const float distance = dragged ? along(toLocal(touch.location) - toLocal(touch.start)) : 0;
    const float speed = motion.speed();
    letGo();
    onReleased(distance, speed);
}

void ScrollView::grab(const Touch& touch) {
    finger = touch.id;
    dragged = false;
    // Has to be read before `motion.grab`, which clears the speed.
    caught = std::abs(motion.speed()) > catchSpeed;
    motion.grab();
}

void ScrollView::drag(const Touch& touch) {
    // The first stretch is measured from the start of the touch, so the content catches up: 12
    // points do nothing, 13 move it by 13. A later drag back within the slop still scrolls.
    const float distance = along(toLocal(touch.location) - toLocal(dragging ? touch.previous : touch.start));
    if (!std::isfinite(distance) || (!dragging && std::abs(distance) <= tapSlop))
        return;
    if (!dragging) {
        dragging = dragged = true;
        cancelPresses();
    }
    motion.drag(distance);
    placeContent();
}

void ScrollView::letGo() {
    if (!finger)
        return;
    finger.reset();
    dragging = false;
    motion.release();
}

void ScrollView::drawContents(DrawList& list, const Matrix& toWorld) {
    Layout::drawContents(list, toWorld);
    // The bar is drawn after the clip is popped and so lies above the content. A minimum of 0
    // means nothing to scroll, and `drawScrollBar` divides by it.
    if (barWidth > 0 && barTime > 0 && motion.minimum() < 0)
        drawScrollBar(list, toWorld);
}

void ScrollView::drawScrollBar(DrawList& list, const Matrix& toWorld) {
    const float track = along(size()) - 2 * barMargin;
    const float length = std::max(track * along(size()) / along(content_->size()), shortestBar);
    // In a view of 400 with content of 1600 and a margin of 5, the track is 390 and the bar 97.5
    // long. At offset -600 of -1200 it starts at 5 + 292.5 / 2 = 151.25. The clamp holds it on the
    // track while content is pulled beyond an end.
    const float start = barMargin + (track - length) * std::clamp(motion.offset() / motion.minimum(), 0.f, 1.f);
    const float radius = barWidth / 2;
    const Vec2 axis = isVertical() ? Vec2{0, 1} : Vec2{1, 0};
    const Vec2 line = isVertical() ? Vec2{width() - barMargin - radius, 0} : Vec2{0, barMargin + radius};

    constexpr int capSegments = 6;
    std::vector<Vec2> outline;
    // Each end is a half circle of seven points about a centre one radius inside the bar. Both
    // turn the same way, so the outline closes with two straight sides.
    for (const float side : {-1.f, 1.f}) {
        const Vec2 centre = line + axis * (start + length / 2 + side * (length / 2 - radius));
        for (int corner = 0; corner <= capSegments; ++corner)
            outline.push_back(centre + (axis * (side * radius)).rotated(pi * corner / capSegments - pi / 2));
    }
    // Full until the last 0.25 of the 0.7 seconds, then fading evenly to nothing.
    const float strength = std::min(barTime / barFadeSeconds, 1.f) * shownColor().a / 255;
    list.polygon(toWorld, outline, barColor.withAlpha(static_cast<int>(barColor.a * strength)));
}

} // namespace nivaro
