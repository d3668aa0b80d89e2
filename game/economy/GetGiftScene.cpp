/*
 * Plays the opening of a gift box and then shows the diamonds it held. The box falls in, its
 * landing shakes the background, and when the shaking ends the button rises and taps are accepted.
 * A tap stops the hops and makes the box tremble, after which a flash covers the change to a panel
 * with the amount and the ways on. Each stage is started by a callback in the action sequence
 * before it. The layer does not touch the balance itself but passes the amount to `onOpened`.
 */
#include "game/economy/GetGiftScene.h"

#include "engine/action/Actions.h"
#include "engine/audio/Audio.h"
#include "engine/draw/Sprite.h"
#include "engine/text/Label.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Layout.h"
#include "game/audio/MusicManager.h"
#include "game/bridge/BridgeAd.h"
#include "game/data/DataConfig.h"
#include "game/economy/RewardEffects.h"
#include "game/shell/ChangeSceneLoad.h"
#include "game/shell/Fonts.h"
#include "game/shell/WindowShape.h"

#include <fmt/core.h>

namespace nivaro {
namespace {

constexpr const char* dropSound = "music/System_mp3/box_show_up.mp3";
constexpr const char* hopSound = "music/musicOther/GiftJump.mp3";
constexpr const char* openSound = "music/System_mp3/box_open.mp3";

constexpr Color waitingColor{40, 82, 139};
constexpr Color openedColor{65, 107, 145};
constexpr float secondsBetweenHops = 3;
/// From the window's edge to the lower edge of a button.
constexpr float buttonMargin = 36;
constexpr int shadeTag = 700;

// An unknown id counts as 0 diamonds, and the box still opens.
int diamondsOf(int presentID) {
    const tagDataPackage* present = DataConfig::getInstance().presents.find(presentID);
    return present ? present->diamonds : 0;
}

// Width and height change in opposite directions, and the last step returns to scale 1, so hops
// can follow one another without distorting the box. It takes 0.45 seconds.
Action squash() {
    return act::sequence(act::scaleTo(0.1f, 1.2f, 0.8f), act::scaleTo(0.15f, 0.85f, 1.15f),
                         act::scaleTo(0.1f, 1.1f, 0.9f), act::scaleTo(0.1f, 1));
}

// The jolts of each loop add up to 0 (100 - 180 + 140 - 60, and likewise the six smaller ones), so
// the background ends where it began, after 0.48 seconds. Changed values must keep that sum.
Action quake() {
    std::vector<Action> jolts;
    for (const float rise : {100, -180, 140, -60})
        jolts.push_back(act::moveBy(0.06f, {0, rise}));
    for (const float rise : {-50, 40, 40, -30, -20, 20})
        jolts.push_back(act::moveBy(0.04f, {0, rise}));
    return act::sequence(std::move(jolts));
}

} // namespace

GetGiftScene::GetGiftScene(int presentID, std::function<void(int)> onOpened)
    : diamonds(diamondsOf(presentID)), onOpened(std::move(onOpened)) {
    for (const char* sound : {"music/musicOther/GiftDrop.mp3", hopSound, openSound, dropSound})
        audio().preloadEffect(sound);
    Wbody();
}

void GetGiftScene::Wbody() {
    // This one stays put while the other shakes, so that the result neither shows nor can be touched at the edges.
    add<Layout>({}, winSize, waitingColor).setTouchEnabled(true);
    // Holds the light, the box and its shade, so that they shake together and `onEndCall` can
    // clear them in one go.
    giftBackground = &add<Layout>({}, winSize);
    giftBackground->add<Sprite>({.at = winSize.centre(), .scale = 3, .opacity = 210}, "giftBoxLight.png");
    // Anchored at its lower edge and placed at the window's top, the box starts just out of sight.
    giftBox = giftBackground->add<ImageView>(
        {.at = {winSize.width / 2, winSize.height}, .anchor = anchor::bottom, .z = 1}, "giftBox.png");
    giftBackground->add<Sprite>({.at = winSize.centre() + Vec2{0, 15 - giftBox->height() / 2}, .tag = shadeTag},
                                "giftShade.png");
    playStartAnimation();
    schedule(&GetGiftScene::updateGiftAnimation, secondsBetweenHops);
}

void GetGiftScene::playStartAnimation() {
    musicManager.playEffect(dropSound);
    // The box stands on its lower edge, so half its height below the centre puts its middle there:
    // a box 200 high lands 100 below.
    const Vec2 ground = winSize.centre() - Vec2{0, giftBox->height() / 2};
    // `onMoveEnd` runs between the fall and the squash, so the background shakes while the box is
    // squashed.
    giftBox->run(act::sequence(
        act::moveTo(0.2f, ground), [this] { onMoveEnd(); }, squash()));
}

void GetGiftScene::onMoveEnd() {
    audio().playEffect("music/musicOther/error_piano.caf");
    giftBackground->run(act::sequence(quake(), [this] { onTempEvt(); }));
}

void GetGiftScene::onTempEvt() {
    // A child of this layer, not of the shaken background, so it outlives the clearing in
    // `onEndCall`.
    openButton = &add<ImageView>({.anchor = anchor::bottom, .color = Color{231, 9, 157}}, "ui/theme/theme_playBg.png");
    const Size size = openButton->size();
    openButton->add<Sprite>({.at = size.at({0.5f, 0.4f}), .anchor = anchor::bottom}, "Icon_gift2.png");
    openButton->add<Label>({.at = size.at({0.5f, 0.35f}), .anchor = anchor::top}, localized("OPEN", "打开"),
                           titleFontName, 26);
    const float middle = winSize.width / 2;
    // Starts with its upper edge 10 below the window, rises to 46 and settles at 36.
    openButton->setPosition({middle, -size.height - 10});
    openButton->run(
        act::sequence(act::moveTo(0.15f, {middle, buttonMargin + 10}), act::moveTo(0.08f, {middle, buttonMargin})));
    // Taps are attached only now, so the box cannot be opened while it falls or the background
    // shakes.
    for (Widget* target : {openButton, giftBox.get()})
        target->onTap([this] { onGetGift(); });
}

void GetGiftScene::updateGiftAnimation() {
    // Skips a hop while the box is still moving; the next chance comes 3 seconds later.
    if (giftBox->actionCount() > 0)
        return;
    musicManager.playEffect(hopSound);
    giftBox->run(squash());
}

void GetGiftScene::onGetGift() {
    // Both targets lead here, so both are switched off at the first tap; a second one would open
    // the gift and call `onOpened` again.
    for (Widget* target : {openButton, giftBox.get()}) {
        target->setTouchEnabled(false);
        target->stopAllActions();
    }
    // The box is removed in `onEndCall`, so the timer that uses it must stop first.
    unschedule(&GetGiftScene::updateGiftAnimation);
    playGetGiftAnimation();
    giftBackground->child(shadeTag)->run(act::fadeOut(0.15f));
    openButton->run(
        act::sequence(act::moveBy(0.08f, {0, 10}), act::moveTo(0.15f, {openButton->x(), -openButton->height() - 20})));
}

void GetGiftScene::playGetGiftAnimation() {
    musicManager.playEffect(openSound);
    // Six trembles of 0.16 seconds take up 0.96 of about 1.9 in all, before the box bursts to 1.3
    // and the panel replaces it.
    Action tremble = act::sequence(act::scaleTo(0.08f, 0.7f), act::scaleTo(0.08f, 0.6f));
    giftBox->run(act::sequence(act::scaleTo(0.08f, 0.6f), act::repeat(std::move(tremble), 6),
                               act::scaleTo(0.15f, 0.55f), act::scaleTo(0.25f, 0.5f), act::scaleTo(0.35f, 0.47f),
                               act::scaleTo(0.1f, 1.3f), [this] { onEndCall(); }));
}

void GetGiftScene::onEndCall() {
    addFlash(*this);
    musicManager.playEffect("music/musicOther/Gashapon_GetNormal.mp3");
    giftBackground->removeAllChildren();
    auto& panel = giftBackground->add<Layout>({}, winSize, openedColor);
    addDiamonds(panel);
    addWaysOn(panel);
    onOpened(diamonds);
}

void GetGiftScene::addDiamonds(Node& panel) {
    addTurningLight(panel);
    auto& amount = panel.add<Label>({.at = winSize.at({0.5f, 0.75f}), .color = Color{255, 128, 0}},
                                    isChinese ? fmt::format("获得 {} 钻石", diamonds)
                                              : fmt::format("{} DIAMONDS EARNED", diamonds),
                                    isChinese ? textFontName : titleFontName, isChinese ? 64 : 50);
    amount.setOutline({35, 27, 51}, 4);
    hover(panel.add<Sprite>({.at = winSize.centre()}, "bigGem.png"));
}

void GetGiftScene::addWaysOn(Node& panel) {
    auto& lottery = panel.add<ImageView>({.color = Color{255, 125, 72}}, "ui/theme/theme_playBg.png");
    const Size size = lottery.size();
    lottery.setPosition({winSize.width / 2, size.height / 2 + buttonMargin});
    lottery.add<Sprite>({.at = size.at({0.5f, 0.75f}) - Vec2{0, 10}}, "Icon_Puzzle.fw.png");
    const char* lotteryText = localized("Win a Prize", "幸运扭蛋");
    lottery.add<Label>({.at = size.at({0.5f, 0.25f})}, lotteryText, titleFontName, 24);
    lottery.onTap([this] { onGetEvt(); });
    panel.add<ImageView>({.at = {10, lottery.y()}, .anchor = anchor::left}, "ui/theme/sky_button_back2.png")
        .onTap([this] { onBackEvt(); });
}

void GetGiftScene::onGetEvt() {
    musicManager.playMusicRandom();
    goTo(Screen::capsuleLottery, Slide::fromRight);
}

void GetGiftScene::onBackEvt() {
    musicManager.playMusicRandom();
    // What follows uses no member, as the layer has just been removed.
    remove();
    // Only a phone's result has room for the banner.
    if (!isTablet())
        BridgeAd::showAds();
}

} // namespace nivaro
