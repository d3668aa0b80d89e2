/*
 * Builds a bar above its holder, both starting at the same point of the parent, and sets how much
 * of the bar shows.
 */
#include "game/modes/action/boards/CandleBar.h"

#include "engine/draw/Progress.h"

#include <algorithm>

namespace nivaro {
namespace {

constexpr int holderZ = 7;
constexpr int barZ = 8;
constexpr int holderOpacity = 230;

} // namespace

CandleBar CandleBar::add(Node& parent, Vec2 leftEnd) {
    CandleBar candle;
    candle.holder = &parent.add<Sprite>({.at = leftEnd, .anchor = anchor::left, .z = holderZ, .opacity = holderOpacity},
                                        "image/universal/numBgCandle.png");
    candle.bar = &parent.add<BarProgress>({.at = leftEnd, .anchor = anchor::left, .z = barZ},
                                          "image/universal/numBgCandle2.png");
    candle.show(1);
    return candle;
}

void CandleBar::show(float share) const {
    // A share of 0.25 gives 25 percent and a negative one 0; a share above 1 is passed on as it
    // is.
    bar->setPercentage(std::max(share, 0.0f) * 100);
}

} // namespace nivaro
