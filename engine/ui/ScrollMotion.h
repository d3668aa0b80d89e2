#pragma once

#include <optional>
#include <vector>

namespace nivaro {

/// How content moves along one axis: under a finger, coasting after it, springing back from beyond its ends, or gliding
/// to a given place. Offsets are in points and lie between a negative `minimum` and 0 at rest.
class ScrollMotion {
public:
    float offset() const { return offset_; }
    float minimum() const { return minimum_; }
    /// `viewLength` is how far the content can at most be pulled beyond an end.
    void setRange(float minimum, float viewLength);
    void setBounce(bool value) { bounce = value; }

    /// Stops everything but a drag.
    void jumpTo(float offset);
    /// Eases out over `seconds`.
    void glideTo(float offset, float seconds);
    /// Moves the content and whatever it is heading for, as when its origin changes.
    void shift(float distance);

    void grab();
    void drag(float distance);
    /// Lets it coast at the finger's recent speed.
    void release();

    /// One frame.
    void step();
    bool isMoving() const;
    /// Points a second: the finger's over the last few frames while it is held, else that of the coasting.
    float speed() const;

private:
    struct Glide {
        float from;
        float to;
        float duration;
        double elapsed = 0;
    };

    float clamped(float offset) const;
    float resisted(float pulledTo) const;
    float unresisted(float offset) const;
    void stepGlide();
    void coast();
    void spring();

    float offset_ = 0;
    float minimum_ = 0;
    float reach = 1;
    float velocity = 0;
    bool bounce = false;
    bool held = false;
    std::optional<Glide> glide;
    /// How far the finger went in each of the last frames, the present one last.
    std::vector<float> strokes;
};

} // namespace nivaro
