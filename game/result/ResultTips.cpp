/*
 * Decides which offers appear under a result and pays out what they earn. `GameOverTips` turns the
 * chosen offers into scheduled calls, each of which adds one bar, and `offerVideoOnly` schedules
 * the video bar alone. The bars take their height from `top`, so `placeBelow` has to come before
 * `GameOverTips`. Rewards from videos and presents meet in `pay`, which raises the balance and
 * then refreshes the capsule bar.
 */
#include "game/result/ResultTips.h"

#include "game/audio/MusicManager.h"
#include "game/bridge/BridgeAd.h"
#include "game/data/ModeBaseData.h"
#include "game/economy/GetGiftScene.h"
#include "game/economy/WatchADV.h"
#include "game/modes/framework/RatingPrompt.h"
#include "game/shell/BaseLayer.h"
#include "game/shell/RewardedVideo.h"
#include "game/shell/TimeTool.h"

namespace nivaro {
namespace {

/// From the top of the video bar to the top of the bar below it.
constexpr float secondRowDrop = 164;
/// Seconds from one bar's opening to the next.
constexpr float stagger = 0.2f;
constexpr int videoOfferZ = 100;
constexpr int presentTag = 100;

void button_Pingfen() {
    rateNow();
}

} // namespace

ResultTips::ResultTips(BaseLayer& screen, bool isFresh, std::function<void()> onShare)
    : screen(screen), isFresh(isFresh), onShare(std::move(onShare)) {}

void ResultTips::GameOverTips() {
    auto& player = ModeBaseData::GetInstance();
    // Only a fresh result draws offers; otherwise those already held in `tips` are used.
    const ModeBaseData::Tips& chosen = isFresh ? player.getTipsAferGameOver() : player.tips;
    const std::pair<bool, void (ResultTips::*)()> bars[] = {
        {chosen.tipVideo, &ResultTips::TipWatch},
        {chosen.tipPresent && TimeTool::GetInstance().IsGetNetTime(), &ResultTips::TipPresent},
        {chosen.tipRating, &ResultTips::TipPingfen},
        {chosen.tipLottery, &ResultTips::TipGashapon},
        {chosen.tipShare, &ResultTips::TipShare},
    };
    // Bars that were not chosen take no time slot. On a fresh result with the video and sharing
    // chosen, the video bar comes at 0 s and the share bar at 0.2 s, and otherwise both come at 0.
    float delay = 0;
    for (const auto& [isChosen, addBar] : bars) {
        if (!isChosen)
            continue;
        scheduleOnce(addBar, delay);
        delay += isFresh ? stagger : 0;
    }
}

void ResultTips::offerVideoOnly(float y) {
    top = y;
    scheduleOnce(&ResultTips::TipWatch, 0);
}

// Every bar made here gets the same place, 164 below `top`, so two of them at once would cover
// each other.
template <class Bar, class... Arguments>
Bar& ResultTips::createTipelayer(Arguments... arguments) {
    auto& bar = add<Bar>({.at = {0, top - secondRowDrop}}, arguments...);
    bar.open(isFresh);
    return bar;
}

void ResultTips::TipWatch() {
    // Without a ready video no bar is made and `videoBar` stays null. The callbacks that use it
    // start from a press on that bar, so they never meet the null.
    if (!BridgeAd::isVideoReady())
        return;
    videoBar = &add<VideoBar>({.at = {0, top}});
    videoBar->onPress([this] { button_WatchVideo(); });
    videoBar->open(isFresh);
}

void ResultTips::TipPresent() {
    if (ModeBaseData::GetInstance().getPresentID() <= 0)
        return;
    presentBar = &createTipelayer<PresentBar>();
    presentBar->onPress([this] { onGetGiftEvt(); });
}

void ResultTips::TipGashapon() {
    capsuleBar = &createTipelayer<CapsuleBar>();
}

void ResultTips::TipPingfen() {
    createTipelayer<TipBar>(TipBar::TipData{"Please rate the game", "给个评分吧!", "Button_rate.png", {153, 97, 252}})
        .onPress(button_Pingfen);
}

void ResultTips::TipShare() {
    createTipelayer<TipBar>(TipBar::TipData{"Share to my friends", "分享给小伙伴", "Button_share.png", {60, 205, 49}})
        .onPress(onShare);
}

void ResultTips::button_WatchVideo() {
    if (RewardedVideo::play(
            *this, [this] { watchTipOut(); }, RewardedVideo::Apology::asSentence))
        MusicManager::getInstance().playMusicRandom();
}

// Pays for the video just watched and then offers another. The popup is made once and reused, and
// its further videos pay through `watchOverFunc` as well. It is a child of `screen` but its
// callbacks hold `this`, so this node must live as long as the popup can call back.
void ResultTips::watchTipOut() {
    watchOverFunc();
    if (!videoOffer) {
        videoOffer = &screen.add<WatchADV>({.z = videoOfferZ}, ModeBaseData::GetInstance().getWatchVideoReward(),
                                           WatchADV::Callbacks{.videoDoneCallback = [this] { watchOverFunc(); },
                                                               .closeCallback = [this] { setCloseWatchFunc(); }});
    }
    videoOffer->TipOut();
}

void ResultTips::watchOverFunc() {
    // Hides the bar while no further video is ready; closing the popup shows it again in either
    // case.
    videoBar->setVisible(BridgeAd::isVideoReady());
    pay(ModeBaseData::GetInstance().getWatchVideoReward());
}

void ResultTips::setCloseWatchFunc() {
    videoBar->setVisible(true);
}

void ResultTips::pay(int diamonds) {
    // Adds the diamonds to the balance, so it must come before the capsule bar works out its text
    // from them.
    screen.showAddCoinAnimation(diamonds, true);
    if (capsuleBar)
        capsuleBar->updateGashapon();
}

void ResultTips::onGetGiftEvt() {
    // The tag marks an open present scene, so another tap cannot open a second one.
    if (screen.child(presentTag))
        return;
    MusicManager::getInstance().playMusicRandom();
    BridgeAd::hideAds();
    screen.add<GetGiftScene>({.z = 1, .tag = presentTag}, ModeBaseData::GetInstance().getPresentID(),
                             [this](int diamonds) {
                                 // Records the present as taken before paying for it. The id for
                                 // the scene was read earlier, when the scene was created.
                                 presentBar->getSetGetGiftData();
                                 pay(diamonds);
                             });
}

} // namespace nivaro
