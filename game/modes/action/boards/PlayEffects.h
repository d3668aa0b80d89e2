#pragma once

#include "engine/text/Label.h"

#include <limits>

namespace nivaro {

/// Above everything else of its parent.
inline constexpr int topZ = std::numeric_limits<int>::max();

/// The three bursts in which a hero breaks apart, in its colour.
void playBoomPartical(Node& parent, Vec2 at, Color color, float scale, int z = topZ);

/// How a floating text goes: it rises `first` points in `firstSeconds`, then `then` points as it fades in
/// `thenSeconds`, and is removed.
struct Rise {
    float first = 30;
    float firstSeconds = 0.2f;
    float then = 20;
    float thenSeconds = 0.14f;
    /// Seconds for which it waits unseen.
    float delay = 0;
};

/// A word of praise or the points of a hit, rising from where they were won.
Label& addRisingText(Node& parent, const Place& place, std::string text, const char* font, float size, Rise rise = {});

/// "PERFECT!", "AWESOME!" and "FANTASTIC!" for a run of one, two, and three or more clean hits.
const char* praiseWord(int run);
/// "GOOD!!", "PERFECT!!" and "AWESOME!!" in the player's language, for the first, second and third step of a streak.
const char* streakPraise(int step);

} // namespace nivaro
