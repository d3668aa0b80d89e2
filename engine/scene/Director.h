#pragma once

#include "engine/scene/Scene.h"

#include <cstdint>

namespace nivaro {

/// How a new scene takes over from the one on show. No touch is delivered meanwhile.
struct Transition {
    enum class Kind { None, MoveInFromRight, MoveInFromLeft, MoveInFromTop, Fade };

    Kind kind = Kind::None;
    /// Seconds.
    float duration = 0;
};

/// Keeps the stack of scenes and runs the logic of each frame.
class Director {
public:
    ~Director();

    /// One step of 1/60 s: the pending scene change, input, actions, updates, timers, functions queued by other
    /// threads, and the release of removed nodes.
    void runFrame();
    /// How many frames have been begun.
    std::int64_t frame() const { return frame_; }

    // Scene changes happen at the start of the next frame, and the rest of this frame's touches go unheard. A null
    // scene changes nothing.
    void replaceScene(std::unique_ptr<Scene> scene, Transition transition = {});
    void pushScene(std::unique_ptr<Scene> scene, Transition transition = {});
    /// Popping the last scene quits.
    void popScene();
    /// The scene on show, or the one coming in during a transition; null before the first.
    Scene* runningScene() const { return shown; }
    /// The scene that the next frame will bring in, or null.
    Scene* pendingScene() const;
    bool isInTransition() const { return outgoing != nullptr; }

    /// Pausing stops actions and timers, but not touches or drawing.
    void pause() { paused = true; }
    void resume() { paused = false; }
    bool isPaused() const { return paused; }
    /// Scales the time that actions and timers see.
    void setTimeScale(float scale) { timeScale_ = scale; }
    float timeScale() const { return timeScale_; }

    /// The window in pixels, as the host made it.
    Size frameSize() const { return frameSize_; }
    void setFrameSize(Size pixels) { frameSize_ = pixels; }
    /// The window in design points, all of which is shown, with bars where the frame has another shape.
    Size designSize() const { return designSize_; }
    void setDesignSize(Size points) { designSize_ = points; }

    /// Draws the scene on show, and during a transition the one that it replaces.
    void drawScenes(DrawList& list) const;
    /// How dark a fade wants the window after the scenes are drawn, from 0 to 255.
    int veilOpacity() const;
    Color clearColor() const { return clearColor_; }
    void setClearColor(Color color) { clearColor_ = color; }

    /// Asks whoever runs the frames to stop.
    void quit() { quitting = true; }
    void cancelQuit() { quitting = false; }
    bool hasQuit() const { return quitting; }
    /// Ends every scene. It comes before the services end, since nodes use them as they go.
    void shutDown();

private:
    friend class Node;

    void releaseAtFrameEnd(std::unique_ptr<Node> node);
    std::unique_ptr<Node> reclaim(const Node& node);
    void releaseRemoved();
    void retireTop();
    void showTop();
    void endTransition();
    float transitionProgress() const;

    /// The stack as requested; `shown` catches up with its top at the start of a frame.
    std::vector<std::unique_ptr<Scene>> stack;
    /// Scenes that have left the stack but may still be on show.
    std::vector<std::unique_ptr<Scene>> retired;
    std::vector<std::unique_ptr<Node>> removed;
    Scene* shown = nullptr;
    Scene* outgoing = nullptr;
    Transition requested;
    Transition transition;
    int transitionFrames = 0;

    Size frameSize_{640, 1136};
    Size designSize_{640, 1136};
    Color clearColor_ = colors::black;
    std::int64_t frame_ = 0;
    float timeScale_ = 1;
    bool paused = false;
    bool quitting = false;
};

Director& director();

} // namespace nivaro
