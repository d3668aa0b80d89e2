/*
 * Handles the main menu's diamonds: the first gift, the video offer, the sign-in popup and the
 * shower of flying diamonds. offerRewards is called by the constructor once the buttons exist,
 * since it may hide signButton or open the popup. The popups report back through callbacks that
 * capture the menu and pass amounts to showAddCoinAnimation or addCoinActions.
 */
#include "engine/action/Actions.h"
#include "engine/core/Random.h"
#include "engine/core/Services.h"
#include "engine/draw/Sprite.h"
#include "engine/io/Settings.h"
#include "engine/ui/Layout.h"
#include "game/bridge/BridgeAd.h"
#include "game/data/ModeBaseData.h"
#include "game/economy/SignTip.h"
#include "game/economy/SignTool.h"
#include "game/economy/WatchADV.h"
#include "game/menus/StartMain.h"
#include "game/shell/AppDelegate.h"
#include "game/shell/DiamondCounter.h"
#include "game/shell/UnNetWorkLayer.h"

#include <algorithm>
#include <limits>

namespace nivaro {

namespace {

constexpr const char* balanceReportedKey = "IS_GET_DIAMONDS";
/// What the statistics count a new player's balance as.
constexpr int reportedFirstBalance = 3000;
/// The greatest balance of each level but the last.
constexpr int levelLimits[] = {1000, 3000, 5000, 10000, 20000, 30000, 50000, 80000, 100000, 150000, 200000, 500000};

constexpr const char* blockerName = "UNTOUCH";
constexpr int blockerZ = 99;
constexpr int popupZ = 100;
constexpr int diamondsPerBurst = 10;
constexpr float flightSeconds = 0.6f;
constexpr float secondsBetweenArrivals = 0.05f;
constexpr float countingDelay = 0.5f;
constexpr int offlineLaunchesPerNotice = 2;

/// Lasts as long as the launch, through any number of menus.
struct OfflineLaunch {
    bool isCounted = false;
};

} // namespace

int StartMain::getLevelByCoin(int diamonds) {
    // Finds the first limit not below the balance, so a limit belongs to its own level: 1000 gives
    // 1, 1001 gives 2, and 500001 passes all twelve and gives 13. The limits have to stay in
    // ascending order.
    return 1 + static_cast<int>(std::ranges::lower_bound(levelLimits, diamonds) - std::begin(levelLimits));
}

void StartMain::offerRewards() {
    warnIfOffline();
    const int balance = giveFirstDayGift();
    // While offline the key stays 0, so a later menu with a network reports the balance of that
    // time.
    if (settings().getInt(balanceReportedKey) == 0 && BridgeAd::isEnableNetwork()) {
        BridgeAd::onTalkingDataStaticsCoin("", balance, getLevelByCoin(balance));
        settings().setInt(balanceReportedKey, 1);
    }
    addVideoOffer();

    if (SignTool::GetInstance().IsGetSignReward()) {
        signButton->setVisible(false);
    } else if (settings().getBool(AppDelegate::signInDueKey)) {
        // Cleared before the popup opens, so each time the setting is made true the popup comes up
        // by itself once.
        settings().setBool(AppDelegate::signInDueKey, false);
        event_Sign();
    }
}

void StartMain::warnIfOffline() {
    // Online, the exchange isn't reached. The first offline menu of a launch gets false back and
    // goes on; later ones get true and return, so the notice comes at most once a launch.
    if (BridgeAd::isEnableNetwork() || std::exchange(service<OfflineLaunch>().isCounted, true))
        return;
    if (BridgeAd::getUnNetWorkNums() == offlineLaunchesPerNotice) {
        BridgeAd::resetUnNetWorkNums();
        add<UnNetWorkLayer>({.z = std::numeric_limits<int>::max()});
    }
}

int StartMain::giveFirstDayGift() {
    ModeBaseData& player = ModeBaseData::GetInstance();
    if (player.IsGetFirstDayMoney())
        return player.getCurCoinNum();
    showAddCoinAnimation(firstDayDiamonds, false);
    player.setGetFirstDayMoney(true);
    // Only the statistics get this number; the player's gift is firstDayDiamonds.
    return reportedFirstBalance;
}

void StartMain::addVideoOffer() {
    const int reward = ModeBaseData::GetInstance().getWatchVideoReward();
    // The reward is captured by value, so the amount passed on after the video is the one the
    // offer was made with.
    videoOffer =
        &add<WatchADV>({.z = popupZ}, reward,
                       WatchADV::Callbacks{.videoDoneCallback = [this, reward] { showAddCoinAnimation(reward, true); },
                                           .closeCallback = [this] { showAddCoinAnimation(0, false); }});
}

void StartMain::showWatchAdvs() {
    playMusic();
    videoOffer->TipOutFirst();
    videoOffer->beginToCheckVedio();
}

void StartMain::event_Sign() {
    BridgeAd::onTalkingDataEvent(BridgeAd::E_ButtonName::signIn);
    playMusic();
    addUntouchLayer();
    SignTip::Callbacks callbacks{
        .coinCallback = [this] { showAddCoinAnimation(0, false); },
        .paidCallback = [this](int diamonds) { addCoinActions(diamonds); },
        .closeCallback = [this] { signButton->setVisible(!SignTool::GetInstance().IsGetSignReward()); },
        .doneCallback = [this] { removeUntouchLayer(); },
    };
    add<SignTip>({.z = popupZ}, std::move(callbacks)).TipOut();
}

void StartMain::addUntouchLayer() {
    // At 99 it covers the menu's buttons but lies below the popup at 100, which still answers.
    // removeUntouchLayer finds it by its name.
    add({.z = blockerZ, .name = blockerName}, createTouchShadow()).setTouchEnabled(true);
}

void StartMain::removeUntouchLayer() {
    removeChild(blockerName);
}

void StartMain::addCoinActions(int amount) {
    if (!coinWidget)
        return;
    // Flights last from 0.6 to 1.05 seconds, so a pair, one diamond from each side, lands every
    // 0.05 seconds.
    for (const float side : {-1.0f, 1.0f}) {
        for (int diamond = 0; diamond < diamondsPerBurst; ++diamond)
            flyDiamond(coinWidget->icon(), side, flightSeconds + secondsBetweenArrivals * diamond);
    }
    // The counting starts 0.1 seconds before the first pair lands.
    run(act::after(countingDelay, [this, amount] { coinWidget->showChange(amount, true); }));
}

void StartMain::flyDiamond(Node& icon, float side, float seconds) {
    const Vec2 start = winSize.centre() + Vec2{randomInt(-100, 100), randomReal(-50, 50)};
    const Vec2 swing{side * randomInt(100, 250), randomInt(100, 250)};
    // A pulse takes 0.1 seconds, longer than the time between landings. Skipping it while the icon
    // is busy keeps pulses from overlapping, and each one ends at scale 1.
    const auto pulse = [&icon] {
        if (icon.actionCount() == 0)
            icon.run(act::sequence(act::scaleTo(0.05f, 0.8f), act::scaleTo(0.05f, 1)));
    };
    add<Sprite>({.at = start, .z = popupZ, .scale = 0.9f, .rotation = randomInt(-20, 20)}, "Icon_Diamond.fw.png")
        .run(act::sequence(act::easeIn(act::bezierTo(seconds, start, start + swing, icon.worldBox().centre()), 1.2f),
                           pulse, act::removeSelf()));
}

} // namespace nivaro
