#pragma once

#include "engine/io/Settings.h"

#include <string_view>

namespace nivaro {

/// Far above any real game's score, and far enough below the largest int for the points still to come.
inline constexpr int highestKeptScore = 999'999'999;

/// A running score kept between visits, as the game goes on from it: a damaged store's below 0 reads as 0, and one
/// above the highest as the highest.
inline int keptScore(const Settings& store, std::string_view key) {
    return store.getIntWithin(key, 0, highestKeptScore, 0);
}

} // namespace nivaro
