/*
 * Shows the balance beside an offer to earn more with a video, as often as the player likes. Each
 * TipOut method brings the card out in its own way, and a watched video comes back through
 * onVideoWatched. There the creator pays first, and only then is the balance read again and shown.
 */
#include "game/economy/WatchADV.h"

#include "engine/draw/Sprite.h"
#include "engine/text/Label.h"
#include "game/audio/MusicManager.h"
#include "game/data/ModeBaseData.h"
#include "game/economy/RewardEffects.h"
#include "game/shell/Fonts.h"
#include "game/shell/PopupCard.h"
#include "game/shell/RewardedVideo.h"

namespace nivaro {

WatchADV::WatchADV(int reward, Callbacks callbacks) : callbacks(std::move(callbacks)) {
    add<Backdrop>();
    panel = &add<PopupCard>({}, PopupCard::Style{.height = 552, .hat = true});
    const Label& title = panel->addTitle("MY DIAMONDS", "我的钻石", 75);
    // Starts at the sum before the reward: with a balance of 300 and a reward of 100 it shows 200,
    // until updateCoinNum pops up 300. TipOutFirst replaces it at once, as nothing has been paid
    // then.
    coinLabel = &panel->addBalanceRow(title.y() - 68, 50, ModeBaseData::GetInstance().getCurCoinNum() - reward);
    panel->addCloseButton([this] { event_close(); });
    addOffer(reward);
    setVisible(false);
}

void WatchADV::addOffer(int reward) {
    offerLabel = &panel->add<Label>(
        {.at = {panel->width() / 2, isChinese ? 315 : 300}, .anchor = anchor::top, .color = PopupCard::textColor}, "",
        textFontName, isChinese ? 40 : 32);
    offerLabel->setWrapWidth(isChinese ? 574 : 560);
    offerLabel->setAlignment(TextAlign::Centre);
    // The text for a reward already earned is the default, since only TipOutFirst makes the first
    // offer.
    updateLabelShow(false);

    panel->add<Sprite>({.at = {240, 160}, .scale = 0.8f}, "Icon_Diamond.fw.png");
    panel->add<Label>({.at = {250, 160}, .anchor = anchor::left, .color = PopupCard::textColor}, timesText(reward),
                      fonts::bold, 42);
    panel->addVideoButton(80, [this] { event_play(); });
}

void WatchADV::updateLabelShow(bool first) {
    offerLabel->setText(first ? localized("Watch a video to get 100 diamonds ?", "观看视频免费获取100钻石?")
                              : localized("You have earned 100 diamonds! Watch again for another 100 Diamonds?",
                                          "恭喜获得100个钻石,再来100个?"));
}

void WatchADV::TipOutFirst() {
    resetCoinNUm();
    updateLabelShow(true);
    setVisible(true);
    panel->dropIn();
}

void WatchADV::TipOut() {
    setVisible(true);
    // The number changes once the card has landed, so that the player sees it grow.
    panel->dropIn([this] { updateCoinNum(); });
}

void WatchADV::TipOutWithNoAct() {
    setVisible(true);
    // A drop or flight still under way would carry the card off from the middle again.
    panel->stopAllActions();
    panel->setPosition(winSize.centre());
    updateCoinNum();
}

void WatchADV::beginToCheckVedio() {
    RewardedVideo::await(*this, [this] { onVideoWatched(); });
}

void WatchADV::event_play() {
    musicManager.buttonSound();
    RewardedVideo::play(*this, [this] { onVideoWatched(); });
}

void WatchADV::onVideoWatched() {
    // The callback adds the reward, so it must run before updateCoinNum reads the balance.
    if (callbacks.videoDoneCallback) {
        updateLabelShow(false);
        callbacks.videoDoneCallback();
    }
    // The video may end after the popup was closed; it then drops in again and updates the number
    // on landing.
    if (isVisible())
        updateCoinNum();
    else
        TipOut();
}

void WatchADV::updateCoinNum() {
    musicManager.watchVedioReward();
    resetCoinNUm();
    popUp(*coinLabel);
}

void WatchADV::resetCoinNUm() {
    coinLabel->setNumber(ModeBaseData::GetInstance().getCurCoinNum());
}

void WatchADV::event_close() {
    musicManager.buttonSound();
    panel->flyOff([this] { hideSelf(); });
}

void WatchADV::hideSelf() {
    // Hidden but not removed, so a video still awaited can bring it back.
    setVisible(false);
    if (callbacks.closeCallback)
        callbacks.closeCallback();
}

} // namespace nivaro
