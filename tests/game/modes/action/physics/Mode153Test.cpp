/*
 * Checks a game in which a ball breaks through scrolling rows of five coloured bricks. The plain
 * rules come first: how the charge fills, drains and ends in a burst, how a position maps to a
 * lane, and which praise and colour follow a streak. The running game is then checked for the
 * make-up and size of its rows, and played until charged breaks, colour changes and all three
 * praises have appeared. Play is finally left to end, so that the continue can be seen to put the
 * ball back with an empty charge.
 */
#include "game/modes/action/physics/Mode153.h"
#include "engine/core/Random.h"
#include "engine/draw/Sprite.h"
#include "game/modes/action/boards/PlayEffects.h"
#include "tests/support/MixTest.h"

#include <algorithm>
#include <set>

namespace nivaro {
namespace {

TEST(ColourBricksRules, TheChargeFillsByBreaksAndARunOfThreeEmptiesIt) {
    // Each event stands for one call on the charge. A matched break adds 0.15 up to a ceiling of
    // 1, and a drain takes 1/180 but does nothing during a run. A charged break adds nothing to
    // the bar and counts in the run; a matched one counts only once a run has begun.
    enum Event { matched, charged, drain };
    struct Case {
        const char* name;
        std::vector<Event> events;
        float charge;
        int run;
        /// Whether the last event burst the row.
        bool bursts;
    };
    const Case cases[] = {
        {"three of its colour", {matched, matched, matched}, 0.45f, 0, false},
        {"seven cap at a full bar", {matched, matched, matched, matched, matched, matched, matched}, 1, 0, false},
        {"a frame drains it", {matched, drain}, 0.15f - 1.0f / 180, 0, false},
        {"it never drains below empty", {drain}, 0, 0, false},
        {"a charged break starts a run", {matched, matched, matched, charged}, 0.45f, 1, false},
        {"no drain during a run", {matched, matched, matched, charged, drain, drain}, 0.45f, 1, false},
        {"a break of its colour counts in the run", {matched, matched, matched, charged, matched}, 0.6f, 2, false},
        {"a charged third break bursts", {matched, matched, matched, charged, charged, charged}, 0, 0, true},
        {"a third break of its colour ends the run quietly",
         {matched, matched, matched, charged, charged, matched},
         0,
         0,
         false},
    };
    for (const Case& c : cases) {
        BrickCharge charge;
        bool bursts = false;
        for (const Event event : c.events) {
            // Cleared before each event, so that only a burst caused by the last one is compared.
            bursts = false;
            if (event == matched)
                charge.matched();
            if (event == charged)
                bursts = charge.charged();
            if (event == drain)
                charge.drain();
        }
        EXPECT_FLOAT_EQ(charge.charge, c.charge) << c.name;
        EXPECT_EQ(charge.run, c.run) << c.name;
        EXPECT_EQ(bursts, c.bursts) << c.name;
    }
    // The threshold is exclusive: 0.3 does not break other colours, 0.31 does.
    BrickCharge charge{.charge = 0.3f};
    EXPECT_FALSE(charge.breaksAnyColour()) << "a charge of 0.3 is not enough";
    charge.charge = 0.31f;
    EXPECT_TRUE(charge.breaksAnyColour());
}

TEST(ColourBricksRules, LanesPraiseAndTheNextColour) {
    // A lane is a fifth of the width, so the first border is at 128 of 640 and at 153.6 of 768.
    // Positions outside the window fall into the nearest edge lane: -10 gives 0 and 700 gives 4.
    const std::tuple<float, float, int> lanes[] = {{-10, 640, 0},    {0, 640, 0},      {127.9f, 640, 0},
                                                   {128, 640, 1},    {639, 640, 4},    {700, 640, 4},
                                                   {153.5f, 768, 0}, {153.6f, 768, 1}, {767, 768, 4}};
    for (const auto& [x, width, lane] : lanes)
        EXPECT_EQ(Mode153::getBallPos(x, width), lane) << x << " of " << width;

    // Six breaks change the colour without praise; seven, eight and nine or more are praised.
    const std::pair<int, const char*> praise[] = {
        {6, ""}, {7, "GOOD!!"}, {8, "PERFECT!!"}, {9, "AWESOME!!"}, {14, "AWESOME!!"}};
    for (const auto& [hits, word] : praise) {
        const int step = Mode153::praiseStep(hits);
        // Step 0 means no praise, so the word is looked up only for higher steps.
        EXPECT_EQ(step == 0 ? "" : std::string(streakPraise(step)), word) << hits;
    }

    for (std::uint32_t seed = 1; seed <= 200; ++seed) {
        seedRandom(seed);
        const int ball = static_cast<int>(seed % 5);
        // Adds 1 to 4 to the ball's colour modulo 5, so the two always differ: seed 7 gives ball 2
        // and under 4. The 200 seeds pass through all 20 such pairs ten times.
        const int under = (ball + 1 + static_cast<int>(seed / 5) % 4) % 5;
        const int next = Mode153::nextBallColor(ball, under);
        EXPECT_NE(next, ball) << seed;
        EXPECT_GE(next, 0);
        EXPECT_LE(next, 4);
    }
}

class ColourBricks : public MixTest {};

TEST_F(ColourBricks, RowsHoldEachColourOnceInTheOlderShuffleOnBricksALaneSquare) {
    for (const bool tablet : {false, true}) {
        SCOPED_TRACE(tablet ? "tablet" : "phone");
        if (tablet)
            useTablet();
        const auto& bricks = openGame<Mode153>(10113);
        const float lane = windowSize().width / 5;
        seedRand31(7);
        std::array<int, 5> expected{0, 1, 2, 3, 4};
        classicShuffle(expected);
        // The same seed is set again so that the new row draws the numbers just used by the
        // shuffle above. Any draw in between would make the two orders differ.
        seedRand31(7);
        EXPECT_EQ(Node153().colors, expected);
        const Node153& first = *bricks.rowsAhead().front();
        EXPECT_EQ(bricks.ballColor(), first.colors[0]) << "the ball takes the leftmost brick's colour";
        EXPECT_EQ(bricks.ballLane(), 2);
        for (const Node153* row : bricks.rowsAhead()) {
            // Sorts a copy, leaving the row itself in its shuffled order. Equality with 0 to 4
            // then proves that no colour is missing or doubled.
            auto colours = row->colors;
            std::ranges::sort(colours);
            EXPECT_EQ(colours, (std::array<int, 5>{0, 1, 2, 3, 4}));
            for (int i = 0; i < 5; ++i) {
                const Rect box = row->children()[i]->worldBox();
                EXPECT_FLOAT_EQ(box.width, lane);
                EXPECT_FLOAT_EQ(box.height, lane);
                // Subtracts the row's own origin, so the check holds wherever the row has scrolled
                // to: brick i starts i lanes from it.
                EXPECT_FLOAT_EQ(box.x - row->toWorld({}).x, lane * static_cast<float>(i));
            }
        }
    }
}

TEST_F(ColourBricks, PlayMakesChargedBreaksAndColourChangesAndAContinueLiftsTheBallBack) {
    const auto& bricks = openGame<Mode153>(300027);
    stepUntil([&] { return bricks.isTouchEnabled(); });
    step(120);
    EXPECT_EQ(bricks.score, 0) << "nothing moves before the first touch";
    EXPECT_FLOAT_EQ(bricks.scrollSpeed(), 150);

    playTill(bricks, [&] { return bricks.chargedBreaks() > 0 && bricks.colorChanges() > 0; });
    // The praise runs across the window as the colour changes after seven or more breaks.
    std::set<std::string> praised;
    // Praise is on screen only for a while, so the words are gathered during play, and the set
    // ignores repeats. Play stops when all three have been found.
    playTill(bricks, [&] {
        for (const char* word : {"GOOD!!", "PERFECT!!", "AWESOME!!"})
            if (findText(word))
                praised.insert(word);
        return praised.size() == 3;
    });
    EXPECT_GE(bricks.colorChanges(), 4);

    // Left alone, the ball rides off the top; a continue slides it back to 384 on the phone, and play goes on.
    ASSERT_TRUE(continueIsOffered(30));
    takeContinue();
    // The slide back has to finish before the ball's height means anything.
    stepUntil([&] { return !bricks.resumePending; }, 1);
    EXPECT_NEAR(bricks.ballFoot().y, 384, 3);
    EXPECT_EQ(bricks.ballCharge().charge, 0);
}

} // namespace
} // namespace nivaro
