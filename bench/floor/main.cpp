// A bare GL window that shows the floor's frame for a while: what launch time and memory are compared with.

#include "bench/floor/Floor.h"

#include <SDL.h>

#include <cstdio>

int main() {
    using nivaro::Floor;
    constexpr int frames = 60;

    SDL_SetHint(SDL_HINT_VIDEO_X11_FORCE_EGL, "1");
    SDL_Init(SDL_INIT_VIDEO);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 2);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    SDL_Window* window = SDL_CreateWindow("Floor", 0, 0, Floor::width, Floor::height, SDL_WINDOW_OPENGL);
    if (!window || !SDL_GL_CreateContext(window)) {
        std::fprintf(stderr, "nivaro-floor: %s\n", SDL_GetError());
        return 1;
    }
    const Floor floor;
    for (int frame = 0; frame < frames; ++frame) {
        SDL_PumpEvents();
        floor.draw();
        SDL_GL_SwapWindow(window);
    }
}
