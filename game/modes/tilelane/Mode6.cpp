/*
 * Plays a countdown race as a chain of levels. A panel slides in with the level, its target and
 * the time carried over, and touches are turned on only once it has left again. A win halts the
 * board, and shortly afterwards the totals are settled, the board is rebuilt and the next panel
 * appears. The level, the tiles of cleared levels and the carried time live through the rebuild in
 * this class.
 */
#include "game/modes/tilelane/Mode6.h"

#include "engine/action/Actions.h"
#include "engine/draw/Sprite.h"
#include "engine/io/Settings.h"
#include "engine/text/Label.h"
#include "game/audio/MusicManager.h"
#include "game/modes/framework/HelpPanel.h"
#include "game/shell/Fonts.h"

#include <fmt/core.h>

namespace nivaro {
namespace {

constexpr int firstTarget = 30;
constexpr int targetStep = 10;
/// Seconds a frame: the clock runs at 90 % of real time.
constexpr float levelClockStep = 0.015f;

constexpr float panelHeight = 250;

float panelBottom() {
    return 0.6f * windowSize().height - panelHeight / 2;
}

} // namespace

Mode6::Mode6() : CountdownTileMode(RaceClock::Style::leftCorner, levelClockStep) {}

void Mode6::initBaseModeStruct() {
    scoreBoardId = "com.quillmere.NV4_race";
    olderBestKey = "bestNumMode6";
    board.startBandZ = 2;
    step.target = firstTarget;
}

void Mode6::Wbody() {
    CountdownTileMode::Wbody();
    scoreLabel->setZ(10);
    showCounters(false);
    // In its usual place the help would cover the number of the level.
    helpPanel->setY(panelBottom() + panelHeight);
}

// Touches are not turned on here: setTouchTrue() does that at the end of the panel's run.
void Mode6::RealStart() {
    scheduleOnce(&Mode6::LevelStart, 0.3f);
}

void Mode6::showStartHint(Tile& first) {
    // Boards of later levels are built when the game has long started, and get no hint.
    if (!gameStarted)
        CountdownTileMode::showStartHint(first);
}

Node& Mode6::addLevelPanel() {
    // The panel starts one window width to the right, so each of the two moves in LevelStart()
    // carries it by exactly one window.
    auto& panel = add<ColorLayer>({.at = {winSize.width, panelBottom()}, .z = 99}, Color{84, 86, 133},
                                  Size{winSize.width, panelHeight});
    const auto at = [&](float x, float y) { return panel.size().centre() + Vec2{x, y}; };
    panel.add<Sprite>({.at = at(0, 0), .z = 1},
                      localized("image/ModeRace6/levelStart.png", "image/ModeRace6/levelStartCN.png"));
    panel.add<Label>({.at = at(isChinese ? 0 : 120, 45), .z = 1}, std::to_string(level), fonts::bold, 56);
    panel.add<Label>({.at = at(-95, -42), .z = 1}, std::to_string(step.target), fonts::body, 40);
    panel.add<Label>({.at = at(230, -42), .z = 1, .color = Color{76, 232, 0}}, fmt::format("{:.2f}", carriedTime),
                     fonts::body, 40);
    return panel;
}

void Mode6::LevelStart() {
    const Vec2 across{-winSize.width, 0};
    const auto LevelStartOut = [this] { musicManager->startOutSound(); };
    // The panel takes 0.3 + 0.9 + 0.2 = 1.4 seconds, and the counters and touches come back just
    // before it removes itself.
    addLevelPanel().run(act::sequence(
        act::sineOut(act::moveBy(0.3f, across)), act::delay(0.9f), LevelStartOut,
        act::sineIn(act::moveBy(0.2f, across)), [this] { setTouchTrue(); }, act::removeSelf()));
    musicManager->startInSound();
}

void Mode6::setTouchTrue() {
    scoreLabel->setNumber(tileCount);
    showTime();
    showCounters(true);
    setTouchEnabled(true);
}

void Mode6::countHit() {
    scoreLabel->setNumber(tileCount);
}

void Mode6::showCounters(bool shown) {
    CountdownTileMode::showCounters(shown);
    scoreLabel->setVisible(shown);
}

Node& Mode6::addTimeOutText() {
    return add<Label>({.at = winSize.at({0.5f, 0.6f}), .z = 8, .color = colors::red},
                      localized("Time Out!!", "时间到!!"), fonts::body, 90);
}

void Mode6::Win() {
    halt();
    showCounters(false);
    musicManager->winSound();
    // This has to come before the scheduling below, or it would cancel the reset as well.
    unscheduleAll();
    scheduleOnce(&Mode6::ResetGame, 0.1f);
}

void Mode6::ResetGame() {
    // The level is settled first, because the panel that LevelStart() adds reads the new level,
    // target and carried time.
    LevelEnd();
    rebuildBoard();
    LevelStart();
}

void Mode6::LevelEnd() {
    ++level;
    totalTiles += tileCount;
    step.target += targetStep;
    // Noted before the bonus is added: with 3.2 seconds left the panel shows 3.20, while the clock
    // goes on with 3.2 plus timeBonus.
    carriedTime = time();
    timeLeft.add(timeBonus);
}

void Mode6::GameOver() {
    // The tiles of the unfinished level count too: 30 and 40 from two cleared levels and 5 from
    // the third give 75.
    score = totalTiles + tileCount;
    unitText = numbered("Level:", level);
    CountdownTileMode::GameOver();
    if (best < score)
        settings().setInt("bestLevelMode6", level);
}

} // namespace nivaro
