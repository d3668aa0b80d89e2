/*
 * Runs the benchmark from the command line: launches first, then the tour of the wanted stops in
 * one window, then the report. measureLaunches has to stay ahead of the window and the tour,
 * because a child's peak memory starts from its parent's. The tour gets callbacks that draw a
 * game's frame or the floor's into the same window and present both alike, so the two can be
 * compared.
 */
#include "apps/player/Window.h"
#include "bench/Report.h"
#include "bench/floor/Floor.h"
#include "engine/draw/Renderer.h"

#include <GLES2/gl2.h>

#include <algorithm>
#include <iostream>

namespace nivaro {
namespace {

constexpr const char* usage = R"(usage: nivaro-bench [TEXT...]
Measures every game and screen, or those with one of the texts in their names. docs/performance.md explains the table.
)";

// The match is a case-sensitive substring, and one matching text is enough.
bool isWanted(const Stop& stop, const std::vector<std::string>& texts) {
    return texts.empty() ||
           std::ranges::any_of(texts, [&](const std::string& text) { return stop.name.find(text) != text.npos; });
}

void run(const std::vector<std::string>& texts) {
    Results results{.launch = measureLaunches()};

    Window window(Size{Floor::width, Floor::height}, Application::surfaceFormat);
    if (window.pixels() != Size{Floor::width, Floor::height})
        throw std::runtime_error("the display has no room for the window; run without DISPLAY");
    // Without this a swap could wait for the display's refresh, and the frame times would show
    // that wait.
    window.setSwapInterval(0);
    const auto present = [&] {
        SDL_PumpEvents();
        window.present();
        // Blocks until GL has carried out the frame, so a draw callback doesn't return with work
        // still queued.
        glFinish();
    };
    // Needs the window's GL context, so it is declared after the window and destroyed before it.
    const Floor floor;
    const auto drawGame = [&] {
        renderer().drawToWindow(window.pixels());
        present();
    };
    const auto drawFloor = [&] {
        floor.draw();
        present();
    };

    Tour tour({.drawGame = drawGame, .drawFloor = drawFloor, .windowDepth = [&](bool depth, bool atOnce) {
                   return window.drawWithDepth(depth, atOnce);
               }});
    for (const Stop& stop : tour.stops())
        if (isWanted(stop, texts))
            results.stops.push_back(tour.visit(stop));
    // printReport needs at least one stop, so a text that matches nothing has to end here.
    if (results.stops.empty())
        throw std::runtime_error("no game or screen has such a name");
    results.floorFrame = tour.floor().median();
    // A peak only rises, so reading it after the last visit covers the whole tour.
    results.peakMegabytes = peakMegabytes();
    printReport(std::move(results));
}

} // namespace
} // namespace nivaro

int main(int argc, char** argv) {
    const std::vector<std::string> texts(argv + 1, argv + argc);
    if (std::ranges::any_of(texts, [](const std::string& text) { return text.starts_with('-'); })) {
        std::cout << nivaro::usage;
        return 0;
    }
    try {
        nivaro::run(texts);
        return 0;
    } catch (const std::runtime_error& error) {
        std::cerr << "nivaro-bench: " << error.what() << '\n';
        return 1;
    }
}
