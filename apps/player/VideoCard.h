#pragma once

#include "engine/core/FrameTime.h"
#include "engine/scene/Node.h"

namespace nivaro {

class Label;

/// The desktop's rewarded video: a present that wobbles on a card while a bar fills, and a button to close it early.
class VideoCard final : public Node {
public:
    static constexpr int lengthInFrames = 3 * framesPerSecond;

    VideoCard();

    /// It belongs to no scene, so this is its only clock.
    void advance();
    bool isOver() const { return age >= lengthInFrames; }
    bool isCloseButtonAt(Vec2 point) const;

private:
    void showAge();

    int age = 0;
    Node* card;
    Node* rays;
    Node* gift;
    Node* bar;
    Node* closeButton;
    Label* countdown;
};

} // namespace nivaro
