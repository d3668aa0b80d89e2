/*
 * Plays a scrolling board on a stock of hearts, shown in the score label, while score counts the
 * rows that have left. Hits add a heart, and wrong taps and misses both go through JianFen.
 * AutoMoved ends the run when the hearts are gone, and GameOver turns rows into metres.
 */
#include "game/modes/tilelane/Mode19.h"

#include "engine/draw/Sprite.h"
#include "engine/text/Label.h"
#include "game/audio/MusicManager.h"
#include "game/modes/framework/FinalFigure.h"
#include "game/modes/framework/ScorePop.h"
#include "game/modes/tilelane/TileEffects.h"

namespace nivaro {
namespace {

constexpr int firstHearts = 15;
constexpr int heartsPerFault = 5;
constexpr int metresPerRow = 8;
constexpr int signsZ = 5;

} // namespace

void Mode19::initBaseModeStruct() {
    scoreBoardId = "com.quillmere.NV4_heartbeat";
    olderBestKey = "bestNumMode19";
    unitText = "m";
    board = {.linesZ = 5, .bestMarker = BestMarker::none};
    scroll = {.speed = 15, .speedStep = 0.003f, .touchMargin = 50};
}

void Mode19::Wbody() {
    ScrollingTileMode::Wbody();
    scoreBg->setPicture("image/universal/numBg2.png");
    scoreBg->setX(winSize.width / 2 - 20);
    scoreBg->setOpacity(230);
    scoreBg->add<Sprite>({.at = scoreBg->size().at({0.19f, 0.5f}) - Vec2{0, 3}, .scale = 0.56f},
                         "image/ModeHeartbeat19/heart.png");
    addHearts(firstHearts);
}

void Mode19::addHearts(int count) {
    hearts += count;
    scoreLabel->setNumber(hearts);
}

void Mode19::JianFen(Vec2 at) {
    // The count may drop below zero, 3 to -2 for instance, which is why AutoMoved tests for less
    // than 1.
    addHearts(-heartsPerFault);
    musicManager->dropSound();
    add<Sprite>({.at = at, .z = signsZ, .scale = 0.1f}, "image/ModeCandle33/jianfen.png").run(pop::penalty());
}

void Mode19::wrongTap(Vec2 point) {
    // Taps before the start cost nothing.
    if (!started)
        return;
    addPenaltyMark(field, point, 1);
    JianFen(point + Vec2{0, 80});
}

void Mode19::missTile(Tile& tile) {
    JianFen(RedTag(tile, signsZ).position() + Vec2{0, 100});
    retire(tile);
}

void Mode19::retire(Tile& piece) {
    // Only the leading piece counts, so a row scores once. Missed tiles come through here too.
    if (piece.leadsRow)
        ++score;
    ScrollingTileMode::retire(piece);
}

void Mode19::AutoMoved() {
    // Read before the base step, so hearts lost during that step end the run on the next one.
    const bool isLastStep = hearts < 1;
    ScrollingTileMode::AutoMoved();
    if (!isLastStep)
        return;
    hideScore();
    showFinalFigure(*this,
                    {.plate = "image/universal/numBg3.png", .fontSize = 100, .color = {255, 68, 166}, .spread = 20});
    endRun(1.6f);
}

void Mode19::GameOver() {
    // Converted before the base class handles the result: 25 rows become 200.
    score *= metresPerRow;
    ScrollingTileMode::GameOver();
}

} // namespace nivaro
