/*
 * Dresses a tile race for Christmas and leaves the play to its base classes. initBaseModeStruct()
 * fills in the race's length, clock and skin, with a backdrop strip built in code, and Wbody()
 * lays two layers of snow around the board.
 */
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

/// The race's snowy strip: two backdrops of one colour that alternate as the board steps down, each with five
/// snowflakes and, beside each within its width, a dot.
std::vector<RaceBackdrop> snowyStrip() {
    constexpr Size size{768, 1136};
    constexpr Color snowySky{209, 243, 255};
    constexpr Vec2 dotOffset{140, 60};
    constexpr float dotRadius = 6;
    std::vector<RaceBackdrop> strip;
    for (const auto& flakes : {std::array<Vec2, 5>{{{110, 180}, {620, 330}, {300, 620}, {690, 820}, {90, 960}}},
                               std::array<Vec2, 5>{{{520, 120}, {160, 400}, {640, 640}, {360, 900}, {60, 700}}}}) {
        // The reference holds for this pass only, since the next emplace_back may move the
        // vector's elements.
        RaceBackdrop& backdrop = strip.emplace_back(RaceBackdrop{size, snowySky, {}});
        for (const Vec2 flake : flakes)
            backdrop.pictures.emplace_back("HolidayRes/Christmas/classic/christmas_classic_flake.png", flake);
        // A dot is left out once its left edge would pass the strip's width of 768. The flake at x
        // 620 has its dot at 760, whose edge is at 754, so it stays; the flake at 690 puts the
        // edge at 824, so it gets none.
        for (const Vec2 flake : flakes)
            if (const Vec2 dot = flake + dotOffset; dot.x - dotRadius < size.width)
                backdrop.pictures.emplace_back("HolidayRes/Christmas/classic/christmas_classic_flake_dot.png", dot);
    }
    return strip;
}

} // namespace

void ChristmasMode1::initBaseModeStruct() {
    step.target = forSubMode(festivalLengths, usualLength);
    olderBestKey = numbered("bestTimeChristmasMode1_", modeID);
    race = {.clockStyle = RaceClock::Style::banner, .decimals = 3, .cheers = true, .edgedClock = true};
    // tappedPicture draws one of two pictures at each call, and tappedPictures lists the same two;
    // change them together.
    skin = {
        .tilePicture = ChristmasModeBase::createTitle,
        .tappedPicture =
            [] { return christmasPicture("HolidayRes/Christmas/classic/christmas_classic_choose_", randomInt(1, 2)); },
        .barPicture = "HolidayRes/Christmas/classic/crush_dangban_01.png",
        .backgrounds = snowyStrip(),
        .wrongPicture = christmasPicture("HolidayRes/Christmas/classic/christmas_classic_wrong_", 1),
        .clockPlate = "HolidayRes/Christmas/crush/step_bg_01.png",
        .tappedPictures = {christmasPicture("HolidayRes/Christmas/classic/christmas_classic_choose_", 1),
                           christmasPicture("HolidayRes/Christmas/classic/christmas_classic_choose_", 2)}};
}

void ChristmasMode1::Wbody() {
    RaceTileMode::Wbody();
    // Type 1 goes in front at 20 and type 2 at 0; initData() has to follow add(), as it is what
    // fills the layer.
    for (const auto& [type, z] : {std::pair{1, frontSnowZ}, {2, 0}})
        add<SnowLayer>({.z = z}).initData(type);
}

void ChristmasMode1::onAgainGame() {
    // The replay is marked before the base class starts the next game.
    markReplay();
    FestivalRace::onAgainGame();
}

} // namespace nivaro
