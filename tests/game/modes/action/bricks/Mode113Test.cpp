/*
 * Checks a brick breaking game in two layers. The first tests call its rules as plain functions:
 * the hits a block takes, its tint, the aim of a drag, the push at a wall, the drawing of rows and
 * the length of the aim line. The BrickBreaker tests then play the real game, where a drag fires a
 * volley, the balls come back, a new row arrives and the level rises, until a block reaches the
 * bottom. The last test looks at single units and the contact helper without a running game.
 */
#include "game/modes/action/bricks/Mode113.h"
#include "engine/io/Settings.h"
#include "engine/text/BitmapLabel.h"
#include "game/data/GameIds.h"
#include "game/data/Mode113DataManager.h"
#include "game/data/Mode113JsonManager.h"
#include "game/data/ModeBaseData.h"
#include "game/data/ModeConfig.h"
#include "game/data/Records.h"
#include "game/modes/action/bricks/Mode113MusicManager.h"
#include "tests/support/MixTest.h"

#include <algorithm>

namespace nivaro {
namespace {

using namespace bricks;

TEST(BrickRules, BlocksCarryTheirLevelAndATenthLevelIsDoubledUntilHalfIsGone) {
    // The counts are number, full number and doubled. Multiples of ten start at twice their level,
    // so 10 gives 20 and 20 gives 40, while 11 is plain again.
    const std::pair<int, BlockCount> made[] = {
        {1, {1, 1, false}}, {9, {9, 9, false}}, {10, {20, 20, true}}, {20, {40, 40, true}}, {11, {11, 11, false}}};
    for (const auto& [level, count] : made) {
        const BlockCount block = BlockCount::forLevel(level);
        EXPECT_EQ(std::tie(block.number, block.maxNumber, block.doubled),
                  std::tie(count.number, count.maxNumber, count.doubled))
            << level;
    }

    BlockCount tenth = BlockCount::forLevel(10);
    // hit() answers true for the one hit that ends the doubled state. From 20, nine hits leave 11
    // and answer false; the tenth leaves 10, half of the full number.
    for (int hit = 1; hit < 10; ++hit)
        EXPECT_FALSE(tenth.hit()) << hit;
    EXPECT_TRUE(tenth.doubled);
    EXPECT_TRUE(tenth.hit()) << "the hit that leaves 10 ends the doubled art";
    EXPECT_EQ(tenth.number, 10);
    EXPECT_FALSE(tenth.doubled);
    for (int hit = 0; hit < 10; ++hit)
        tenth.hit();
    EXPECT_EQ(tenth.number, 0);
    EXPECT_FALSE(tenth.hit()) << "a block at 0 takes no hit";
    EXPECT_EQ(tenth.number, 0);
}

TEST(BrickRules, TheTintRunsFromLowAtZeroToHighAtTheFullNumberOfTheLevel) {
    constexpr Color low{0, 100, 200};
    constexpr Color high{200, 200, 0};
    // Four hits on a block of 8 leave 4, so its tint lies halfway: 0 to 200 gives 100, 100 to 200
    // gives 150, and 200 to 0 gives 100.
    BlockCount half = BlockCount::forLevel(8);
    for (int hit = 0; hit < 4; ++hit)
        half.hit();
    const struct {
        BlockCount block;
        int level;
        Color tint;
    } cases[] = {
        {BlockCount::forLevel(7), 7, high},
        {BlockCount::forLevel(10), 10, high},
        {half, 8, {100, 150, 100}},
        {BlockCount::forLevel(5), 10, {100, 150, 100}},
        {{0, 3, false}, 3, low},
    };
    for (const auto& row : cases)
        EXPECT_EQ(blockTint(row.block, row.level, low, high), row.tint) << row.block.number << " at " << row.level;
}

TEST(BrickRules, DragsAimUpwardsAndDownwardDragsLeanToTheirSide) {
    const Vec2 start{320, 300};
    // Aims are whole degrees from straight up, positive to the right. A drag 25 long, such as (15,
    // 20), gives no aim yet, while 26 does. The aim is held within 80 to either side, so (100,
    // 10), at about 84, gives 80. (100, 20) is about 78.7 and loses its fraction. A drag straight
    // down counts as leaning right.
    const struct {
        Vec2 drag;
        std::optional<int> aim;
    } cases[] = {
        {{0, 25}, {}},   {{15, 20}, {}},    {{0, 26}, 0},    {{100, 100}, 45},  {{-100, 100}, -45},
        {{100, 0}, 80},  {{-100, 0}, -80},  {{0, -100}, 80}, {{10, -100}, 80},  {{-10, -100}, -80},
        {{100, 10}, 80}, {{-100, 10}, -80}, {{100, 20}, 78}, {{-100, 20}, -78},
    };
    for (const auto& row : cases)
        EXPECT_EQ(aimForDrag(start, start + row.drag), row.aim) << row.drag.x << "," << row.drag.y;

    // The angle underneath is measured from straight up as well, but it is not held to 80: level
    // is 90 and straight down is 180.
    EXPECT_EQ(SumAngle({0, 0}, {0, 5}), 0);
    EXPECT_EQ(SumAngle({0, 0}, {5, 5}), 45);
    EXPECT_EQ(SumAngle({0, 0}, {-5, 5}), -45);
    EXPECT_EQ(SumAngle({0, 0}, {5, 0}), 90);
    EXPECT_EQ(SumAngle({0, 0}, {0, -5}), 180);
}

TEST(BrickRules, ABallNearlyFlatOrUprightAtAWallIsPushedOff) {
    // The limits are not the same on both sides. Near flat, 4.9 is pushed and 5 is not. Near
    // upright, 85 is still pushed, while 95 and -85 are not. The push is one unit along an axis,
    // and its sign depends on which side of that axis the ball travels.
    const struct {
        float degrees;
        std::optional<Vec2> push;
    } cases[] = {
        {0, Vec2{0, 1}},    {4.9f, Vec2{0, 1}},    {5, {}},   {-3, Vec2{0, -1}},  {-5, {}},
        {180, Vec2{0, -1}}, {175.1f, Vec2{0, -1}}, {175, {}}, {-180, Vec2{0, 1}}, {-175, {}},
        {90, Vec2{1, 0}},   {94.9f, Vec2{1, 0}},   {95, {}},  {85, Vec2{-1, 0}},  {84.9f, {}},
        {-90, Vec2{-1, 0}}, {-94, Vec2{-1, 0}},    {-95, {}}, {-86, Vec2{1, 0}},  {-85, {}},
        {45, {}},
    };
    for (const auto& row : cases)
        EXPECT_EQ(wallNudge(row.degrees), row.push) << row.degrees;
}

TEST(BrickRules, RowsHoldASquareAndAPlusOneAndDrawTheRestFromTheirRate) {
    // The shares are upper ends on a scale from 0 to 1, not widths: empty reaches to 0.3, coin
    // also to 0.3 and so has no room, triangle to 0.6 and block to 1. A draw that falls exactly on
    // a limit belongs to the next band.
    const DataKORVARate rate{.id = 1, .min = 1, .max = 10, .block = 1, .triangle = 0.6f, .coin = 0.3f, .empty = 0.3f};
    const std::pair<float, Slot> draws[] = {{0, Slot::empty},        {0.29f, Slot::empty}, {0.3f, Slot::triangle},
                                            {0.59f, Slot::triangle}, {0.6f, Slot::square}, {0.99f, Slot::square}};
    for (const auto& [u, slot] : draws)
        EXPECT_EQ(slotFor(rate, u), slot) << u;
    DataKORVARate wideCoins = rate;
    // Now coins have the band from 0.3 to 0.5, and a draw of 0.4 falls into it.
    wideCoins.coin = 0.5f;
    EXPECT_EQ(slotFor(wideCoins, 0.4f), Slot::empty) << "the coin band stays empty";

    // A rate covers the levels up to and including its max: 10 still belongs to the first, 11 to
    // the second, and 31 is beyond both and gives null.
    const std::map<int, DataKORVARate> rates{{1, {.id = 1, .max = 10}}, {2, {.id = 2, .max = 30}}};
    EXPECT_EQ(rateFor(rates, 1)->id, 1);
    EXPECT_EQ(rateFor(rates, 10)->id, 1);
    EXPECT_EQ(rateFor(rates, 11)->id, 2);
    EXPECT_EQ(rateFor(rates, 31), nullptr);

    for (int row = 0; row < 50; ++row) {
        // Rows are drawn at random, so 50 are tried, in turn with a rate and without one. A null
        // rate is allowed and leaves everything but the fixed square and extra ball empty.
        const auto slots = drawRow(row % 2 ? &rate : nullptr);
        EXPECT_EQ(std::ranges::count(slots, Slot::extraBall), 1);
        EXPECT_GE(std::ranges::count(slots, Slot::square), 1);
        if (row % 2 == 0) {
            EXPECT_EQ(std::ranges::count(slots, Slot::empty), 5) << "beyond every rate only the two fixed ones";
        }
    }
}

TEST(BrickRules, TheAimLineReachesTheLastPointOfTheStraightRisingPath) {
    // Straight up: every slope is infinite, and they compare equal.
    std::vector<Vec2> upright;
    for (int i = 1; i <= 10; ++i)
        upright.push_back({100, 100 + 10.0f * i});
    // The way back down lies on the same vertical line, so these points must not move the end of
    // the line from the highest one, at index 9 and 100 above the start.
    for (int i = 0; i < 5; ++i)
        upright.push_back({100, 190 - 10.0f * i});
    const AimReach up = readAimPath({100, 100}, upright, 6);
    EXPECT_EQ(up.index, 9);
    EXPECT_FLOAT_EQ(up.length, 100);

    // Up and right, then off a wall to the left.
    std::vector<Vec2> bent;
    for (int i = 1; i <= 6; ++i)
        bent.push_back({10.0f * i, 20.0f * i});
    // From (60, 120) the path goes on rising but turns left, so the change of slope has to end the
    // line at index 5.
    for (int i = 1; i <= 10; ++i)
        bent.push_back({60 - 10.0f * i, 120 + 20.0f * i});
    const AimReach off = readAimPath({0, 0}, bent, 6);
    EXPECT_EQ(off.index, 5);
    EXPECT_NEAR(off.length, std::hypot(60.0f, 120.0f), 1e-3);
}

// Opens the game and fires by real drags. The helpers take the game as const: they read its state
// but change it through touches alone.
class BrickBreaker : public MixTest {
protected:
    const Mode113& open() {
        const auto& game = openGame<Mode113>(300008);
        // A volley can be fired only once the game is aiming, so tests that need the time before
        // that open the game themselves.
        stepUntil([&] { return game.isAiming(); });
        return game;
    }

    void aimAndLetGo(const Mode113& game, float degrees) {
        // The game works out which drag gives this aim, so the tests need not know how a swipe
        // maps to degrees.
        const Move move = game.dragToAim(degrees);
        drag(move.points.front(), move.points.front() + move.swipe, 2);
    }

    /// Fires straight up until a block reaches the bottom line.
    void loseAtTheBottom(const Mode113& game) {
        while (!game.isLossPending()) {
            stepUntil([&] { return game.isAiming() || game.isLossPending(); });
            // The wait above also ends on a loss, and then there is nothing left to fire.
            if (!game.isLossPending())
                aimAndLetGo(game, 0);
        }
    }
};

TEST_F(BrickBreaker, TouchesWaitForTheFirstBallAndTheProbe) {
    const auto& game = openGame<Mode113>(300008);
    stepUntil([&] { return game.isTouchEnabled(); });
    ASSERT_TRUE(game.balls().empty());
    ASSERT_EQ(game.probe(), nullptr);
    // The drag is (100, 200), far longer than an aim needs, so it would fire if the game took it
    // this early.
    fingerDown({320, 400});
    step();
    fingerMove({420, 600});
    step();
    fingerUp({420, 600});
    stepUntil([&] { return game.isAiming(); });
    ASSERT_EQ(game.balls().size(), 1u);
    EXPECT_FALSE(game.balls().front()->m_movingStatus) << "the drag before the ball was made fired nothing";
    EXPECT_EQ(game.level(), 1);
}

TEST_F(BrickBreaker, EveryDragShowsItsPreviewEvenAtTheLastAngle) {
    const auto& game = open();
    const Vec2 from{320, 400};
    // Both rounds use the same drag and so the same angle; the preview must come back although the
    // aim has not changed since the last one.
    const Vec2 aimed = from + Vec2{60, 100};
    for (int drag = 0; drag < 2; ++drag) {
        fingerDown(from);
        step();
        fingerMove(aimed);
        step(2);
        EXPECT_TRUE(game.showsAimLine()) << drag;
        EXPECT_TRUE(game.showsBounce()) << drag;
        // Back to the start, so that the release fires nothing.
        fingerMove(from);
        step();
        fingerUp(from);
        step();
        EXPECT_FALSE(game.showsBounce());
    }
    EXPECT_FALSE(game.balls().front()->m_movingStatus);
}

TEST_F(BrickBreaker, AVolleyLeavesOneBallAfterAnotherAndComesBackForTheNextRow) {
    const auto& game = open();
    aimAndLetGo(game, 0);
    step();
    EXPECT_TRUE(game.balls().front()->m_movingStatus);
    // The count at the launch point is already 0 one frame after the release, though the balls
    // leave one after another.
    EXPECT_EQ(game.ballCountShown(), 0);
    EXPECT_FALSE(game.isAiming());
    stepUntil([&] { return game.isAiming(); });
    EXPECT_EQ(game.level(), 2);
    // The balls won during the volley are counted in the number shown.
    EXPECT_EQ(game.ballCountShown(), static_cast<int>(game.balls().size()) + game.extraBalls());
}

TEST_F(BrickBreaker, PlayedWellItWinsBallsAndMeetsTheDoubledTenthRow) {
    const auto& game = open();
    bool sawDoubled = false;
    playTill(
        game,
        [&] {
            // A doubled block stands at 20 only until its first hit, so this is looked for during
            // play and remembered; at the end the block may be hit or gone.
            sawDoubled = sawDoubled || std::ranges::any_of(game.units(), [](const Mode113BaseUnit* unit) {
                             return unit->count.doubled && unit->count.number == 20;
                         });
            return game.level() >= 11;
        },
        200);
    EXPECT_TRUE(sawDoubled);
    EXPECT_GE(game.balls().size(), 5u) << "+1 balls were collected";
}

TEST_F(BrickBreaker, AContinueCostsTheUsualPriceAndClearsTheThreeBottomRows) {
    // Without a record of its own the game has no price to give, so the price is read below from
    // the record of another game.
    ASSERT_EQ(ModeConfig::GetInstance().getdataByID(300008), nullptr) << "the game has no mode record";
    const auto& game = open();
    loseAtTheBottom(game);
    ASSERT_TRUE(continueIsOffered(5));
    const int level = game.level();
    // Level and balls are noted before the continue, since both must come through it unchanged.
    const std::size_t balls = game.balls().size();
    ModeBaseData& player = ModeBaseData::GetInstance();
    // A known sum of coins, so that the price shows as the difference.
    player.setCurCoinNum(500);
    takeContinue();
    const MODE_DATA_STRUCT* first = ModeConfig::GetInstance().getdataByID(games::race);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(player.getCurCoinNum(), 500 - first->record->continuePrice);
    EXPECT_FALSE(game.isLossPending());
    // Rows count from 0 at the bottom, so rows 0, 1 and 2 must be empty.
    EXPECT_TRUE(std::ranges::none_of(game.units(), [](const Mode113BaseUnit* unit) { return unit->m_row < 3; }));
    EXPECT_EQ(game.level(), level);
    EXPECT_EQ(game.balls().size(), balls);

    // The touch that resumes, then the next volley from the same launch point.
    tap(windowSize().centre());
    stepUntil([&] { return game.isAiming(); });
    aimAndLetGo(game, 20);
    // Waiting for a loss as well keeps a lost volley from running the wait out; the check after it
    // then tells the two apart.
    stepUntil([&] { return game.level() > level || game.isLossPending(); });
    EXPECT_EQ(game.level(), level + 1);
}

TEST_F(BrickBreaker, TheResultGivesTheLevelAsDiamondsAndKeepsTheGamesOwnBest) {
    const auto& game = open();
    loseAtTheBottom(game);
    const int level = game.level();
    const gameOverParam& result = awaitResult(30);
    EXPECT_EQ(result.score, level);
    // The level is held between 1 and 100 diamonds, whereas the score above is the level as it is.
    EXPECT_EQ(result.diamonds, std::clamp(level, 1, 100));
    EXPECT_EQ(Mode113DataManager::getInstance().getBestScore(), level);
}

TEST_F(BrickBreaker, ItsSoundsFollowItsOwnSwitchAlone) {
    bootOnce();
    settings().setInt("Melody_ID", 100);
    Mode113DataManager& data = Mode113DataManager::getInstance();
    for (const bool on : {true, false}) {
        data.setMusicSwitch(on);
        forgetEvents();
        Mode113MusicManager::getInstance().playCollide();
        step();
        EXPECT_EQ(std::ranges::count(sounds(), std::string("image/Mode113Korva/music/18_KORVA_bo.mp3")), on ? 1 : 0);
    }
    // The data manager is shared by the whole program, so the switch is turned on again for the
    // tests that follow.
    data.setMusicSwitch(true);
}

TEST_F(BrickBreaker, BlocksShowTheirNumbersAndTheDoubledArtUntilHalfIsGone) {
    bootOnce();
    Mode113Square block(10);
    EXPECT_EQ(block.shownPicture(), block.m_doubledTexture);
    // A block of level 10 starts at 20. Nine hits answer false, and the tenth leaves 10, answers
    // true and brings the normal picture.
    for (int hit = 0; hit < 9; ++hit)
        EXPECT_FALSE(block.updateText(10, false));
    EXPECT_TRUE(block.updateText(10, false));
    EXPECT_EQ(block.shownPicture(), block.m_normalTexture);
    EXPECT_EQ(block.m_numberLabel->text(), "10");
    EXPECT_EQ(block.count.number, 10);

    Mode113Triangle triangle(3);
    EXPECT_EQ(triangle.count.number, 3);
    EXPECT_NE(triangle.m_normalTexture.find("triangle"), std::string::npos);
    triangle.setTag(4);
    block.setTag(2);
    Mode113BaseUnit* a = &block;
    Mode113BaseUnit* b = &triangle;
    // IsType takes the pointers by reference and may swap them, so that the first has the first
    // tag asked for. Here a comes in with tag 2 and b with tag 4, and they leave the other way
    // round. A caller can then cast each pointer without asking which body came first.
    EXPECT_TRUE(Mode113Box2dHelper::IsType(a, b, 4, 2));
    EXPECT_EQ(a, &triangle) << "swapped into the order asked for";
    EXPECT_FALSE(Mode113Box2dHelper::IsType(a, b, 4, 4));
    // Unlike the aim, these angles start at the right and run from 0 up to 360, so straight down
    // is 270 and not -90.
    const std::pair<Vec2, float> ways[] = {{{0, 3}, 90}, {{0, -3}, 270}, {{3, 0}, 0}, {{-3, 0}, 180}, {{3, 3}, 45}};
    for (const auto& [way, degrees] : ways)
        EXPECT_FLOAT_EQ(Mode113Box2dHelper::getAngle({1, 1}, Vec2{1, 1} + way), degrees) << way.x << "," << way.y;

    // A number that is no unit type gives nothing instead of a unit, so the result has to be
    // checked before use.
    EXPECT_FALSE(Mode113BaseUnit::create(static_cast<eUnitType>(7), 1));
    EXPECT_FALSE(Mode113BaseUnit::create(static_cast<eUnitType>(0), 1));
}

} // namespace
} // namespace nivaro
