#pragma once

#include "apps/player/Controls.h"
#include "apps/player/Window.h"
#include "engine/Engine.h"
#include "game/shell/ChangeSceneLoad.h"

namespace nivaro {

class DesktopHost;

struct PlayerOptions {
    std::optional<Size> size;
    bool fullscreen = false;
    std::string language;
    std::string dataFolder;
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
    EngineConfig configure(const PlayerOptions& options);
    void handle(const SDL_Event& event);
    void handleWindowEvent(const SDL_WindowEvent& event);
    void handleDuringVideo(const SDL_Event& event);
    void runFrame();
    void goToTarget();
    void draw();

    Vec2 toDesign(Vec2 fraction) const;
    SDL_Rect toWindow(const Rect& design) const;

    Window window;
    DesktopHost* desktop = nullptr;
    Engine engine;
    Controls controls;
    std::optional<ChangeSceneLoad::ChangeSceneData> target;
};

} // namespace nivaro
