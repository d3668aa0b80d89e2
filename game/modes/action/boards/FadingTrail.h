#pragma once

#include "engine/scene/Node.h"

#include <vector>

namespace nivaro {

class ColorLayer;

/// The fading copies that a moving block leaves behind it, one block's length apart. The newest slides out from under
/// the block in one step; each step the copies before it fall a length further back and fade, and the third goes.
/// Added to the block at its corner, behind it; the copies are only looks and meet nothing.
class FadingTrail final : public Node {
public:
    /// `back` is one length behind the block in its own points, `stepSeconds` the time of one step, `opacity` the
    /// block's.
    FadingTrail(Color color, Size size, Vec2 back, float stepSeconds, int opacity);

    /// Holds the copies where they are, or lets them go on.
    void hold(bool on) { setPaused(on); }
    /// Newest first.
    const std::vector<ColorLayer*>& copies() const { return trail; }

private:
    struct Fade {
        float from;
        float to;
    };

    void update(float seconds) override;
    void nextStep();
    void lay();

    Color color;
    Size size;
    Vec2 back;
    float stepSeconds;
    int opacity;
    float age = 0;
    std::vector<ColorLayer*> trail;
    std::vector<Fade> fades;
};

} // namespace nivaro
