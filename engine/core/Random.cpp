#include "engine/core/Random.h"

#include "engine/core/Services.h"

#include <algorithm>
#include <cmath>
#include <random>

namespace nivaro {
namespace {

/// The standard fixes what its engines yield but not what its distributions do, so ranges are cut here.
struct Generators {
    std::mutex mutex;
    std::uint64_t plain = 1;
    std::mt19937 twister{1};
};

std::uint32_t nextTwister() {
    auto& generators = service<Generators>();
    const std::lock_guard lock(generators.mutex);
    return static_cast<std::uint32_t>(generators.twister());
}

} // namespace

void seedRandom(std::uint32_t seed) {
    auto& generators = service<Generators>();
    const std::lock_guard lock(generators.mutex);
    generators.plain = seed;
    generators.twister.seed(seed);
}

void seedRand31(std::uint32_t seed) {
    auto& generators = service<Generators>();
    const std::lock_guard lock(generators.mutex);
    generators.plain = seed;
}

int rand31() {
    auto& generators = service<Generators>();
    const std::lock_guard lock(generators.mutex);
    // SplitMix64: games seed with the second of the clock, so neighbouring seeds must give unrelated first values.
    std::uint64_t mixed = generators.plain += 0x9e3779b97f4a7c15;
    mixed = (mixed ^ (mixed >> 30)) * 0xbf58476d1ce4e5b9;
    mixed = (mixed ^ (mixed >> 27)) * 0x94d049bb133111eb;
    return static_cast<int>((mixed ^ (mixed >> 31)) >> 33);
}

float rand31Unit() {
    // The largest values round up to 2^31, and a game that scales the result to an index would read past its table.
    return std::min(static_cast<float>(rand31()) * 0x1p-31f, std::nextafter(1.0f, 0.0f));
}

int randomInt(int low, int high) {
    if (low > high)
        std::swap(low, high);
    constexpr std::int64_t values = std::int64_t{1} << 32;
    const std::int64_t count = std::int64_t{high} - low + 1;
    const std::int64_t unbiased = values - values % count;
    std::int64_t drawn = nextTwister();
    while (drawn >= unbiased)
        drawn = nextTwister();
    return static_cast<int>(low + drawn % count);
}

float randomReal(float low, float high) {
    return low + (high - low) * (static_cast<float>(nextTwister() >> 8) * 0x1p-24f);
}

} // namespace nivaro
