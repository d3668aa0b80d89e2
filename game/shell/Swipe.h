#pragma once

#include <functional>

namespace nivaro {

class Node;

enum class Swipe { none, left, right };

/// What a finger that ended this many points to the right of its start has done.
constexpr Swipe swipeOf(float travel) {
    constexpr float leastTravel = 200;
    if (travel > leastTravel)
        return Swipe::right;
    return travel < -leastTravel ? Swipe::left : Swipe::none;
}

/// Makes a screen take every touch that its children leave, and answer those that end as this swipe.
void onSwipe(Node& screen, Swipe direction, std::function<void()> handler);
/// A swipe to the right leads back to the main menu.
void enableSwipeBack(Node& screen);

} // namespace nivaro
