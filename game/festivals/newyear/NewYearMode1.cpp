/*
 * Fits the tile race out with red packets, snow and bursts. The setup fills the step, race and
 * skin settings, and the base race does the playing. The overrides of Wbody and markTapped run the
 * base version first and then add their own effects to the scene.
 */
#include "game/festivals/newyear/NewYearMode1.h"

#include "engine/core/Random.h"
#include "game/festivals/SnowLayer.h"

#include <array>

namespace nivaro {
namespace {

constexpr std::array lengths{20, 50, 100, 200};
constexpr int frontSnowZ = 20;
constexpr const char* packets = "HolidayRes/NewYear/redpacket/";

} // namespace

void NewYearMode1::initBaseModeStruct() {
    step.target = forSubMode(lengths, usualLength);
    olderBestKey = numbered("bestTimeNewYearMode1_", modeID);
    race = {.clockStyle = RaceClock::Style::banner, .decimals = 3, .cheers = true, .edgedClock = true};
    // The tile picture is passed as a function, not as a name, so the packet is chosen at random
    // whenever it is called.
    skin = {.tilePicture = createTitle,
            .tappedPicture = [] { return fmt::format("{}qian_0{}.png", packets, randomInt(1, 3)); },
            .barPicture = fmt::format("{}ny_red_zheban.png", packets),
            .stillBackground = fmt::format("{}ny_red_bg.png", packets),
            .clockPlate = "HolidayRes/Christmas/crush/step_bg_01.png",
            .tappedPictures = {fmt::format("{}qian_01.png", packets), fmt::format("{}qian_02.png", packets),
                               fmt::format("{}qian_03.png", packets)},
            .tapEffects = {"HolidayRes/NewYear/redpacket/effect/hongbao_zha1.plist",
                           "HolidayRes/NewYear/redpacket/effect/hongbao_zha2.plist",
                           "HolidayRes/NewYear/redpacket/effect/hongbao_zha3.plist"}};
}

void NewYearMode1::Wbody() {
    RaceTileMode::Wbody();
    // One snowfall lies in front at z 20 and the other at z 0, which gives depth.
    for (const auto& [type, z] : {std::pair{1, frontSnowZ}, {2, 0}})
        add<SnowLayer>({.z = z}).initData(type);
}

void NewYearMode1::markTapped(Tile& tile) {
    RaceTileMode::markTapped(tile);
    // Half the size is added to reach the middle: a tile at (100, 200) measuring 160 by 240 bursts
    // at (180, 320). The burst belongs to the game, not to the tile.
    PlayPartical(*this, tile.position() + Vec2{tile.width() / 2, tile.height() / 2});
}

void NewYearMode1::onAgainGame() {
    // The replay is marked before the change of scene is asked for.
    markReplay();
    goTo({.type = Screen::newYearGame, .transition = Slide::none, .gameID = gameID, .modeID = modeID});
}

} // namespace nivaro
