#pragma once

#include "game/data/FestivalManager.h"

#include <functional>
#include <string>
#include <vector>

namespace nivaro {

class Harness;

/// One game or screen of the tour, and the way to it.
struct Stop {
    enum class Kind {
        /// A tile game on the plain background.
        board,
        /// Any other game, or a board over a theme.
        game,
        screen
    };

    std::string name;
    Kind kind = Kind::screen;
    /// 0 for none.
    int theme = 0;
    /// The one that decorates the screens.
    Festival festival = Festival::none;
    /// What has to be done first, which is not measured.
    std::function<void(Harness&)> prepare = [](Harness&) {};
    std::function<void(Harness&)> ask = [](Harness&) {};
    /// For a screen that comes by itself, some frames later.
    std::function<bool()> hasArrived = [] { return true; };

    bool isGame() const { return kind != Kind::screen; }
};

/// Writes a photo as large as one is ever kept, and answers its path.
std::string savePhoto();

/// Every game and sub-mode of the factory, every mix and every screen that the router builds, the photo editor with
/// `photo`; each game once more over a theme, what comes up over a screen, and the result and the gifts that the
/// festivals bring. It needs the game's tables loaded.
std::vector<Stop> listStops(const std::string& photo);

} // namespace nivaro
