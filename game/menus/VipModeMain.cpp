/*
 * Shows the VIP games on pages of tiles, sells the locked ones for diamonds and starts the others.
 * The VIP mode flag is set before anything is built and cleared by the back button; starting a
 * game leaves it set. Whether a game is locked is read from the saved data at each tap, not from
 * the tile, so an unlock has to update the saved data and the tile alike.
 */
#include "game/menus/VipModeMain.h"

#include "engine/draw/Sprite.h"
#include "engine/io/Language.h"
#include "engine/scene/Scene.h"
#include "engine/text/Label.h"
#include "game/audio/MusicManager.h"
#include "game/bridge/BridgeAd.h"
#include "game/data/ModeBaseData.h"
#include "game/data/ModeConfig.h"
#include "game/menus/GameStart.h"
#include "game/menus/PageGrid.h"
#include "game/menus/VipTile.h"
#include "game/shell/DialogueTip.h"
#include "game/shell/Diamonds.h"
#include "game/shell/PageMarks.h"
#include "game/shell/WindowShape.h"

#include <fmt/core.h>

namespace nivaro {

namespace {

constexpr const char* backgroundPicture = "BG_Default2.png";
constexpr int shopZ = 9999999;

// The lock is kept per mode; mode 1 is also the one that unLockVipMode opens and event_pLay
// starts.
bool isLocked(const tagDataMod& game) {
    return ModeBaseData::GetInstance().getVipLock(game.id, 1);
}

} // namespace

std::unique_ptr<Scene> VipModeMain::scene() {
    return Scene::with(std::make_unique<VipModeMain>());
}

VipModeMain::VipModeMain() {
    ModeBaseData::GetInstance().SetIsVIPMode(true);
    addScenery();
    addPages();
    // Needs the pages in place, as it counts them, and the back button, whose top it measures.
    createLayerCircle(addBackButton());
    BridgeAd::hideAds();
}

void VipModeMain::onExit() {
    removeAlLPictures();
}

void VipModeMain::addScenery() {
    addPictureAllName(backgroundPicture);
    auto& background = add<Sprite>({.at = winSize.centre()}, backgroundPicture);
    // Stretched to the window's width; the height is scaled separately, and only on a tablet.
    background.setScale(width() / background.width(), isTablet() ? 1.2f : 1);

    auto& banner =
        add<Sprite>({.at = {width() / 2, height() + 40}, .anchor = anchor::top, .z = 2, .color = Color{243, 65, 65}},
                    "ui/vip_res/vipBanner.png");
    banner.add<Sprite>({.at = banner.size().centre()}, "ui/vip_res/vipTitle.png");
}

void VipModeMain::addPages() {
    // The subtracted 180 covers the 55 above the bottom bar and leaves 125 free at the top.
    pageView = add<PageView>({.at = {0, topBarHeight + 55}}, Size{width(), height() - topBarHeight - 180});
    pageView->setTurnThreshold(width() / 8);
    pageView->onPageTurned([this](int page) { onPageViewEvent(page); });

    // Three columns by four rows make twelve places to a page; the running index lets cellOf work
    // out page and place.
    const PageGrid grid{.columns = 3, .rows = 4, .size = {width() - 60, pageView->height()}};
    int index = 0;
    for (const auto& [gameID, game] : ModeConfig::GetInstance().vipEntries()) {
        const auto [page, centre] = grid.cellOf(index++, *pageView);
        auto& tile = page.add<VipTile>({.at = centre}, *game->record, isLocked(*game->record));
        tile.onTap([this, &tile] { event_pLay(tile); });
    }
}

Node& VipModeMain::addBackButton() {
    auto& button = add<ImageView>(
        {.at = {width() / 2, 20}, .anchor = anchor::bottom, .z = 20, .color = Color{87, 38, 38}, .opacity = 85},
        isTablet() ? "ui/vip_res/vipBackButton_ipad.png" : "ui/vip_res/vipBackButton.png");
    button.add<Label>({.at = button.size().centre()}, localized("Back", "返回"), titleFontName, 48);
    button.onTap([this] { event_Back(); });
    return button;
}

void VipModeMain::createLayerCircle(const Node& backButton) {
    if (pageView->pageCount() == 0)
        return;
    // Halfway between the button's top and the page view, then 10 higher: with 100 and 160 that is
    // 130 + 10 = 140.
    const float y = (backButton.boundingBox().top() + pageView->y()) / 2 + 10;
    add({.at = {width() / 2, y}, .anchor = anchor::centre, .z = 30},
        createCirclePagesShow(pageView->pageCount(), 10, 20, PageMarks::lavender));
}

void VipModeMain::event_pLay(VipTile& tile) {
    musicManager.playMusicRandom();
    // A locked game only raises the question here; the payment waits for onOk.
    if (isLocked(tile.game)) {
        const int price = tile.game.vipPrice;
        DialogueTip::create({.tip = isChinese ? fmt::format("是否花费{}钻石解锁这个模式", price)
                                              : fmt::format("Unlock this mode by {} diamonds ？", price),
                             .okText = localized("YES", "解锁"),
                             .onOk = [this, &tile] { unLockVipMode(tile); }});
    } else if (tryToStart(tile.game.id, 1, Slide::fromLeft)) {
        // Added only when the start succeeds, so a refused one leaves the tiles usable.
        addTouchShadow();
    }
}

void VipModeMain::unLockVipMode(VipTile& tile) {
    // Two fingers can open the question twice, and the second answer must not be paid for.
    if (!isLocked(tile.game) || !affordOrOpenShop(*this, tile.game.vipPrice, shopZ))
        return;
    spendDiamonds(tile.game.vipPrice);
    ModeBaseData::GetInstance().SetVipLock(false, tile.game.id, 1);
    tile.unlock();
}

void VipModeMain::event_Back() {
    addTouchShadow();
    musicManager.playMusicRandom();
    auto& player = ModeBaseData::GetInstance();
    player.SetIsVIPMode(false);
    // Players who came from the mode browser return to the page they left; all others go to the
    // main menu.
    if (ChangeSceneLoad::GetInstance().preSceneType == Screen::modeBrowser)
        goTo(
            {.type = Screen::modeBrowser, .transition = Slide::fromLeft, .pageIndex = player.getModeSelectPageIndex()});
    else
        goTo(Screen::mainMenu, Slide::fromRight);
}

} // namespace nivaro
