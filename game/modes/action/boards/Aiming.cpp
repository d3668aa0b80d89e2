#include "game/modes/action/boards/Aiming.h"

#include "engine/draw/Sprite.h"

#include <cmath>

namespace nivaro {
namespace {

/// The value of pi with which the angles of the arrow have always been worked out.
constexpr double arrowPi = 3.1415926;
constexpr float fullTurn = 360;
constexpr float halfTurn = 180;
constexpr const char* cornerPicture = "image/Mode152/fuseBallz_angle.png";

} // namespace

float aimDegrees(Vec2 drag, AimSense sense) {
    float degrees = static_cast<float>(std::atan2(drag.x, drag.y) * halfTurn / arrowPi);
    if (sense == AimSense::againstDrag)
        degrees += halfTurn;
    return degrees < 0 ? degrees + fullTurn : degrees;
}

Vec2 pointOnCircle(Vec2 centre, float radius, float radians) {
    return centre + Vec2{radius * std::sin(radians), radius * std::cos(radians)};
}

float turnFromTop(Vec2 centre, Vec2 point) {
    const Vec2 offset = point - centre;
    return std::atan2(offset.x, offset.y);
}

Vec2 throwVector(const Sprite& arrow) {
    const float x = arrow.width() / 2;
    return arrow.toWorld({x, arrow.height()}) - arrow.toWorld({x, 0});
}

void addCornerPieces(Node& box, Color colour) {
    const float w = box.width(), h = box.height();
    // The picture rounds the upper left corner; the others are its mirror images.
    struct Corner {
        Vec2 at;
        float scaleX, scaleY;
    };
    for (const Corner& corner :
         {Corner{{0, h}, 1, 1}, Corner{{0, 0}, 1, -1}, Corner{{w, h}, -1, 1}, Corner{{w, 0}, -1, -1}}) {
        auto& piece = box.add<Sprite>({.at = corner.at, .anchor = {0, 1}, .color = colour}, cornerPicture);
        piece.setScale(corner.scaleX, corner.scaleY);
    }
}

} // namespace nivaro
