/*
 * Drives the New Year car and checks what stands along its road, then the restart. Scenery is
 * found by the file names of the sprites on show and compared with the key points of the terrain.
 * Signs mark the flat stretches, and houses and back plants must keep their distance both at the
 * start and while more roadside is added during the drive.
 */
#include "game/festivals/newyear/NewYearCar.h"

#include "engine/draw/Sprite.h"
#include "engine/physics/Box2dHelper.h"
#include "game/modes/action/boards/BackButton.h"
#include "tests/support/MixTest.h"

#include <gmock/gmock.h>

namespace nivaro {
namespace {

struct NewYearCarTest : MixTest {
    NewYearCar& open() {
        bootOnce();
        auto& car = openGame<NewYearCar>(600002);
        step(2);
        return car;
    }

    // Matches the beginning of the file name, so one stem gathers all its numbered variants.
    // "ny_car_hou_0" and "ny_car_hou_10" share no picture, because they differ right after "hou_".
    static std::vector<Sprite*> showing(const std::string& stem) {
        std::vector<Sprite*> found;
        for (Sprite* sprite : findAll<Sprite>())
            if (sprite->shownPicture().starts_with("HolidayRes/NewYear/DriveCar/" + stem))
                found.push_back(sprite);
        return found;
    }
};

TEST_F(NewYearCarTest, SignsStandOnTheFlatStretchesAndHousesKeepClearOfThem) {
    const auto& terrain = open().terrain();
    const std::vector<Vec2>& points = terrain.keyPoints();
    std::vector<Sprite*> signs;
    for (const char* city : {"beijing", "guangzhou", "haerbing", "hainan", "neimenggu", "shanghai", "hangzhou"})
        for (Sprite* sign : showing(std::string(city) + ".png"))
            signs.push_back(sign);
    // Sorted by x, so that the first sign belongs to key point 10 and the second to key point 20.
    std::ranges::sort(signs, {}, [](const Sprite* sign) { return sign->x(); });
    ASSERT_EQ(signs.size(), 2u);
    for (int k = 0; k < 2; ++k) {
        const int i = 10 * (k + 1);
        // Two neighbouring points of equal height make the stretch flat. The sign stands half way
        // between them, 28 points above.
        EXPECT_EQ(points[i + 1].y, points[i].y);
        EXPECT_FLOAT_EQ(signs[k]->x(), (points[i].x + points[i + 1].x) / 2);
        EXPECT_FLOAT_EQ(signs[k]->y(), points[i].y + 28);
    }
    const std::vector<Sprite*> homes = showing("ny_car_hou_10");
    const std::vector<Sprite*> backPlants = showing("ny_car_hou_0");
    EXPECT_EQ(homes.size(), 5u);
    EXPECT_EQ(backPlants.size(), 5u);
    EXPECT_EQ(showing("ny_car_qian_0").size(), 15u);
    for (const std::vector<Sprite*>* list : {&homes, &backPlants})
        for (const Sprite* thing : *list)
            for (const Sprite* sign : signs)
                EXPECT_GT(std::abs(thing->x() - sign->x()), sign->width() / 2) << thing->shownPicture();
    EXPECT_EQ(showing("ny_lupai").size(), 2u);
}

TEST_F(NewYearCarTest, HousesAndBackPlantsPassingASignStepOverIt) {
    NewYearCar& car = open();
    const float signX = (car.terrain().keyPoints()[10].x + car.terrain().keyPoints()[11].x) / 2;
    int passed = 0;
    // The car held beside the first sign while the roadside is topped up past it again and again.
    for (int frame = 0; frame < 120; ++frame) {
        // The body is put back every frame, or it would fall and roll away from the sign. Physics
        // counts in metres, hence the division.
        car.chassis().SetTransform({signX / pointsPerMetre, 20}, 0);
        step();
        for (const std::string stem : {"ny_car_hou_10", "ny_car_hou_0"})
            for (const Sprite* thing : showing(stem)) {
                ASSERT_GT(std::abs(thing->x() - signX), 130) << stem << " at frame " << frame;
                // Counts what stands beyond the sign. Without at least one, the distance check
                // would hold without anything having passed it.
                passed += thing->x() > signX;
            }
    }
    EXPECT_GT(passed, 0);
}

TEST_F(NewYearCarTest, TheRestartAsksFirstThenStartsAFreshDrive) {
    NewYearCar& car = open();
    std::vector<BackButton*> buttons = findAll<BackButton>();
    ASSERT_EQ(buttons.size(), 2u);
    // Both buttons are of one type and the order of the search is not relied on; the reset is the
    // one further right.
    BackButton& reset = *(buttons[0]->x() > buttons[1]->x() ? buttons[0] : buttons[1]);
    reset.ask();
    step(2);
    EXPECT_THAT(texts(), testing::Contains("Do you want to RESET?"));
    tapText("YES");
    stepUntil([&] { return screen() == Screen::newYearGame; });
    // The old drive may be gone by now, so its address is compared and nothing is read from it.
    stepUntil([&] { return find<NewYearCar>() && find<NewYearCar>() != &car; });
    EXPECT_EQ(find<NewYearCar>()->playState(), 0);
}

} // namespace
} // namespace nivaro
