/*
 * Draws one id after weighing the two lists: with 3 of 4 ids not owned, the share 0.75 squared
 * gives a new one about 56 times in 100.
 */
#include "game/data/PrizeDraw.h"

#include "engine/core/Random.h"

namespace nivaro {

int drawPrize(const std::vector<int>& notOwned, const std::vector<int>& owned) {
    constexpr int steps = 1000;
    if (notOwned.empty() && owned.empty())
        return 0;
    const float share = static_cast<float>(notOwned.size()) / static_cast<float>(notOwned.size() + owned.size());
    const bool drawsNew = share * share > static_cast<float>(randomInt(0, steps)) / steps;
    // With nothing owned the share is 1, which a draw of 1000 does not fall below; the second test
    // keeps randomItem off the empty list.
    return randomItem(drawsNew || owned.empty() ? notOwned : owned);
}

} // namespace nivaro
