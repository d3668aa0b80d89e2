#pragma once

#include <cstdint>
#include <utility>

namespace nivaro {

// Two independent generators. Both give the same numbers on every machine and are safe from any thread.

/// Seeds both generators.
void seedRandom(std::uint32_t seed);

// The plain 31-bit generator, which games reseed from the clock.

inline constexpr int rand31Max = 0x7fffffff;

void seedRand31(std::uint32_t seed);
/// From 0 to `rand31Max`.
int rand31();
/// `rand31()` times 2^-31 in single precision: from 0 up to, and never reaching, 1.
float rand31Unit();

// The shared Mersenne Twister.

/// From `low` to `high`, both included, in either order.
int randomInt(int low, int high);
/// From `low` up to `high`.
float randomReal(float low = 0, float high = 1);

/// One of the items of a vector or an array, which must not be empty.
template <class Items>
auto& randomItem(Items& items) {
    return items[randomInt(0, static_cast<int>(items.size()) - 1)];
}

template <class Items>
void shuffle(Items& items) {
    for (int last = static_cast<int>(items.size()) - 1; last > 0; --last)
        std::swap(items[last], items[randomInt(0, last)]);
}

/// The older shuffle on the plain generator: each item from the second on changes place with one at or before it.
template <class Items>
void classicShuffle(Items& items) {
    for (int i = 1; i < static_cast<int>(items.size()); ++i)
        std::swap(items[i], items[rand31() % (i + 1)]);
}

} // namespace nivaro
