/*
 * Runs the sign-in popup from its showing to the payment and the farewell. The constructor reads
 * the day's amount and builds the card hidden, and TipOut drops it in. Closing it, taking the gift
 * and watching the video all lead to event_play, so even the close button pays. That method pays
 * once, guarded by isCollected, and starts the timers that close the card and tell the menu.
 */
#include "game/economy/SignTip.h"

#include "engine/action/Actions.h"
#include "engine/draw/Sprite.h"
#include "engine/input/Listener.h"
#include "engine/text/Label.h"
#include "engine/ui/Button.h"
#include "game/audio/MusicManager.h"
#include "game/bridge/BridgeAd.h"
#include "game/data/DataConfig.h"
#include "game/data/ModeBaseData.h"
#include "game/economy/RewardEffects.h"
#include "game/economy/SignTool.h"
#include "game/shell/Fonts.h"
#include "game/shell/PopupCard.h"
#include "game/shell/RewardedVideo.h"

#include <fmt/core.h>
#include <utility>

namespace nivaro {
namespace {

// Heights on the card.
constexpr float greetingTop = 349;
constexpr float giftY = 259;
constexpr float chineseTomorrowY = 184;
constexpr float englishTomorrowY = 169;
constexpr float buttonDrop = 95;

// Seconds after the collection.
constexpr float leaveDelay = 0.4f;
constexpr float flightDelay = 0.7f;
constexpr float doneDelay = 2;

// A day without an entry in the table is worth 0 diamonds.
int giftOfDay(int day) {
    const tagDataSign* gift = DataConfig::getInstance().signGifts.find(day);
    return gift ? gift->diamonds : 0;
}

float tomorrowY() {
    return isChinese() ? chineseTomorrowY : englishTomorrowY;
}

// Calling an empty std::function throws, so the optional callbacks go through here.
template <class... Arguments>
void notify(const std::function<void(Arguments...)>& callback, Arguments... arguments) {
    if (callback)
        callback(arguments...);
}

} // namespace

// The amount is read now and kept, because paying moves the cycle on and the same question would
// then give the next day's gift.
SignTip::SignTip(Callbacks callbacks)
    : callbacks(std::move(callbacks)), giftCoin(giftOfDay(SignTool::GetInstance().getSignRewardNum())) {
    add<Backdrop>();
    panel = &add<PopupCard>(
        {}, PopupCard::Style{.height = 572, .color = PopupCard::orchid, .bandHeight = 120, .hat = true});
    panel->addTitle("FREE GIFTS", "免费礼包", 75);
    panel->addCloseButton([this] { event_play(); });
    addTodaysGift();
    addTomorrowsGift();

    const float fontSize = isChinese ? 40 : 30;
    getButton = &addButton("ui/WatchADV_RES/getBt.png", -167);
    getButton->add<Label>({.at = getButton->size().centre()}, localized("GET IT", "领取"), titleFontName, fontSize);
    getButton->onTap([this] { event_play(); });
    doubleButton = &addButton("ui/WatchADV_RES/getBt_2.png", 118);
    doubleButton->add<Label>({.at = {200, doubleButton->height() / 2}}, localized("DOUBLE", "双倍"), titleFontName,
                             fontSize);
    doubleButton->onTap([this] { showVideo(); });
    // This event and the video's own callback both end in doubleGifts; if both arrive, isCollected
    // drops the second.
    listen({.eventName = "double_coin", .event = [this](const auto&) { doubleGifts(); }});
    setVisible(false);
}

void SignTip::addTodaysGift() {
    const float middle = panel->width() / 2;
    panel->add<Label>({.at = {middle, greetingTop}, .anchor = anchor::top, .color = PopupCard::textColor},
                      localized("Welcome Back", "欢迎回来"), textFontName, isChinese ? 42 : 40);
    panel->add<Sprite>({.at = {middle - 65, giftY}, .scale = 0.8f}, "Icon_Diamond.fw.png");
    giftLabel = &panel->add<Label>({.at = {middle - 55, giftY}, .anchor = anchor::left, .color = PopupCard::textColor},
                                   timesText(giftCoin), fonts::bold, 42);
}

void SignTip::addTomorrowsGift() {
    // Also read before the cycle moves on, so it is the day after the one on offer.
    const int diamonds = giftOfDay(SignTool::GetInstance().getNextSignNum());
    auto& line = panel->add<Label>({.at = {panel->width() / 2, tomorrowY()}, .color = PopupCard::textColor},
                                   isChinese ? fmt::format("(明天可以获取 {} )", diamonds)
                                             : fmt::format("(You can get  {}         tomorrow)", diamonds),
                                   textFontName, isChinese ? 38 : 32);
    // The English line leaves a gap for the diamond before its last word; the Chinese one is followed by it.
    const float offset = line.width() / 2 + (isChinese ? 30 : -186);
    panel->add<Sprite>({.at = {line.x() + offset, line.y()}, .scale = 0.7f}, "Icon_Diamond.fw.png");
}

Button& SignTip::addButton(const char* picture, float x) {
    // The buttons follow tomorrow's line, at a height of 89 in Chinese and 74 in English.
    return panel->add<Button>({.at = {panel->width() / 2 + x, tomorrowY() - buttonDrop}}, picture);
}

// coinCallback runs here and once more in event_play, so it must bear being called twice.
void SignTip::TipOut() {
    notify(callbacks.coinCallback);
    setVisible(true);
    panel->dropIn();
}

void SignTip::showVideo() {
    // The card stays for a moment after the payment, and a tap in that time must not start a video
    // for a gift already paid.
    if (isCollected)
        return;
    musicManager.buttonSound();
    RewardedVideo::play(*this, [this] { doubleGifts(); });
}

void SignTip::doubleGifts() {
    if (isCollected)
        return;
    // The doubling comes before event_play, which pays whatever giftCoin holds: a gift of 50
    // becomes 100 on the label and in the balance.
    giftCoin *= 2;
    giftLabel->setText(timesText(giftCoin));
    getButton->setVisible(false);
    doubleButton->setVisible(false);
    event_play();
}

void SignTip::event_play() {
    // Tests and sets the flag in one step, so a second tap or a late video returns before anything
    // is paid.
    if (std::exchange(isCollected, true))
        return;
    RewardedVideo::stopWaiting(*this);
    notify(callbacks.coinCallback);
    // In one frame, so that the gift is never saved as taken without its diamonds. The counter catches up later.
    SignTool::GetInstance().setGetSignReward();
    ModeBaseData::GetInstance().addCoin(giftCoin);
    coinAddCtion();
}

void SignTip::coinAddCtion() {
    musicManager.watchVedioReward();
    // The three delays all count from the payment, not from each other: the card starts to leave
    // at 0.4 s, the paid diamonds are reported at 0.7 s and the menu is released at 2 s. They run
    // on this node, which is why hideSelf only hides it.
    run(act::after(leaveDelay, [this] { event_close(); }));
    run(act::after(flightDelay, [this] { notify(callbacks.paidCallback, giftCoin); }));
    run(act::after(doneDelay, [this] {
        BridgeAd::registNotification();
        notify(callbacks.doneCallback);
    }));
}

void SignTip::event_close() {
    musicManager.buttonSound();
    panel->flyOff([this] { hideSelf(); });
}

void SignTip::hideSelf() {
    setVisible(false);
    notify(callbacks.closeCallback);
}

} // namespace nivaro
