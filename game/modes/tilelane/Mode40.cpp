/*
 * Runs scrolling lanes with random points per tile and a recurring special tile whose face flips
 * while the run is under way. onTileMade plants the special tile, hardcoreChange turns it over,
 * and onGuardTapped pays or charges by the face shown at the tap. A penalty that takes the score
 * below zero ends the run, and prepareResume clears missed special tiles out of the way.
 */
#include "game/modes/tilelane/Mode40.h"

#include "engine/action/Actions.h"
#include "engine/core/Clock.h"
#include "engine/core/Random.h"
#include "engine/draw/Sprite.h"
#include "engine/text/Label.h"
#include "game/audio/MusicManager.h"
#include "game/modes/framework/DiamondCreate.h"
#include "game/modes/framework/FinalFigure.h"
#include "game/modes/framework/ScorePop.h"
#include "game/shell/Fonts.h"

namespace nivaro {
namespace {

constexpr TileState flipping{9, TileRole::guarded};
constexpr float flipSeconds = 0.4f;
constexpr int mostPointsPerTile = 3;
constexpr int bonusPoints = 100;
constexpr int penaltyPoints = 200;
constexpr int firstTenLaneSubMode = 11;

/// From 0 to `count` - 1, and the same all through one second of the clock.
int luckOfTheSecond(int count) {
    seedRand31(static_cast<std::uint32_t>(wallClock().seconds()));
    return rand31() % count;
}

} // namespace

void Mode40::initBaseModeStruct() {
    scoreBoardId = "com.quillmere.NV4_hardcore_2";
    olderBestKey = "bestNumMode40_4";
    board.lanes = modeID < firstTenLaneSubMode ? 4 : 10;
    // The speed is 16 on 4 lanes and 4 on 10.
    scroll = ScrollRules::forLanes(board.lanes, static_cast<float>(2 * (12 - board.lanes)), 0.004f);
    // 10 rows on 4 lanes, 16 on 10.
    specialPeriod = board.lanes + 6;
    loss.delayAfterWrongTap = 1.2f;
    thanks = {.key = numbered("isThanksMode40_", modeID), .englishSize = 33};
    if (isChinese)
        setHelpTextSize(50, 32, 34);
    whileUnderWay(&Mode40::hardcoreChange, flipSeconds);
}

void Mode40::countHit() {
    // 1 to 3 points, and hits within the same second earn the same.
    addScore(1 + luckOfTheSecond(mostPointsPerTile));
}

void Mode40::onTileMade(Tile& tile) {
    if (tile.row % specialPeriod != 0)
        return;
    tile.setState(flipping);
    specialPicture = tile.add<Sprite>({.at = tile.size().centre(), .z = 2, .scale = field.grid.pictureScale()});
    showFace(luckOfTheSecond(2) == 0);
}

void Mode40::showFace(bool isBonus) {
    // Kept apart from the picture, since the flipping goes on when there is no special tile to
    // show it.
    bonusFace = isBonus;
    if (specialPicture)
        specialPicture->setPicture(isBonus ? "image/ModeHardcore40/hardcore_add.png"
                                           : "image/ModeHardcore40/hardcore_sub.png");
}

void Mode40::clearSpecial(Tile& special) {
    markTapped(special);
    special.removeAllChildren();
}

void Mode40::onGuardTapped(Tile& special) {
    // Clearing removes the picture but not bonusFace, which still decides the outcome.
    clearSpecial(special);
    if (bonusFace)
        payBonus();
    else
        chargePenalty();
}

Label& Mode40::addPointsLabel(std::string text, Color color) {
    auto& label = add<Label>({.at = winSize.at({0.5f, 0.8f}), .z = 9}, std::move(text), fonts::bold, 110);
    label.setTextColor(color);
    return label;
}

void Mode40::payBonus() {
    musicManager->surpriseSound();
    addScore(bonusPoints);
    Label& label = addPointsLabel(numbered("+", bonusPoints), {0, 255, 0});
    label.setOutline(colors::black, 3);
    label.run(act::sequence(pop::floatAway(0.5f, 50), act::removeSelf()));
}

void Mode40::chargePenalty() {
    addScore(-penaltyPoints);
    Label& label = addPointsLabel(numbered("-", penaltyPoints), {0, 77, 233});
    label.setOutline(colors::white, 3);
    label.setScale(1.3f);
    label.run(act::sequence(act::scaleTo(0.1f, 0.8f), act::scaleTo(0.15f, 1), act::delay(0.2f), act::fadeOut(0.2f),
                            act::removeSelf()));
    // The shake begins as the label has finished shrinking to 0.8.
    scheduleOnce(&Mode40::BiankuangCameraShock, 0.1f);
    if (score >= 0)
        return musicManager->dropSound();

    hideScore();
    showFinalFigure(*this,
                    {.value = score, .plate = "image/universal/numBg4.png", .fontSize = 110, .color = {148, 2, 208}});
    // The figure takes the negative score, so the reset must come after it: 150 points become -50
    // on the plate and 0 for the end of the run. A score of exactly 0 plays on.
    score = 0;
    endRun(1.2f);
}

Tile* Mode40::prepareResume() {
    // A special tile that was missed is not played again.
    for (Tile* piece : field.pieces())
        if (piece->y() <= 0 && piece->is(flipping))
            clearSpecial(*piece);
        else if (piece->y() <= 0)
            piece->removeSkin();
    ScrollingTileMode::prepareResume();
    // The result of the base class is not used, as play must go on from a plain waiting tile and
    // not from a special one.
    return field.lowest([](const Tile& tile) { return tile.is(tiles::waiting); });
}

int Mode40::earnedDiamonds() const {
    return DiamondCreate::GetInstance().getDiamondMun(gameID, modeID, playSeconds(), 0, score, 0, false);
}

} // namespace nivaro
