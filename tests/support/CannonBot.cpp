#include "tests/support/CannonBot.h"

#include "engine/core/FrameTime.h"
#include "game/modes/tilelane/Cannon.h"

#include <map>

namespace nivaro {
namespace {

constexpr int framesPerShot = 10;
/// Half of the box of the largest ball at its most slanted, and a little more.
constexpr float ballReach = 50;

/// The ball's place relative to the moving board, for each frame of its flight.
std::vector<Vec2> trackOf(const CannonTileMode& game, Vec2 touch) {
    const Shot shot = Shot::towards(touch, windowSize());
    const Vec2 cannon{windowSize().width / 2, Shot::cannonHeight};
    const float frames = shot.seconds * framesPerSecond;
    std::vector<Vec2> track;
    for (float frame = 1; frame < std::min(frames, 90.0f); ++frame)
        track.push_back(cannon + (shot.target - cannon) * (frame / frames) + Vec2{0, frame * game.speed()});
    return track;
}

std::vector<Vec2>::const_iterator nearest(const std::vector<Vec2>& track, const Tile& tile) {
    return std::ranges::min_element(track, {}, [&](Vec2 point) { return point.distanceTo(tile.centre()); });
}

bool passesBomb(const CannonTileMode& game, const std::vector<Vec2>& track, const Tile& aim) {
    return std::ranges::any_of(game.tileField().pieces(), [&](const Tile* piece) {
        return piece->role() == TileRole::trap && std::any_of(track.begin(), nearest(track, aim), [&](Vec2 point) {
                   return piece->covers(point, {ballReach, ballReach});
               });
    });
}

} // namespace

Vec2 aimAt(const CannonTileMode& game, const Tile& tile) {
    constexpr float thumbReach = 120;
    std::map<float, Vec2> touchesByError;
    for (float degrees = -80; degrees <= 80; ++degrees) {
        const Vec2 touch =
            Vec2{windowSize().width / 2, Shot::cannonHeight} + Vec2{0, thumbReach}.rotated(toRadians(degrees));
        touchesByError.emplace(nearest(trackOf(game, touch), tile)[0].distanceTo(tile.centre()), touch);
    }
    return touchesByError.begin()->second;
}

void shootUntil(TileBot& bot, const CannonTileMode& game, const std::function<bool()>& condition) {
    // By row: the frame until which a ball is on its way to it.
    std::map<int, std::int64_t> coveredUntil;
    std::int64_t nextShot = 0;
    for (; !condition() && game.isTouchEnabled(); bot.step()) {
        const std::int64_t now = director().frame();
        const Tile* tile = game.tileField().lowest([&](const Tile& piece) {
            return piece.isDue() && coveredUntil[piece.row] <= now && piece.y() < 0.8f * windowSize().height;
        });
        if (!tile || now < nextShot)
            continue;
        const Vec2 touch = aimAt(game, *tile);
        const std::vector<Vec2> track = trackOf(game, touch);
        if (passesBomb(game, track, *tile))
            continue;
        coveredUntil[tile->row] = now + (nearest(track, *tile) - track.begin()) + 2;
        nextShot = now + framesPerShot;
        bot.tap(touch);
    }
}

} // namespace nivaro
