#pragma once

#include "engine/scene/Layer.h"

namespace nivaro {

class CPageView;
class PageMarks;

/// A screen of pages with a row of marks under them. It stores the page that the player turns to.
class BaseModeLayer : public Layer {
protected:
    /// Both are anchored at their middle, and follow the page from then on.
    std::unique_ptr<Node> createCirclePagesShow(int count, float radius, float gap, Color color);
    std::unique_ptr<Node> createSegmentPagesShow(int count, Size segment, float gap, Color color);
    void setPageViewPos(int page);

    /// For the page view to call whenever it comes to rest after a drag.
    void onPageViewEvent(int page);
    void onPageViewChangeIndex(int page);
    virtual void onPageViewEnd(int /*page*/) {}

    CPageView* pageView = nullptr;

private:
    std::unique_ptr<Node> follow(std::unique_ptr<PageMarks> row);

    Handle<PageMarks> marks;
};

} // namespace nivaro
