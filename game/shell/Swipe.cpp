/*
 * Recognises swipes by the horizontal distance between the start and the end of a touch. Vertical
 * movement and the path in between play no part.
 */
#include "game/shell/Swipe.h"

#include "engine/input/Listener.h"
#include "engine/scene/Node.h"
#include "game/shell/ChangeSceneLoad.h"

namespace nivaro {

void onSwipe(Node& screen, Swipe direction, std::function<void()> handler) {
    const auto ended = [direction, handler = std::move(handler)](const Touch& touch) {
        if (swipeOf(touch.location.x - touch.start.x) == direction)
            handler();
    };
    // Each touch is claimed as it begins, and a cancelled one never runs the handler.
    screen.listen(
        {.touchBegan = [](const Touch&) { return true; }, .touchEnded = ended, .touchCancelled = [](const Touch&) {}});
}

void enableSwipeBack(Node& screen) {
    onSwipe(screen, Swipe::right, [] { goTo(Screen::mainMenu, Slide::fromLeft); });
}

} // namespace nivaro
