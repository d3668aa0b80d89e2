#pragma once

#include <optional>

namespace nivaro {

/// What a runner does at each loudness of the room: stand while it is quiet, run at a moderate level, jump when the
/// player shouts. Levels are the microphone's level times 100.
struct VoiceSteering {
    enum class State { standing = 1, running = 2, jumping = 3, airborne = 4, hit = 5 };

    /// Points a second.
    static constexpr float runSpeed = 200;
    static constexpr float smallJump = 280;
    static constexpr float bigJump = 420;

    /// A loud level counts at once; a quieter one is averaged with the last.
    static int heard(int loudness, int level);

    struct Step {
        State state;
        /// Upwards, when the step starts a jump.
        std::optional<float> jump;
        /// Forwards, before a ceiling stops it.
        float speed;
    };
    static Step steer(State state, int loudness);
};

} // namespace nivaro
