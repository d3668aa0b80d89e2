/*
 * Builds two games from the same neon tiles: an endless scrolling board and a race. Both hide the
 * tile itself and show a picture on top, which is dimmed, not removed, when the tile is done. Each
 * replaces the usual touch handling with its own judgeTouch, which starts the game first and then
 * decides between a hit, a wrong tap and a touch that is ignored.
 */
#include "game/modes/tilelane/Mode101.h"

#include "engine/core/Random.h"
#include "engine/draw/Sprite.h"
#include "engine/text/Label.h"
#include "game/modes/tilelane/TileEffects.h"
#include "game/shell/Diamonds.h"

#include <fmt/core.h>

namespace nivaro {
namespace {

constexpr Color night{6, 12, 39};
constexpr Color paleText{248, 243, 231};
constexpr int neonTag = 100;
constexpr int neonKinds = 5;
constexpr int dimOpacity = 40;
constexpr int mostDiamonds = 100;

/// A neon tile is only its picture.
Node& light(Tile& tile, int kind = randomInt(1, neonKinds)) {
    tile.setOpacity(0);
    return addTileCover(tile, fmt::format("image/mode101Res/neonTile{}.png", kind), neonTag);
}

void putOut(Tile& tile, int opacity = dimOpacity) {
    tile.setState(tiles::tapped);
    // The picture is looked up by its tag, so only a tile that has been through light may be put
    // out.
    tile.child(neonTag)->setOpacity(opacity);
}

/// In place of the bands, the board begins and ends with tiles that are already out.
Tile& addDimTile(TileField& field, int lane, float distance, int kind, TileState state) {
    Tile& tile = field.addTile(lane, distance, colors::clear, state);
    light(tile, kind).setOpacity(dimOpacity);
    return tile;
}

} // namespace

void Mode101::initBaseModeStruct() {
    scoreBoardId = "com.quillmere.NV4_arcade_mode101";
    olderBestKey = "bestNumMode101";
    board = {.firstRows = 7};
    // A continue lets the player off a tile only once its middle has left the window.
    scroll = {.maxSpeed = 30, .stopsAtMaxSpeed = true, .touchMargin = 50, .forgiveBelow = -winSize.height / 8};
    loss = {.delayAfterWrongTap = 1.2f, .wrongTapHidesScore = true};
    setHelpTextSize(50, 30, 34);
}

void Mode101::Wbody() {
    add<ColorLayer>({}, night);
    ScrollingTileMode::Wbody();
    scoreLabel->setTextColor(paleText);
    scoreLabel->setOutline(night, 2);
    flashTile->setColor(colors::red);
}

Tile& Mode101::addStartBand() {
    Tile& tile = addDimTile(field, randomInt(0, board.lanes - 1), 0, randomInt(1, neonKinds), tiles::tapped);
    tile.leadsRow = true;
    return tile;
}

std::vector<int> Mode101::pickLanes() {
    constexpr int rowsPerPair = 20;
    const std::array<std::vector<int>, 3> pairs{{{0, 2}, {0, 3}, {1, 3}}};
    // About one row in twenty is a pair, and never among the first. The pairs leave at least one
    // free lane between their tiles.
    if (randomInt(1, rowsPerPair) == 1 && rowsMade > 1)
        return randomItem(pairs);
    return {randomInt(0, board.lanes - 1)};
}

void Mode101::addSkin(Tile& tile) {
    light(tile);
}

void Mode101::judgeTouch(Vec2 point) {
    start();
    // Where hit areas overlap the upper tile has the touch, even once it is out. The starting tile has no margin.
    const std::vector<Tile*> pieces = field.pieces();
    const auto touched = std::find_if(pieces.rbegin(), pieces.rend(), [&](const Tile* tile) {
        return tile->row > 0 && tile->covers(point, {scroll.touchMargin, scroll.touchMargin});
    });
    // A wrong tap is the last resort: the touch has to be outside the margin of every scrolling
    // tile and off the starting tile too. A touch on a tile that is already out therefore costs
    // nothing here.
    if (touched != pieces.rend())
        onPieceTouched(**touched, point);
    else if (!field.lowest([&](const Tile& tile) { return tile.covers(point); }))
        wrongTap(point);
}

void Mode101::markTapped(Tile& tile) {
    putOut(tile);
}

void Mode101::forgive(Tile& tile) {
    // Uses the board's opacity for tapped tiles, not the dimOpacity that a real tap leaves.
    putOut(tile, board.tappedOpacity);
}

bool Mode101::mayContinue(Loss cause) const {
    // A missed tile can be continued whatever the player owns; after any other loss the price must
    // be affordable.
    return cause == Loss::missedTile || canAfford(relivePrice());
}

int Mode101::earnedDiamonds() const {
    // Whole diamonds only: a score of 39 earns 9, and from 400 on it stays at 100.
    return std::min(score / 4, mostDiamonds);
}

void Mode101b::initBaseModeStruct() {
    scoreBoardId = "com.quillmere.NV4_arcade_Mode101b";
    olderBestKey = numbered("bestTimeMode101b_", modeID);
    step.buildsWholeTrack = true;
    race = {.decimals = 3, .cheers = false};
    loss = {.delayAfterWrongTap = 1.2f};
    setHelpTextSize(50, 30, 34);
}

void Mode101b::Wbody() {
    add<ColorLayer>({}, night);
    RaceTileMode::Wbody();
    clock->setTextColor(paleText);
    flashTile->setColor(colors::red);
}

Tile& Mode101b::addStartBand() {
    // The band state keeps this tile from being a target, though it looks like a tile that is out.
    return addDimTile(field, randomInt(0, board.lanes - 1), 0, 2, tiles::band);
}

void Mode101b::addFinishBand(float distance) {
    for (int lane = 0; lane < board.lanes; ++lane)
        addDimTile(field, lane, distance, 3, tiles::band);
}

void Mode101b::addSkin(Tile& tile) {
    light(tile);
}

// Judges against the second row from the bottom, where the next tile belongs. With rows of 240
// points and a margin of 20, touches from 220 to 500 high are looked at, and one less than 140
// from the middle of the live tile's lane is a hit. A wrong tap must lie strictly between 240 and
// 480, so a stray touch in the margin strips is ignored. A due tile must be on the board whenever
// a touch gets here.
void Mode101b::judgeTouch(Vec2 point) {
    start();
    // Only the lane counts, and not where the row has got to, so that no tap is too quick.
    const float row = field.grid.rowLength();
    Tile& live = *field.lowestDue();
    if (point.y < row - step.touchMargin || point.y > 2 * row + step.touchMargin)
        return;
    if (std::abs(point.x - live.centre().x) < row / 2 + step.touchMargin)
        hit(live);
    else if (row < point.y && point.y < 2 * row)
        wrongTap(point);
}

void Mode101b::markTapped(Tile& tile) {
    putOut(tile);
}

bool Mode101b::mayContinue(Loss) const {
    return canAfford(relivePrice());
}

int Mode101b::earnedDiamonds() const {
    // Multiplies before dividing, so fifty tiles earn 5, 10 or 15. The factor is drawn afresh on
    // each call, so two calls for the same game may differ.
    return std::min(tileCount * randomInt(1, 3) / 10, mostDiamonds);
}

} // namespace nivaro
