#pragma once

#include "engine/core/Random.h"

#include <utility>

namespace nivaro {

/// Shuffles as the older games did, from the second item on, each swapped with one at or before it drawn from the
/// plain generator, so that a seed gives the same order as it always has.
template <class Items>
void classicShuffle(Items& items) {
    for (int i = 1; i < static_cast<int>(items.size()); ++i)
        std::swap(items[i], items[rand31() % (i + 1)]);
}

} // namespace nivaro
