#pragma once

#include "engine/ui/ScrollView.h"

namespace nivaro {

/// Pages side by side, each as large as the view. A drag turns at most one and the view comes to rest on a page.
class PageView : public ScrollView {
public:
    explicit PageView(Size size = {});

    /// A new empty page after the last.
    Layout& addPage();
    /// Null when there is none at that index.
    Layout* page(int index) const;
    int pageCount() const { return static_cast<int>(pages.size()); }
    void removeAllPages();

    /// The page that it rests on or is heading for, from 0.
    int currentPage() const { return current; }
    /// Neither counts as a turn. An index out of range goes to the nearest page.
    void scrollToPage(int index);
    void jumpToPage(int index);

    /// Hears the current page whenever the view comes to rest after a drag, also one that did not change the page.
    void onPageTurned(std::function<void(int page)> handler) { turnHandler = std::move(handler); }
    /// How many points a slow drag must go to turn the page; a quarter of the width at first. A flick needs less.
    void setTurnThreshold(float points) { threshold = points; }

protected:
    void onFinger(TouchPhase phase, const Touch& touch) override;
    void onFrame() override;
    void onReleased(float distance, float speed) override;

private:
    void goToPage(int index, float seconds);
    void finishTurn();

    std::vector<Handle<Layout>> pages;
    std::function<void(int)> turnHandler;
    std::optional<float> threshold;
    int current = 0;
    bool turning = false;
};

} // namespace nivaro
