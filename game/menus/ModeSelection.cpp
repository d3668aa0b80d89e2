/*
 * Builds the mode browser: a paged grid of game tiles above a bar of buttons, with a search panel,
 * a shake tip and a welcome banner laid over them. The pages must exist before the dots, which
 * read their count and position. A tile starts a game, opens another screen or spreads a fan of
 * sub-modes, and three of the bar's buttons open a panel. Fan and panel share the handle `shade`:
 * while one is up the tiles don't answer, and a new panel takes its place.
 */
#include "game/menus/ModeSelection.h"

#include "engine/action/Actions.h"
#include "engine/draw/Sprite.h"
#include "engine/io/Settings.h"
#include "engine/scene/Scene.h"
#include "game/audio/MusicManager.h"
#include "game/bridge/BridgeAd.h"
#include "game/bridge/Http.h"
#include "game/data/GameIds.h"
#include "game/data/ModeConfig.h"
#include "game/menus/GameStart.h"
#include "game/menus/NivaroGuides.h"
#include "game/menus/PageGrid.h"
#include "game/menus/browser/BarPanel.h"
#include "game/menus/browser/BrowserTile.h"
#include "game/menus/browser/SubModeFan.h"
#include "game/menus/browser/WelcomeBanner.h"
#include "game/menus/searchLayer.h"
#include "game/shell/CPageView.h"
#include "game/shell/MenuBackground.h"
#include "game/shell/PageMarks.h"
#include "game/shell/ShakeDetector.h"
#include "game/shell/Swipe.h"

namespace nivaro {

namespace {

constexpr int columns = 4;
constexpr int rows = 6;
constexpr float gridGap = 8;
/// Of the window's height: the strip between the bar and the pages, which holds the dots.
constexpr float stripShare = 0.055f;

// From the bottom up: a shade at 10, the search panel at 11, the shake tip at 12 and the welcome
// banner at 1000.
constexpr int shadeZ = 10;
constexpr int welcomeZ = 1000;
constexpr const char* welcomeKey = "mode_selection_show_thanks";

} // namespace

std::unique_ptr<Scene> ModeSelection::scene() {
    // Otherwise a game started without turning a page would come home to the page of an earlier visit.
    ModeBaseData::GetInstance().setModeSelectPageIndex(0);
    return Scene::with(std::make_unique<ModeSelection>());
}

std::unique_ptr<Scene> ModeSelection::sceneToPageIndex(int page) {
    auto browser = std::make_unique<ModeSelection>();
    // The browser is in no scene yet, but this only queues a delayed action; the scroll itself
    // comes later.
    browser->changeToPageIndex(page);
    return Scene::with(std::move(browser));
}

// popularRows is filled before the body calls requestPopularID. It is const, so every panel of
// this visit gets the same rows.
ModeSelection::ModeSelection() : popularRows(initPopularData()) {
    BridgeAd::hideAds();
    auto& player = ModeBaseData::GetInstance();
    player.clearPicInModes();
    player.isInGame = false;
    player.SetIsVIPMode(false);

    Wbody();
    Http::getInstance().requestPopularID();
    countVisit();
    searchPanel = &add({.z = shadeZ + 1}, searchLayer::createSearchLayer());
    add<ShakeDetector>({}, [this] { guide.discard(); });
    // A missing key reads as true, so the banner shows until ThanksIN has stored false.
    if (settings().getBool(welcomeKey, true))
        ThanksIN();
}

void ModeSelection::Wbody() {
    addMenuBackground(*this);
    addPageView();
    if (pageView->pageCount() > 1)
        addPageDots();
    addBar();
}

void ModeSelection::addPageView() {
    const Size tileSize = ModeTile::usualSize();
    const Size pitch{tileSize.width + gridGap, tileSize.height + gridGap};
    // The last column and row need no gap after them, so one gap is taken off each way. With tiles
    // 150 wide the grid is 4 * 158 - 8 = 624, and PageGrid divides that into cells of 156.
    const PageGrid grid{columns, rows, {columns * pitch.width - gridGap, rows * pitch.height - gridGap}};
    pageView = &add<CPageView>({.at = {0, BottomButton::barHeight() + stripShare * height()}},
                               Size{width(), grid.size.height});
    pageView->onPageTurned([this](int page) { onPageViewEvent(page); });

    int index = 0;
    for (const auto& [gameID, game] : ModeConfig::GetInstance().regularEntries()) {
        // The index counts the entries of this loop, not game IDs, so no cell is left empty. With
        // 24 cells to a page, index 23 is the bottom right cell of page 0, and index 24 adds page
        // 1 and starts at its top left.
        const auto [page, centre] = grid.cellOf(index++, *pageView);
        ModeTile& tile = page.add({.at = centre}, createBrowserTile(*game));
        tile.onTap([this, &tile, cell = grid.cellSize()] { onChoiceUpEvt(tile, cell); });
    }
}

void ModeSelection::addPageDots() {
    // Half a strip below the pages is the middle of the gap that addPageView left above the bar.
    const Node& dots = add({.at = {width() / 2, pageView->y() - stripShare * height() / 2}},
                           createCirclePagesShow(pageView->pageCount(), 10, 20, PageMarks::lavender));
    add<Sprite>({.at = {dots.boundingBox().x - 30, dots.y() + 2}, .scale = 0.5f, .opacity = 100}, "Icon_Home.fw.png");
}

void ModeSelection::addBar() {
    // The handler is a member pointer so that it can be given the pressed button, which openPanel
    // needs for the panel and for the tip circle.
    const auto addPanelButton = [this](BottomButton::Kind kind, void (ModeSelection::*open)(BottomButton&)) -> Node& {
        auto& button = add<BottomButton>({}, kind);
        return button.onTap([this, open, &button] { (this->*open)(button); });
    };
    using enum BottomButton::Kind;
    add<BottomButton>({}, back).onTap([this] { onBackButton(); });
    Node& heart = addPanelButton(favorites, &ModeSelection::onFavoriteEvt);
    addPanelButton(mixer, &ModeSelection::eventOnMixButton);
    addPanelButton(popular, &ModeSelection::onPopularEvt);
    add<BottomButton>({}, search).onTap([this] { onNextButton(); });

    if (ModeBaseData::GetInstance().getFavoriteNumber() < std::ssize(ModeConfig::GetInstance().favorites()))
        heart.add({.at = heart.size().at(anchor::topRight) - Vec2{20, 20}, .scale = 0.5f},
                  BaseLayer::createTipCircle(0));
}

void ModeSelection::countVisit() {
    auto& player = ModeBaseData::GetInstance();
    player.TouchBackBtTimesSdd();
    const int visits = player.getTouchBackBtTimes();
    // The counter was raised before it was read, so this visit is included. The test is for
    // equality: counts between or after these three bring no tip.
    if (visits == 5 || visits == 15 || visits == 35)
        guide = NivaroGuides::showShakeTip(*this);
}

void ModeSelection::ThanksIN() {
    add<WelcomeBanner>({.z = welcomeZ});
    settings().setBool(welcomeKey, false);
}

void ModeSelection::changeToPageIndex(int page) {
    // Set at once from the page asked for, while the scroll waits 0.1 seconds. Afterwards
    // setPageViewPos gets the page the view reports, not the number passed in.
    wasOnFirstPage = page <= 0;
    run(act::after(0.1f, [this, page] {
        pageView->scrollToPage(page);
        setPageViewPos(pageView->currentPage());
    }));
}

void ModeSelection::onPageViewEnd(int page) {
    // A drag from page 1 to page 0 goes right as well. It finds the flag false and only sets it;
    // the next drag to the right starts on page 0 and leaves for the main menu.
    if (page == 0 && wasOnFirstPage && swipeOf(pageView->dragOffset().x) == Swipe::right)
        goTo(Screen::mainMenu, Slide::fromLeft);
    wasOnFirstPage = page == 0;
}

void ModeSelection::onChoiceUpEvt(ModeTile& tile, Size cell) {
    if (!pageView->isSingleTouch() || shade)
        return;
    const int gameID = tile.game.gameID;
    const bool opensScreen = gameID == games::vipEntry || gameID == games::classicSong;
    // With one sub-mode name or none there is nothing to choose, so the game starts at once in
    // sub-mode 1. The two entries that open a screen are excepted, however many names they have.
    if (!opensScreen && tile.game.subModeNames.size() < 2)
        return onEnterGameEvt2(tile, gameID, 1, startTransitionOf(gameID));

    MusicManager::getInstance().playMusicRandom();
    if (opensScreen)
        goTo(gameID == games::vipEntry ? Screen::vipModes : Screen::songChooser, Slide::fromRight);
    else
        shade = add<SubModeFan>({.z = shadeZ}, tile, cell);
}

void ModeSelection::onBackButton() {
    auto& music = MusicManager::getInstance();
    music.stopBackgroundMusic();
    music.playMusicRandom();
    goTo(Screen::mainMenu, Slide::fromLeft);
}

void ModeSelection::onNextButton() {
    MusicManager::getInstance().playMusicRandom();
    searchPanel->searchOut();
}

void ModeSelection::onFavoriteEvt(BottomButton& pressed) {
    MusicManager::getInstance().buttonSound();
    openPanel(pressed);
}

void ModeSelection::eventOnMixButton(BottomButton& pressed) {
    MusicManager::getInstance().playMusicRandom();
    openPanel(pressed);
}

void ModeSelection::onPopularEvt(BottomButton& pressed) {
    MusicManager::getInstance().playMusicRandom();
    openPanel(pressed);
    Http::getInstance().savePopularID();
}

void ModeSelection::openPanel(BottomButton& pressed) {
    // A second finger may have been down on the bar since before a shade came.
    shade.discard();
    shade = add<BarPanel>({.z = shadeZ}, pressed, popularRows);
    BaseLayer::HideTipCircle(pressed);
}

} // namespace nivaro
