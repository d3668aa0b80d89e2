#include "game/economy/CapsuleMachine.h"

#include "engine/core/Random.h"
#include "game/economy/LightRays.h"

namespace nivaro {
namespace {

constexpr const char* idleAnimation = "1";
constexpr const char* stirAnimation = "2";
constexpr int firstDropAnimation = 3;
constexpr int lastDropAnimation = 7;
/// The stage's picture shows the rays' glow as they rest; they only grow stronger from there.
constexpr int glowInStage = 60;

} // namespace

CapsuleMachine::CapsuleMachine() : AnimatedLayout("action/gundanji/gundanji.csb") {
    for (const char* name : {"rays", "beams"})
        if (Node* joint = part(name))
            joint->add<LightRays>({.tag = skinTag}).setGlowBeneath(name == std::string_view("rays") ? glowInStage : 0);
    setOnComplete([this] { AnimationRuchang(); });
    play(idleAnimation, Looping::Forever);
}

void CapsuleMachine::start(std::function<void()> callback) {
    onOpened = std::move(callback);
    machineState = State::stirring;
    play(stirAnimation, Looping::Once);
}

void CapsuleMachine::AnimationRuchang() {
    if (machineState == State::stirring) {
        machineState = State::dropping;
        play(std::to_string(randomInt(firstDropAnimation, lastDropAnimation)), Looping::Once);
    } else if (machineState == State::dropping) {
        machineState = State::idle;
        play(idleAnimation, Looping::Forever);
        onOpened();
    }
}

} // namespace nivaro
