/*
 * Runs a draw from payment to prize: the play button charges the player, draws the prize and
 * starts the machine, whose callback brings a flash and then the result view. The prize is fixed
 * before the machine moves, and later steps read it back from `collectTool`. A layer over the
 * whole window takes the touches from the start of a draw until the result shows, and again while
 * the player leaves. From the result the player can use the prize, view its menu, draw again or go
 * back.
 */
#include "game/economy/GetCollcetPic.h"

#include "engine/audio/Audio.h"
#include "engine/draw/Sprite.h"
#include "engine/scene/Director.h"
#include "engine/text/Label.h"
#include "engine/ui/ImageView.h"
#include "game/audio/MusicManager.h"
#include "game/audio/SongTool.h"
#include "game/data/ModeBaseData.h"
#include "game/economy/BuyDiamond.h"
#include "game/economy/CapsuleMachine.h"
#include "game/economy/PrizeView.h"
#include "game/economy/RewardEffects.h"
#include "game/menus/GameStart.h"
#include "game/shell/Fonts.h"
#include "game/shell/LastResult.h"

namespace nivaro {
namespace {

using PrizeKind = collectTool::PrizeKind;

constexpr int price = ModeBaseData::capsulePrice;

// The result sound and the result's buttons read the prize here, so they rely on `randLottory`
// leaving its draw in this field.
const collectTool::Prize& lastPrize() {
    return collectTool::GetInstance().prize;
}

const collectTool::Prize& drawCapsule() {
    auto& collection = collectTool::GetInstance();
    const collectTool::Prize& prize = collection.randLottory();
    // The id is kept for every theme drawn, new or not, because `goToMenu` passes it to the
    // gallery; only a new one is marked as new.
    if (prize.kind == PrizeKind::theme) {
        collection.curThemeID = prize.id;
        if (prize.isNew)
            collection.setCollectIsNew(prize.id, true);
    }
    return prize;
}

void useTheme(int themeID) {
    auto& collection = collectTool::GetInstance();
    collection.removeAllCollectPNG();
    ModeBaseData::GetInstance().setBgIDInCollect(themeID);
    collection.setCanUseTheme(true);
}

void useSong(int songID) {
    SongTool::GetInstance().setRandomMusic(false);
    MusicManager::getInstance().changeMusic(songID);
}

void tryVipGame(int gameID) {
    auto& player = ModeBaseData::GetInstance();
    const bool wasVip = player.GetIsVIPMode();
    // Switched on before the attempt to start; if that fails, the former mode comes back, so a
    // player who was not in VIP mode does not stay in it.
    player.SetIsVIPMode(true);
    if (!tryToStart(gameID, 1, Slide::fromRight))
        player.SetIsVIPMode(wasVip);
}

/// The game last played, or the browser to choose one.
void goToAnyGame() {
    const Screen launched = ChangeSceneLoad::GetInstance().lastLaunchType;
    if ((launched == Screen::game || launched == Screen::gameOver) && hasLastResult())
        replayLastGame();
    else
        goTo(Screen::modeBrowser, Slide::fromRight);
}

void goToMenu(Screen menu) {
    const int themeID = menu == Screen::themeGallery ? collectTool::GetInstance().curThemeID : 0;
    goTo({.type = menu, .transition = Slide::fromRight, .themeID = themeID});
}

} // namespace

std::unique_ptr<Scene> GetCollcetPic::scene() {
    return Scene::with(std::make_unique<GetCollcetPic>());
}

// Noted at construction and then constant, so that going back does not depend on later changes to
// the shared value.
GetCollcetPic::GetCollcetPic() : cameFrom(ChangeSceneLoad::GetInstance().preSceneType) {
    initLayer();
}

void GetCollcetPic::initLayer() {
    // The stage is wider than a phone, and must not spill over the other screen while they slide.
    auto& backdrop = add<Layout>({}, winSize, colors::black);
    backdrop.setClipping(true);
    machine = &backdrop.add<CapsuleMachine>({.at = winSize.centre()});
    addPlayButton();
    coinUIShow();
    resultLayer = &add<PrizeView>({.visible = false}, PrizeView::Buttons{.onTry = [this] { event_palyGame(); },
                                                                         .onView = [this] { event_View(); },
                                                                         .onAgain = [this] { event_Again(); },
                                                                         .onBack = [this] { event_backTwo(); }});
    backButton =
        &add<ImageView>({.at = {15, winSize.height - 15}, .anchor = anchor::topLeft}, "ui/theme/sky_button_back2.png")
             .onPress([this] { evevt_back(); });
    // Added after the buttons and the result view, so that it lies over them and takes their taps
    // once its touch is enabled.
    touchBlocker = &add<Layout>({}, winSize);
}

void GetCollcetPic::addPlayButton() {
    auto& button = add<ImageView>(
        {.at = {winSize.width / 2, 0}, .anchor = anchor::bottom, .name = "play", .color = Color{255, 125, 72}},
        "ui/theme/theme_playBg.png");
    button.add<Label>({.at = button.size().at({1 / 3.0f, 0.5f})}, std::to_string(price), titleFontName, 48);
    button.add<Sprite>({.at = button.size().at({2 / 3.0f, 0.5f})}, "Icon_Diamond.fw.png");
    playButton = &button.onPress([this] { evevt_paly(); });
}

// The answer stays false even if the shop then brings enough diamonds: the player has to tap
// again. The shop has added the reward itself, so its callback passes a change of 0.
bool GetCollcetPic::canPay() {
    if (canAfford(price))
        return true;
    add<BuyDiamond>({}, true, ShopCallbacks{.coinChangedCallback = [this] {
                        showAddCoinAnimation(0, false);
                        resultLayer->updateBalance();
                    }});
    return false;
}

void GetCollcetPic::evevt_paly() {
    if (!canPay()) {
        musicManager.playMusicRandom();
        return;
    }
    touchBlocker->setTouchEnabled(true);
    // Nothing shows these two again: further draws start from the result view, which has its own
    // way back.
    playButton->setVisible(false);
    backButton->setVisible(false);

    // In one frame, so that the charge and the prize are saved together.
    showAddCoinAnimation(-price, false);
    // The result view is hidden at this point, so it can be filled before the machine has dropped
    // the capsule.
    resultLayer->setPrize(drawCapsule());
    resultLayer->updateBalance();

    machine->start([this] { changeToOtherLayer(); });
    musicManager.playEffect("music/musicOther/Gashapon_Start.mp3");
}

void GetCollcetPic::changeToOtherLayer() {
    // Cuts off the machine's starting sound, which would otherwise run on under the prize's.
    audio().stopAllEffects();
    musicManager.playEffect(lastPrize().isNew ? "music/musicOther/Gashapon_GetGood.mp3"
                                              : "music/musicOther/Gashapon_GetNormal.mp3");
    addFlash(*this);
    scheduleOnce(&GetCollcetPic::ThrLayerShow, 0.02f);
}

void GetCollcetPic::ThrLayerShow() {
    resultLayer->setVisible(true);
    touchBlocker->setTouchEnabled(false);
}

void GetCollcetPic::event_Again() {
    musicManager.playMusicRandom();
    // Checked before the touches are blocked: the shop does not lift the block, so after a refusal
    // the result's buttons would stay dead.
    if (!canPay())
        return;
    touchBlocker->setTouchEnabled(true);
    scheduleOnce(&GetCollcetPic::playAgain, 0.01f);
}

void GetCollcetPic::ThrLayerHide() {
    resultLayer->setVisible(false);
}

void GetCollcetPic::playAgain() {
    // Uncovers the machine, which the result view would hide during the next draw.
    ThrLayerHide();
    evevt_paly();
}

void GetCollcetPic::event_palyGame() {
    const collectTool::Prize& prize = lastPrize();
    // A VIP game is started by its own id, so it skips `goToAnyGame`, which themes and songs go
    // through to be used in the last game.
    if (prize.kind == PrizeKind::vipMode)
        return tryVipGame(prize.id);
    if (prize.kind == PrizeKind::theme)
        useTheme(prize.id);
    else
        useSong(prize.id);
    goToAnyGame();
}

void GetCollcetPic::event_View() {
    touchBlocker->setTouchEnabled(true);
    musicManager.playMusicRandom();
    const PrizeKind kind = lastPrize().kind;
    goToMenu(kind == PrizeKind::theme  ? Screen::themeGallery
             : kind == PrizeKind::song ? Screen::songChooser
                                       : Screen::vipModes);
}

void GetCollcetPic::evevt_back() {
    // The menu counts only if the player did not come from a result, which `leave` checks first.
    leave(cameFrom == Screen::mainMenu ? Screen::mainMenu : Screen::themeGallery);
}

void GetCollcetPic::event_backTwo() {
    leave(Screen::mainMenu);
}

void GetCollcetPic::leave(Screen menu) {
    touchBlocker->setTouchEnabled(true);
    musicManager.playMusicRandom();
    if (showsResult(cameFrom))
        goToLastResult();
    else
        goToMenu(menu);
}

} // namespace nivaro
