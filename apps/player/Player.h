#pragma once

#include "apps/player/Controls.h"
#include "apps/player/Window.h"
#include "engine/Engine.h"
#include "game/shell/ChangeSceneLoad.h"

#include <future>

namespace nivaro {

class DesktopHost;

struct PlayerOptions {
    std::optional<Size> size;
    bool fullscreen = false;
    std::string language;
    std::string dataFolder;
    /// Where what can be made again is kept between launches; none when empty.
    std::string cacheFolder;
    /// Where to go in place of the main menu, once loading is done.
    std::optional<ChangeSceneLoad::ChangeSceneData> target;
};

/// The game in a window on the desktop. What keeps it from running is thrown as `std::runtime_error`.
class Player {
public:
    explicit Player(const PlayerOptions& options);
    ~Player();

    /// Until the game quits or the window is closed.
    void run();

private:
    struct Start {
        DesktopHost* desktop = nullptr;
        std::unique_ptr<Engine> engine;
    };
    /// The engine and what the first frame needs of the package, which take long enough to be made while the window
    /// opens.
    static Start start(const PlayerOptions& options);
    static EngineConfig configure(const PlayerOptions& options, Size frame, DesktopHost*& desktop);
    void handle(const SDL_Event& event);
    void handleWindowEvent(const SDL_WindowEvent& event);
    void handleDuringVideo(const SDL_Event& event);
    void runFrame();
    void goToTarget();
    void draw();

    Vec2 toDesign(Vec2 fraction) const;
    SDL_Rect toWindow(const Rect& design) const;

    std::future<Start> starting;
    Window window;
    DesktopHost* desktop = nullptr;
    /// Given after the first frame.
    bool hasIcon = false;
    /// Destroyed before the window, whose GL context its pictures are in.
    std::unique_ptr<Engine> engine;
    Controls controls;
    std::optional<ChangeSceneLoad::ChangeSceneData> target;
};

} // namespace nivaro
