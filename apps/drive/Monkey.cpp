/*
 * Drives a game with random input for a fixed number of frames and gathers the names of the main
 * layers it passes through. In each frame `play` lets `act` feed in the input, then steps the
 * game, withdraws a request to quit and looks at the layer. `act` advances a finger that is down
 * or may land one that is up, and the count of frames left is handed down so that no finger
 * outlives the run.
 */
#include "apps/drive/Monkey.h"

#include "apps/drive/Harness.h"
#include "apps/drive/Inspection.h"
#include "engine/scene/Director.h"
#include "engine/ui/Widget.h"

#include <algorithm>

namespace nivaro {
namespace {

// Each happens once in so many frames, on average.
constexpr std::array landingOdds{6, 45};
constexpr int tiltOdds = 40;
constexpr int videoEndOdds = 10;

constexpr int longestPressFrames = 40;
/// Points a frame.
constexpr float fastestDrag = 35;
/// In g; enough to count as a shake.
constexpr float strongestTilt = 2;

} // namespace

std::vector<std::string> Monkey::play(int frames) {
    std::vector<std::string> screens;
    const auto look = [&] {
        const std::string layer = mainLayerName();
        if (!layer.empty() && std::ranges::find(screens, layer) == screens.end())
            screens.push_back(layer);
    };
    look();
    for (int framesToGo = frames - 1; framesToGo >= 0; --framesToGo) {
        act(framesToGo);
        game.step();
        director().cancelQuit();
        look();
    }
    game.tilt(0, 0, -1);
    return screens;
}

void Monkey::act(int framesToGo) {
    if (game.scriptedHost().isVideoPlaying() && (oneIn(videoEndOdds) || framesToGo == 0))
        game.scriptedHost().endVideo(!oneIn(4));
    if (oneIn(tiltOdds)) {
        // Drawn in a statement of its own because the order in which arguments are evaluated is
        // unspecified; otherwise one seed could give different tilts.
        const float x = between(-strongestTilt, strongestTilt);
        game.tilt(x, between(-strongestTilt, strongestTilt), -1);
    }
    for (int id = 0; id < std::ssize(fingers); ++id) {
        if (fingers[id].framesLeft > 0)
            advance(id);
        else if (framesToGo > 0 && oneIn(landingOdds[id]))
            land(id, framesToGo);
    }
}

void Monkey::land(int id, int framesToGo) {
    Finger& finger = fingers[id];
    if (oneIn(4)) {
        // Between 2 and 41 frames, cut to those that remain: a finger that lands with 3 to go is
        // advanced at 2, 1 and 0, and so lifts in the last frame.
        finger = {.point = anywhere(), .framesLeft = std::min(2 + below(longestPressFrames), framesToGo)};
        if (!oneIn(3))
            finger.velocity = {between(-fastestDrag, fastestDrag), between(-fastestDrag, fastestDrag)};
    } else {
        finger = {.point = tapTarget(), .framesLeft = 1};
    }
    game.fingerDown(finger.point, id);
}

void Monkey::advance(int id) {
    Finger& finger = fingers[id];
    // A drag that would leave the window stays where it is, still down, until its frames run out.
    if (--finger.framesLeft == 0)
        game.fingerUp(finger.point, id);
    else if (finger.velocity != Vec2() && Rect({}, windowSize()).contains(finger.point + finger.velocity))
        game.fingerMove(finger.point += finger.velocity, id);
}

Vec2 Monkey::tapTarget() {
    if (oneIn(2))
        return anywhere();
    std::vector<Node*> widgets = visibleNodes();
    std::erase_if(widgets, [](const Node* node) {
        return !dynamic_cast<const Widget*>(node) || !node->isTouchable() || !isWithinReach(*node);
    });
    // `below` divides by its bound, so an empty list must not reach it.
    return widgets.empty() ? anywhere() : widgets[below(static_cast<int>(widgets.size()))]->worldBox().centre();
}

Vec2 Monkey::anywhere() {
    return windowSize().at({between(0, 1), between(0, 1)});
}

} // namespace nivaro
