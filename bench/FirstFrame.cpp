// Preloaded into a program, this ends it as soon as its first frame is on the screen, so that the program's whole life
// is its launch. It says when on the descriptor that NIVARO_FIRST_FRAME_FD names, if any: the end of a process takes a
// while after that, which nobody waits for.

#include <EGL/egl.h>
#include <GLES2/gl2.h>
#include <SDL.h>
#include <dlfcn.h>
#include <unistd.h>

#include <cstdlib>

namespace {

[[noreturn]] void shown() {
    glFinish();
    if (const char* told = std::getenv("NIVARO_FIRST_FRAME_FD")) {
        const char shown = 1;
        (void)!write(std::atoi(told), &shown, 1);
    }
    _exit(0);
}

} // namespace

extern "C" void SDL_GL_SwapWindow(SDL_Window* window) {
    reinterpret_cast<decltype(&SDL_GL_SwapWindow)>(dlsym(RTLD_NEXT, "SDL_GL_SwapWindow"))(window);
    shown();
}

// The player's window swaps its surfaces itself once it may change them.
extern "C" EGLBoolean eglSwapBuffers(EGLDisplay display, EGLSurface surface) {
    reinterpret_cast<decltype(&eglSwapBuffers)>(dlsym(RTLD_NEXT, "eglSwapBuffers"))(display, surface);
    shown();
}
