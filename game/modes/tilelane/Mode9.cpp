/*
 * Keeps a countdown alive through legs of taps. Each hit lengthens and recolours a bar along the
 * top of the window, and the first hit after a completed leg empties the bar and sets the clock
 * back to its full time. The clock's digits change colour with the share of time that is left.
 */
#include "game/modes/tilelane/Mode9.h"

#include "engine/action/Actions.h"
#include "engine/core/FrameTime.h"
#include "game/modes/framework/GameText.h"
#include "game/modes/framework/ScorePop.h"
#include "game/shell/Fonts.h"

namespace nivaro {
namespace {

/// Taps that fill the bar. The leg takes one more, and the next after that renews the clock.
constexpr int fullBar = 50;
constexpr float barHeight = 6;

/// From red through yellow to green.
Color barColor(int taps) {
    // 10 taps give {255, 100, 0}, 25 give {255, 250, 0} and 26 give {245, 255, 0}. The cap at
    // fullBar matters for the leg's extra tap, which would otherwise make red negative.
    constexpr int half = fullBar / 2;
    return taps <= half ? Color{255, 10 * taps, 0} : Color{255 - 10 * (std::min(taps, fullBar) - half), 255, 0};
}

/// From green through yellow to red.
Color clockColor(float shareLeft) {
    // Doubling the share keeps one channel full on each side of the middle: at half time both are
    // 255, and at a quarter red is 255 and green 127.
    const auto channel = [](float share) { return static_cast<int>(255 * std::min(2 * share, 1.0f)); };
    return {channel(1 - shareLeft), channel(shareLeft), 0};
}

} // namespace

Mode9::Mode9() : CountdownTileMode(RaceClock::Style::corner, frameTime) {}

void Mode9::initBaseModeStruct() {
    scoreBoardId = "com.quillmere.NV4_relay";
    olderBestKey = "bestNumMode9";
}

void Mode9::Wbody() {
    CountdownTileMode::Wbody();
    hideScore();
    const Size bar{winSize.width, barHeight};
    progressBar = &add<ColorLayer>(
        {.at = {0, winSize.height - barHeight}, .anchor = anchor::bottomLeft, .z = 9, .name = "progressBar"},
        colors::red, bar);
    // As a child of the bar this grey strip stretches with it, and being set half a height lower
    // it shows beneath it.
    progressBar->add<ColorLayer>({.at = {0, -barHeight / 2}, .z = -1}, Color{120, 120, 120, 120}, bar);
    progressBar->setScaleX(0);
}

void Mode9::countHit() {
    // Hit 51 still belongs to the old leg. Hit 52 finds legTaps at 51, starts the new leg and
    // counts as its first tap.
    if (legTaps > fullBar)
        startLeg();
    ++legTaps;
    CountdownTileMode::countHit();
    progressBar->setColor(barColor(legTaps));
    // Quick taps can come within the 0.2 seconds of the last stretch, and two running at once
    // would pull the bar to different lengths.
    progressBar->stopAllActions();
    progressBar->run(act::scaleTo(0.2f, static_cast<float>(legTaps) / fullBar, 1));
}

void Mode9::startLeg() {
    legTaps = 0;
    // The clock is set, not topped up: time left over from the last leg is lost.
    timeLeft.reset(timeBonus);
    progressBar->setScaleX(0);
    add<Label>({.at = winSize.at({0.5f, 0.8f}), .z = 9, .color = Color{0, 255, 0}}, "10\"", fonts::bold, 110)
        .run(act::sequence(pop::floatAway(0.6f, 60), act::removeSelf()));
}

void Mode9::showTime() {
    CountdownTileMode::showTime();
    clock->setTextColor(clockColor(time() / timeBonus));
}

Node& Mode9::addTimeOutText() {
    return add<Label>({.at = {winSize.width - 120, winSize.height - 50}, .z = 8, .color = colors::red},
                      localized("Time out!!", "时间到!!"), scoreFont, 50);
}

} // namespace nivaro
