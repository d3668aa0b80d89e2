#pragma once

#include "game/menus/BaseModeLayer.h"
#include "game/menus/browser/PopularRows.h"

namespace nivaro {

class BottomButton;
class ModeTile;
class Scene;
class searchLayer;

/// The mode browser: pages of game tiles above a bar that leads to the favourites, the mixes, the popular games and
/// the search.
class ModeSelection final : public BaseModeLayer {
public:
    static std::unique_ptr<Scene> scene();
    static std::unique_ptr<Scene> sceneToPageIndex(int page);

    ModeSelection();

    /// Turns to the page in a moment.
    void changeToPageIndex(int page);

private:
    void Wbody();
    void addPageView();
    void addPageDots();
    void addBar();
    void countVisit();
    void ThanksIN();

    void onPageViewEnd(int page) override;
    void onChoiceUpEvt(ModeTile& tile, Size cell);
    void onBackButton();
    void onNextButton();
    void onFavoriteEvt(BottomButton& pressed);
    void eventOnMixButton(BottomButton& pressed);
    void onPopularEvt(BottomButton& pressed);
    void openPanel(BottomButton& pressed);

    const PopularRows popularRows;
    searchLayer* searchPanel = nullptr;
    Handle<Node> shade;
    Handle<Node> guide;
    /// The first page was showing before the latest drag, so a long one to the right leaves the screen.
    bool wasOnFirstPage = true;
};

} // namespace nivaro
