#pragma once

#include "engine/Application.h"
#include "engine/core/Geometry.h"

#include <SDL.h>

#include <functional>
#include <memory>
#include <optional>

namespace nivaro {

class Image;

/// The desktop window and its OpenGL ES context, which is current for as long as the window lives.
class Window {
public:
    /// Without a size it is a portrait that fits the screen. Throws `std::runtime_error` with a line for the player.
    /// `displayOpened` runs once the display is open, before the window and its context are made.
    Window(std::optional<Size> size, const SurfaceFormat& format, const std::function<void()>& displayOpened = {});
    ~Window();

    /// In the units of the mouse, which a dense screen has fewer of than pixels.
    Size size() const;
    Size pixels() const;

    void setIcon(const Image& icon);
    void fillScreen();
    void setBusyCursor(bool busy);
    /// Turns the input method on, with its candidates beside `field` (in the units of the mouse), or off.
    void setTextInput(std::optional<SDL_Rect> field);
    void present();
    /// Frames between swaps: 1 waits for the screen, 0 does not.
    void setSwapInterval(int interval);
    /// Makes what follows draw into a surface with depth and stencil, or into one without them, where software GL
    /// fills the tiles that hold only plain shapes by a faster way; one without them comes back only after some
    /// frames that ask for it, unless `atOnce`. Answers whether the surface drawn into now has them.
    bool drawWithDepth(bool depth, bool atOnce);

private:
    struct Surfaces;

    struct Video {
        Video();
        Video(const Video&) = delete;
        Video& operator=(const Video&) = delete;
        ~Video();
    };
    template <class Object>
    using Owned = std::unique_ptr<Object, void (*)(Object*)>;

    Video video;
    Owned<SDL_Window> window{nullptr, SDL_DestroyWindow};
    Owned<void> context{nullptr, SDL_GL_DeleteContext};
    Owned<SDL_Cursor> busyCursor{nullptr, SDL_FreeCursor};
    /// None where the window's system offers no such choice: frames are then drawn as it gives.
    std::unique_ptr<Surfaces> surfaces;
};

} // namespace nivaro
