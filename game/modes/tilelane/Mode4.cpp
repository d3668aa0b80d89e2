/*
 * Rates a scrolling run by a formula over tiles and seconds. updateTTF refreshes the rate while
 * the run is under way, shortfall solves the same formula for the tiles still needed, and GameOver
 * turns the rate into the score.
 */
#include "game/modes/tilelane/Mode4.h"

#include "engine/core/FrameTime.h"
#include "engine/io/Settings.h"
#include "engine/text/Label.h"
#include "game/modes/framework/DiamondCreate.h"

#include <fmt/core.h>

namespace nivaro {
namespace {

// The rate is not measured. It grows with the tiles and the time, as the speed that the board demands does.
constexpr double startRate = 3;
constexpr double ratePerTile = 0.045;
constexpr double ratePerSecond = 0.06;

constexpr float thousandths = 1000;

} // namespace

void Mode4::initBaseModeStruct() {
    if (modeID == 1)
        scoreBoardId = "com.quillmere.NV4_rush";
    board = {.scoreDisplay = ScoreDisplay::none, .bestMarker = BestMarker::none};
    scroll = {.speed = 20, .speedStep = 0.003f, .maxSpeed = 35, .stopsAtMaxSpeed = true};
    loss = {.delayAfterMiss = 1.6f, .missHidesScore = true, .wrongTapHidesScore = true};
    setHelpTextSize(50, 30, 34);
}

void Mode4::Wbody() {
    ScrollingTileMode::Wbody();
    whileUnderWay(&Mode4::updateTTF);
    scoreLabel->setFontSize(50);
    showRate();
}

void Mode4::readBest() {
    loadBest();
    const float olderRate = settings().getFloat("bestSpeedMode4");
    // The older float is taken over only when there is no newer best and its whole part is not 0:
    // 8.25 becomes 8250.
    if (best != 0 || static_cast<int>(olderRate) == 0)
        return;
    best = static_cast<int>(olderRate * thousandths);
    settings().setInt(bestKey, best);
}

void Mode4::updateTTF() {
    elapsed += frameTime;
    // A score of 100 after 20 seconds gives 3 + 4.5 + 1.2 = 8.7.
    rate = static_cast<float>(startRate + ratePerTile * score + ratePerSecond * elapsed);
    showRate();
}

void Mode4::showRate() {
    scoreLabel->setText(fmt::format("{:.2f}/s", rate));
    scoreLabel->setPosition({winSize.width - (rate < 10 ? 80 : 88), winSize.height - 50});
}

ModeBase::Shortfall Mode4::shortfall() const {
    if (static_cast<float>(best) <= rate * thousandths)
        return {};
    // With a best of 9000 after 20 seconds, (9 - 3 - 1.2) / 0.045 is 106 whole tiles, so a score
    // of 60 is 46 short. Rounding down can leave 0 while the best still stands, hence at least 1.
    const double tilesForBest = (best / double{thousandths} - startRate - ratePerSecond * elapsed) / ratePerTile;
    return {std::max(static_cast<int>(tilesForBest) - score, 1), false};
}

void Mode4::GameOver() {
    // From here on score holds thousandths and not tiles, so the rate must not be worked out from
    // it again.
    score = static_cast<int>(rate * thousandths);
    scoreText = fmt::format("{:.3f}/s", rate);
    bestText = fmt::format("{:.3f}/s", static_cast<float>(best) / thousandths);
    ScrollingTileMode::GameOver();
}

int Mode4::earnedDiamonds() const {
    return DiamondCreate::GetInstance().getDiamondMun(gameID, modeID, playSeconds(), 0, static_cast<int>(rate), 0,
                                                      false);
}

} // namespace nivaro
