#pragma once

#include "engine/ui/PageView.h"

namespace nivaro {

/// The mode browser's pages: a second finger sends them back to the current page, and the last drag is remembered.
class CPageView final : public PageView {
public:
    using PageView::PageView;

    /// How far the last single finger went from where it landed; x is positive to the right.
    Vec2 dragOffset() const { return dragOffset_; }
    /// False from the moment a second finger joins until the last one lifts.
    bool isSingleTouch() const { return singleTouch; }

    // Hooks that nobody needs.
    void setBeganCallBack(const std::function<void()>&) {}
    void updateChange() {}

private:
    void onFinger(TouchPhase phase, const Touch& touch) override;

    Vec2 dragOffset_;
    int fingersDown = 0;
    bool singleTouch = true;
};

} // namespace nivaro
