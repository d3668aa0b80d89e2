/*
 * Runs the theme gallery, where the carousel decides which theme is meant and the buttons act on
 * it. The carousel reports a newly centred theme, on which the buttons are refreshed, and an owned
 * theme whose preview has appeared, on which the delete button may show. Handlers ask for
 * `centredTheme()` when pressed, and those that first ask the player keep that id for the answer.
 * Ownership is kept by `collectTool` and the chosen background by `ModeBaseData`. Most ways out
 * are a `goTo` to another screen.
 */
#include "game/themes/CollectMain.h"

#include "engine/action/Actions.h"
#include "engine/core/Log.h"
#include "engine/draw/Sprite.h"
#include "engine/host/Host.h"
#include "engine/scene/Scene.h"
#include "engine/text/Label.h"
#include "engine/ui/Button.h"
#include "game/audio/MusicManager.h"
#include "game/bridge/BridgeAd.h"
#include "game/bridge/ImagePicker.h"
#include "game/data/CollectJson.h"
#include "game/data/GameIds.h"
#include "game/data/ModeBaseData.h"
#include "game/modes/framework/SharePicture.h"
#include "game/shell/DialogueTip.h"
#include "game/shell/Diamonds.h"
#include "game/shell/Fonts.h"
#include "game/shell/LastResult.h"
#include "game/shell/LoadingLayer.h"
#include "game/shell/MenuBackground.h"
#include "game/shell/WindowShape.h"
#include "game/themes/CustomThemeHint.h"
#include "game/themes/TableCollect.h"
#include "game/themes/ThemeDataManager.h"
#include "game/themes/collectTool.h"

#include <fmt/core.h>

namespace nivaro {
namespace {

constexpr int mostCustomThemes = 5;
constexpr const char* sidePicture = "ui/theme/theme_shareBg.png";
constexpr const char* tileColorPicture = "ui/theme/button_tilecolor.png";
constexpr Color priceColor{255, 186, 0};
constexpr int loadingTag = 78;
/// Seconds for which the poster shows before the host is asked to share it.
constexpr float shareDelay = 1;

/// Points that the buttons keep clear at the edges of a very tall window.
float edgeInset() {
    return windowSize().height == 1386 ? 40 : 0;
}

// A theme that is not in the table costs 0.
int priceOf(int themeId) {
    const tagDataCollect* theme = CollectJson::getInstance().getdataByID(themeId);
    return theme ? theme->price : 0;
}

bool isOwned(int themeId) {
    return collectTool::GetInstance().IsGetPicByCollectID(themeId);
}

bool cameFromResult() {
    return showsResult(ChangeSceneLoad::GetInstance().preSceneType);
}

// The plain look is stored as both ids being 0, not as a theme id.
void usePlainBackground() {
    ModeBaseData::GetInstance().setBackgroundID(0);
    ModeBaseData::GetInstance().setXueJianID(0);
}

} // namespace

std::unique_ptr<Scene> CollectMain::scene(int themeId) {
    return Scene::with(std::make_unique<CollectMain>(themeId));
}

CollectMain::CollectMain(int themeId) {
    addMenuBackground(*this);
    addPictureAllName(menuBackgroundPicture);
    // The carousel reports only later changes, not the theme it opens on, so the constructor
    // refreshes the buttons itself once they all exist. The use button must come before the side
    // buttons, which are placed by its box.
    carousel =
        &add({}, TableCollect::createByHeight(themeId != 0 ? themeId : ModeBaseData::GetInstance().getBgIDInCollect(),
                                              {.onThemeCentred = [this] { updateBuyOrUseButton(); },
                                               .onOwnedThemeShown = [this] { showImgRubbish(); }}));
    addTopButtons();
    addUseButton();
    addSideButtons();
    addDeleteButton();
    updateBuyOrUseButton();
}

void CollectMain::addTopButtons() {
    // In a window 1386 high the inset is 40, which puts the top at 1386 - 15 - 28 = 1343.
    const float top = height() - 15 - 0.7f * edgeInset();
    add<Button>({.at = {15, top}, .anchor = anchor::topLeft}, "ui/theme/sky_button_back2.png").onPress([this] {
        evevt_Back();
    });
    addButton = &add<Button>({.at = {width() - 21, top}, .anchor = anchor::topRight, .tag = 701, .scale = 0.85f},
                             "ui/theme/button_add.png");
    addButton->onPress([this] { event_celectColor(); });
}

void CollectMain::addUseButton() {
    useButton = &add<Button>({.at = {width() / 2, (isTablet() ? 75 : 90) + edgeInset()}, .name = "use"},
                             "ui/theme/theme_playBg.png");
    useButton->onTap([this] { event_UseOrBuyPic(); });
    const Vec2 middle = useButton->size().centre();
    priceLabel = &useButton->add<Label>({.at = middle}, "", fonts::bold, 45);
    playIcon = &useButton->add<Sprite>({.at = middle, .tag = 700, .color = Color{0, 191, 255}}, "Icon_Replay.fw.png");
    // Has no position yet: it depends on the width of the price, so `updateBuyOrUseButton` sets
    // it.
    diamondIcon = &useButton->add<Sprite>({.anchor = anchor::right, .scale = 0.85f}, "Icon_Diamond.fw.png");
}

void CollectMain::addSideButtons() {
    const float gap = isTablet() ? 43 : 18;
    // The outer buttons keep their gap from the edges of the use button's picture, whatever its
    // width.
    const Rect between = useButton->boundingBox();

    shareButton = &add<Button>({.at = {between.x - gap, useButton->y()}, .anchor = anchor::right, .name = "share"},
                               tileColorPicture);
    shareButton->onPress([this] { eventTipShare(); });
    shareIcon =
        &shareButton->add<Sprite>({.at = shareButton->size().centre(), .scale = 0.8f}, "ui/theme/sky_button_share.png");

    lotteryButton = &add<Button>({.at = {between.right() + gap, useButton->y()},
                                  .anchor = anchor::left,
                                  .tag = 700,
                                  .color = Color{255, 125, 72}},
                                 sidePicture);
    lotteryButton->onPress([this] { event_lottery(); });
    lotteryButton->add<Sprite>({.at = lotteryButton->size().centre()}, "Icon_Puzzle.fw.png");
}

void CollectMain::addDeleteButton() {
    // Centred in the margin right of the preview: in a 640 x 1136 window the preview ends at
    // 569.6, which gives x = 604.8. It starts hidden, and `showImgRubbish` brings it out.
    const Rect preview = TableCollect::previewBox();
    deleteButton = &add<Button>(
        {.at = {(preview.right() + width()) / 2, preview.y}, .anchor = anchor::bottom, .scale = 0.8f, .visible = false},
        "ui/theme/zdy_lajitong.png");
    deleteButton->onTap([this] { event_deleteTheme(); });
}

// Sets every part that depends on the theme, in both directions, since the same buttons serve one
// theme after another. It has to run after each change of the centred theme or of its ownership.
void CollectMain::updateBuyOrUseButton() {
    const int themeId = carousel->centredTheme();
    logDebug("collectid : {}", themeId);

    const bool isPlain = themeId == plainThemeID;
    shareButton->setPicture(isPlain ? tileColorPicture : sidePicture);
    shareButton->setColor(isPlain ? colors::white : colors::black);
    shareButton->setOpacity(isPlain ? 255 : 50);
    shareIcon->setVisible(!isPlain);
    // Only hides. Showing is left to `showImgRubbish`, which waits for the preview, so between two
    // custom themes the button stays as it is.
    if (themeId < firstCustomThemeID)
        deleteButton->setVisible(false);

    const bool owned = isOwned(themeId);
    useButton->setColor(owned ? colors::white : priceColor);
    playIcon->setVisible(owned);
    priceLabel->setVisible(!owned);
    // The leading spaces make room for the diamond. The text must be set before the icon is
    // placed, as the icon goes by the label's box.
    priceLabel->setText(fmt::format("  {}", priceOf(themeId)));
    diamondIcon->setVisible(!owned);
    diamondIcon->setPosition({priceLabel->boundingBox().x + 20, priceLabel->y() - 2});
}

void CollectMain::showImgRubbish() {
    deleteButton->setVisible(carousel->centredTheme() >= firstCustomThemeID);
}

// Using and unlocking

void CollectMain::event_UseOrBuyPic() {
    if (const int themeId = carousel->centredTheme(); isOwned(themeId))
        useTheme(themeId);
    else
        offerTheme(themeId);
    musicManager.playMusicRandom();
}

void CollectMain::useTheme(int themeId) {
    // A second tap during the change of scene would otherwise start another one.
    useButton->setTouchEnabled(false);
    collectTool& collection = collectTool::GetInstance();
    collection.removeAllCollectPNG();
    collection.setCanUseTheme(true);
    ModeBaseData& player = ModeBaseData::GetInstance();
    // The plain theme clears the stored ids, while any other is remembered by its own id.
    if (themeId == plainThemeID)
        usePlainBackground();
    else
        player.setBgIDInCollect(themeId);

    // A player who came here from a result goes straight back into the game just finished, on the
    // screen that its id calls for; anyone else goes on to choose a mode.
    if (cameFromResult())
        replayLastGame(player.lastGameOver.gameID >= games::firstHalloween ? Screen::halloweenGame : Screen::game);
    else
        goTo(Screen::modeBrowser, Slide::fromRight);
}

void CollectMain::offerTheme(int themeId) {
    const int price = priceOf(themeId);
    // When the diamonds do not suffice, the shop takes the place of the question.
    if (!affordOrOpenShop(*this, price))
        return;
    DialogueTip::create({.tip = isChinese ? fmt::format("是否花费{}钻石解锁该主题", price)
                                          : fmt::format("Unlock this theme with {} Diamonds ?", price),
                         .okText = localized("YES", "确定"),
                         .onOk = [this, themeId] { BuyCollectThemByDiamond(themeId); }});
}

// Ownership is tested first, so that a theme already unlocked is never paid for again, and the
// theme is granted only once the payment has succeeded.
void CollectMain::BuyCollectThemByDiamond(int themeId) {
    // Both settings change within one frame, and so are saved together or not at all.
    if (isOwned(themeId) || !spendDiamonds(priceOf(themeId)))
        return;
    collectTool::GetInstance().setPicGetBycollectID(themeId);
    updateBuyOrUseButton();
    // The thumbnails and the preview were built with locks on them, so they are made again. The
    // preview is replaced without animation, as it is already on view.
    carousel->updateCellAndCurMidImage();
    carousel->updateCollectShow(false);
}

// The side buttons

void CollectMain::eventTipShare() {
    musicManager.playMusicRandom();
    const int themeId = carousel->centredTheme();
    // For the plain theme this button leads to the choice of tile colours instead of sharing.
    if (themeId == plainThemeID) {
        goTo(Screen::colorChooser, Slide::fromRight);
        usePlainBackground();
    } else if (auto flash = takeSharePicture(*collectTool::GetInstance().createThemeShare(themeId))) {
        // Reached only if a picture was taken; otherwise nothing is shared. The flash lies above
        // the gallery, and the sharing follows after `shareDelay`.
        musicManager.cameraSound();
        add({.z = 10}, std::move(flash));
        scheduleOnce("share", shareDelay, [] { BridgeAd::share(0); });
    }
}

void CollectMain::event_lottery() {
    musicManager.playMusicRandom();
    setButtonCanUse(*lotteryButton);
    goTo(Screen::capsuleLottery, Slide::fromLeft);
}

void CollectMain::setButtonCanUse(Widget& button) {
    button.setTouchEnabled(false);
    // The timer runs on the button itself, so it cannot fire for a button that has gone.
    button.scheduleOnce("ButCanTouch", 0.5f, [&button] { button.setTouchEnabled(true); });
}

// The player's own themes

void CollectMain::event_celectColor() {
    musicManager.playMusicRandom();
    // The hint is a child of the carousel, not of this layer, and would otherwise stay over it.
    carousel->removeChild(CustomThemeHint::hintTag);
    BridgeAd::onTalkingDataEvent(BridgeAd::E_ButtonName::customTheme);
    // With five themes the player is turned away before the picker opens, and the hint is not yet
    // marked as answered.
    if (std::ssize(ThemeDataManager::getInstance().themes()) >= mostCustomThemes) {
        showMessageBox("", isChinese ? fmt::format("您的自定义主题数量({}个)已达上限", mostCustomThemes)
                                     : fmt::format("Sorry, you can only create {} custom themes", mostCustomThemes));
        return;
    }
    CustomThemeHint::neverShowAgain();
    // The picker reports in two ways: a notice while the photo is being prepared, which puts up
    // the veil, and then the path, which takes it down and opens the editor.
    ImagePicker::getInstance().callImagePickerWithPhotoAndCamera(
        *this, [this](const std::string& path) { onCameraCallback(path); }, addButton->worldBox().centre(),
        [this](const std::string& notice) { onChoosePhoto(notice); });
}

void CollectMain::onChoosePhoto(const std::string& notice) {
    logDebug("addLoadingLayer : {}", notice);
    add<LoadingLayer>({.z = 50, .tag = loadingTag}).initString("Loading...");
}

void CollectMain::onCameraCallback(const std::string& path) {
    // The veil is found by its tag, as no pointer to it is kept.
    removeChild(loadingTag);
    logDebug("path : {}", path);
    goTo({.type = Screen::photoEditor, .transition = Slide::fromRight, .text = path});
}

void CollectMain::event_deleteTheme() {
    // The answer is about the theme that is centred now, even if the strip is still moving.
    DialogueTip::create({.tip = localized("Delete this theme ?", "确定删除此主题？"),
                         .okText = localized("YES", "确定"),
                         .onOk = [this, themeId = carousel->centredTheme()] { deleteTheme(themeId); }});
}

void CollectMain::deleteTheme(int themeId) {
    // If nothing was deleted, the gallery stays as it is.
    if (!ThemeDataManager::getInstance().deleteCustomTheme(themeId))
        return;
    // The background in use must not name a theme that no longer exists, so it falls back to the
    // plain one.
    if (ModeBaseData& player = ModeBaseData::GetInstance(); player.getBgIDInCollect() == themeId)
        player.setBgIDInCollect(plainThemeID);
    // The gallery is opened afresh because the carousel lists its themes only on construction.
    // That old list still holds the deleted theme, so its neighbour to the left can be looked up
    // and centred.
    goTo({.type = Screen::themeGallery,
          .transition = Slide::none,
          .text = "true",
          .value = carousel->getLastIdByNowID(themeId)});
}

void CollectMain::evevt_Back() {
    // The pictures noted for unloading are released on either way back, to the result or to the
    // main menu.
    collectTool::GetInstance().removeAllCollectPNG();
    musicManager.playMusicRandom();
    if (cameFromResult())
        return goToLastResult();
    collectTool::GetInstance().curThemeID = 0;
    goTo(Screen::mainMenu, Slide::fromLeft);
}

} // namespace nivaro
