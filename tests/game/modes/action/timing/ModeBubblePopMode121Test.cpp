#include "game/modes/action/timing/ModeBubblePopMode121.h"

#include "engine/core/Random.h"
#include "engine/draw/Sprite.h"
#include "engine/scene/Director.h"
#include "tests/support/MixTest.h"

#include <algorithm>

namespace nivaro {
namespace {

/// The first bubble's draw of the game: x from 100 to 540, y from 200 to 100 below the top.
Vec2 drawIn(Size window) {
    return {static_cast<float>(randomInt(100, 540)), static_cast<float>(randomInt(200, int(window.height) - 100))};
}

TEST(BubblePlaceTest, TheDrawsEndAndTakeThePlaceNearestTheRangeWhereNoneLiesInIt) {
    struct Case {
        Size window;
        Vec2 role;
        float least;
        /// The place is in the range; else it is the draw that came nearest to it.
        bool inRange;
    };
    // On the tablet no place of the draw lies farther than 424 from the middle of the area drawn in, so a group of
    // three has none there.
    const Case cases[] = {
        {{768, 1024}, {320, 562}, 430, false}, {{768, 1024}, {320, 562}, 360, true},
        {{768, 1024}, {384, 512}, 430, true},  {{640, 1136}, {320, 568}, 430, true},
        {{768, 1024}, {120, 900}, 430, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.least);
        seedRandom(7);
        int draws = 0;
        const Vec2 place = drawBubblePlace(c.role, c.least, 500, 100, [&] {
            ++draws;
            return drawIn(c.window);
        });
        const float reach = place.distanceTo(c.role);
        EXPECT_LE(draws, 100);
        if (c.inRange) {
            EXPECT_GT(reach, c.least);
            EXPECT_LT(reach, 500);
        } else {
            EXPECT_EQ(draws, 100);
            seedRandom(7);
            float farthest = 0;
            for (int i = 0; i < 100; ++i)
                farthest = std::max(farthest, drawIn(c.window).distanceTo(c.role));
            EXPECT_EQ(reach, farthest);
            EXPECT_LT(reach, c.least);
        }
    }
}

using BubblePop = MixTest;

TEST_F(BubblePop, GroupsGrowWithTheScoreAndATapBesideThemEndsTheRunOnTheTablet) {
    useTablet();
    const auto& game = openBoard<ModeBubblePopMode121>(10102);
    std::size_t largestBelow15 = 0;
    std::size_t largestBelow25 = 0;
    std::size_t largest = 0;
    playTill(
        game,
        [&] {
            if (const BUBBLE_DATA* group = game.group()) {
                const std::size_t count = group->bubbles.size();
                (game.score < 15   ? largestBelow15
                 : game.score < 25 ? largestBelow25
                                   : largest) = std::max(game.score < 15   ? largestBelow15
                                                         : game.score < 25 ? largestBelow25
                                                                           : largest,
                                                         count);
            }
            return game.score >= 60;
        },
        300);
    EXPECT_EQ(largestBelow15, 1u);
    EXPECT_EQ(largestBelow25, 2u);
    EXPECT_EQ(largest, 3u);
    EXPECT_EQ(game.tail().size(), 6u) << "a piece for every ten catches";
    EXPECT_FLOAT_EQ(game.tail()[0]->scale(), 0.9f * 0.95f);
    EXPECT_GE(game.speed(), 12);
    EXPECT_LE(game.speed(), 20);

    // While the bubbles still stand, a tap that misses them ends the run.
    stepUntil([&] {
        const BUBBLE_DATA* group = game.group();
        return group && !group->bubbles.empty() && std::ranges::none_of(group->bubbles, [&](const Sprite* bubble) {
                   return bubble->position().distanceTo(game.role().position()) < game.catchReach(*bubble) + 40;
               });
    });
    const int score = game.score;
    tap({20, 20});
    EXPECT_FALSE(game.isUnderWay());
    EXPECT_TRUE(continueIsOffered(3));
    EXPECT_EQ(game.score, score);
}

TEST_F(BubblePop, AGroupLeftAloneShrinksAwayAndTheContinueWaitsForATapWithANewGroup) {
    const auto& game = openBoard<ModeBubblePopMode121>(10102);
    // A continue is offered from five points.
    playTill(game, [&] { return game.score >= 5; });
    const auto start = director().frame();
    stepUntil([&] { return !game.isUnderWay(); }, 10);
    EXPECT_LT(director().frame() - start, 260) << "a grown bubble lives 200 frames";
    takeContinue();
    ASSERT_NE(game.group(), nullptr);
    EXPECT_EQ(game.group()->bubbles.size(), 1u);
    const Vec2 still = game.role().position();
    step(30);
    EXPECT_EQ(game.role().position(), still) << "the role waits for the touch that goes on";
    playTill(game, [&] { return game.score >= 8; });
    stepUntil([&] { return !game.isUnderWay(); }, 10);
    // The second continue is declined.
    const gameOverParam& result = awaitResult(30);
    EXPECT_EQ(result.diamonds, result.score / 10);
}

} // namespace
} // namespace nivaro
