/*
 * Counts the fingers on the pages, so that only a lone finger starts a drag and a second one ends
 * it.
 */
#include "game/shell/CPageView.h"

#include "engine/core/Log.h"

namespace nivaro {

void CPageView::onFinger(TouchPhase phase, const Touch& touch) {
    if (phase == TouchPhase::Began) {
        // The count is read before it grows: 0 makes this the first finger.
        singleTouch = fingersDown++ == 0;
        if (singleTouch) {
            PageView::onFinger(phase, touch);
        } else {
            letGo();
            cancelPresses();
            scrollToPage(currentPage());
        }
        dragOffset_ = {};
        return;
    }
    if (phase != TouchPhase::Moved) {
        logDebug("onTouchEnded--------");
        singleTouch = --fingersDown == 0;
    }
    if (singleTouch)
        dragOffset_ = touch.location - touch.start;
    PageView::onFinger(phase, touch);
}

} // namespace nivaro
