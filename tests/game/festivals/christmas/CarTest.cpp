/*
 * Plays the Christmas drive and checks its sounds, its endings, the pickups, the shape of the road
 * and what the drawing may leave out. Most tests open the game, press the gas to get from play
 * state 0 to 1, and then move the chassis, set the fuel or add a coin to bring a situation about
 * at once; state 2 means the drive has ended. The physics bodies are placed in metres and the road
 * in points, so positions are converted by pointsPerMetre on the way between them. The drawing
 * tests compare a screenshot with one in which nothing is left out.
 */
#include "game/festivals/christmas/Car.h"

#include "engine/draw/Renderer.h"
#include "engine/physics/Box2dHelper.h"
#include "game/audio/MusicManager.h"
#include "game/data/FestivalManager.h"
#include "game/data/GameOverParam.h"
#include "game/festivals/SnowLayer.h"
#include "game/festivals/drive/CarTerrain.h"
#include "game/festivals/drive/HillRow.h"
#include "tests/support/MixTest.h"

#include <gmock/gmock.h>

#include <numbers>

namespace nivaro {
namespace {

using testing::Contains;
using testing::Not;

constexpr int driveGame = 500002;

struct CarTest : MixTest {
    Car& open() {
        bootOnce();
        auto& car = openGame<Car>(driveGame);
        step(2);
        return car;
    }

    /// Gas for a while, then the foot off.
    void drive(const Car& car, int frames) {
        // The extra step after the release makes this one frame longer than asked for, so even a
        // call with 0 frames moves the game on.
        fingerDown(car.gasButton());
        step(frames);
        fingerUp(car.gasButton());
        step();
    }

    // Counts the engine sounds running at this moment, whereas heard() counts how often a sound
    // was started.
    static int engineLoops(const std::vector<std::string>& playing) {
        return static_cast<int>(std::ranges::count(playing, "HolidayRes/music/Engine.mp3"));
    }
};

TEST_F(CarTest, ThePedalsStartTheDriveAndTheEngineLoopsOnceOverTheStartUp) {
    auto& car = open();
    EXPECT_EQ(car.playState(), 0);
    // Pressed within the first second, before the start-up starts its own loop.
    drive(car, 20);
    EXPECT_EQ(car.playState(), 1);
    // Long enough for the start-up to have begun its own loop, which would make two if it took no
    // notice of the pedal's.
    stepSeconds(2.5);
    EXPECT_EQ(engineLoops(soundsPlaying()), 1);
    EXPECT_EQ(heard("music/Drive_loop.mp3"), 1);
}

TEST_F(CarTest, NoDriveSoundPlaysWhileSoundIsOff) {
    auto& car = open();
    MusicManager::getInstance().changeMelody(Instrument::off);
    // Clears what was heard while the game opened with sound still on.
    forgetEvents();
    drive(car, 60);
    stepSeconds(3);
    EXPECT_THAT(sounds(), Not(Contains("music/Drive_loop.mp3")));
    EXPECT_EQ(engineLoops(soundsPlaying()), 0);
}

TEST_F(CarTest, LandingOnTheRoofCutsTheWheelsOffAndEndsTheDrive) {
    auto& car = open();
    drive(car, 30);
    const b2Vec2 at = car.chassis().GetPosition();
    // Lifted by two metres, turned by half a circle and stopped, the car drops straight down on
    // its roof.
    car.chassis().SetTransform({at.x, at.y + 2}, std::numbers::pi_v<float>);
    car.chassis().SetLinearVelocity({0, 0});
    stepUntil([&] { return car.playState() == 2; }, 3);
    stepSeconds(0.2);
    EXPECT_FALSE(car.hasWheelsOn());
    const gameOverParam& result = awaitResult();
    EXPECT_EQ(result.score, car.score);
    // One diamond for ten points and one for two gifts: 50 points and 4 gifts give 5 + 2 = 7.
    EXPECT_EQ(result.diamonds, car.score / 10 + car.giftCount() / 2);
}

TEST_F(CarTest, TheGroundStaysOneBodyAndTurningOverOnItStillEndsTheDrive) {
    auto& car = open();
    drive(car, 30);
    // Looks the body up in the world's list on each call, because a kept pointer would dangle if
    // the ground were made anew.
    const auto ground = [&] {
        b2Body* body = car.chassis().GetWorld()->GetBodyList();
        while (body && body->GetType() != b2_staticBody)
            body = body->GetNext();
        return body;
    };
    constexpr std::uintptr_t marked = 7;
    // A newly made fixture would not carry this mark, so finding it after the step shows that the
    // ground was kept.
    ground()->GetFixtureList()->GetUserData().pointer = marked;
    step();
    EXPECT_EQ(ground()->GetFixtureList()->GetUserData().pointer, marked) << "made again for the same key points";

    // Resting on the ground upright, then turned over where it lies, so that it never leaves the ground.
    const float x = car.chassis().GetPosition().x;
    // The lookup takes and answers points, so x is multiplied on the way in and y divided on the
    // way out. The chassis is then put 0.7 metres above the road.
    const float y = car.terrain().GetTerrainPosByX(x * pointsPerMetre).y / pointsPerMetre + 0.7f;
    car.chassis().SetTransform({x, y}, 0);
    step();
    ASSERT_EQ(car.playState(), 1);
    // Only the angle changes. The end has to be noticed in the next step, without a fall or a
    // fresh landing to announce it.
    car.chassis().SetTransform({x, y}, std::numbers::pi_v<float>);
    car.chassis().SetLinearVelocity({0, 0});
    step();
    EXPECT_EQ(car.playState(), 2);
}

TEST_F(CarTest, AnEmptyTankStopsTheCarUnderTheBannerBeforeTheResult) {
    auto& car = open();
    drive(car, 30);
    // Thirty frames on the gas and the one after its release burn 31 sixtieths: one unit a second,
    // pedal or no pedal.
    EXPECT_FLOAT_EQ(car.terrain().fuel(), CarTerrain::fullTank - 31.0f / 60) << "fuel burns while driving";
    // Less than the 1/60 that a single frame burns, so the tank runs dry at once.
    car.terrain().setFuel(0.01f);
    step(2);
    EXPECT_EQ(car.playState(), 2);
    // The words blink.
    stepUntil([&] { return findText("OUT OF FUEL!") != nullptr; }, 1);
    EXPECT_NE(findText("OUT OF FUEL!"), nullptr);
    // Unlike a landing on the roof, running dry leaves the wheels on.
    EXPECT_TRUE(car.hasWheelsOn());
    awaitResult();
}

TEST_F(CarTest, OnlyAPickupSoundsAndCountsAPassedBoxGoesSilently) {
    auto& car = open();
    drive(car, 10);
    const Vec2 at = Vec2{car.chassis().GetPosition().x, car.chassis().GetPosition().y} * pointsPerMetre;
    forgetEvents();
    // Far to the left of the car, so it counts as passed and is removed without a sound or a gift.
    car.terrain().AddCoin(at - Vec2{2000, 0}, COINTYPE::giftBox, false, 0);
    step(2);
    EXPECT_TRUE(car.terrain().coins().empty()) << "a box left behind goes";
    EXPECT_EQ(heard("music/Drive_Prop.mp3"), 0);
    car.terrain().AddCoin(at, COINTYPE::giftBox, false, 0);
    step(2);
    EXPECT_TRUE(car.terrain().coins().empty());
    EXPECT_EQ(car.giftCount(), 1);
    EXPECT_EQ(heard("music/Drive_Prop.mp3"), 1);
    EXPECT_EQ(heard("HolidayRes/music/Gift.mp3"), 1);
    car.terrain().setFuel(28);
    car.terrain().AddCoin(at, COINTYPE::fuelCan, false, 0);
    step();
    // The can is taken before the frame's fuel is burnt, so the gauge already reads a sixtieth
    // below full.
    EXPECT_FLOAT_EQ(car.terrain().fuel(), CarTerrain::fullTank - 1.0f / 60) << "a can fills up to a full tank";
}

TEST_F(CarTest, TheHillsAndTreesLeaveOutOnlyWhatTheGroundAndTheNearRowsHide) {
    auto& car = open();
    // The drives add up, so the pictures are compared at three places along the same road.
    for (const int frames : {0, 90, 150}) {
        drive(car, frames);
        const std::vector<HillRow*> rows = findAll<HillRow>();
        const std::vector<GroundedSprite*> trees = findAll<GroundedSprite>();
        ASSERT_EQ(rows.size(), 4);
        ASSERT_FALSE(trees.empty());
        const Image shown = renderer().screenshot();
        // No step is taken between the screenshots, so the covers are all that differs. For the
        // hills the pictures must be equal; for the trees a channel may be off by one.
        for (HillRow* row : rows)
            row->setCover(nullptr);
        ASSERT_EQ(renderer().screenshot(), shown) << frames;
        // A part of a picture may sample a step apart from the whole.
        for (GroundedSprite* tree : trees)
            tree->setCover(nullptr);
        const Image whole = renderer().screenshot();
        for (int y = 0; y < whole.height(); ++y)
            for (int x = 0; x < whole.width(); ++x) {
                const Color a = shown.at(x, y), b = whole.at(x, y);
                ASSERT_LE(std::max({std::abs(a.r - b.r), std::abs(a.g - b.g), std::abs(a.b - b.b)}), 1)
                    << frames << " at " << x << ", " << y;
            }
    }
}

TEST_F(CarTest, TheSnowBehindTheStageIsLeftOutOnlyWhereTheGroundAndTheHillsHideIt) {
    bootOnce();
    // Snow falls only while a festival runs.
    FestivalManager::getInstance().curFestival = Festival::christmas;
    auto& car = openGame<Car>(driveGame);
    step(2);
    const std::vector<SnowLayer*> layers = findAll<SnowLayer>();
    // Of the snow layers, the one with a negative z lies behind the stage.
    const auto back = std::ranges::find_if(layers, [](const SnowLayer* layer) { return layer->z() < 0; });
    ASSERT_NE(back, layers.end());
    int hidden = 0;
    for (const int frames : {0, 90, 150}) {
        drive(car, frames);
        // Flakes all along the ground's edge, from well below it to just above it.
        const float stageX = findAll<HillRow>().front()->parent()->x();
        const std::vector<Snow*>& flakes = (*back)->flakes();
        for (std::size_t i = 0; i < flakes.size(); ++i) {
            // Spreads the flakes evenly over the width. Their heights run in tens from 50 below
            // the ground's edge to 20 above it, so that some are hidden and some are not.
            const float x = 15 + 610.0f * static_cast<float>(i) / static_cast<float>(flakes.size());
            // The flakes are placed in the window but the road in the stage, so the stage's own x
            // is taken off. Both ends of the asked range are the same spot.
            const float edge = car.terrain().coveredBelow(x - stageX, x - stageX);
            flakes[i]->setPosition({x, edge - 50 + static_cast<float>(i % 8) * 10});
        }
        step();
        const Image shown = renderer().screenshot();
        for (Snow* flake : flakes) {
            // Counted before the flake is shown again. The total must end above zero, or the
            // comparison would have proved nothing about leaving flakes out.
            hidden += flake->isVisible() ? 0 : 1;
            flake->setVisible(true);
        }
        // Fewer shapes may share a batch otherwise, and a sampled place round a step apart.
        const Image whole = renderer().screenshot();
        for (int y = 0; y < whole.height(); ++y)
            for (int x = 0; x < whole.width(); ++x) {
                const Color a = shown.at(x, y), b = whole.at(x, y);
                ASSERT_LE(std::max({std::abs(a.r - b.r), std::abs(a.g - b.g), std::abs(a.b - b.b)}), 1)
                    << frames << " at " << x << ", " << y;
            }
    }
    EXPECT_GT(hidden, 0);
    FestivalManager::getInstance().curFestival = Festival::none;
}

TEST_F(CarTest, TheHillsStartFlatStayInBoundsAndAnswerTheirHeightOnAFlat) {
    const auto& terrain = open().terrain();
    const std::vector<Vec2>& points = terrain.keyPoints();
    EXPECT_EQ(points[0], (Vec2{-400, 500}));
    EXPECT_EQ(points[1], (Vec2{0, 500}));
    EXPECT_EQ(points[2].y, 420);
    EXPECT_EQ(points[3].y, 420);
    EXPECT_GE(points[3].x - points[2].x, 700);
    // The first four points are fixed in height; from here on the hills vary, so only their limits
    // are checked.
    for (std::size_t i = 4; i < points.size(); ++i) {
        ASSERT_GE(points[i].x - points[i - 1].x, 20) << i;
        ASSERT_GT(points[i].y, 200) << i;
        ASSERT_LT(points[i].y, windowSize().height - 350) << i;
    }
    // Halfway along a flat both ends have the same height, so the answer can be compared exactly.
    const float flat = (points[2].x + points[3].x) / 2;
    EXPECT_EQ(terrain.getTerrainYByX(flat), (Vec2{flat, 420}));
    EXPECT_EQ(terrain.GetTerrainPosByX(flat), (Vec2{flat, 420}));
    // On a curve the lookup answers the first sample at or right of x, on the curve.
    const float curve = points[5].x - 3;
    const Vec2 sample = terrain.getTerrainYByX(curve);
    EXPECT_GE(sample.x, curve);
    EXPECT_LT(sample.x, curve + 10);
}

TEST_F(CarTest, ARoadWithFlatStretchesIsFlatFromEveryTenthKeyPoint) {
    bootOnce();
    Node layer;
    // The road is built without the game, on a bare node and world, with a car that stays at the
    // origin and never plays. They are declared before the road and so outlive it.
    b2World world({0, -10});
    const DriveCar car{.chassisAt = [] { return Vec2{}; }, .isPlaying = [] { return false; }};
    const CarTerrain road(layer, world, car, {.folder = "", .flatEvery = 10});
    const std::vector<Vec2>& points = road.keyPoints();
    // The last round looks at point 1992, so the road must have at least 1993 key points from the
    // start.
    for (std::size_t i = 10; i < 2000; i += 10) {
        ASSERT_EQ(points[i + 1].y, points[i].y) << i;
        ASSERT_GE(points[i + 1].x - points[i].x, 500) << i;
        ASSERT_LE(points[i + 1].x - points[i].x, 800) << i;
        // The stretches between them are hills again.
        ASSERT_NE(points[i + 2].y, points[i + 1].y) << i;
    }
    const float middle = (points[20].x + points[21].x) / 2;
    EXPECT_EQ(road.getTerrainYByX(middle), (Vec2{middle, points[20].y}));
}

} // namespace
} // namespace nivaro
