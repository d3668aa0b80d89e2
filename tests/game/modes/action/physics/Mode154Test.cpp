/*
 * Checks a game that shoots a ball at rising rows of targets, along with the aiming and shuffling
 * helpers. Tables fix how many lives a row holds, when the level goes up, how strong a launch is
 * and how far the rows rise. The board tests then look at the opening rows and at the back
 * question, which has to freeze a ball in flight and open only once.
 */
#include "game/modes/action/physics/Mode154.h"
#include "engine/core/Random.h"
#include "game/modes/action/boards/Aiming.h"
#include "game/modes/action/boards/BackButton.h"
#include "game/shell/DialogueTip.h"
#include "tests/support/TileBot.h"

#include <algorithm>

namespace nivaro {
namespace {

// The draw chooses how a level's lives are split, not how many there are: in these rows they add
// up to the level, with 6 as the ceiling. Level 5 becomes {2, 3}, {5} or {1, 2, 1, 1}, and level 9
// still gives {6}.
TEST(BounceShooterRules, RowsHoldTheLivesOfTheirLevelAndDraw) {
    struct Case {
        int level, draw;
        std::vector<int> lives;
    };
    const Case cases[] = {
        {1, 1, {1}},       {2, 0, {2}},    {2, 1, {1, 1}}, {3, 1, {1, 1, 1}}, {3, 3, {3}},
        {4, 1, {1, 1, 2}}, {4, 2, {1, 3}}, {5, 1, {2, 3}}, {5, 3, {5}},       {5, 4, {1, 2, 1, 1}},
        {6, 2, {1, 5}},    {6, 3, {6}},    {9, 3, {6}},
    };
    for (const Case& row : cases)
        EXPECT_EQ(Node154::livesFor(row.level, row.draw), row.lives) << row.level << " " << row.draw;
    // Four targets at most leave room in either slot layout, as the smaller one has five places.
    for (int level = 1; level <= 6; ++level)
        for (int draw = 0; draw < 5; ++draw)
            EXPECT_LE(Node154::livesFor(level, draw).size(), 4u);
}

TEST(BounceShooterRules, LevelsLaunchesAndRisesFollowTheirThresholds) {
    // The level goes up at 3, 8, 15, 25 and 35, and stays at 6 from there on.
    const std::pair<int, int> levels[] = {{0, 1},  {2, 1},  {3, 2},  {7, 2},  {8, 3},  {14, 3},
                                          {15, 4}, {24, 4}, {25, 5}, {34, 5}, {35, 6}, {90, 6}};
    for (const auto& [made, top] : levels)
        EXPECT_EQ(Mode154::topLevelAfter(made), top) << made;

    // Full power holds from 60 to 300 degrees with both ends included; outside that range it is
    // halved.
    const std::pair<float, float> launches[] = {{0, 0.5f}, {59.9f, 0.5f},  {60, 1},       {180, 1},
                                                {300, 1},  {300.1f, 0.5f}, {359.9f, 0.5f}};
    for (const auto& [degrees, power] : launches)
        EXPECT_EQ(Mode154::launchPowerFor(degrees, 1), power) << degrees;
    EXPECT_EQ(Mode154::launchPowerFor(120, 0.5f), 0.5f) << "a tap keeps the power of the last aim";

    // Rows rise by two from 156 upwards, at exactly 0, or after the first row was cleared, and
    // otherwise by one.
    EXPECT_EQ(Mode154::risesFor(156, false), 2);
    EXPECT_EQ(Mode154::risesFor(155.9f, false), 1);
    EXPECT_EQ(Mode154::risesFor(1, false), 1);
    EXPECT_EQ(Mode154::risesFor(0, false), 2) << "a row at the top line";
    EXPECT_EQ(Mode154::risesFor(60, true), 2) << "the first row was cleared";
}

// The two layouts are shifted by 50, so a slot of one always lies midway between neighbours of the
// other or beyond its end.
TEST(BounceShooterRules, SlotsOfEachParityStand100ApartAndKeepClearOfTheOther) {
    const auto set = Node154::slotsFor(true);
    const auto clear = Node154::slotsFor(false);
    EXPECT_EQ(set, (std::vector<float>{-200, -100, 0, 100, 200}));
    EXPECT_EQ(clear, (std::vector<float>{-250, -150, -50, 50, 150, 250}));
}

TEST(Aiming, TheArrowPointsAlongOrAgainstTheDrag) {
    struct Case {
        Vec2 drag;
        AimSense sense;
        float degrees;
    };
    // Degrees run clockwise from straight up, with y growing upwards. Against the drag the
    // direction is reversed first: (-1, -1) becomes (1, 1), which is 45. A straight pull down then
    // gives 360 and not 0.
    const Case cases[] = {
        {{0, 1}, AimSense::alongDrag, 0},      {{1, 0}, AimSense::alongDrag, 90},
        {{0, -1}, AimSense::alongDrag, 180},   {{-1, 0}, AimSense::alongDrag, 270},
        {{-1, 1}, AimSense::alongDrag, 315},   {{0, -1}, AimSense::againstDrag, 360},
        {{-1, -1}, AimSense::againstDrag, 45}, {{1, -1}, AimSense::againstDrag, 315},
    };
    for (const Case& aim : cases)
        EXPECT_NEAR(aimDegrees(aim.drag, aim.sense), aim.degrees, 1e-3) << aim.drag.x << "," << aim.drag.y;
}

TEST(ClassicShuffle, SwapsEachItemWithOneAtOrBeforeIt) {
    seedRand31(7);
    std::vector<int> drawn;
    // Records one draw per item from the second on, in the order the shuffle uses them. A draw of
    // 9 for item 3 would swap it with item 1, since 9 mod 4 is 1.
    for (int i = 1; i < 6; ++i)
        drawn.push_back(rand31());
    seedRand31(7);
    std::vector<int> items{0, 1, 2, 3, 4, 5};
    classicShuffle(items);
    // The same draws, walked by hand: item i swaps with the one at draw mod (i + 1).
    std::vector<int> expected{0, 1, 2, 3, 4, 5};
    for (int i = 1; i < 6; ++i)
        std::swap(expected[i], expected[drawn[i - 1] % (i + 1)]);
    EXPECT_EQ(items, expected);
    std::ranges::sort(items);
    EXPECT_EQ(items, (std::vector<int>{0, 1, 2, 3, 4, 5}));
}

class BounceShooter : public TileBot {};

TEST_F(BounceShooter, FirstRowsAreSingleTargetsAndRowsUnderTheBoxAreHidden) {
    auto& game = openBoard<Mode154>(300028);
    ASSERT_EQ(game.targetRows().size(), 5u);
    for (int row = 0; row < 3; ++row) {
        ASSERT_EQ(game.targetRows()[row]->children().size(), 1u);
        EXPECT_EQ(dynamic_cast<const Ball154&>(*game.targetRows()[row]->children()[0]).life, 1);
    }
    // Visibility depends on the row's height in the world: a row shows only when strictly above
    // the box floor.
    for (const Node154* row : game.targetRows())
        EXPECT_EQ(row->isVisible(), row->toWorld({}).y > game.boxFloor());
    EXPECT_FALSE(game.targetRows()[3]->isVisible());
}

TEST_F(BounceShooter, TheBackQuestionStopsTheWorldAndOpensOnce) {
    auto& game = openBoard<Mode154>(300028);
    stepUntil([&] { return game.isReady(); });
    drag({320, 300}, {320, 180});
    step(5);
    const Sprite* ball = &game.ball();
    // Without a ball in flight the later comparison would prove nothing, as a resting ball keeps
    // its position anyway.
    ASSERT_EQ(ball->tag(), 9) << "the ball is in flight";
    tapPicture(BackButton::roundPicture);
    step(2);
    ASSERT_TRUE(game.isPausedNow());
    const Vec2 held = ball->position();
    step(30);
    EXPECT_EQ(ball->position(), held) << "the ball hung still while the question was open";
    // Taps the button again while the question is open; a single dialogue has to remain.
    tapPicture(BackButton::roundPicture);
    step(2);
    EXPECT_EQ(findAll<DialogueTip>().size(), 1u);
}

} // namespace
} // namespace nivaro
