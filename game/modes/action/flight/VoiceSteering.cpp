#include "game/modes/action/flight/VoiceSteering.h"

namespace nivaro {
namespace {

/// From here up a level replaces the last at once.
constexpr int loudLevel = 7800;
/// A standing figure starts to run above this, and a running one keeps running down to it.
constexpr int speakingLevel = 7000;
/// Above these a figure jumps, small or big; 7800 and 7880 themselves do not.
constexpr int shoutLevel = 7800;
constexpr int bigShoutLevel = 7880;

} // namespace

int VoiceSteering::heard(int loudness, int level) {
    return level >= loudLevel ? level : (loudness + level) / 2;
}

VoiceSteering::Step VoiceSteering::steer(State state, int loudness) {
    const float speed = loudness >= speakingLevel ? runSpeed : 0;
    if (state != State::standing && state != State::running)
        return {state, {}, speed};
    if (loudness > bigShoutLevel)
        return {State::jumping, bigJump, speed};
    if (loudness > shoutLevel && loudness < bigShoutLevel)
        return {State::jumping, smallJump, speed};
    if (state == State::standing)
        return {loudness > speakingLevel && loudness < shoutLevel ? State::running : state, {}, speed};
    return {loudness < speakingLevel ? State::standing : state, {}, speed};
}

} // namespace nivaro
