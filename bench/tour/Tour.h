#pragma once

#include "apps/drive/Harness.h"
#include "bench/tour/Samples.h"
#include "bench/tour/Stops.h"

namespace nivaro {

class NoteProbe;

namespace goals {

/// Times the floor.
constexpr double medianGameFrame = 0.6;
constexpr double worstFrame = 2;
/// Every game with bodies or a camera of its own.
constexpr double physicsGameFrame = 1;
constexpr double launch = 1.1;
/// Times real time.
constexpr double logicSpeed = 300;
constexpr int boardDrawCalls = 8;
constexpr int drawCalls = 40;
/// Two frames.
constexpr double buildMilliseconds = 33;
constexpr double megabytesOverFloor = 64;

} // namespace goals

/// What one stop costs. Times are milliseconds on the processor, of all threads together.
struct Figures {
    const Stop* stop = nullptr;
    /// From the request to the end of its first frame, less what drawing that frame again costs.
    double build = 0;
    /// Logic and drawing.
    Samples frames;
    /// Each of those over the floor's frame that came next.
    Samples againstFloor;
    /// Times real time.
    double logicSpeed = 0;
    /// The most in a frame.
    int drawCalls = 0;
    /// The same without the frames before the first touch, which show the help and the thanks.
    int drawCallsInPlay = 0;
    /// Its scene had a world of bodies or a camera of its own.
    bool hasPhysicsOr3D = false;
    int touches = 0;
    /// Touches in whose own frame a note was played.
    int notes = 0;
    int notesAfterFileRead = 0;
};

struct TourOptions {
    /// How long each stop is played or watched.
    int frames = 600;
    /// One frame in so many is drawn.
    int drawEvery = 19;
    /// Each returns when GL has finished. Without the first, drawing is off screen.
    std::function<void()> drawGame;
    std::function<void()> drawFloor = [] {};
    /// As the player's window gives a surface with depth and stencil or without (`Renderer::useCurrentContext`).
    std::function<bool(bool depth, bool atOnce)> windowDepth;
};

/// One run of the game that goes from stop to stop, with the bot at the games, and measures each.
class Tour {
public:
    explicit Tour(TourOptions options);

    const std::vector<Stop>& stops() const { return stops_; }
    Figures visit(const Stop& stop);
    /// The floor's frames so far.
    const Samples& floor() const { return floor_; }

private:
    /// Answers its `Figures::build`.
    double arriveAt(const Stop& stop);
    void showNothing();
    void draw();
    void measureDrawing(double logic, Figures& figures);

    const TourOptions options;
    NoteProbe* probe = nullptr;
    Harness game;
    std::vector<Stop> stops_;
    Samples floor_;
};

} // namespace nivaro
