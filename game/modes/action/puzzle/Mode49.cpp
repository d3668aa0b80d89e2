/*
 * Joins a 2048 board to the score, an optional clock, the back question and a bot. Touches are
 * handed on to the board, which reports sounds, scores and its end through the host methods
 * implemented here. The clock starts on the first touch, pauses while the back question is open
 * and ends the game at zero. Board and clock share one GameOver, which takes effect once.
 */
#include "game/modes/action/puzzle/Mode49.h"

#include "engine/audio/Audio.h"
#include "engine/draw/ColorLayer.h"
#include "engine/draw/Sprite.h"
#include "engine/text/Label.h"
#include "engine/ui/Button.h"
#include "engine/ui/ImageView.h"
#include "game/audio/MusicManager.h"
#include "game/modes/action/boards/BackButton.h"
#include "game/modes/action/boards/BackDialog.h"

#include <fmt/format.h>

#include <utility>

namespace nivaro {
namespace {

struct Goal {
    const char* help;
    const char* scoreBoard;
    const char* olderBestKey;
};

constexpr std::array goals{Goal{"TRY TO GET THE 2048 TILE", "com.quillmere.NV4_2048s", "bestNumMode49"},
                           Goal{"GET A HIGH SCORE IN 30", "com.quillmere.NV4_2048s_2", "bestNumMode49b"}};

/// The board stands this far below the middle of the window.
constexpr float boardDrop = 80;
constexpr float scoreShift = 60;
constexpr int clockZ = 8;
constexpr Color clockInk{35, 27, 51};
constexpr Color clockShadow{40, 40, 40, 100};
/// A swipe of the bot, in points.
constexpr float swipeLength = 150;

/// The bot's order of preference: down the screen, then left, then right, and up only when nothing else moves.
constexpr std::array botOrder{Grid2048::Direction::toTop, Grid2048::Direction::toLeft, Grid2048::Direction::toRight,
                              Grid2048::Direction::toDown};

// Directions name the grid's own sides, which lie upside down on the screen: toTop is a downward
// swipe, with y growing upwards.
Vec2 swipeOf(Grid2048::Direction direction) {
    switch (direction) {
    case Grid2048::Direction::toLeft:
        return {-swipeLength, 0};
    case Grid2048::Direction::toRight:
        return {swipeLength, 0};
    case Grid2048::Direction::toTop:
        return {0, -swipeLength};
    case Grid2048::Direction::toDown:
        return {0, swipeLength};
    }
    // Reached just by a value outside the four cases.
    return {};
}

} // namespace

void Mode49::initBaseModeStruct() {
    const Goal& goal = forSubMode(goals);
    helpText = goal.help;
    scoreBoardId = goal.scoreBoard;
    olderBestKey = goal.olderBestKey;
}

void Mode49::buildBoard() {
    timeLeft = startSeconds;
    for (const char* effect : {"music/musicOther/merge.wav", "music/musicOther/move.wav"})
        audio().preloadEffect(effect);
    board = &addBoard({winSize.width / 2, winSize.height / 2 - boardDrop});
    backButton = &addBackButton();
    backButton->onTap([this] { onBackToSelectMode(); });
    // Without a clock timeLabel stays null, and showTime dereferences it, so updateCountLabel may
    // be scheduled only where hasClock holds.
    if (hasClock())
        addClock();
}

Game2048Layer& Mode49::addBoard(Vec2 at) {
    // The mode passes itself as the host that the board calls back.
    return add<Game2048Layer>({.at = at}, *this);
}

Button& Mode49::addBackButton() {
    scoreLabel->shift({-scoreShift, 0});
    return add<Button>({.at = {20, winSize.height - 60},
                        .anchor = anchor::left,
                        .scale = 0.85f,
                        .color = Color{60, 60, 60},
                        .opacity = 150},
                       BackButton::roundPicture);
}

void Mode49::addClock() {
    timeLabel = &add<Label>({.at = {150, winSize.height - 50}, .z = clockZ, .color = clockInk}, "30.00",
                            "texgyreadventor-regular.ttf", 50);
    timeLabel->setShadow(clockShadow, {1, -2});
}

bool Mode49::onTouchBegan(const Touch& touch) {
    if (!started) {
        // Starting doesn't use up the touch: it still reaches the board below, so the first swipe
        // can already move tiles.
        start();
        if (hasClock())
            schedule(&Mode49::updateCountLabel, 1.0f / 60);
    }
    return board->onTouchBegan(touch);
}

void Mode49::onTouchEnded(const Touch& touch) {
    board->onTouchEnded(touch);
}

// What the board asks

void Mode49::autoPlaymusic() {
    musicManager->autoPlayMusic();
}

void Mode49::PlayMergeMusic() {
    musicManager->mergeSound();
}

void Mode49::setCurScore(int points) {
    // The board reports its total while addScore takes an increase: with 100 on the score, a
    // report of 116 adds 16.
    addScore(points - score);
    markNewBest({winSize.width / 2, winSize.height / 2 + 100});
}

void Mode49::GameOver(float) {
    // The clock and the board can both end the game; the exchange lets the first call through and
    // turns later ones away.
    if (std::exchange(ended, true))
        return;
    unschedule(&Mode49::updateCountLabel);
    board->cancelEnd();
    halt();
    ActionMode::GameOver();
}

// The clock

void Mode49::updateCountLabel() {
    // A tick takes off 0.85/60, so at sixty ticks a second the 30 on the clock last about 35 real
    // seconds.
    timeLeft -= tickSeconds;
    if (timeLeft <= 0) {
        // The last step usually overshoots zero; clamping keeps a negative time off the label.
        timeLeft = 0;
        showTime();
        return GameOver(0);
    }
    showTime();
}

void Mode49::showTime() {
    timeLabel->setText(timeText());
}

std::string Mode49::timeText() const {
    return fmt::format("{:.2f}\"", timeLeft);
}

// Back to the main screen

void Mode49::onBackToSelectMode() {
    // Keeps a second tap from opening another question over the first. Answering No enables the
    // button again.
    backButton->setTouchEnabled(false);
    musicManager->playMusicRandom();
    onBacktoMainDialog();
}

void Mode49::onBacktoMainDialog() {
    // The clock is unscheduled but timeLeft is kept, so the game doesn't run down while the player
    // decides.
    unschedule(&Mode49::updateCountLabel);
    setTouchEnabled(false);
    dialog = &BackDialog::open(
        *this, {.onYes = [this] { onYesButton_callback2(); }, .onNo = [this] { onNoButton_callback2(); }});
}

void Mode49::onYesButton_callback2() {
    dialog = nullptr;
    leave();
}

void Mode49::leave() {
    BackButton::leaveTo(Screen::modeBrowser);
}

void Mode49::onNoButton_callback2() {
    // Must be cleared, because moveOnBoard offers nothing while dialog is set.
    dialog = nullptr;
    backButton->setTouchEnabled(true);
    // Once the game has ended the answer restarts nothing.
    if (ended)
        return;
    if (hasClock())
        schedule(&Mode49::updateCountLabel, 1.0f / 60);
    setTouchEnabled(true);
}

// The bot

Move Mode49::moveOnBoard() const {
    if (!isTouchEnabled() || dialog || board->isLocked())
        return {};
    for (const Grid2048::Direction direction : botOrder) {
        // Each direction is tried on a fresh copy, so the real board isn't touched. If the
        // downward move changes nothing, the left one is tried next, and so on.
        Grid2048 trial = board->rules();
        if (trial.move(direction).changed())
            return {{board->toWorld({0, 0})}, swipeOf(direction)};
    }
    // No direction changes the board, so there is no move to offer.
    return {};
}

} // namespace nivaro
