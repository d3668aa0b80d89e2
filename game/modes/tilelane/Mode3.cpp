/*
 * Runs a countdown whose length depends on the sub-mode and writes it into the score label. The
 * running time and the closing words both go through showClock, which keeps the label at the right
 * edge.
 */
#include "game/modes/tilelane/Mode3.h"

#include "engine/core/FrameTime.h"
#include "engine/text/Label.h"
#include "game/modes/framework/TimeText.h"

namespace nivaro {
namespace {

struct Session {
    float seconds;
    const char* scoreBoard;
};

constexpr std::array<Session, 4> sessions{{
    {10, "com.quillmere.NV4_zen_1"},
    {30, "com.quillmere.NV4_zen"},
    {60, "com.quillmere.NV4_zen_3"},
    {100, "com.quillmere.NV4_zen_4"},
}};

} // namespace

Mode3::Mode3() : CountdownTileMode({}, frameTime) {}

void Mode3::initBaseModeStruct() {
    timeLeft.reset(forSubMode(sessions, sessions.front()).seconds);
    scoreBoardId = forSubMode(sessions).scoreBoard;
    olderBestKey = numbered("bestNumMode3_", modeID);
    board.scoreDisplay = ScoreDisplay::none;
    if (!isChinese)
        setHelpTextSize(50, 32, 34);
}

void Mode3::Wbody() {
    scoreLabel->setFontSize(50);
    scoreLabel->setY(winSize.height - 50);
    CountdownTileMode::Wbody();
}

void Mode3::showTime() {
    showClock((started ? "" : " ") + countdownText(time()));
}

Node& Mode3::addTimeOutText() {
    showClock("Time out!!");
    scoreLabel->setTextColor(colors::red);
    // Comes after showClock, which sets x outright and would undo the shift.
    scoreLabel->shift({-20, 0});
    return *scoreLabel;
}

void Mode3::showClock(std::string text) {
    // The text goes in first because the place depends on its width. In a window 640 wide, a label
    // of 100 is centred at 560, and one of 300 at 490, where it just touches the edge.
    scoreLabel->setText(std::move(text));
    // A long text gives way to the edge of the window.
    scoreLabel->setX(winSize.width - std::max(80.0f, scoreLabel->width() / 2));
}

} // namespace nivaro
