/*
 * Assembles the disc once, in its constructor: the picture fixes the radius, and the stones and
 * coins are then laid out around the rim from that radius. Each gets a static circle whose name
 * tells a contact what the knife met, and the spin starts last.
 */
#include "game/modes/action/physics/Node160.h"

#include "engine/draw/Sprite.h"
#include "engine/physics/PhysicsBody.h"
#include "game/modes/action/boards/BodyParts.h"

#include <cmath>
#include <numbers>

namespace nivaro {
namespace {

constexpr const char* discPicture = "image/Mode160/KD_yuanpan.png";
constexpr const char* stonePicture = "image/Mode160/KD_stone.png";
constexpr const char* coinPicture = "image/Mode160/KD_score.png";
constexpr int discZ = 2;
/// A coin's circle reaches further than its picture, so that a knife passing close takes it.
constexpr float coinReach = 1.2f;

/// Met by knives, never pushed by them.
void addCircle(Node& node, float radius, const char* name) {
    // Collision circle that is not dynamic, so a hit leaves the node where it is.
    PhysicsBody& body = setPhysicsBody(node, PhysicsBody::createCircle(radius));
    body.setDynamic(false);
    setMasks(body, 9, 128, name);
}

} // namespace

// Sine gives x and cosine y because 0 degrees points up and angles grow clockwise: 90 degrees at
// distance 100 gives (100, 0).
Vec2 onDisc(float degrees, float distance) {
    const float radians = degrees * std::numbers::pi_v<float> / 180;
    return {std::sin(radians) * distance, std::cos(radians) * distance};
}

Node160::Node160(std::vector<float> stoneAngles, float stoneScale, float stoneInset, std::vector<float> coinAngles,
                 float coinOffset, Action spin, Color colour) {
    disc_ = &add<Sprite>({.z = discZ, .color = colour}, discPicture);
    // Needed before the loops below, which measure stones and coins from the rim.
    radius_ = disc_->width() / 2;
    add<Sprite>({.z = discZ, .name = shadowName, .opacity = 0}, discPicture);
    addCircle(*disc_, radius_, "BASE");
    for (const float angle : stoneAngles) {
        auto& stone =
            add<Sprite>({.at = onDisc(angle, radius_ - stoneInset), .z = 0, .scale = stoneScale}, stonePicture);
        addCircle(stone, stone.width() / 2, "DEATH");
        stone.add<Sprite>({.at = stone.size().centre(), .name = shadowName, .visible = false}, stonePicture);
    }
    for (const float angle : coinAngles) {
        auto& coin = add<Sprite>({.at = onDisc(angle, radius_ + coinOffset), .z = 0, .rotation = angle}, coinPicture);
        // Dividing the full width by 1.2 gives a 60 wide coin a radius of 50, not 30.
        addCircle(coin, coin.width() / coinReach, "COIN");
    }
    run(std::move(spin));
}

} // namespace nivaro
