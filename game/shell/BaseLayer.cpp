/*
 * Supplies what the game's screens have in common: the diamond counter, badges on buttons, page
 * marks and helpers for touch. Several `create` methods hand a new node to the caller, who must
 * add it to the scene, while the layer remembers the counter and the page marks in order to update
 * them later. Badges are not remembered but found by name under their button. Changes to the
 * diamonds go through `showAddCoinAnimation`, which also refreshes the counter after a visit to
 * the shop.
 */
#include "game/shell/BaseLayer.h"

#include "engine/action/Actions.h"
#include "engine/draw/Sprite.h"
#include "engine/scene/Director.h"
#include "engine/text/Label.h"
#include "engine/ui/PageView.h"
#include "game/audio/MusicManager.h"
#include "game/bridge/BridgeAd.h"
#include "game/data/ModeBaseData.h"
#include "game/modes/framework/ColorManage.h"
#include "game/shell/DiamondCounter.h"
#include "game/shell/Diamonds.h"
#include "game/shell/Fonts.h"
#include "game/shell/PageMarks.h"
#include "game/shell/Shake.h"

namespace nivaro {

namespace {

/// Of the window's height.
constexpr double topBarShare = 0.123;
constexpr int colorManageZ = 30;
constexpr int shopZ = 99;
constexpr int touchShadowZ = 99999;
constexpr int autoPageTag = 999;
constexpr const char* badgeName = "tip_circle";
constexpr const char* badgeLabelName = "child_label";

// A button without a badge is left alone, so callers need not check for one.
void setBadgeVisible(Node& button, bool visible) {
    if (Node* badge = button.child(badgeName))
        badge->setVisible(visible);
}

} // namespace

// The member `isChinese` hides the function of that name, hence the `nivaro::` in its initializer.
// For a window 1136 high, the top bar comes to about 139.7.
BaseLayer::BaseLayer()
    : winSize(windowSize()), topBarHeight(static_cast<float>(winSize.height * topBarShare)),
      isChinese(nivaro::isChinese()), textFontName(fonts::body), titleFontName(fonts::title()),
      musicManager(MusicManager::getInstance()), colorManage(&add<ColorManage>({.z = colorManageZ})) {}

// The caller owns the counter; `coinWidget` only points to it. Its tap handler holds `this`, so
// the counter must not outlive the layer.
std::unique_ptr<DiamondCounter> BaseLayer::createCoinUI(bool compact) {
    auto counter = std::make_unique<DiamondCounter>(compact);
    counter->onTap([this] { onBuyButton(); });
    coinWidget = counter.get();
    return counter;
}

void BaseLayer::coinUIShow(bool compact) {
    // Removes the counter shown so far, as `createCoinUI` is about to point `coinWidget` at the
    // new one.
    coinWidget.discard();
    add({.at = compact ? Vec2{15, winSize.height - 15} : winSize.at(anchor::topRight)}, createCoinUI(compact));
}

void BaseLayer::coinUIHide() {
    if (coinWidget)
        coinWidget->setVisible(false);
}

void BaseLayer::showAddCoinAnimation(int amount, bool animate) {
    // The diamonds are booked even when no counter is on screen.
    ModeBaseData::GetInstance().addCoin(amount);
    if (coinWidget)
        coinWidget->showChange(amount, animate);
}

void BaseLayer::onBuyButton() {
    BridgeAd::onTalkingDataEvent(BridgeAd::E_ButtonName::diamondShop);
    musicManager.playMusicRandom();
    // Passing 0 adds nothing to the balance and merely brings the counter up to date after the
    // shop has changed it.
    openDiamondShop(*this, shopZ, {.coinChangedCallback = [this] { showAddCoinAnimation(0, false); }});
}

std::unique_ptr<Node> BaseLayer::createTipCircle(int count) {
    auto badge = std::make_unique<Node>();
    badge->setName(badgeName);
    badge->setScale(0.9f);
    badge->add<Sprite>({.color = colors::red}, "ui/common/smallBallWhite.png");
    // The label is made even when there is no number, so that `setTipText` can fill it in later.
    badge->add<Label>({.name = badgeLabelName}, count > 0 ? std::to_string(count) : "", fonts::body, 30);
    TipAction(*badge);
    return badge;
}

void BaseLayer::showTipCircle(Node& button) {
    setBadgeVisible(button, true);
}

void BaseLayer::HideTipCircle(Node& button) {
    setBadgeVisible(button, false);
}

void BaseLayer::setTipText(Node& button, const std::string& text) {
    const Node* badge = button.child(badgeName);
    // Does nothing when the button has no badge or the badge has no label.
    if (Label* label = badge ? badge->child<Label>(badgeLabelName) : nullptr)
        label->setText(text);
}

// Each hop goes down as far as it went up, so the node ends where it began and does not drift. The
// six hops take 0.84 s, and with the pause a round lasts 1.84 s.
void BaseLayer::TipAction(Node& node) {
    const auto hop = [](float height, float secondsUp, float secondsDown) {
        return act::sequence(act::moveBy(secondsUp, {0, height}), act::moveBy(secondsDown, {0, -height}));
    };
    node.run(
        act::forever(act::sequence(hop(26, 0.13f, 0.11f), hop(21, 0.11f, 0.09f), hop(16, 0.09f, 0.07f),
                                   hop(11, 0.07f, 0.05f), hop(8, 0.05f, 0.03f), hop(4, 0.03f, 0.01f), act::delay(1))));
}

// Like `createsShuffling`, this points `pageMarks` at the newest marks, so earlier ones no longer
// follow the page.
std::unique_ptr<Node> BaseLayer::createCirclePagesShow(int count, float radius, float gap, Color color) {
    auto dots = std::make_unique<PageMarks>(count, radius, gap, color);
    pageMarks = dots.get();
    return dots;
}

std::unique_ptr<Node> BaseLayer::createsShuffling(int count, Size segment, float gap, Color color, Color highlight) {
    auto bars = std::make_unique<PageMarks>(count, segment, gap, color, highlight);
    pageMarks = bars.get();
    return bars;
}

void BaseLayer::setPageViewPos(int index) {
    if (pageMarks)
        pageMarks->showPage(index);
}

void BaseLayer::onPageViewEvent(int page) {
    curPageIndex = page;
    setPageViewPos(page);
}

void BaseLayer::onCallBackPage() {
    if (pageView)
        pageView->scrollToPage(2);
}

// Turns the page once, not repeatedly. The tag lets the waiting action be found again.
void BaseLayer::autoPlayPageView(float delay) {
    run(act::after(delay, [this] { onCallBackPage(); }), autoPageTag);
}

// Fully transparent and not yet touchable: `addTouchShadow` turns touch on for the one it adds.
std::unique_ptr<Layout> BaseLayer::createTouchShadow() {
    auto shadow = std::make_unique<Layout>(windowSize(), colors::black);
    shadow->setOpacity(0);
    return shadow;
}

std::unique_ptr<Layout> BaseLayer::createButton(Color color, Size size) {
    auto button = std::make_unique<Layout>(size, color);
    button->setTouchEnabled(true);
    return button;
}

void BaseLayer::addTouchShadow() {
    // Added to the running scene instead of this layer, and far above the shop's z of 99, so it
    // lies over everything the layer shows.
    director().runningScene()->add({.z = touchShadowZ}, createTouchShadow()).setTouchEnabled(true);
}

void BaseLayer::CameraShockBig(float strength) {
    run(cameraShock(strength));
}

// Clears `canTouch` for 0.3 s, for instance against double taps. The flag blocks nothing by
// itself; a handler has to check it.
void BaseLayer::updateTouch() {
    canTouch = false;
    scheduleOnce("updateTouch", 0.3f, [this] { canTouch = true; });
}

} // namespace nivaro
