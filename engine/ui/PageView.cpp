/*
 * Makes a horizontal scroll view rest on whole pages. When a finger lets go, `onReleased` picks
 * the page, glides there and marks a turn as pending. The handler is called once the scrolling has
 * stopped, or as soon as the next touch begins.
 */
#include "engine/ui/PageView.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace nivaro {
namespace {

constexpr float settleSeconds = 0.3f;
/// A drag this long, in points, that ends this fast, in points a second, turns the page.
constexpr float flickDistance = 30;
constexpr float flickSpeed = 500;

} // namespace

PageView::PageView(Size size) : ScrollView(size, ScrollDirection::Horizontal) {
    setBounce(true);
    skipUnseenChildren();
}

Layout& PageView::addPage() {
    // Here the count is still the new page's index, so a third page in a view 320 wide lies at
    // 640. Two lines on it includes the page and gives a content width of 960.
    auto& added = content().add<Layout>({.at = {width() * pageCount(), 0}}, size());
    pages.emplace_back(added);
    setContentSize({width() * pageCount(), 0});
    return added;
}

Layout* PageView::page(int index) const {
    return index >= 0 && index < pageCount() ? pages[index].get() : nullptr;
}

void PageView::removeAllPages() {
    for (Handle<Layout>& each : std::exchange(pages, {}))
        each.discard();
    setContentSize({});
    jumpToPage(0);
}

void PageView::scrollToPage(int index) {
    goToPage(index, settleSeconds);
}

void PageView::jumpToPage(int index) {
    goToPage(index, 0);
}

void PageView::goToPage(int index, float seconds) {
    // The inner `max` keeps the upper bound at 0 without pages, as `clamp` needs bounds in order.
    current = std::clamp(index, 0, std::max(pageCount() - 1, 0));
    setContentOffset({-width() * current, 0}, seconds);
}

void PageView::onFinger(TouchPhase phase, const Touch& touch) {
    // Of quick swipes in a row, each is still heard.
    if (phase == TouchPhase::Began)
        finishTurn();
    ScrollView::onFinger(phase, touch);
}

void PageView::onReleased(float distance, float speed) {
    const bool fast = std::abs(speed) > flickSpeed;
    const bool turnedBack = fast && speed * distance < 0;
    // In a view 320 wide a slow drag needs 80 points and a flick 30. A flick against the direction
    // of the drag stays on the page.
    const bool turns = !turnedBack && std::abs(distance) >= (fast ? flickDistance : threshold.value_or(width() / 4));
    // A drag to the left is negative and leads to the next page; at either end `goToPage` clamps.
    scrollToPage(turns ? current + (distance < 0 ? 1 : -1) : current);
    turning = wasDragged();
}

void PageView::onFrame() {
    if (!isScrolling())
        finishTurn();
}

void PageView::finishTurn() {
    // The mark is cleared and the handler copied before the call, so the handler may scroll again
    // or replace itself.
    const auto handler = std::exchange(turning, false) ? turnHandler : nullptr;
    if (handler)
        handler(current);
}

} // namespace nivaro
