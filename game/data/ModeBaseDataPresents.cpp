/*
 * Tracks the chain of timed presents in the settings, picks the tip for the result screen and
 * draws random games. getPresentID finds the first present not yet taken, and the countdown
 * measures network time since the last taking against that present's wait. chooseTip builds on
 * both, while the random choices work from the entries of ModeConfig.
 */
#include "game/data/ModeBaseData.h"

#include "engine/core/Random.h"
#include "engine/io/Settings.h"
#include "game/bridge/BridgeAd.h"
#include "game/data/DataConfig.h"
#include "game/data/GameIds.h"
#include "game/data/ModeConfig.h"
#include "game/data/PrizeDraw.h"
#include "game/menus/FreeModeByADV.h"
#include "game/shell/TimeTool.h"

#include <algorithm>
#include <fmt/core.h>

// The timed presents, the result screen's tips and the random choices of a game.

namespace nivaro {
namespace {

constexpr const char* lastTakenKey = "LastPresentGetTime";
constexpr const char* chainEndedKey = "LAST_PRESENT_TIME";
constexpr const char* reminderDelayKey = "Gift_Count_Time";
constexpr const char* wentToBackgroundKey = "set_Press_Home_For_Gift_Count";

/// A present with less than this to wait always gets the tip.
constexpr int imminentPresentSeconds = 6;

std::string takenKey(int presentID) {
    return fmt::format("PackageGet_{}", presentID);
}

} // namespace

// Gives -1 without network time and 0 once the chain is used up, so callers test for an id above
// 0. The search stops at the first id without a row, so the ids must run from 1 without gaps.
int ModeBaseData::getPresentID() const {
    if (!TimeTool::GetInstance().IsGetNetTime())
        return -1;
    for (int id = 1; DataConfig::getInstance().presents.find(id); ++id)
        if (!getPresentGet(id))
            return id;
    return 0;
}

// With a wait of 300 seconds, 120 seconds since the last taking leave 180, and 400 leave 0. As 0
// also comes back when there is no present, the caller needs getPresentID to tell the two apart.
int ModeBaseData::getPresentCountDownTime() {
    const int id = getPresentID();
    if (id <= 0)
        return 0;
    const std::int64_t waited = TimeTool::GetInstance().getNetCurrentTime() - getLastPresentGetTime();
    // The row is read without a test because getPresentID returns a positive id only after finding
    // its row.
    return static_cast<int>(
        std::max<std::int64_t>(DataConfig::getInstance().presents.find(id)->waitSeconds - waited, 0));
}

void ModeBaseData::checkAndInitPresentData() {
    for (const tagDataPackage& present : DataConfig::getInstance().presents.rows())
        setPresentGet(present.id, false);
    // The wait of the first present starts anew along with the cleared marks.
    setLastPresentGetTime();
}

bool ModeBaseData::getPresentGet(int id) const {
    return settings().getBool(takenKey(id));
}

void ModeBaseData::setPresentGet(int id, bool taken) {
    settings().setBool(takenKey(id), taken);
}

int ModeBaseData::getLastPresentGetTime() {
    // A stored 0 means that no time was set yet. Starting the clock at this read makes the first
    // present wait its full time instead of counting from zero.
    if (settings().getInt(lastTakenKey) == 0)
        setLastPresentGetTime();
    return settings().getInt(lastTakenKey);
}

void ModeBaseData::setLastPresentGetTime() {
    settings().setInt(lastTakenKey, static_cast<int>(TimeTool::GetInstance().getNetCurrentTime()));
}

int ModeBaseData::getLastPresentTime() const {
    return settings().getInt(chainEndedKey);
}

void ModeBaseData::setLastPresentTime(int seconds) {
    settings().setInt(chainEndedKey, seconds);
}

int ModeBaseData::getGiftCountTime() const {
    return settings().getInt(reminderDelayKey);
}

void ModeBaseData::setGiftCountTime(int seconds) {
    settings().setInt(reminderDelayKey, seconds);
}

bool ModeBaseData::IsPressHomeForGiftCount() const {
    return settings().getBool(wentToBackgroundKey);
}

void ModeBaseData::setPressHomeForGiftCount(bool pressed) {
    settings().setBool(wentToBackgroundKey, pressed);
}

// The result refers to a member that the next call overwrites. Present, lottery, rating and share
// exclude one another, while tipVideo follows the video's readiness alone and can accompany any of
// them.
const ModeBaseData::Tips& ModeBaseData::getTipsAferGameOver() {
    const bool isVideoReady = BridgeAd::isVideoReady();
    const eTipType tip = chooseTip();
    tips = {.tipPresent = tip == eTipType::present,
            .tipVideo = isVideoReady,
            .tipLottery = tip == eTipType::lottery,
            .tipRating = tip == eTipType::rating,
            .tipShare = tip == eTipType::share};
    return tips;
}

// A new record wins over everything, then a present that is nearly due; otherwise the tip is drawn
// by weight.
ModeBaseData::eTipType ModeBaseData::chooseTip() {
    if (isNewRecord)
        return eTipType::share;
    const bool hasPresent = getPresentID() > 0;
    // hasPresent has to be tested as well, since the countdown is also 0 without a present.
    if (hasPresent && getPresentCountDownTime() < imminentPresentSeconds)
        return eTipType::present;

    // A zero weight takes a tip out of the draw. If the lottery, present and rating weights were
    // 50, 30 and 20, draws 1 to 50 would give the lottery, 51 to 80 the present and 81 to 100 the
    // rating.
    const int presentWeight = hasPresent ? presentTipWeight : 0;
    const int ratingWeight = hasRated() ? 0 : ratingTipWeight;
    const int draw = randomInt(1, lotteryTipWeight + presentWeight + ratingWeight);
    if (draw <= lotteryTipWeight)
        return eTipType::lottery;
    return draw <= lotteryTipWeight + presentWeight ? eTipType::present : eTipType::rating;
}

// Both outputs keep their old values when no game qualifies, so the caller must set them
// beforehand. Sub-modes count from 1, and a game without sub-mode names gets 1.
void ModeBaseData::randomGameIDAndModeID(int& gameID, int& modeID) const {
    std::vector<const MODE_DATA_STRUCT*> candidates;
    for (const auto& [id, entry] : ModeConfig::GetInstance().regularEntries()) {
        if (id <= games::voiceRunner && !FreeModeByADV::checkShowFreeModeUI(id))
            candidates.push_back(entry);
    }
    if (candidates.empty())
        return;
    const MODE_DATA_STRUCT& game = *randomItem(candidates);
    gameID = game.gameID;
    modeID = game.subModeNames.empty() ? 1 : randomInt(1, static_cast<int>(game.subModeNames.size()));
}

// Locked games take the part of ids not yet owned in drawPrize, so a locked game grows likelier
// the more of them remain. The result is 0 when there are no VIP games.
int ModeBaseData::getRandomVipMode() const {
    std::vector<int> locked;
    std::vector<int> unlocked;
    for (const auto& [id, entry] : ModeConfig::GetInstance().vipEntries())
        (getVipLock(id, 1) ? locked : unlocked).push_back(id);
    return drawPrize(locked, unlocked);
}

} // namespace nivaro
