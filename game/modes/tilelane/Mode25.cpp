/*
 * Five games on one cannon mode, each set up by its own line of rules. The first plants bombs in
 * outer tiles, the second counts its balls and ends the run when they are gone, the fourth fires a
 * pair of guns from a bridge, and the fifth moves tiles between lanes on a timer. The third has
 * nothing but its rules. The changes hook into building through Wbody, addCannon and onTileMade,
 * and into shooting through Fire.
 */
#include "game/modes/tilelane/Mode25.h"

#include "engine/action/Actions.h"
#include "game/modes/framework/GameText.h"
#include "game/modes/tilelane/Cannon.h"
#include "game/modes/tilelane/TileEffects.h"
#include "game/shell/Fonts.h"

namespace nivaro {
namespace {

// The number and the older key; lanes; the speed, its step and its limit; the cannon's scale; the rest.
constexpr CannonRules bombs{1, "bestNumMode25", 6, 8, 0.003f, 34, 1, true};
constexpr CannonRules rationed{2, "bestNumMode25b", 6, 8, 0.005f, 34, 1, true, "helpFinger3.png"};
constexpr CannonRules wide{3, "bestNumMode25c", 8, 8, 0.004f, 28, 0.8f};
constexpr CannonRules twin{4, "bestNumMode25d", 10, 8, 0.004f, 22, 0.8f};
constexpr CannonRules warp{5, "bestNumMode25e", 8, 7, 0.002f, 28, 0.8f};

/// On each side.
constexpr int bombLanes = 2;
/// On average, of those in the bomb lanes.
constexpr int tilesPerBomb = 10;
constexpr int ballsPerGame = 100;

} // namespace

Mode25::Mode25() : CannonTileMode(bombs) {}

void Mode25::onTileMade(Tile& tile) {
    const int lane = field.grid.laneAt(tile.centre());
    // On six lanes these are lanes 0, 1, 4 and 5, so lanes 2 and 3 stay free of bombs.
    const bool isOuter = lane < bombLanes || lane >= board.lanes - bombLanes;
    if (!isOfFirstBoard(tile) && isOuter && getRandomNumber(0, tilesPerBomb) == 0)
        bomb::plant(tile, field.grid.pictureScale());
}

Mode25b::Mode25b() : CannonTileMode(rationed), ammunition(ballsPerGame) {}

void Mode25b::Wbody() {
    CannonTileMode::Wbody();
    ammunitionLabel = &addScoreText(*this, {.at = {50, winSize.height - 50}, .z = 8}, std::to_string(ammunition), 50);
    ammunitionLabel->setTextColor({0, 255, 0});
    ammunitionLabel->setOutline(colors::black, 3);
    add<Sprite>({.at = {winSize.width - 80, winSize.height - 50}, .z = 7, .opacity = 180, .visible = false},
                "image/universal/numBgs.png");
    // Fire merely counts down. The end of the run comes from this check of the count.
    whileUnderWay(&Mode25b::updateBulletNums);
}

void Mode25b::Fire(const Shot& shot) {
    // A second finger can come down in the frame of the last ball.
    if (ammunition == 0)
        return;
    CannonTileMode::Fire(shot);
    // A shot that does not fly costs no ball. The label shows what is left after this one.
    if (shot.flies)
        ammunitionLabel->setNumber(--ammunition);
}

void Mode25b::updateBulletNums() {
    if (ammunition > 0)
        return;
    hideScore();
    ammunitionLabel->setVisible(false);
    const Size band{winSize.width, 220};
    const Vec2 at = winSize.at({0.5f, 0.6f});
    // The layer is placed by its corner, so half the band is taken off to centre it. In a window
    // 960 high the middle is at 576 and the band runs from 466 to 686.
    add<ColorLayer>({.at = at - band.centre(), .z = 7}, Color{150, 150, 150}, band);
    Label& words = addTitleText(*this, {.at = at, .z = 8}, {"Out of Ammo!", 86}, {"子弹用尽!!", 90});
    words.setFont(fonts::body);
    words.setTextColor(colors::red);
    words.setOutline(colors::white, 2);
    words.run(act::blink(1.5f, 8));
    endRun(1.5f);
}

Mode25c::Mode25c() : CannonTileMode(wide) {}

Mode25d::Mode25d() : CannonTileMode(twin) {}

void Mode25d::addCannon(const Place& place) {
    bridge = &add<Sprite>(place, "image/Mode25Fire/canonBridge.png");
    // As children of the bridge the guns turn with it, and the negative z draws them behind it.
    for (const Vec2 end : {anchor::left, anchor::right})
        cannons.push_back(&bridge->add<Cannon>({.at = bridge->size().at(end), .z = -1}));
}

void Mode25d::Fire(const Shot& shot) {
    bridge->setRotation(shot.degrees);
    // The tracks stay a bridge's width apart however they slant.
    const float gap = bridge->width() * rules.cannonScale / std::cos(toRadians(shot.degrees));
    Shot track = shot;
    track.target.x -= gap / 2;
    for (Cannon* gun : cannons) {
        gun->recoil();
        // The start is taken after the bridge has turned, and goes through world coordinates
        // because the ball belongs to the mode and the gun to the bridge.
        if (shot.flies)
            addBall(toLocal(bridge->toWorld(gun->position())), track);
        track.target.x += gap;
    }
}

Mode25e::Mode25e() : CannonTileMode(warp) {}

void Mode25e::Wbody() {
    CannonTileMode::Wbody();
    whileUnderWay(&Mode25e::Teleport, 1);
}

void Mode25e::Teleport() {
    for (Tile* tile : field.pieces())
        if (tile->isDue() && tile->y() > winSize.height / 2 && tile->centre().y <= winSize.height)
            teleport(*tile, [this](int) { return getRandomNumber(0, board.lanes); });
}

} // namespace nivaro
