/*
 * Dresses the tile race in Halloween pictures and bats by overriding steps of RaceTileMode. Setup
 * fills in the target, the names the best time goes by and the look of the clock; Wbody puts the
 * night in before the base builds its board; a tile gets a haunted picture, and loses it to bats
 * when tapped.
 */
#include "game/festivals/halloween/HallowMode1.h"

#include "game/data/ModeBaseData.h"

#include <array>

namespace nivaro {
namespace {

constexpr std::array boardIds{"com.quillmere.NV4_classic_Halloween_1", "com.quillmere.NV4_classic_Halloween",
                              "com.quillmere.NV4_classic_Halloween_3", "com.quillmere.NV4_classic_Halloween_4"};
constexpr Color startYellow{255, 255, 0};
constexpr Color finishBlue{0, 112, 238};
/// The start row lets a picture behind it through, but not a plain colour.
constexpr int startOpacityOverPicture = 100;

} // namespace

void HallowMode1::initBaseModeStruct() {
    step.target = forSubMode(festivalLengths, usualLength);
    olderBestKey = numbered("bestTimeHallowMode1_", modeID);
    // Mode IDs count from 1 and the array from 0, so mode 3 takes boardIds[2]. An ID outside 1 to
    // 4 leaves scoreBoardId as it was.
    if (modeID >= 1 && modeID <= static_cast<int>(boardIds.size()))
        scoreBoardId = boardIds[modeID - 1];
    race = {.clockStyle = RaceClock::Style::banner, .decimals = 3, .cheers = true, .edgedClock = true};
}

void HallowMode1::Wbody() {
    createHallowBg();
    holdBats();
    RaceTileMode::Wbody();
}

void HallowMode1::addSkin(Tile& tile) {
    tile.setOpacity(255);
    createTitle(tile).setTag(skinPictureTag);
}

void HallowMode1::markTapped(Tile& tile) {
    // The bats are added to the mode, not the tile, or removeAllChildren below would take them
    // away at once.
    PlayPartical(*this, toLocal(tile.worldBox().centre()));
    tile.setState(tiles::tapped);
    tile.setOpacity(0);
    tile.removeAllChildren();
}

Tile& HallowMode1::addStartBand() {
    Tile& band = field.addStartBand(0, startYellow);
    if (ModeBaseData::GetInstance().BgUsingType() != BackgroundKind::plain)
        band.setOpacity(startOpacityOverPicture);
    return band;
}

void HallowMode1::addFinishBand(float distance) {
    field.addBand(distance, finishBlue);
}

} // namespace nivaro
