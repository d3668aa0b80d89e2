#include "game/modes/tilelane/Mode3.h"

#include "engine/action/Actions.h"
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

void Mode3::initBaseModeStruct() {
    timeLeft = forSubMode(sessions, sessions.front()).seconds;
    scoreBoardId = forSubMode(sessions).scoreBoard;
    olderBestKey = numbered("bestNumMode3_", modeID);
    board.bestMarker = BestMarker::none;
    if (!isChinese)
        setHelpTextSize(50, 32, 34);
    whileUnderWay(&Mode3::updateTime);
}

void Mode3::Wbody() {
    SteppingTileMode::Wbody();
    scoreLabel->setFontSize(50);
    scoreLabel->setY(winSize.height - 50);
    showClock(" " + countdownText(timeLeft));
}

void Mode3::showClock(std::string text) {
    scoreLabel->setText(std::move(text));
    // A long text gives way to the edge of the window.
    scoreLabel->setX(winSize.width - std::max(80.0f, scoreLabel->width() / 2));
}

void Mode3::updateTime(float seconds) {
    timeLeft = std::max(timeLeft - seconds, 0.0f);
    if (timeLeft > 0)
        showClock(countdownText(timeLeft));
    else
        timeOut();
}

void Mode3::timeOut() {
    showClock("Time out!!");
    scoreLabel->setTextColor(colors::red);
    scoreLabel->shift({-20, 0});
    scoreLabel->run(act::blink(1.5f, 5));
    endRun(1.2f);
}

} // namespace nivaro
