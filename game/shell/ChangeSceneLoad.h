#pragma once

#include "engine/core/Handle.h"

#include <memory>
#include <string>

namespace nivaro {

class Scene;
struct gameOverParam;

/// Where the router can lead. Any other number shows the last result.
enum class Screen {
    /// Before the first request.
    none = 0,
    themeGallery = 1,
    vipModes = 2,
    settings = 3,
    /// Builds no scene.
    nothing = 4,
    mainMenu = 5,
    songChooser = 6,
    capsuleLottery = 7,
    colorChooser = 8,
    statistics = 9,
    modeBrowser = 10,
    mixGame = 11,
    game = 12,
    gameOver = 13,
    halloweenMenu = 14,
    halloweenGame = 15,
    christmasMenu = 16,
    christmasGame = 17,
    newYearMenu = 18,
    newYearGame = 19,
    festivalChooser = 20,
    photoEditor = 21,
};

/// The side from which a new screen moves in.
enum class Slide { none = 0, fromRight = 1, fromLeft = 2, fromTop = 3 };

/// The router: it builds the screen asked for, shows it, and remembers where the player came from.
class ChangeSceneLoad {
public:
    struct ChangeSceneData {
        Screen type = Screen::themeGallery;
        Slide transition = Slide::fromLeft;
        /// The theme that the gallery centres on; 0 is the one in use.
        int themeID = 0;
        /// For a mix game, the number of the mix.
        int gameID = 0;
        int modeID = 1;
        /// The browser's page; 0 is its default.
        int pageIndex = 0;
        /// The photo to edit. "true" makes the gallery take its theme from `value`.
        std::string text;
        /// The gallery's theme, or the song chooser's tab (`instrumentTab`).
        int value = 0;
    };

    /// The `value` that opens the song chooser on the instruments.
    static constexpr int instrumentTab = 2;

    static ChangeSceneLoad& GetInstance();

    /// When the target builds no scene, the running one stays.
    void changeSceneBySecneData(const ChangeSceneData& request);
    /// Whether the current screen is a game of any kind.
    bool isGameRunning() const;
    /// A scene's own nodes keep its textures, so this has nothing to do.
    void addTextureNotDelete(Scene*) {}

    /// What the result screen is rebuilt from; null stands for the last game's record.
    const gameOverParam* overParam = nullptr;
    /// The last request that opened the theme gallery or a game other than a mix.
    Screen lastLaunchType = Screen::none;
    Screen preSceneType = Screen::none;
    Screen curSceneType = Screen::none;
    /// What the last request built; null if it built nothing.
    Handle<Scene> curScene;

private:
    std::unique_ptr<Scene> buildScene(const ChangeSceneData& request) const;
};

// Short ways to ask the router:
//
//     goTo(Screen::mainMenu, Slide::fromLeft);
//     goTo({.type = Screen::modeBrowser, .transition = Slide::fromRight, .pageIndex = 3});

void goTo(const ChangeSceneLoad::ChangeSceneData& request);
void goTo(Screen screen, Slide transition = Slide::fromLeft);
void goToGame(int gameID, int modeID, Slide transition);

} // namespace nivaro
