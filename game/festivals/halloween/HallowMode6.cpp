/*
 * Plays the brick stack on a Halloween night. buildBoard sets up the stack, the finger hint and
 * the candle, and a timer keeps the score label up to date. makeRow draws a row, and
 * HalloweenNode112 turns the drawn kind into bricks, colours and ice. keepsRow then decides
 * whether a row stays for another brick, and afterClear lets a cleared white row fill another.
 */
#include "game/festivals/halloween/HallowMode6.h"

#include "engine/action/Actions.h"
#include "engine/animation/ParticleSystem.h"
#include "engine/core/Random.h"
#include "engine/draw/Sprite.h"
#include "engine/text/Label.h"
#include "game/audio/MusicManager.h"
#include "game/modes/action/boards/FingerHint.h"
#include "game/shell/Fonts.h"

namespace nivaro {
namespace {

constexpr int iceTag = 10;
constexpr const char* candlePicture = "image/universal/numBgCandle2.png";

} // namespace

HalloweenNode112::HalloweenNode112(int gap, BrickRows::Kind drawn, bool inWhite) : BrickStackRow(colors::black, 1) {
    // Any other drawn kind leaves the base row's kind and stages alone. Ice starts at stage 2, and
    // keepsRow holds on to it only when it finds stage 1.
    if (drawn == BrickRows::ice)
        kind = ice, stages = 2;
    else if (drawn == BrickRows::stone)
        kind = white;
    for (int column = 0; column < 4; ++column) {
        StackBrick& tile = *tiles[column];
        if (kind == white || inWhite)
            tile.setColor(colors::white);
        if (kind == ice) {
            auto& block = tile.add<Sprite>({.at = tile.size().centre(), .tag = iceTag}, "image/universal/IceBlock.png");
            block.setScale(tile.width() / block.width(), tile.height() / block.height());
        }
        // The brick at the gap is hidden, not left out, so a row has four bricks whatever its gap.
        // With the gap at 2, filled holds 0, 1 and 3.
        if (column == gap)
            tile.setVisible(false);
        else
            filled.push_back(column);
    }
}

void HallowMode6::initBaseModeStruct() {
    scoreBoardId = "com.quillmere.NV4_Halloween_blocks";
    relivesLeft = 0;
}

void HallowMode6::addBackdrop() {
    createHallowBg();
}

void HallowMode6::buildBoard() {
    buildStack(colors::black, 1);
    resolvesBeforeClearing = true;
    notePerTouch = true;
    helpFinger = &addFingerHint(*this, {.at = winSize.centre(), .z = 9},
                                {{{"Swipe To The Blank Area", 30}, {"滑到空白处", 34}, {}}}, fonts::title());
    musicManager->autoPlayMusic();
    addCandleProgress();
    schedule(&HallowMode6::rushScore, 0.1f);
}

void HallowMode6::addCandleProgress() {
    scoreBg->setVisible(false);
    const Vec2 at{winSize.width / 2 - 110, winSize.height - 50};
    add<Sprite>({.at = at, .z = 9}, "image/BrickStone112Res/smallCircle001.png");
    scoreLabel->setPosition(at);
    scoreLabel->setZ(10);
    // Anchored at its left edge, the candle's plate runs right from 30 points past the circle's
    // middle, and z 7 keeps it under the circle at 9.
    auto& back = add<Sprite>({.at = at + Vec2{30, 0}, .anchor = {0, 0.5f}, .z = 7, .opacity = 230},
                             "image/universal/numBgCandle.png");
    energyBarSprite = &back.add<Sprite>({.at = {0, back.height() / 2}, .anchor = {0, 0.5f}, .z = 8}, candlePicture);
    refreshCandle(0);
    levelLabel = &back.add<Label>({.at = back.size().centre(), .z = 10}, "1x", fonts::body, 40);
    levelLabel->setTextColor(colors::red);
}

void HallowMode6::rushScore() {
    scoreLabel->setNumber(score);
}

BrickStackRow& HallowMode6::makeRow() {
    const int gap = randomInt(0, 3);
    const int draw = randomInt(1, 10);
    // drawnKind caps the score at 299, so 450 draws as 299 does. The row is built from the gap and
    // kind that the generator returns, not from those passed in.
    const BrickRows::Row made = generator.make(drawnKind(score, draw), gap);
    return stack->add<HalloweenNode112>({}, made.gap, made.kind, generator.previousKind == BrickRows::afterStone);
}

void HallowMode6::onFirstTouch() {
    fadeFingerHint(*helpFinger);
}

bool HallowMode6::keepsRow(BrickStackRow& row) {
    // Only ice at stage 1 is kept; any other row, ice at another stage included, gets false.
    if (row.kind != HalloweenNode112::ice || row.stages != 1)
        return false;
    // The first brick scores and shatters the ice when it arrives; the gap opens again.
    pointScored();
    // Takes off the column added last, which has to be the one the arriving brick filled; anything
    // added after it would leave the wrong column open.
    row.filled.pop_back();
    // The way from a quarter of a window below the bottom edge up to the row, at eight window
    // heights a unit of time: in a window 1000 high, a row at 750 gives 1000 / 8000 = 0.125. A row
    // below that start would give a negative delay, hence the max.
    const float arrives = (worldY(row) + winSize.height / 4) / (8 * winSize.height);
    for (StackBrick* tile : row.tiles)
        tile->run(act::sequence(act::delay(std::max(0.0f, arrives)), act::call([](Node& brick) {
                                    if (Node* block = brick.child(iceTag))
                                        block->remove();
                                    brick.add<ParticleSystem>({.at = brick.size().centre(), .z = 11, .scale = 2},
                                                              "bombParticleIce.plist");
                                })));
    return true;
}

void HallowMode6::afterClear(BrickStackRow& row) {
    // front() needs at least one row, so a white row that clears with none left fills nothing.
    if (row.kind == HalloweenNode112::white && !rows.empty())
        rows.front()->fillAll();
}

void HallowMode6::bombEffect(Vec2 at, bool) {
    add<ParticleSystem>({.at = at, .z = 9, .scale = 2}, "HolidayRes/HalloweenRes/halloweenBat1.plist");
}

} // namespace nivaro
