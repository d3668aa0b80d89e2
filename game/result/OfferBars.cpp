/*
 * Fills the bars that offer a video, a prize capsule or a present below a result, and keeps the
 * cycle of presents going. The present bar runs two timers, one that counts down each second and
 * one that redraws the text more often from the same countdown. Taking the last present starts a
 * long wait, and restartPresentsWhenDue ends it when a later result is built.
 */
#include "game/result/OfferBars.h"

#include "engine/draw/Sprite.h"
#include "engine/io/Language.h"
#include "engine/io/Settings.h"
#include "engine/text/Label.h"
#include "game/audio/MusicManager.h"
#include "game/bridge/BridgeAd.h"
#include "game/data/DataConfig.h"
#include "game/data/ModeBaseData.h"
#include "game/shell/ChangeSceneLoad.h"
#include "game/shell/TimeTool.h"

#include <fmt/core.h>

namespace nivaro {
namespace {

constexpr int secondsPerHour = 3600;
constexpr const char* presentsRestartedKey = "RESET_PRESENT";

// Rows of the prompt table.
constexpr int presentReadyPrompt = 301;
constexpr int presentWaitPrompt = 302;

// A missing row gives an empty text instead of a failure.
std::string prompt(int id) {
    const tagDataPrompt* row = DataConfig::getInstance().prompts.find(id);
    return row ? row->text.local() : "";
}

} // namespace

VideoBar::VideoBar()
    : TipBar({"GET 100       FOR FREE", "免费获取 100   ", "ui/gameOverScene/videoButton_001.png", {224, 27, 27}},
             {136, "ui/gameOverScene/pushBg_001.png", "HolidayRes/Christmas/ui/XMS_GoTextureSnow_1.png",
              "music/musicOther/advOut.mp3"}) {
    icon.setX(width() - 110);
    label.setX((width() - (isChinese() ? 155 : 175)) / 2);
    // The runs of spaces in the two texts leave room for this diamond, which is why its offset
    // depends on the language.
    slider.add<Sprite>({.at = label.position() + Vec2{isChinese() ? 160 : -20, 0}, .scale = 0.85f},
                       "Icon_Diamond.fw.png");
}

CapsuleBar::CapsuleBar() : TipBar({.iconFrame = "Button_Puzzle.fw.png", .color = {247, 175, 0}}) {
    onPress(button_Gashapon);
    updateGashapon();
}

void CapsuleBar::updateGashapon() {
    // With 70 diamonds and a price of 100 the bar says that 30 are missing. Having exactly the
    // price is enough for the offer.
    const int missing = ModeBaseData::capsulePrice - ModeBaseData::GetInstance().getCurCoinNum();
    if (missing <= 0)
        showOffer(localized("WIN A PRIZE", "试试我的手气"));
    else
        showStatus(localized("", "差") + std::to_string(missing) + localized(" DIAMONDS TO GO", "钻石可启动幸运扭蛋"));
}

void CapsuleBar::button_Gashapon() {
    BridgeAd::hideAds();
    ModeBaseData::GetInstance().clearPicInModes();
    MusicManager::getInstance().playMusicRandom();
    goTo(Screen::capsuleLottery, Slide::fromRight);
}

PresentBar::PresentBar() : TipBar({.iconFrame = "Button_Gift.fw.png", .color = {229, 41, 167}}) {
    loadPresent();
    schedule(&PresentBar::UpdateCountDownNum, 1);
    schedule(&PresentBar::UpdatePresentCountDown, 0.3f);
}

void PresentBar::getSetGetGiftData() {
    auto& player = ModeBaseData::GetInstance();
    // The present is marked as taken before loadPresent asks for the next id. An id of 0 then
    // means that none is left, so the wait starts now and the flag is lowered to allow one
    // restart.
    player.setPresentGet(presentID, true);
    player.setLastPresentGetTime();
    loadPresent();
    if (presentID == 0) {
        player.setLastPresentTime(TimeTool::GetInstance().getTotolSec());
        settings().setBool(presentsRestartedKey, false);
    }
}

void PresentBar::loadPresent() {
    auto& player = ModeBaseData::GetInstance();
    presentID = player.getPresentID();
    countdown = player.getPresentCountDownTime();
    UpdatePresentCountDown();
}

void PresentBar::UpdateCountDownNum() {
    auto& player = ModeBaseData::GetInstance();
    if (player.IsPressHomeForGiftCount()) {
        // No timer ran in the background, so the clock and the countdown have to catch up.
        TimeTool::GetInstance().resetCurTime();
        player.setPressHomeForGiftCount(false);
        // The tick stops while the clock catches up, so that it cannot count down from the stale
        // value. GiftTimeUpdateCall reads the countdown afresh and starts it again.
        unschedule(&PresentBar::UpdateCountDownNum);
        scheduleOnce(&PresentBar::GiftTimeUpdateCall, 0.2f);
    } else if (countdown > 0) {
        player.setGiftCountTime(--countdown);
    }
}

void PresentBar::GiftTimeUpdateCall() {
    countdown = ModeBaseData::GetInstance().getPresentCountDownTime();
    schedule(&PresentBar::UpdateCountDownNum, 1);
}

void PresentBar::UpdatePresentCountDown() {
    // Checked before the countdown, since without a present its value has no meaning for the text.
    if (presentID <= 0) {
        showStatus(localized("no present", "今天的礼物领取完毕"));
        setVisible(false);
    } else if (countdown > 0) {
        const std::string time = waitingTimeText(countdown);
        showStatus(isChinese() ? time + " " + prompt(presentWaitPrompt) : prompt(presentWaitPrompt) + " " + time);
    } else {
        showOffer(prompt(presentReadyPrompt));
    }
}

void restartPresentsWhenDue() {
    auto& player = ModeBaseData::GetInstance();
    // Seven hours are 25200 seconds, beyond the limit of 21600, so the presents are due.
    const int waited = TimeTool::GetInstance().getTotolSec() - player.getLastPresentTime();
    // That clock has no year, so it jumps back on New Year's Day.
    const bool isDue = waited > 6 * secondsPerHour || waited < -24 * secondsPerHour;
    // The flag lets this happen once per cycle: later results change nothing until the last
    // present has been taken.
    if (isDue && !settings().getBool(presentsRestartedKey)) {
        player.checkAndInitPresentData();
        settings().setBool(presentsRestartedKey, true);
    }
}

std::string waitingTimeText(int seconds) {
    // 75 seconds give "1:15" and 3725 give "1:02:05"; a full hour is the first to show three
    // parts, "1:00:00".
    if (seconds < secondsPerHour)
        return fmt::format("{}:{:02}", seconds / 60, seconds % 60);
    return fmt::format("{}:{:02}:{:02}", seconds / secondsPerHour, seconds / 60 % 60, seconds % 60);
}

} // namespace nivaro
