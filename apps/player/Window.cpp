#include "apps/player/Window.h"

#include "engine/core/Log.h"
#include "engine/draw/ColorMath.h"
#include "engine/draw/Image.h"

#include <EGL/egl.h>
#include <EGL/eglext.h>
#include <GLES2/gl2.h>
#include <SDL_syswm.h>
#include <fmt/core.h>

#include <algorithm>
#include <stdexcept>
#include <string_view>
#include <utility>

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

/// Flat frames drawn in a row before the surface without depth and stencil comes back: a few, so that a frame or two
/// without a model does not make the surface again twice, and the game after a 3D one soon draws the faster way.
constexpr int flatFramesBeforeChange = 4;

std::optional<EGLConfig> configWith(EGLDisplay display, EGLint id) {
    const EGLint wanted[] = {EGL_CONFIG_ID, id, EGL_NONE};
    EGLConfig config{};
    EGLint found = 0;
    if (eglChooseConfig(display, wanted, &config, 1, &found) && found == 1)
        return config;
    return std::nullopt;
}

EGLint attributeOf(EGLDisplay display, EGLConfig config, EGLint attribute) {
    EGLint value = 0;
    eglGetConfigAttrib(display, config, attribute, &value);
    return value;
}

} // namespace

/// The window's EGL surfaces, one at a time, and a context of its own that may draw into either, swapped here. The
/// first is the one that SDL made.
struct Window::Surfaces {
    EGLDisplay display = EGL_NO_DISPLAY;
    EGLContext context = EGL_NO_CONTEXT;
    EGLNativeWindowType native{};
    /// Without depth and stencil, and with.
    EGLConfig configs[2]{};
    EGLSurface surface = EGL_NO_SURFACE;
    bool isSdls = true;
    int swapInterval = 0;
    bool hasDepth = false;
    int flatFrames = 0;
    bool deepAsked = false;

    Surfaces(const Surfaces&) = delete;
    Surfaces& operator=(const Surfaces&) = delete;
    Surfaces() = default;

    ~Surfaces() {
        eglMakeCurrent(display, EGL_NO_SURFACE, EGL_NO_SURFACE, EGL_NO_CONTEXT);
        if (!isSdls)
            eglDestroySurface(display, surface);
        eglDestroyContext(display, context);
    }

    /// None when the window's system offers no such choice.
    static std::unique_ptr<Surfaces> of(SDL_Window* window) {
        auto made = std::make_unique<Surfaces>();
        made->display = eglGetCurrentDisplay();
        made->surface = eglGetCurrentSurface(EGL_DRAW);
        const EGLContext sdls = eglGetCurrentContext();
        SDL_SysWMinfo info{};
        SDL_VERSION(&info.version);
        const char* extensions =
            made->display == EGL_NO_DISPLAY ? nullptr : eglQueryString(made->display, EGL_EXTENSIONS);
        if (!extensions || std::string_view(extensions).find("EGL_KHR_no_config_context") == std::string_view::npos ||
            made->surface == EGL_NO_SURFACE || !SDL_GetWindowWMInfo(window, &info) || info.subsystem != SDL_SYSWM_X11)
            return nullptr;
        made->native = static_cast<EGLNativeWindowType>(info.info.x11.window);
        EGLint id = 0;
        eglQueryContext(made->display, sdls, EGL_CONFIG_ID, &id);
        const std::optional<EGLConfig> flat = configWith(made->display, id);
        if (!flat || attributeOf(made->display, *flat, EGL_DEPTH_SIZE) != 0 ||
            attributeOf(made->display, *flat, EGL_STENCIL_SIZE) != 0)
            return nullptr;
        // The same pixels and visual as the window's, with depth and stencil.
        const EGLint wanted[] = {EGL_RED_SIZE,
                                 attributeOf(made->display, *flat, EGL_RED_SIZE),
                                 EGL_GREEN_SIZE,
                                 attributeOf(made->display, *flat, EGL_GREEN_SIZE),
                                 EGL_BLUE_SIZE,
                                 attributeOf(made->display, *flat, EGL_BLUE_SIZE),
                                 EGL_ALPHA_SIZE,
                                 attributeOf(made->display, *flat, EGL_ALPHA_SIZE),
                                 EGL_DEPTH_SIZE,
                                 24,
                                 EGL_STENCIL_SIZE,
                                 8,
                                 EGL_SURFACE_TYPE,
                                 EGL_WINDOW_BIT,
                                 EGL_RENDERABLE_TYPE,
                                 EGL_OPENGL_ES2_BIT,
                                 EGL_NONE};
        EGLConfig candidates[64];
        EGLint count = 0;
        eglChooseConfig(made->display, wanted, candidates, std::size(candidates), &count);
        const EGLint visual = attributeOf(made->display, *flat, EGL_NATIVE_VISUAL_ID);
        const auto deep = std::find_if(candidates, candidates + count, [&](EGLConfig each) {
            return attributeOf(made->display, each, EGL_NATIVE_VISUAL_ID) == visual &&
                   attributeOf(made->display, each, EGL_ALPHA_SIZE) ==
                       attributeOf(made->display, *flat, EGL_ALPHA_SIZE);
        });
        if (deep == candidates + count)
            return nullptr;
        made->configs[0] = *flat;
        made->configs[1] = *deep;
        constexpr EGLint version[] = {EGL_CONTEXT_CLIENT_VERSION, 2, EGL_NONE};
        made->context = eglCreateContext(made->display, EGL_NO_CONFIG_KHR, EGL_NO_CONTEXT, version);
        if (made->context == EGL_NO_CONTEXT)
            return nullptr;
        if (!eglMakeCurrent(made->display, made->surface, made->surface, made->context)) {
            eglDestroyContext(made->display, made->context);
            made->context = EGL_NO_CONTEXT;
            eglMakeCurrent(made->display, made->surface, made->surface, sdls);
            return nullptr;
        }
        return made;
    }

    bool drawWithDepth(bool depth, bool atOnce) {
        if (depth == hasDepth) {
            flatFrames = 0;
            deepAsked = false;
            return hasDepth;
        }
        if (!depth && !atOnce && ++flatFrames < flatFramesBeforeChange)
            return hasDepth;
        // Making a surface takes milliseconds, which the first frame of a game with depth, its build, is not kept
        // waiting for: that one frame is drawn apart.
        if (depth && !atOnce && !std::exchange(deepAsked, true))
            return hasDepth;
        flatFrames = 0;
        deepAsked = false;
        // A window has one surface at a time.
        eglMakeCurrent(display, EGL_NO_SURFACE, EGL_NO_SURFACE, EGL_NO_CONTEXT);
        eglDestroySurface(display, surface);
        isSdls = false;
        surface = eglCreateWindowSurface(display, configs[depth], native, nullptr);
        hasDepth = depth;
        if (surface == EGL_NO_SURFACE && depth) {
            surface = eglCreateWindowSurface(display, configs[0], native, nullptr);
            hasDepth = false;
        }
        if (surface == EGL_NO_SURFACE)
            logError("the window has no surface to draw into (EGL error {:#x})", eglGetError());
        eglMakeCurrent(display, surface, surface, context);
        eglSwapInterval(display, swapInterval);
        return hasDepth;
    }
};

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
    surfaces = Surfaces::of(window.get());
    if (surfaces) {
        // Software GL keeps much for each context, and what it drew into last until it draws again: SDL's goes.
        // Letting go of it leaves none current.
        surfaces->swapInterval = SDL_GL_GetSwapInterval();
        context.reset();
        eglMakeCurrent(surfaces->display, surfaces->surface, surfaces->surface, surfaces->context);
    }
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

Window::~Window() {
    // Its context goes before the window's.
    surfaces.reset();
}

void Window::present() {
    if (surfaces)
        eglSwapBuffers(surfaces->display, surfaces->surface);
    else
        SDL_GL_SwapWindow(window.get());
}

void Window::setSwapInterval(int interval) {
    if (!surfaces) {
        SDL_GL_SetSwapInterval(interval);
        return;
    }
    surfaces->swapInterval = interval;
    eglSwapInterval(surfaces->display, interval);
}

bool Window::drawWithDepth(bool depth, bool atOnce) {
    if (surfaces)
        return surfaces->drawWithDepth(depth, atOnce);
    GLint depthBits = 0;
    GLint stencilBits = 0;
    glGetIntegerv(GL_DEPTH_BITS, &depthBits);
    glGetIntegerv(GL_STENCIL_BITS, &stencilBits);
    return depthBits > 0 && stencilBits > 0;
}

} // namespace nivaro
