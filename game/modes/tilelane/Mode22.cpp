/*
 * Covers the tile of every tenth row with a row of boxes, one to a lane, which hang on that tile
 * as children. A touch is offered to the pieces and then to the boxes. Opening a box slides the
 * tile under it, pays a random bonus and lets go of the row, so a row gives one bonus at most. In
 * the second mode one box carries a bomb as a child node, and opening that box ends the run
 * instead.
 */
#include "game/modes/tilelane/Mode22.h"

#include "engine/action/Actions.h"
#include "engine/animation/ParticleSystem.h"
#include "engine/draw/Sprite.h"
#include "game/audio/MusicManager.h"
#include "game/modes/framework/ScorePop.h"
#include "game/modes/tilelane/TileEffects.h"

#include <fmt/core.h>

namespace nivaro {
namespace {

constexpr int rowsPerSurprise = 10;
constexpr int boxTag = 9;
constexpr int bombBoxTag = 10;
constexpr int bombTag = 11;

struct Bonus {
    int points;
    /// Out of ten.
    int chances;
    int pictures;
};

// The chances must add up to ten, the number of draws that drawBonus can make, or its search could
// run off the end.
constexpr std::array<Bonus, 4> bonuses{{{20, 1, 1}, {10, 2, 1}, {5, 3, 2}, {2, 4, 4}}};

Bonus drawBonus() {
    // Takes the chances off the draw until it falls below zero. A draw of 4 goes to 3, 1 and then
    // -2, which picks the third entry, 5 points.
    int draw = ModeBase::getRandomNumber(0, 10);
    return *std::ranges::find_if(bonuses, [&](const Bonus& bonus) { return (draw -= bonus.chances) < 0; });
}

/// Each is as large as a tile of its window.
const char* boxPicture(Size window) {
    if (window.width != 640)
        return "image/ModeSurprise22/surprise_ipad.png";
    return window.height >= 1136 ? "image/ModeSurprise22/surprise.png" : "image/ModeSurprise22/surprise_ip4.png";
}

} // namespace

void Mode22::initBaseModeStruct() {
    scoreBoardId = "com.quillmere.NV4_surprise_n";
    olderBestKey = "bestNumMode22";
    scroll = {.speed = 14, .speedStep = 0.004f, .touchMargin = 80};
}

void Mode22::onTileMade(Tile& tile) {
    if (tile.row % rowsPerSurprise != 0)
        return;
    tile.setState(tiles::tapped);
    tile.setZ(2);
    coveredTile = tile;
    // The shift by -x cancels the tile's own place across the board, so that lane corners of the
    // grid serve as box positions.
    surpriseBoxes = tile.add<Node>({.at = {-tile.x(), 0}, .z = 2});
    for (int lane = 0; lane < board.lanes; ++lane)
        surpriseBoxes->add<Sprite>({.at = field.grid.corner(lane, 0) + tile.size().centre(), .tag = boxTag},
                                   boxPicture(winSize));
    onBoxesMade(surpriseBoxes->children());
}

void Mode22::judgeTouch(Vec2 point) {
    // The boxes are tried even if a piece took the touch. It is a wrong tap when neither was hit.
    const bool touchedPiece = touchPieces(point);
    if (Node* box = boxAt(point))
        open(*box, point);
    else if (!touchedPiece)
        wrongTap(point);
}

Node* Mode22::boxAt(Vec2 point) const {
    // The handle is empty before the first row of boxes and again once a box has been opened.
    if (surpriseBoxes)
        for (Node* box : surpriseBoxes->children())
            if (box->worldBox().contains(toWorld(point)))
                return box;
    return nullptr;
}

void Mode22::open(Node& box, Vec2 touch) {
    Tile& tile = *coveredTile;
    tile.setColor({150, 150, 150});
    // A box is placed by its centre and a tile by its left edge. For a box at 400 and a tile 160
    // wide, the tile goes to 320 and the holder to -320, so the boxes stay where they were.
    tile.setX(box.x() - tile.width() / 2);
    surpriseBoxes->setX(-tile.x());

    const Bonus bonus = drawBonus();
    addScore(bonus.points);
    ScoreAni(touch + Vec2{0, 0.65f * tile.height()}, bonus.points);
    addTileCover(tile,
                 fmt::format("image/ModeSurprise22/sp{}_{}.jpg", bonus.points, getRandomNumber(0, bonus.pictures)));
    // Reads the place of the box, so it has to come before the removal.
    burstFrom(box);
    musicManager->surpriseSound();

    box.remove();
    for (Node* other : surpriseBoxes->children())
        other->run(act::sequence(act::scaleTo(0.1f, 1.1f), act::scaleTo(0.2f, 0.01f), act::removeSelf()));
    // The other boxes take 0.3 seconds to shrink away. With the handle cleared, boxAt no longer
    // finds them in that time.
    surpriseBoxes = nullptr;
}

void Mode22::ScoreAni(Vec2 position, int points) {
    add<Sprite>({.at = position, .z = 12, .scale = 0.1f}, fmt::format("image/ModeSurprise22/addNum{}.png", points))
        .run(pop::bonus());
}

void Mode22::burstFrom(const Node& box) {
    add<ParticleSystem>({.at = toLocal(box.worldBox().centre()), .z = 10, .scale = 1.6f},
                        "image/ModeSurprise22/surpriseParticle.plist");
}

void Mode22b::initBaseModeStruct() {
    scoreBoardId = "com.quillmere.NV4_surprise_b";
    olderBestKey = "bestNumMode22b";
    scroll = {.speed = 20, .speedStep = 0.003f, .maxSpeed = 33, .touchMargin = 80};
}

void Mode22b::onBoxesMade(const std::vector<Node*>& boxes) {
    Node& box = *anyOf(boxes);
    box.setTag(bombBoxTag);
    box.add<Sprite>({.at = box.size().centre(), .z = 1, .tag = bombTag, .opacity = 50}, "image/universal/sp_bomb.png");
}

void Mode22b::open(Node& box, Vec2 touch) {
    // The bomb child is what tells the losing box from the others.
    Node* bomb = box.child(bombTag);
    if (!bomb)
        return Mode22::open(box, touch);
    box.add<ColorLayer>({}, colors::white, field.grid.cell());
    bomb->setOpacity(255);
    bomb->run(act::blink(1.2f, 8));
    burstFrom(box);
    hideScore();
    // Slightly longer than the blinking, which is then seen to its end.
    endRun(1.3f);
}

} // namespace nivaro
