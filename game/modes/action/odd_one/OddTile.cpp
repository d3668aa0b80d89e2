#include "game/modes/action/odd_one/OddTile.h"

#include <algorithm>
#include <array>

namespace nivaro {
namespace {

/// The taps, counted before each, after which the board grows: it is 9 x 9 from the sixteenth on.
constexpr std::array growingAfter{0, 1, 2, 4, 6, 9, 15};
/// The shade stops changing after this many taps.
constexpr int lastShading = 35;
/// A little over a 34th of the way from the first darkness to the last, per tap.
constexpr double darkeningPerTap = 0.0073529408;
/// In double, so that the sum lands on the last darkness exactly at the 34th tap.
constexpr double firstShade = 0.7;

} // namespace

bool OddTileRules::correctTap() {
    const int before = correctTaps++;
    if (correctTaps <= lastShading)
        darkness = std::min(static_cast<float>(firstShade + correctTaps * darkeningPerTap), lastDarkness);
    const bool grows = std::ranges::find(growingAfter, before) != growingAfter.end();
    if (grows)
        ++side;
    return grows;
}

} // namespace nivaro
