#pragma once

#include "engine/scene/Node.h"

namespace nivaro {

class Label;
class Sprite;

/// A chip in a top corner of the window that shows which colour is to be tapped, and counts down to its change.
class TargetColorBadge final : public Node {
public:
    enum class Corner { left, right };

    // How long `crashDown` and `flyToCorner` take.
    static constexpr float landingSeconds = 0.15f;
    static constexpr float flightSeconds = 0.25f;

    /// The chip waits, hidden, at `showPlace`. `colorIndex` counts from 0.
    TargetColorBadge(int colorIndex, Corner corner, float y, Vec2 showPlace);

    int colorIndex() const { return colorIndex_; }
    void crashDown();
    void flyToCorner();
    void changeTo(int colorIndex);
    /// Only the last three seconds are shown.
    void showCountdown(int seconds);

private:
    void certainColorParticle();

    int colorIndex_;
    Sprite* chip;
    Label* countdownLabel;
};

} // namespace nivaro
