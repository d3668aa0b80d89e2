/*
 * Checks the burger game, first its rules for orders, buttons, layer gaps and diamonds, then a
 * running round. An order goes from bottom bun to top bun, and the player must tap its items in
 * that sequence. Right taps fill the time bar and wrong ones empty it, without moving on to
 * another item. After the top bun the bar stands still while the burger is served, and then a new
 * order begins.
 */
#include "game/modes/action/match/Mode92.h"

#include "engine/draw/Progress.h"
#include "game/modes/action/boards/TintedBurst.h"
#include "tests/support/MixTest.h"

#include <set>

namespace nivaro {
namespace {

using Rules = BurgerRules;

TEST(BurgerRules, OrdersGrowWithTheServedAndAlwaysRunFromBunToBun) {
    for (const auto& [served, fewest, most] : {std::tuple{0, 4, 6}, {6, 4, 6}, {7, 5, 7}, {12, 5, 7}, {13, 5, 8}}) {
        EXPECT_EQ(Rules::orderLength(served), (std::pair{fewest, most})) << served;
        std::set<std::size_t> lengths;
        // Lengths are drawn at random, so 200 draws are made to let both the shortest and the
        // longest turn up. The set is sorted, so its first and last entries are those two.
        for (int draw = 0; draw < 200; ++draw) {
            const std::vector<int> order = Rules::makeOrder(served);
            lengths.insert(order.size());
            ASSERT_EQ(order.front(), Rules::bottomBun);
            ASSERT_EQ(order.back(), Rules::topBun);
            // The first and last items are the buns checked above; only the fillings between them
            // are looked at.
            for (std::size_t k = 1; k + 1 < order.size(); ++k)
                ASSERT_TRUE(order[k] >= Rules::meat && order[k] <= Rules::cheese) << order[k];
        }
        EXPECT_EQ(*lengths.begin(), static_cast<std::size_t>(fewest)) << served;
        EXPECT_EQ(*lengths.rbegin(), static_cast<std::size_t>(most)) << served;
    }
}

TEST(BurgerRules, BreadIsTheTopBunOnlyForTheLastItem) {
    // One button stands for both buns. The second argument is the number of items still to come:
    // with 2 or 6 left it gives the bottom bun, with 1 left the top one.
    EXPECT_EQ(Rules::kindOfButton(Rules::topBun, 6), Rules::bottomBun);
    EXPECT_EQ(Rules::kindOfButton(Rules::topBun, 2), Rules::bottomBun);
    EXPECT_EQ(Rules::kindOfButton(Rules::topBun, 1), Rules::topBun);
    EXPECT_EQ(Rules::kindOfButton(Rules::cheese, 1), Rules::cheese);
}

TEST(BurgerRules, TapsAreWorthFivePointsOfTheBarAndLayersRestByTheirGaps) {
    EXPECT_EQ(Rules::barShare(Rules::rightTapSeconds), 5);
    EXPECT_EQ(Rules::barShare(Rules::wrongTapSeconds), -5);
    struct Case {
        int kind, below;
        float gap;
    };
    // The gap depends on the order of the two kinds, not just on which they are: vegetables on
    // cheese need 33, cheese on vegetables 29.
    const Case gaps[] = {
        {Rules::meat, Rules::meat, 39},         {Rules::vegetables, Rules::vegetables, 25},
        {Rules::cheese, Rules::cheese, 22},     {Rules::meat, Rules::bottomBun, 55},
        {Rules::meat, Rules::cheese, 25},       {Rules::vegetables, Rules::cheese, 33},
        {Rules::cheese, Rules::vegetables, 29}, {Rules::topBun, Rules::cheese, 45},
        {Rules::cheese, Rules::bottomBun, 40},  {Rules::vegetables, Rules::meat, 35},
    };
    for (const Case& row : gaps)
        EXPECT_EQ(Rules::gapOver(row.kind, row.below), row.gap) << row.kind << " on " << row.below;
    // The values fit 0.33 of the score cut to a whole number, kept between 1 and 100: 303 gives
    // 99.99 and so 99, 304 gives 100.32 and so 100, and 3 gives 0.99, which is raised to 1.
    for (const auto& [score, diamonds] : {std::pair{0, 1}, {3, 1}, {100, 33}, {303, 99}, {304, 100}, {900, 100}})
        EXPECT_EQ(Rules::diamonds(score), diamonds) << score;
}

class Burger : public MixTest {
protected:
    const Mode92& open(int subMode = 1) {
        const auto& game = openGame<Mode92>(300003, subMode);
        stepUntil([&] { return game.isTouchEnabled(); });
        return game;
    }

    void tapRight(const Mode92& game) {
        // There are stretches with no move to make, for instance while a burger is served, so the
        // list of points is awaited before its first entry is read.
        stepUntil([&] { return !game.nextMove().points.empty(); });
        tap(game.nextMove().points.at(0));
    }

    void tapWrong(const Mode92& game) {
        stepUntil([&] { return !game.wrongMove().points.empty(); });
        tap(game.wrongMove().points.at(0));
    }

    static const BarProgress& bar() { return get<BarProgress>(); }
};

TEST_F(Burger, TheBarWaitsForTheFirstTapThenDrainsAndEachTapMovesItByFive) {
    const auto& game = open();
    // Two seconds would drain a third of a full bar, so an unchanged 50 shows that it has not
    // begun.
    stepSeconds(2);
    EXPECT_EQ(game.time(), 50);
    EXPECT_EQ(bar().percentage(), 50);
    // The bread button gives a bottom bun, which a new order expects first.
    tapRight(game);
    EXPECT_EQ(game.score, 1);
    const float afterRight = game.time();
    EXPECT_GT(afterRight, 53) << "a right tap is worth 5, less a frame or two of draining";
    stepSeconds(1);
    EXPECT_NEAR(game.time(), afterRight - 100.0f / 6, 0.5f) << "a full bar lasts 6 s";

    const int expected = game.expected();
    const float beforeWrong = game.time();
    tapWrong(game);
    EXPECT_EQ(game.expected(), expected) << "the same item is still expected";
    EXPECT_EQ(game.score, 1);
    // A wrong tap costs 5, and the two frames it takes drain about 0.56 more at 100 per 6 s.
    EXPECT_NEAR(game.time(), beforeWrong - 5 - 2 * 100.0f / 6 / 60, 0.01f);
}

TEST_F(Burger, ServingPausesTheBarAndTheNextOrderComesAfterTheBurgerIsGone) {
    const auto& game = open();
    while (game.servedCount() == 0)
        tapRight(game);
    EXPECT_TRUE(game.isServing());
    // Read once serving has begun, so later readings can be compared with it exactly.
    const float held = game.time();
    stepUntil([] { return find<TintedBurst>() != nullptr; });
    std::vector<Color> bursts;
    for (const TintedBurst* burst : findAll<TintedBurst>())
        bursts.push_back(burst->child(TintedBurst::tintedTag)->color());
    EXPECT_EQ(bursts, (std::vector<Color>{{62, 150, 239}, colors::white, {231, 64, 78}})) << "the top bun bursts";
    stepSeconds(0.4);
    EXPECT_EQ(game.time(), held) << "no drain while the burger is served";
    stepUntil([&] { return !game.isServing(); });
    EXPECT_NE(game.expected(), Rules::none);
    stepSeconds(0.5);
    EXPECT_LT(game.time(), held);
}

TEST_F(Burger, TheSecondSubModeEndsOnlyByWrongTaps) {
    const auto& game = open(2);
    tapRight(game);
    stepSeconds(20);
    EXPECT_EQ(game.time(), 55) << "it does not drain";
    // The bar stands at 55 and a wrong tap takes 5, so eleven taps bring it to 0.
    for (int tap = 0; tap < 11; ++tap)
        tapWrong(game);
    EXPECT_LE(game.time(), 0);
    const gameOverParam& result = awaitResult(3);
    EXPECT_EQ(result.score, 1);
    EXPECT_EQ(result.diamonds, 1);
}

} // namespace
} // namespace nivaro
