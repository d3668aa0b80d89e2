#pragma once

#include "game/festivals/FestivalMenu.h"
#include "game/shell/BaseLayer.h"

#include <memory>
#include <vector>

namespace nivaro {

class Layout;
class Scene;
class Sprite;

/// The New Year menu: two doors slide apart on four buttons, one for each New Year game, under fireworks and snow.
class NewYearModeSelect final : public BaseLayer {
public:
    using MODEDATA = FestivalMenuEntry;

    static std::unique_ptr<Scene> scene();

    NewYearModeSelect();

    const std::vector<MODEDATA>& games() const { return gameList; }
    /// Whether the doors still stand in the way of every touch.
    bool isGuarded() const;

private:
    void Wbody();
    void addDoor();
    void openDoor();
    void updateDoor(float dt);
    void closeDoor();
    void closeDoor(float dt);
    void leave(bool byBackButton);
    void fireworkSalvo();
    void startGame(const MODEDATA& game);

    std::vector<MODEDATA> gameList;
    Sprite* leftDoor = nullptr;
    Sprite* rightDoor = nullptr;
    Sprite* leftPanel = nullptr;
    Sprite* rightPanel = nullptr;
    Layout* touchGuard = nullptr;
    bool leftByBackButton = true;
    bool leaving = false;
};

} // namespace nivaro
