#pragma once

#include "engine/input/Listener.h"
#include "engine/scene/Node.h"

namespace nivaro {

/// The sideways speed of a ball steered by tilting, in points a frame: each reading of the accelerometer gives
/// 18 points a frame for each g to the right, on top of two fifths of the speed before.
struct TiltSteer {
    float velocity = 0;

    void feel(const Acceleration& acceleration) { velocity = 0.4f * velocity + 18 * acceleration.x; }

    /// One frame: the ball moves by the speed and looks the way it goes; leaving one side of the window brings it in
    /// at the other.
    void steer(Node& ball, Node& eye, float width) const {
        eye.setX(ball.width() * (velocity < 0 ? 0.25f : 0.75f));
        const float x = ball.x() + velocity;
        ball.setX(x < 0 ? width : x > width ? 0 : x);
    }
};

} // namespace nivaro
