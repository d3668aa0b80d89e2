/*
 * Deals fifty numbers over twenty-five places and takes them off in rising order. deal has to run
 * before the first tap, as it fills both the places and the queue of replacements.
 */
#include "game/modes/action/puzzle/NumberOrder.h"

#include "engine/core/Random.h"

#include <algorithm>
#include <numeric>

namespace nivaro {

void NumberOrder::deal() {
    next_ = 1;
    std::vector<int> dealt(places);
    std::iota(dealt.begin(), dealt.end(), 1);
    classicShuffle(dealt);
    for (int& number : numbers) {
        number = dealt.back();
        dealt.pop_back();
    }
    queue.resize(last - places);
    std::iota(queue.begin(), queue.end(), places + 1);
    classicShuffle(queue);
}

NumberOrder::Tap NumberOrder::tap(int place) {
    if (place < 0 || place >= places || numbers[place] == 0 || numbers[place] != next_)
        return Tap::nothing;
    ++next_;
    // The taps on 1 to 25 use up the 25 queued numbers, so 26 is the first to leave its place
    // empty.
    if (queue.empty()) {
        numbers[place] = 0;
        return Tap::emptied;
    }
    numbers[place] = queue.back();
    queue.pop_back();
    return Tap::renumbered;
}

int NumberOrder::placeOf(int wanted) const {
    const auto found = std::ranges::find(numbers, wanted);
    // Zero marks an empty place, so it is refused even where it would be found.
    return found == numbers.end() || wanted == 0 ? -1 : static_cast<int>(found - numbers.begin());
}

} // namespace nivaro
