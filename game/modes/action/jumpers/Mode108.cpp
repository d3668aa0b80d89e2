#include "game/modes/action/jumpers/Mode108.h"

#include "engine/animation/ParticleSystem.h"
#include "engine/draw/Sprite.h"

namespace nivaro {
namespace {

constexpr int pictureTag = 1003;

} // namespace

void Mode108::initBaseModeStruct() {
    if (modeID == 1)
        scoreBoardId = "com.quillmere.NV4_Mode108_1";
    // The picture is white, for the games that tint it; on the light sky it needs a dark ink.
    look = {.ball = "image/Mode100Res/falldown_ball.png", .ballInk = Color{35, 27, 51}};
}

void Mode108::onLanded(Node& deck, bool) {
    const Color colour = deck.child(pictureTag)->color();
    world->add<ParticleSystem>({.at = deck.position() + Vec2{0, 20}}, "BouncingBall.plist",
                               ParticleOptions{.color = colour});
}

} // namespace nivaro
