#include "game/modes/action/rows/Mode48.h"

#include "engine/action/Actions.h"
#include "engine/draw/Sprite.h"
#include "game/audio/MusicManager.h"
#include "game/modes/action/boards/Scenery.h"
#include "game/modes/framework/GestureHint.h"

#include <algorithm>
#include <cmath>

namespace nivaro {
namespace {

constexpr float riseSpeed = 20;
constexpr float deathFallGrowth = 1.13f;
constexpr Color passedColor{150, 150, 150};
/// After a continue the ball waits this far below the lowest pair it has not passed.
constexpr float belowNextPair = 250;

} // namespace

void Mode48::initBaseModeStruct() {
    scoreBoardId = "com.quillmere.NV4_up";
    olderBestKey = "bestNumMode48";
    hintFrame = "helpFinger_up.png";
    look = {.girder = {600, 70}, .cap = {50, 80}, .capOverhang = 5, .gap = 150, .spacing = 410, .firstShare = 0.8f};
    ballScale = 0.85f;
    bobSeconds = 0.3f;
    crashShake = 0;
    // The tap that resumes a continued game also throws the ball.
    firstTouchOnlyResumes = false;
    whileUnderWay(&Mode48::step);
}

void Mode48::buildBoard() {
    GirderMode::buildBoard();
    setAccelerometerEnabled(true);
    // The ball can be steered before the start.
    schedule("ballTitl", 0, [this] { steer(); });
}

void Mode48::steer() {
    tilt.steer(*ball_, *eye, winSize.width);
}

bool Mode48::onTouchBegan(const Touch&) {
    resumeOnTouch();
    if (waiting) {
        waiting = false;
        if (helpFinger->opacity() > 0)
            helpFinger->dismiss();
        stopBobbing();
        gameRunCount();
        start();
    }
    flight_.launch(riseSpeed);
    musicManager->autoPlayMusic();
    return true;
}

void Mode48::step() {
    scrollBoard();
    ball_->shift({0, flight_.step()});
    if (ball_->y() <= lossLine())
        return crash();
    if (Score())
        ball_->setY(std::min(ball_->y(), winSize.height));
}

void Mode48::onPassed(ScrolledRow& pair) {
    for (Node* girder : pair.node->children()) {
        girder->setColor(passedColor);
        girder->child(capTag)->setColor(passedColor);
    }
}

// The loss and the continue

void Mode48::onHalt() {
    unschedule("ballTitl");
    flight_.launch(riseSpeed);
}

void Mode48::HoresDie() {
    flight_.fallSpeed *= deathFallGrowth;
    if (ball_->y() > ground->top())
        return ball_->shift({0, -flight_.fallSpeed});
    ball_->setY(ground->top());
    landed(0);
}

void Mode48::clearForContinue() {
    // The girders stay. The ball waits below the lowest pair not passed; where that is at or below the loss line,
    // the girders first move up so that it is the ball's first height.
    if (const ScrolledRow* next = girders.ahead()) {
        const float y = next->y() - belowNextPair;
        if (y <= lossLine())
            girders.shift(home().y - y);
        ball_->setY(y <= lossLine() ? home().y : y);
    }
    ball_->setVisible(false);
}

void Mode48::onBack() {
    waiting = true;
    schedule("ballTitl", 0, [this] { steer(); });
}

// The bot steers under the middle of the next gap and throws the ball up whenever it falls below the height it keeps.

Move Mode48::moveOnBoard() const {
    if (!isTouchEnabled())
        return {};
    const Move tap{{winSize.centre()}};
    if (waiting)
        return tap;
    if (!isUnderWay())
        return {};
    constexpr float tiltSpeed = 30;
    constexpr float steepest = 0.4f;
    // Under a gap the ball hovers at its first height and the pair comes down over it; out of line with the gap,
    // it waits low enough that a throw cannot carry it into the girders.
    constexpr float throwHeight = 113;
    constexpr float aligned = 20;
    constexpr float margin = 20;
    const float half = ball_->size().height * ballScale / 2;
    float target = winSize.width / 2;
    float hover = home().y;
    float floor = 0;
    for (const ScrolledRow& pair : girders.rows) {
        const float top = pair.y() + look.girder.height;
        if (top <= ball_->y() - half) {
            // Passed, and not to be fallen back on.
            floor = top + half + margin;
            continue;
        }
        const auto [left, right] = gapOf(pair);
        target = (left + right) / 2;
        if (std::abs(target - ball_->x()) > aligned)
            hover = std::max(std::min(hover, pair.y() - half - throwHeight - margin), lossLine() + throwHeight);
        break;
    }
    hover = std::max(hover, floor);
    Move move = flight_.isFalling && ball_->y() < hover ? tap : Move{};
    move.tilt = std::clamp((target - ball_->x()) / (2 * framesPerMove * tiltSpeed), -steepest, steepest);
    return move;
}

} // namespace nivaro
