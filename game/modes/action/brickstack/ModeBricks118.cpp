/*
 * Runs the coloured brick stack, where ice and stone rows carry a picture over their bricks and
 * need several fills. makeRow builds a row from random draws; when it is full, keepsRow either
 * reopens its gap and swaps the pictures through crack, or lets it clear, after which afterClear
 * may fill the next row. The stages set in the row's constructor and the order of its filled list
 * link these steps.
 */
#include "game/modes/action/brickstack/ModeBricks118.h"

#include "engine/action/Actions.h"
#include "engine/animation/ParticleSystem.h"
#include "engine/core/Random.h"
#include "engine/draw/Sprite.h"
#include "engine/text/Label.h"
#include "game/audio/MusicManager.h"
#include "game/modes/action/boards/FingerHint.h"
#include "game/modes/framework/ColorManage.h"
#include "game/shell/Fonts.h"

namespace nivaro {
namespace {

constexpr int overlayTag = 10;
constexpr const char* burstFile = "image/BrickStone112Res/Nivaro5_dazhuankuai_zha.plist";

// Stretches the picture to the tile on each axis: a picture 80 wide on a tile 160 wide gets a
// horizontal scale of 2. The tag lets crack find it again.
void cover(StackBrick& tile, const char* picture) {
    auto& sprite = tile.add<Sprite>({.at = tile.size().centre(), .tag = overlayTag}, picture);
    sprite.setScale(tile.width() / sprite.width(), tile.height() / sprite.height());
}

} // namespace

ModeBricksTileNode::ModeBricksTileNode(Color color, int gap, BrickRows::Kind generated) : BrickStackRow(color, 1) {
    const char* overlay = nullptr;
    if (generated == BrickRows::ice) {
        kind = ice, stages = 2, overlay = "image/universal/IceBlock.png";
    } else if (generated == BrickRows::stone) {
        kind = stone, stages = 3, overlay = "image/ModeStoney35/stoneBlock.jpg";
    }
    for (int column = 0; column < 4; ++column) {
        StackBrick& tile = *tiles[column];
        if (column == gap)
            tile.setVisible(false);
        else
            filled.push_back(column);
        // The gap's hidden tile is covered too, so it matches its neighbours once it is shown.
        if (overlay)
            cover(tile, overlay);
    }
}

void ModeBricks118::buildBoard() {
    buildStack(colorManage->currentTileColor, 1);
    relabelsAfterPenalty = true;
    helpFinger =
        &addFingerHint(*this, {.at = winSize.centre(), .z = 9},
                       {{{"Tap or Sweep to Fill in Gaps", 28}, {"滑动屏幕 填补空白", 34}, {}}}, fonts::title());
    musicManager->autoPlayMusic();
    addCandleProgress();
    schedule(&ModeBricks118::rushScore, 0.1f);
}

void ModeBricks118::addCandleProgress() {
    scoreBg->setVisible(false);
    const Vec2 at{20, winSize.height - 26};
    auto& back =
        add<Sprite>({.at = at, .anchor = {0, 0.5f}, .z = 7, .opacity = 230}, "image/universal/numBgCandle.png");
    // Same place and left anchor as the background, one layer higher, so the two line up at their
    // left ends.
    energyBarSprite = &add<Sprite>({.at = at, .anchor = {0, 0.5f}, .z = 8}, "image/universal/numBgCandle2.png");
    refreshCandle(0);
    // The label is a child of the background, so -30 counts from that picture's lower edge and
    // puts the text below it.
    levelLabel = &back.add<Label>({.at = {back.width() / 2, -30}, .z = 10}, "1x", fonts::body, 40);
    levelLabel->setTextColor(colors::red);
}

BrickStackRow& ModeBricks118::makeRow() {
    const int gap = randomInt(0, 3);
    const int draw = randomInt(1, 20);
    const BrickRows::Row made = generator.make(BrickRows::drawnKind(score, draw, rand31() % 2 == 0), gap);
    return stack->add<ModeBricksTileNode>({}, brickColor, made.gap, made.kind);
}

void ModeBricks118::onFirstTouch() {
    fadeFingerHint(*helpFinger);
}

void ModeBricks118::onFullRow(BrickStackRow& row) {
    // A best of 0 means no record to beat, and newBestShown holds back a repeat. Equalling the
    // record is not enough: with a best of 30, the score must reach 31.
    if (best != 0 && score > best && !newBestShown)
        beyondBest({winSize.width / 2, worldY(row)}, *this, false);
}

// Returns true when the row stays. Ice starts with 2 stages and is kept at 1; stone starts with 3
// and is kept at 2 and at 1, so its third fill clears it. Rows of other kinds clear at once.
bool ModeBricks118::keepsRow(BrickStackRow& row) {
    if (row.kind == ModeBricksTileNode::ice && row.stages == 1) {
        pointScored();
        // The ice breaks; the gap, whose brick never showed, stays open.
        row.filled.pop_back();
        crack(row, "bombParticleIce.plist", nullptr);
        return true;
    }
    if (row.kind == ModeBricksTileNode::stone && (row.stages == 2 || row.stages == 1)) {
        pointScored();
        // The column filled last is the gap. It must be read before pop_back drops it, since the
        // loop below hides that tile and shows the other three.
        const int reopened = row.filled.back();
        row.filled.pop_back();
        for (int column = 0; column < 4; ++column)
            row.tiles[column]->setVisible(column != reopened);
        // The first break puts on the cracked picture; the second passes null, which leaves the
        // bare coloured bricks.
        crack(row, "image/ModeStoney35/bombParticleStone.plist",
              row.stages == 2 ? "image/ModeStoney35/stoneBlock2.png" : nullptr);
        return true;
    }
    return false;
}

void ModeBricks118::afterClear(BrickStackRow& row) {
    // The check for an empty stack must come before front() is used.
    if (row.kind == ModeBricksTileNode::stone && !rows.empty())
        rows.front()->fillAll();
}

void ModeBricks118::onRowGone() {
    musicManager->autoPlayMusic();
}

void ModeBricks118::crack(BrickStackRow& row, const char* particles, const char* overlay) {
    for (StackBrick* tile : row.tiles) {
        // The old picture goes first, or the tile would hold two children with the same tag and
        // the next lookup could find the wrong one.
        if (Node* old = tile->child(overlayTag))
            old->remove();
        if (overlay)
            cover(*tile, overlay);
        // The particles hang on the row, not the tile, so the tile's position is added to its
        // centre.
        row.add<ParticleSystem>({.at = tile->position() + tile->size().centre(), .z = tile->z() + 10, .scale = 2},
                                particles);
    }
}

void ModeBricks118::bombEffect(Vec2 at, bool shown) {
    if (shown)
        add<ParticleSystem>({.at = at, .z = 9}, burstFile, ParticleOptions{.color = brickColor});
}

void ModeBricks118::rushScore() {
    scoreLabel->setNumber(score);
    // From 100 on the number has a third digit and is drawn slightly smaller.
    scoreLabel->setScale(score < 100 ? 1 : 0.9f);
}

} // namespace nivaro
