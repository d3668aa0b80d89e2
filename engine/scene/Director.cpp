#include "engine/scene/Director.h"

#include "engine/action/RunningAction.h"
#include "engine/core/FrameTime.h"
#include "engine/core/FreePages.h"
#include "engine/core/MainThread.h"
#include "engine/core/Services.h"
#include "engine/draw/Renderer.h"
#include "engine/input/Input.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace nivaro {
namespace {

/// Where a scene that moves in starts, in windows.
Vec2 startOf(Transition::Kind kind) {
    switch (kind) {
    case Transition::Kind::MoveInFromRight:
        return {1, 0};
    case Transition::Kind::MoveInFromLeft:
        return {-1, 0};
    case Transition::Kind::MoveInFromTop:
        return {0, 1};
    default:
        return {};
    }
}

} // namespace

Director& director() {
    return service<Director>();
}

Director::~Director() {
    shutDown();
}

void Director::runFrame() {
    ++frame_;
    if (outgoing && hasElapsed(static_cast<double>(++transitionFrames) / framesPerSecond, transition.duration))
        endTransition();
    showTop();
    input().dispatch(outgoing ? nullptr : shown);
    const double seconds = static_cast<double>(timeScale_) / framesPerSecond;
    if (!paused)
        RunningAction::advanceAll(seconds);
    if (!paused)
        Timers::advanceAll(seconds);
    runQueuedFunctions();
    releaseRemoved();
}

void Director::replaceScene(std::unique_ptr<Scene> scene, Transition how) {
    if (scene && !stack.empty())
        retireTop();
    pushScene(std::move(scene), how);
}

void Director::pushScene(std::unique_ptr<Scene> scene, Transition how) {
    if (!scene)
        return;
    stack.push_back(std::move(scene));
    requested = how;
}

void Director::popScene() {
    if (stack.size() <= 1) {
        quit();
        return;
    }
    retireTop();
    requested = {};
}

Scene* Director::pendingScene() const {
    return !stack.empty() && stack.back().get() != shown ? stack.back().get() : nullptr;
}

void Director::retireTop() {
    retired.push_back(std::move(stack.back()));
    stack.pop_back();
}

void Director::showTop() {
    Scene* next = pendingScene();
    if (!next)
        return;
    endTransition();
    outgoing = shown;
    transition = requested;
    transitionFrames = 0;
    if (transition.kind == Transition::Kind::None || transition.duration <= 0)
        endTransition();
    shown = next;
    shown->setRunning(true);
}

void Director::endTransition() {
    if (outgoing)
        std::exchange(outgoing, nullptr)->setRunning(false);
}

float Director::transitionProgress() const {
    return std::min(static_cast<float>(transitionFrames) * frameTime / transition.duration, 1.0f);
}

void Director::drawScenes(DrawList& list) const {
    if (!shown)
        return;
    if (!outgoing) {
        shown->drawTree(list, {});
    } else if (transition.kind == Transition::Kind::Fade) {
        (transitionProgress() < 0.5f ? outgoing : shown)->drawTree(list, {});
    } else {
        // Only the picture moves: the new scene's logic already sees it in its place.
        const float left = 1 - transitionProgress();
        outgoing->drawTree(list, {});
        shown->drawTree(list, Matrix::translation(designSize_.at(startOf(transition.kind)) * (left * left)));
    }
}

int Director::veilOpacity() const {
    if (!outgoing || transition.kind != Transition::Kind::Fade)
        return 0;
    return static_cast<int>(255 * (1 - std::abs(2 * transitionProgress() - 1)));
}

void Director::shutDown() {
    endTransition();
    if (shown)
        shown->setRunning(false);
    shown = nullptr;
    while (!stack.empty())
        retireTop();
    releaseRemoved();
}

void Director::releaseAtFrameEnd(std::unique_ptr<Node> node) {
    removed.push_back(std::move(node));
}

std::unique_ptr<Node> Director::reclaim(const Node& node) {
    for (auto& each : removed)
        if (each.get() == &node)
            return std::move(each);
    return nullptr;
}

void Director::releaseRemoved() {
    bool sceneGone = false;
    for (auto& scene : retired)
        if (scene.get() != shown && scene.get() != outgoing) {
            removed.push_back(std::move(scene));
            sceneGone = true;
        }
    std::erase(retired, nullptr);
    // A destructor may remove further nodes.
    while (!removed.empty())
        std::exchange(removed, {}).clear();
    if (sceneGone) {
        // What a scene freed would otherwise stay the game's for good, and so would the programs of its models and the
        // pictures that caches still hold for it.
        returnFreePages();
        if (Renderer* drawing = findService<Renderer>())
            drawing->letGoOfUnused();
    }
}

} // namespace nivaro
