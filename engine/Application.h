#pragma once

namespace nivaro {

/// The bits of each buffer of the surface that is drawn on. Without depth and stencil, software GL fills the tiles
/// that hold only plain shapes by a faster way; the frames that need them get a surface with them (`Renderer`).
struct SurfaceFormat {
    int red = 8;
    int green = 8;
    int blue = 8;
    int alpha = 8;
    int depth = 0;
    int stencil = 0;
};

/// A game, as the engine sees it. It is made when the engine's services exist, and ends before they do.
class Application {
public:
    virtual ~Application() = default;

    /// It is needed before there is a game to ask.
    static constexpr SurfaceFormat surfaceFormat{};

    /// Once, before the first frame: chooses the design size and runs the first scene.
    virtual bool onLaunch() = 0;
    /// No frame runs from here until the return to the foreground.
    virtual void onEnterBackground() = 0;
    virtual void onEnterForeground() = 0;
};

} // namespace nivaro
