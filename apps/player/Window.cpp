#include "apps/player/Window.h"

#include "engine/draw/ColorMath.h"
#include "engine/draw/Image.h"

#include <GLES2/gl2.h>
#include <fmt/core.h>

#include <algorithm>
#include <stdexcept>
#include <string_view>

namespace nivaro {
namespace {

constexpr Size phone{640, 1136};
/// Leaves room for the title bar, and for panels that the desktop does not declare.
constexpr float shareOfScreen = 0.88f;

[[noreturn]] void fail(std::string_view what) {
    throw std::runtime_error(fmt::format("{} ({})", what, SDL_GetError()));
}

Size fittingSize() {
    SDL_Rect screen{};
    if (SDL_GetDisplayUsableBounds(0, &screen) != 0)
        return phone * 0.6f;
    return phone * (shareOfScreen * std::min(screen.w / phone.width, screen.h / phone.height));
}

void requestContext(const SurfaceFormat& format) {
    const std::pair<SDL_GLattr, int> attributes[] = {{SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES},
                                                     {SDL_GL_CONTEXT_MAJOR_VERSION, 2},
                                                     {SDL_GL_CONTEXT_MINOR_VERSION, 0},
                                                     {SDL_GL_RED_SIZE, format.red},
                                                     {SDL_GL_GREEN_SIZE, format.green},
                                                     {SDL_GL_BLUE_SIZE, format.blue},
                                                     {SDL_GL_ALPHA_SIZE, format.alpha},
                                                     {SDL_GL_DEPTH_SIZE, format.depth},
                                                     {SDL_GL_STENCIL_SIZE, format.stencil}};
    for (const auto& [attribute, value] : attributes)
        SDL_GL_SetAttribute(attribute, value);
}

} // namespace

Window::Video::Video() {
    SDL_SetHint(SDL_HINT_APP_NAME, "Nivaro");
    // A finger must not arrive a second time as the mouse, and a tile does not wait for a second click.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
    // GLX answers a missing driver by ending the process with an X error.
    SDL_SetHint(SDL_HINT_VIDEO_X11_FORCE_EGL, "1");
    // Left to itself, SDL falls back on a driver that shows nothing.
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "x11,wayland", SDL_HINT_DEFAULT);
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0)
        fail("there is no display to open a window on");
    SDL_StopTextInput();
}

Window::Video::~Video() {
    SDL_Quit();
}

Window::Window(std::optional<Size> size, const SurfaceFormat& format, const std::function<void()>& displayOpened) {
    if (displayOpened)
        displayOpened();
    requestContext(format);
    const Size wanted = size ? *size : fittingSize();
    window.reset(SDL_CreateWindow("Nivaro", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                  static_cast<int>(wanted.width), static_cast<int>(wanted.height),
                                  SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI));
    if (window)
        context.reset(SDL_GL_CreateContext(window.get()));
    if (!context)
        fail("OpenGL ES 2.0 is not available");
    SDL_GL_SetSwapInterval(1);
    // A new surface's memory is mapped as it is first touched. Cleared, it is only written; covered by the first
    // picture, software GL would read each page before writing it, and pay for the page twice.
    glClearColor(0, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT);
}

Size Window::size() const {
    int width = 0;
    int height = 0;
    SDL_GetWindowSize(window.get(), &width, &height);
    return {width, height};
}

Size Window::pixels() const {
    int width = 0;
    int height = 0;
    SDL_GL_GetDrawableSize(window.get(), &width, &height);
    return {width, height};
}

void Window::setIcon(const Image& icon) {
    const Owned<SDL_Surface> surface(
        SDL_CreateRGBSurfaceWithFormat(0, icon.width(), icon.height(), 32, SDL_PIXELFORMAT_RGBA32), SDL_FreeSurface);
    if (icon.empty() || !surface)
        return;
    const Color* pixels = &icon.at(0, 0);
    std::transform(pixels, pixels + icon.width() * icon.height(), static_cast<Color*>(surface->pixels),
                   unpremultiplied);
    SDL_SetWindowIcon(window.get(), surface.get());
}

void Window::fillScreen() {
    // On a bare X server there is no window manager to do the resizing.
    if (SDL_Rect screen{}; SDL_GetDisplayBounds(SDL_GetWindowDisplayIndex(window.get()), &screen) == 0) {
        SDL_SetWindowPosition(window.get(), screen.x, screen.y);
        SDL_SetWindowSize(window.get(), screen.w, screen.h);
    }
    SDL_SetWindowFullscreen(window.get(), SDL_WINDOW_FULLSCREEN_DESKTOP);
}

void Window::setBusyCursor(bool busy) {
    if (busy == (busyCursor != nullptr))
        return;
    // Freeing the cursor in use brings back the usual one.
    busyCursor.reset(busy ? SDL_CreateSystemCursor(SDL_SYSTEM_CURSOR_WAITARROW) : nullptr);
    SDL_SetCursor(busyCursor.get());
}

void Window::setTextInput(std::optional<SDL_Rect> field) {
    if (field)
        SDL_SetTextInputRect(&*field);
    if (field.has_value() != (SDL_IsTextInputActive() == SDL_TRUE))
        field ? SDL_StartTextInput() : SDL_StopTextInput();
}

void Window::present() {
    SDL_GL_SwapWindow(window.get());
}

} // namespace nivaro
