#include "game/festivals/christmas/ChristmasMode1.h"

#include "engine/core/Random.h"
#include "game/festivals/SnowLayer.h"
#include "game/festivals/christmas/ChristmasModeBase.h"

#include <array>

namespace nivaro {
namespace {

constexpr int frontSnowZ = 20;

std::string christmasPicture(std::string_view stem, int number) {
    return ChristmasModeBase::forWindow(stem, number, windowSize().height);
}

} // namespace

void ChristmasMode1::initBaseModeStruct() {
    step.target = forSubMode(festivalLengths, usualLength);
    olderBestKey = numbered("bestTimeChristmasMode1_", modeID);
    race = {.clockStyle = RaceClock::Style::banner, .decimals = 3, .cheers = true, .edgedClock = true};
    skin = {
        .tilePicture = ChristmasModeBase::createTitle,
        .tappedPicture =
            [] { return christmasPicture("HolidayRes/Christmas/classic/christmas_classic_choose_", randomInt(1, 2)); },
        .barPicture = "HolidayRes/Christmas/classic/crush_dangban_01.png",
        .backgrounds = {"HolidayRes/Christmas/classic/christmas_classic_bg_01.png",
                        "HolidayRes/Christmas/classic/christmas_classic_bg_02.png"},
        .wrongPicture = christmasPicture("HolidayRes/Christmas/classic/christmas_classic_wrong_", 1),
        .clockPlate = "HolidayRes/Christmas/crush/step_bg_01.png",
        .tappedPictures = {christmasPicture("HolidayRes/Christmas/classic/christmas_classic_choose_", 1),
                           christmasPicture("HolidayRes/Christmas/classic/christmas_classic_choose_", 2)}};
}

void ChristmasMode1::Wbody() {
    RaceTileMode::Wbody();
    for (const auto& [type, z] : {std::pair{1, frontSnowZ}, {2, 0}})
        add<SnowLayer>({.z = z}).initData(type);
}

void ChristmasMode1::onAgainGame() {
    markReplay();
    FestivalRace::onAgainGame();
}

} // namespace nivaro
