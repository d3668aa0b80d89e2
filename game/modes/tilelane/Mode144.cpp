#include "game/modes/tilelane/Mode144.h"

#include "engine/action/Actions.h"
#include "engine/core/Random.h"
#include "engine/io/Settings.h"
#include "game/modes/framework/GameText.h"
#include "game/modes/framework/GestureHint.h"
#include "game/modes/framework/HelpPanel.h"
#include "game/modes/framework/ScorePop.h"
#include "game/shell/Fonts.h"

#include <utility>

namespace nivaro {
namespace {

constexpr TileState shrinking{9, TileRole::spent};
constexpr TileState vanished{11, TileRole::trap};

/// A shrink tile is clear and keeps its size for the touches. What the player sees is an overlay on it.
constexpr int overlayTag = 1;
/// The overlay's name until it starts to shrink.
constexpr const char* fullOverlay = "SCALETILE";

constexpr int firstShrinkRow = 9;
constexpr int shrinkRowPeriod = 7;
constexpr int pairPercent = 40;
/// Share of the window's height at which a tile starts to shrink.
constexpr float shrinkHeight = 0.8f;
constexpr float shrinkSeconds = 0.5f;

constexpr int pointsAtScale(float scale) {
    return scale >= 0.8f ? 1 : scale >= 0.4f ? 2 : 4;
}

void startShrinking(Tile& tile, Node& overlay) {
    tile.setState(shrinking);
    tile.setOpacity(0);
    tile.run(act::after(shrinkSeconds, [&tile] { tile.setState(vanished); }));
    overlay.setName("");
    overlay.run(act::sequence(act::scaleTo(0.2f, 0.4f), act::scaleTo(0.1f, 0.5f), act::scaleTo(0.2f, 0)));
}

} // namespace

void Mode144::initBaseModeStruct() {
    olderBestKey = numbered("bestNumMode144_", modeID);
    board = {.linesZ = 10, .hasSkins = false, .startHint = StartHint::fingerOverBoard};
    scroll = {.speed = 14, .speedStep = 0.004f, .maxSpeed = 40, .touchMargin = 80};
    settings().setBool("isThanksMode144", false);
    showAdsAgainSoon();
}

void Mode144::Wbody() {
    ScrollingTileMode::Wbody();
    flashTile->setZ(5);
    addHelpFinger();
}

void Mode144::addHelpFinger() {
    helpFinger =
        &add<GestureHint>({.at = winSize.at({0.5f, 0.75f}), .z = 9, .color = colors::red}, "helpFinger_basicWhite.png");
    // The help of the first few games stands in the same place.
    if (helpPanel->isVisible())
        helpFinger->setY(helpPanel->y() - 60);
    helpFinger->setCascadeOpacity(true);
    addTitleText(*helpFinger, {.at = helpFinger->size().centre(), .tag = 101}, {"Tile Smaller Score Higher", 29},
                 {"注意消失块,块越小分越高", 32});
}

std::vector<int> Mode144::pickLanes() {
    const int taken = lastLane;
    while (lastLane == taken)
        lastLane = getRandomNumber(0, board.lanes);
    return {lastLane};
}

void Mode144::onTileMade(Tile& tile) {
    const bool isShrinkRow = tile.row >= firstShrinkRow && (tile.row - firstShrinkRow) % shrinkRowPeriod == 0;
    if (!isShrinkRow && !shrinkNext)
        return;
    shrinkNext = isShrinkRow && randomInt(1, 100) <= pairPercent;
    tile.setOpacity(0);
    tile.add<ColorLayer>({.z = 1, .tag = overlayTag, .name = fullOverlay}, tile.color(), tile.size());
}

void Mode144::AutoMoved() {
    ScrollingTileMode::AutoMoved();
    if (!isUnderWay())
        return;
    // A tile that was tapped at its full size shrinks all the same, and can be caught again.
    for (Tile* tile : field.pieces())
        if (Node* overlay = tile->child(fullOverlay); overlay && tile->y() <= shrinkHeight * winSize.height)
            startShrinking(*tile, *overlay);
}

void Mode144::judgeTouch(Vec2 point) {
    if (Node* finger = std::exchange(helpFinger, nullptr))
        finger->run(act::sequence(act::fadeOut(0.5f), act::removeSelf()));
    ScrollingTileMode::judgeTouch(point);
}

Tap Mode144::onPieceTouched(Tile& piece, Vec2 point) {
    if (piece.is(vanished))
        return Tap::empty;
    if (!piece.is(shrinking))
        return ScrollingTileMode::onPieceTouched(piece, point);
    catchShrinking(piece);
    return Tap::taken;
}

void Mode144::catchShrinking(Tile& tile) {
    playSound();
    tile.setState(tiles::tapped);
    tile.stopAllActions();

    Node& overlay = *tile.child(overlayTag);
    overlay.stopAllActions();
    overlay.setOpacity(board.tappedOpacity);
    const int points = pointsAtScale(overlay.scale());
    addScore(points);
    if (points > 1)
        ScoreAni(tile.centre() + Vec2{0, 140}, points);
}

void Mode144::ScoreAni(Vec2 position, int points) {
    const Color color = points == 2 ? Color{0, 207, 45} : Color{255, 131, 40};
    add<Label>({.at = position, .z = 12, .scale = 0.1f, .color = color}, numbered("+", points), fonts::chineseTitle, 48)
        .run(pop::bonus());
}

void Mode144::wrongTap(Vec2 point) {
    for (Tile* tile : field.pieces())
        if (tile->y() >= 0 && tile->y() < winSize.height)
            tile->removeChild(overlayTag);
    ScrollingTileMode::wrongTap(point);
}

Tile* Mode144::prepareResume() {
    // Only plain tiles are asked of the player now. A shrink tile that still has its overlay will pay nevertheless.
    for (Tile* tile : field.pieces())
        if (tile->opacity() == 0) {
            tile->stopAllActions();
            tile->setState(tiles::tapped);
        }
    return ScrollingTileMode::prepareResume();
}

} // namespace nivaro
