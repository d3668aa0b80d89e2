/*
 * Times a run over a fixed number of tiles and dresses the stepping board in an optional skin. The
 * derived mode fills in the race rules and the skin before Wbody() reads them; each part of the
 * skin that is empty falls back to the plain board. While the game is under way Timed() advances
 * the clock, and every move of the board also moves the backdrops. A finished race goes through
 * Win() to GameOver(), which turns the clock's time into the result, while a final loss only hides
 * the clock and the score.
 */
#include "game/modes/tilelane/RaceTileMode.h"

#include "engine/action/Actions.h"
#include "engine/animation/AnimationFiles.h"
#include "engine/draw/DrawNode.h"
#include "engine/draw/Sprite.h"
#include "engine/io/Settings.h"
#include "engine/text/Label.h"
#include "game/audio/MusicManager.h"
#include "game/modes/framework/DiamondCreate.h"
#include "game/modes/framework/TimeText.h"

namespace nivaro {
namespace {

constexpr float clockEdge = 3;

} // namespace

std::set<int> RaceTileMode::drawObstacleRows() {
    // One lies in each stretch: after one of these rows, up to and including the next.
    constexpr std::array stretchEnds{1, 3, 11, 19, 27, 35, 43, usualLength};
    std::set<int> rows;
    // Eight ends bound seven stretches: the first gives row 2 or 3, the second one of 4 to 11, the
    // last one of 44 to 50. The stretches do not overlap, so the set always holds seven rows.
    for (std::size_t end = 1; end < stretchEnds.size(); ++end)
        rows.insert(getRandomNumber(stretchEnds[end - 1], stretchEnds[end]) + 1);
    return rows;
}

void RaceTileMode::Wbody() {
    board.bestMarker = BestMarker::none;
    // Added before the base builds the board, so that the board is drawn over them.
    addBackgrounds();
    SteppingTileMode::Wbody();
    scoreLabel->setVisible(false);
    clock = &add<RaceClock>({.z = 8}, race.clockStyle);
    if (race.edgedClock)
        clock->setEdge(colors::white, clockEdge);
    if (!skin.clockPlate.empty()) {
        scoreBg->setVisible(false);
        plate = &add<Sprite>({.at = {winSize.width / 2, scoreBg->y()}, .z = scoreBg->z()}, skin.clockPlate);
    }
    if (!skin.wrongPicture.empty()) {
        // Only the tile's own colour is made invisible; the picture added to it as a child still
        // shows.
        flashTile->setOpacity(0);
        flashTile->add<Sprite>({.anchor = {0, 0}}, skin.wrongPicture);
    }
    for (const std::string& picture : skin.tappedPictures)
        heldPictures.push_back(SpriteFrame::named(picture));
    for (const std::string& effect : skin.tapEffects)
        heldEffects.push_back(animationFiles().particles(effect));
    whileUnderWay(&RaceTileMode::Timed);
}

void RaceTileMode::addBackgrounds() {
    // Centred on the lower edge of the window and stacked upwards: four reach past the board's last row.
    constexpr int strip = 4;
    if (!skin.stillBackground.empty())
        add<Sprite>({.at = {winSize.width / 2, 0}, .anchor = {0.5f, 0}}, skin.stillBackground);
    for (int i = 0; !skin.backgrounds.empty() && i < strip; ++i) {
        // Fewer backdrops than places are repeated in order: two fill the four places as 0, 1, 0,
        // 1.
        const RaceBackdrop& look = skin.backgrounds[i % skin.backgrounds.size()];
        auto& backdrop = add<DrawNode>({.at = {winSize.width / 2, i * winSize.height}, .anchor = {0.5f, 0.5f}});
        backdrop.setSize(look.size);
        // Hard edges, so that one backdrop meets the next without a seam.
        const float w = look.size.width, h = look.size.height;
        backdrop.drawTriangles({{0, 0}, {w, 0}, {w, h}, {0, 0}, {w, h}, {0, h}}, look.color);
        // Picture positions count down from the top, while the node's y counts up: in a backdrop
        // 1000 high, a y of 100 becomes 900.
        for (const auto& [picture, at] : look.pictures)
            backdrop.add<Sprite>({.at = {at.x, h - at.y}}, picture);
        backgroundStrip.push_back(&backdrop);
    }
}

void RaceTileMode::stepBackgrounds() {
    const auto count = backgroundStrip.size();
    for (std::size_t i = 0; i < count; ++i) {
        Node& picture = *backgroundStrip[i];
        // y is the middle of the backdrop, so at this point its upper edge is already half a
        // height below the window and the jump cannot be seen.
        if (picture.y() + picture.height() < 0)
            picture.setY(backgroundStrip[(i + count - 1) % count]->y() + winSize.height);
    }
    for (Node* picture : backgroundStrip)
        picture->run(act::moveBy(step.moveTime, {0, -field.grid.rowLength()}));
}

void RaceTileMode::addSkin(Tile& tile) {
    if (!skin.tilePicture)
        return SteppingTileMode::addSkin(tile);
    tile.setOpacity(0);
    tile.add<Sprite>({.at = tile.size().centre(), .tag = skinPictureTag}, skin.tilePicture());
}

void RaceTileMode::markTapped(Tile& tile) {
    SteppingTileMode::markTapped(tile);
    if (!skin.tappedPicture)
        return;
    tile.setOpacity(0);
    tile.add<Sprite>({.at = tile.size().centre(), .tag = skinPictureTag}, skin.tappedPicture());
}

Tile& RaceTileMode::addStartBand() {
    if (skin.barPicture.empty())
        return SteppingTileMode::addStartBand();
    // The band itself is clear, and the bar picture hangs from its top edge.
    Tile& band = field.addBand(0, colors::clear, tiles::band, aboveLinesZ);
    band.add<Sprite>({.at = {band.width() / 2, band.height()}, .anchor = {0.5f, 1}}, skin.barPicture);
    return band;
}

void RaceTileMode::addFinishBand(float distance) {
    if (skin.barPicture.empty())
        return SteppingTileMode::addFinishBand(distance);
    Tile& band = field.addBand(distance, colors::clear);
    band.add<Sprite>({.at = {band.width() / 2, 0}, .anchor = {0.5f, 0}}, skin.barPicture).setScaleX(-1);
}

void RaceTileMode::Moved() {
    SteppingTileMode::Moved();
    stepBackgrounds();
}

void RaceTileMode::wrongTap(Vec2 point) {
    if (plate)
        plate->setVisible(false);
    SteppingTileMode::wrongTap(point);
}

void RaceTileMode::Timed() {
    // Adds a fixed step for each call, not the time that has really passed, so the result depends
    // on how often this is called.
    raceTime += raceClockStep;
    clock->show(raceTime);
}

void RaceTileMode::Win() {
    // Stops the race first, so that raceTime is final when GameOver() reads it.
    halt();
    if (race.cheers)
        musicManager->winSound();
    GameOver();
}

void RaceTileMode::onFinalLoss(Loss) {
    // No time result is set here, since an unfinished race has none.
    clock->setVisible(false);
    hideScore();
}

void RaceTileMode::GameOver() {
    clock->setVisible(false);
    setTimeResult(raceTime, race.decimals);
    GameOverShow(earnedDiamonds(), isWon(), true);
}

int festivalRaceDiamonds(float seconds) {
    constexpr float fullUpTo = 9;
    constexpr float oneFrom = 17;
    if (seconds <= fullUpTo)
        return 80;
    // Starting from 81 makes up for the cut to a whole number: 9.05 seconds give 80.5 and so 80,
    // 10 seconds give 71, and 17 give exactly 1, which joins up with the flat reward after it.
    return seconds <= oneFrom ? static_cast<int>(81 - 10 * (seconds - fullUpTo)) : 1;
}

int RaceTileMode::earnedDiamonds() const {
    // The time is cut to whole seconds, so 12.9 seconds are rewarded like 12.
    return DiamondCreate::GetInstance().getDiamondMun(gameID, modeID, static_cast<int>(raceTime), 0, tileCount, 0,
                                                      isWon());
}

void FestivalRace::markReplay() {
    settings().setBool("isAgain", true);
}

} // namespace nivaro
