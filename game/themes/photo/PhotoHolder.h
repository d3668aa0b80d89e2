#pragma once

#include "engine/draw/Texture.h"
#include "engine/input/Listener.h"
#include "engine/scene/Node.h"

#include <map>

namespace nivaro {

/// The photo under the player's fingers: one drags it, two zoom and turn it. The holder carries the position and the
/// scale, and the picture inside it the rotation.
class PhotoHolder final : public Node {
public:
    /// It starts at `home`, just large enough to fill `cover`, and returns there whenever it is left smaller.
    PhotoHolder(SpriteFrame photo, Vec2 home, Size cover);

    /// To the next multiple of 45 degrees: 1 is clockwise and -1 is anticlockwise.
    void turn(int steps);

private:
    void onTouchesBegan(const Touches& touches);
    void onTouchesMoved(const Touches& touches);
    void onTouchesEnded(const Touches& touches);
    void onExit() override;

    /// From the finger with the lowest id to that with the highest.
    Vec2 span() const;
    Vec2 midpoint() const;
    void startPinch();
    /// The picture stays where it is.
    void moveAnchor(Vec2 newAnchor);

    Node& picture;
    const Vec2 home;
    const float fitScale;
    std::map<int, Vec2> fingers;
    /// Between the fingers as the pinch began; 0 while there is none to measure against.
    float pinchStartDistance = 0;
    float pinchStartScale = 1;
};

} // namespace nivaro
