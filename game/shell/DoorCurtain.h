#pragma once

#include "engine/draw/ColorLayer.h"
#include "game/shell/ChangeSceneLoad.h"

namespace nivaro {

/// A white and a black door that close over a screen to form the logo, and open again on the main menu.
class DoorCurtain final : public ColorLayer {
public:
    static constexpr int curtainTag = 777999;

    explicit DoorCurtain(bool closed);

    /// Only the main menu can follow; for any other screen the doors just close.
    void doorCloseAni(Screen next);
    /// Removes it once it is open.
    void doorOpenAni();
    // These fade the black behind the doors.
    void layerOut();
    void layerIn();

private:
    Node& addDoor(Color color, Vec2 innerEdge, float x, int tag);
    void moveDoors(float leftX, float rightX, Action then);
    static void createNewSceneByType(Screen next);
    void removeBg() { remove(); }

    Node& leftDoor;
    Node& rightDoor;
};

} // namespace nivaro
