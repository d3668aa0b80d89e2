#pragma once

#include "engine/draw/Sprite.h"

namespace nivaro {

/// Where a touch sends a cannon ball.
struct Shot {
    /// Of the cannon above the window's lower edge. It stands in the middle.
    static constexpr float cannonHeight = 170;

    static Shot towards(Vec2 touch, Size window);

    /// The cannon's rotation.
    float degrees = 0;
    /// Just above the window.
    Vec2 target;
    float seconds = 0;
    /// False for a touch that is not above the cannon.
    bool flies = false;
};

/// A turret whose muzzle kicks back when it fires. It points up.
class Cannon final : public Sprite {
public:
    Cannon();

    void recoil();

private:
    Node* muzzle;
};

} // namespace nivaro
