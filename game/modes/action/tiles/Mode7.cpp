/*
 * Runs a race for two players facing each other across one screen. Each half is a Side with its
 * own field, tiles and count of hits, and the upper one is turned by 180 degrees so that the same
 * code serves both. The start is a chain of scheduled steps, from Wbody through ready and go to
 * RealStart, which opens the board to touches. From then on a touch goes to the side it falls on
 * and is judged there, until `winner` is set by the last needed hit or by a wrong tap of the
 * opponent.
 */
#include "game/modes/action/tiles/Mode7.h"

#include "engine/action/Actions.h"
#include "engine/text/Label.h"
#include "game/audio/MusicManager.h"
#include "game/modes/framework/ColorManage.h"
#include "game/modes/tilelane/StepRules.h"
#include "game/shell/Fonts.h"

namespace nivaro {
namespace {

constexpr StepRules rules{.target = 50, .touchMargin = 70, .missInset = 10};
constexpr int lanes = 3;
constexpr int firstRows = 6;
constexpr float dividerHeight = 10;
/// Rows run sideways, and pictures turn with them.
constexpr float sideways = 90;

constexpr float panelWidth = 126;
/// How far a start panel swings past the middle.
constexpr float overshoot = 30;

Vec2 panelWayIn() {
    // With a width of 640 this is -(640 + 126) / 2 - 30 = -413: a panel starting at 640 swings to
    // 227, and the step back of 30 leaves it centred at 257.
    return {-(windowSize().width + panelWidth) / 2 - overshoot, 0};
}

} // namespace

void Mode7::Wbody() {
    loadBest("bestTimeMode7");
    hideScore();
    colorManage->getTileColors();
    add<ColorLayer>({.at = {0, (winSize.height - dividerHeight) / 2}, .z = 40}, Color{49, 152, 21},
                    Size{winSize.width, dividerHeight});
    CreateTiles(lower, 0);
    // Half a turn, so the upper player sees the field as the lower one does.
    CreateTiles(upper, 180);
    setTouchMode(TouchMode::AllAtOnce);
    scheduleOnce(&Mode7::ready, 0.5f);
}

void Mode7::CreateTiles(Side& side, float rotation) {
    const Grid grid{.area = {winSize.width, winSize.height / 2}, .lanes = lanes, .axis = Axis::left};
    side.field = {add<Layer>({.z = 1, .rotation = rotation}), grid};
    side.field.addLaneLines();
    side.field.addFixedRowLines();
    // The start band takes row 0, so tiles begin at row 1; this one is kept aside to carry the
    // starting hint.
    Tile& first = addRow(side, grid.rowDistance(1));
    for (int row = 2; row <= firstRows; ++row)
        addRow(side, grid.rowDistance(row));
    side.field.addStartBand(0, colors::startBand, tiles::band, 2);
    // Over the band, which would hide the finger's wrist.
    first.setZ(3);
    createStartTipAni(first, {.at = first.size().centre(), .z = 1, .rotation = sideways});
}

Tile& Mode7::addRow(Side& side, float distance) {
    const int lane = getRandomNumber(0, lanes);
    Tile& tile = side.field.addTile(lane, distance, colorManage->nextTileColor(), side.waiting);
    // Rows are numbered from 1 in the order they are made, separately for each side.
    tile.row = ++side.rowsMade;
    tile.addSkin(1, sideways);
    // The skin is turned by a quarter, so its own width runs up the screen and is fitted to a
    // lane: at a height of 970, (970 - 10) / 6 gives 160.
    tile.skin()->setScale((winSize.height - dividerHeight) / (2 * lanes) / tile.width(),
                          winSize.width / winSize.height);
    return tile;
}

// The start

void Mode7::ready() {
    slideInPanel(lower, {190, 43, 23});
    slideInPanel(upper, {22, 93, 201});
    musicManager->startInSound();
    scheduleOnce(&Mode7::go, 1.2f);
}

void Mode7::slideInPanel(Side& side, Color color) {
    auto& panel = side.field.parent().add<ColorLayer>({.at = {winSize.width, 0}, .z = 30}, color,
                                                      Size{panelWidth, winSize.height / 2});
    panel.add<Label>({.at = panel.size().centre(), .rotation = sideways}, localized("Ready Go!", "准备 开始!"),
                     fonts::body, 56);
    panel.run(act::sequence(act::moveBy(0.2f, panelWayIn()), act::moveBy(0.15f, {overshoot, 0})));
    side.readyPanel = &panel;
}

void Mode7::go() {
    // Undoes the way in, a short swing back and then out to the edge. The two moves take 0.3
    // seconds, the delay after which RealStart discards the panels.
    for (Side* side : {&lower, &upper})
        side->readyPanel->run(act::sequence(act::moveBy(0.15f, {-overshoot, 0}), act::moveBy(0.15f, -panelWayIn())));
    musicManager->startOutSound();
    scheduleOnce(&Mode7::RealStart, 0.3f);
}

void Mode7::RealStart() {
    for (Side* side : {&lower, &upper})
        side->readyPanel.discard();
    setTouchEnabled(true);
}

// The race

void Mode7::onTouchesBegan(const Touches& touches) {
    for (const Touch& touch : touches) {
        const float y = toLocal(touch.location).y;
        // The first touch that ends the race decides it, whatever else the event holds.
        if (winner || y <= 0 || y >= winSize.height || y == winSize.height / 2)
            continue;
        // The exact middle and the outer edges were dropped above, so the touch belongs to one
        // side for certain.
        const bool isLower = y < winSize.height / 2;
        gameRunCount(isLower ? StartHints::finger : StartHints::tip);
        Side& side = isLower ? lower : upper;
        // The side's own space already contains its rotation, so judgeTouch needs no case for the
        // upper player.
        judgeTouch(side, side.field.parent().toLocal(touch.location));
    }
}

void Mode7::judgeTouch(Side& side, Vec2 point) {
    const StepTouch touch = judgeStep(side.field, point, rules);
    if (touch.isWrong)
        wrongTap(side, point);
    if (!touch.tile)
        return;
    touch.tile->setState(side.tapped);
    touch.tile->setOpacity(60);
    // Takes the skin away and, on the first tile, the starting hint with it.
    touch.tile->removeAllChildren();
    Moved(side);
}

void Mode7::Moved(Side& side) {
    musicManager->autoPlayMusic();
    // The hit is counted before the call, so the rows are renewed for the new count, and the same
    // count is tested against the target of 50 below.
    renewRows(side.field, rules, ++side.hits,
              {.addRow = [&](float distance) { addRow(side, distance); },
               .addFinishBand = [&](float distance) { side.field.addFinishBand(distance); }});
    side.field.glide(side.field.grid.rowLength(), rules.moveTime);
    if (side.hits < rules.target)
        return;
    // Also stops the loop in onTouchesBegan, so a later touch of the same event cannot change the
    // result.
    winner = &side;
    setTouchEnabled(false);
    musicManager->winSound();
    GameOver();
}

void Mode7::wrongTap(Side& side, Vec2 point) {
    const Grid& grid = side.field.grid;
    // A wrong tap hands the race to the other side.
    winner = &side == &lower ? &upper : &lower;
    setTouchEnabled(false);
    musicManager->overSound();
    // Marks the whole cell in the touched lane, one row length in, not the exact point. The
    // blinking lasts 1.5 seconds and is over before the end comes at 1.6.
    side.field.parent()
        .add<ColorLayer>({.at = grid.corner(grid.laneAt(point), grid.rowLength()), .z = 1}, colors::wrongTap,
                         grid.cell())
        .run(act::blink(1.5f, 5));
    scheduleOnce(&Mode7::GameOver, 1.6f);
}

void Mode7::GameOver() {
    GameOverForBattle(winner == &upper, winner == &lower);
}

Move Mode7::chooseMove() const {
    // Holds up to one point for each side, so both players can be served by a single move; it
    // stays empty while touches are off.
    Move move;
    for (const TileField* field : {&lower.field, &upper.field})
        if (const Tile* tile = field->lowestDue(); tile && isTouchEnabled() && field->isAtHand(*tile))
            move.points.push_back(tile->worldBox().centre());
    return move;
}

} // namespace nivaro
