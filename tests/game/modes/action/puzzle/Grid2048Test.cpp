#include "game/modes/action/puzzle/Grid2048.h"

#include "engine/core/Random.h"
#include "engine/io/Settings.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <string>

namespace nivaro {
namespace {

using Direction = Grid2048::Direction;
using Line = std::array<int, Grid2048::size>;

constexpr std::array directions{Direction::toLeft, Direction::toRight, Direction::toTop, Direction::toDown};

/// The cell `step` places from the end that the cards go to, in line `line`.
Grid2048::Cell along(Direction direction, int line, int step) {
    const int far = Grid2048::size - 1 - step;
    switch (direction) {
    case Direction::toLeft:
        return {step, line};
    case Direction::toRight:
        return {far, line};
    case Direction::toTop:
        return {line, step};
    case Direction::toDown:
        return {line, far};
    }
    // Reached only by a value that is none of the four enumerators, since each case above returns.
    return {};
}

// Row 0 of the argument goes to y = 3 and row 3 to y = 0. Pass at most four rows, as a fifth would
// ask for y = -1.
Grid2048 boardOf(const std::vector<Line>& rowsFromTheTop) {
    Grid2048 board;
    for (int row = 0; row < static_cast<int>(rowsFromTheTop.size()); ++row)
        for (int x = 0; x < Grid2048::size; ++x)
            board.set({x, Grid2048::size - 1 - row}, rowsFromTheTop[row][x]);
    return board;
}

TEST(Grid2048, EveryLineSlidesAndMergesOnceTowardTheEndItIsSwipedTo) {
    struct Case {
        Line before;
        Line after;
        int points;
        /// Cells travelled by the card that goes furthest.
        int longest;
    };
    // A card made by a merge does not merge again in the same move: {2, 2, 4, 0} stops at {4, 4,
    // 0, 0}. Pairs form from the gathering end, so {8, 4, 4, 4} joins its first two 4s. Points are
    // the sum of the new cards: {4, 4, 8, 8} earns 8 + 16 = 24, and its last 8 travels from step 3
    // to step 1, a distance of 2.
    const Case cases[] = {
        {{2, 2, 2, 2}, {4, 4, 0, 0}, 8, 2}, {{2, 2, 4, 0}, {4, 4, 0, 0}, 4, 1},   {{4, 0, 2, 2}, {4, 4, 0, 0}, 4, 2},
        {{2, 0, 0, 2}, {4, 0, 0, 0}, 4, 3}, {{4, 4, 8, 8}, {8, 16, 0, 0}, 24, 2}, {{0, 0, 0, 2}, {2, 0, 0, 0}, 0, 3},
        {{8, 4, 4, 4}, {8, 8, 4, 0}, 8, 1}, {{2, 4, 8, 16}, {2, 4, 8, 16}, 0, 0},
    };
    // Each line goes into the middle two lines of the board, in every direction, with the other lines empty.
    for (const Direction direction : directions)
        for (const auto& [before, after, points, longest] : cases) {
            Grid2048 board;
            // Starting from 10 shows that a move adds to the score instead of replacing it.
            board.score = 10;
            // Filling two lines doubles the points: {2, 2, 2, 2} earns 16 and leaves the score at
            // 26.
            for (int line : {1, 2})
                for (int step = 0; step < Grid2048::size; ++step)
                    board.set(along(direction, line, step), before[step]);
            const auto turn = board.move(direction);
            for (int line = 0; line < Grid2048::size; ++line) {
                Line got{};
                for (int step = 0; step < Grid2048::size; ++step)
                    got[step] = board.at(along(direction, line, step));
                EXPECT_EQ(got, line == 1 || line == 2 ? after : Line{}) << static_cast<int>(direction);
            }
            EXPECT_EQ(turn.points, 2 * points);
            EXPECT_EQ(board.score, 10 + 2 * points);
            EXPECT_EQ(turn.changed(), before != after);
            int furthest = 0;
            for (const auto& slide : turn.slides)
                furthest = std::max(furthest, slide.distance());
            EXPECT_EQ(furthest, longest);
        }
}

TEST(Grid2048, AMergingCardShowsItsDoubledNumberOnTheWay) {
    auto board = boardOf({{0, 0, 0, 0}, {0, 0, 0, 0}, {0, 0, 0, 0}, {2, 0, 0, 2}});
    const auto turn = board.move(Direction::toLeft);
    // Only a card that travels gets a slide, so the 2 already at x = 0 has none. The size is
    // asserted because the next line reads the first entry.
    ASSERT_EQ(turn.slides.size(), 1u);
    const auto& slide = turn.slides[0];
    EXPECT_EQ(slide.from, (Grid2048::Cell{3, 0}));
    EXPECT_EQ(slide.to, (Grid2048::Cell{0, 0}));
    EXPECT_EQ(slide.number, 4);
    EXPECT_TRUE(slide.merged);
}

TEST(Grid2048, SwipesFollowTheFingerAndShortOnesDoNothing) {
    struct Case {
        Vec2 swipe;
        std::optional<Direction> direction;
    };
    const Case cases[] = {
        {{50, 0}, std::nullopt},        {{0, -50}, std::nullopt},       {{30, 40}, std::nullopt},
        {{51, 0}, Direction::toRight},  {{-60, 20}, Direction::toLeft}, {{0, 80}, Direction::toDown},
        {{0, -80}, Direction::toTop},   {{60, 60}, Direction::toDown},  {{60, -60}, Direction::toTop},
        {{-61, 60}, Direction::toLeft},
    };
    for (const auto& [swipe, direction] : cases)
        EXPECT_EQ(Grid2048::directionOf(swipe), direction) << swipe.x << ", " << swipe.y;

    // A swipe up the screen takes every column to the top row.
    auto board = boardOf({{0, 0, 0, 0}, {0, 0, 0, 0}, {0, 0, 0, 0}, {2, 4, 0, 8}});
    board.move(*Grid2048::directionOf({0, 100}));
    EXPECT_EQ(board.at({0, 3}), 2);
    EXPECT_EQ(board.at({3, 3}), 8);
    EXPECT_EQ(board.at({0, 0}), 0);
}

TEST(Grid2048, OnlyAMoveThatChangedTheBoardBringsANewCard) {
    seedRandom(7);
    auto board = boardOf({{0, 0, 0, 0}, {0, 0, 0, 0}, {0, 0, 0, 0}, {2, 4, 8, 16}});
    const auto still = board.play(Direction::toLeft);
    EXPECT_FALSE(still.changed());
    EXPECT_FALSE(still.newCard);
    // Comparing whole boards also catches a card that was added without being reported in newCard.
    EXPECT_EQ(board.cards(), boardOf({{0, 0, 0, 0}, {0, 0, 0, 0}, {0, 0, 0, 0}, {2, 4, 8, 16}}).cards());

    const auto turn = board.play(Direction::toDown);
    ASSERT_TRUE(turn.newCard);
    EXPECT_EQ(turn.outcome, Grid2048::Outcome::playOn);
    // The new card lands on a cell the move left empty.
    EXPECT_LT(turn.newCard->y, 3);
    EXPECT_THAT(board.at(*turn.newCard), testing::AnyOf(2, 4));
}

TEST(Grid2048, NewCardsAreMostlyTwosAndFillOnlyEmptyCells) {
    seedRandom(11);
    int fours = 0;
    constexpr int draws = 2000;
    for (int i = 0; i < draws; ++i) {
        // Rebuilt for each draw, because the new card fills the only gap. The gap is in the third
        // row written, so its y is 3 - 2 = 1.
        auto board = boardOf({{2, 4, 2, 4}, {4, 2, 4, 2}, {2, 4, 0, 4}, {4, 2, 4, 2}});
        const auto cell = board.randomCreateCard();
        ASSERT_EQ(cell, (Grid2048::Cell{2, 1}));
        fours += board.at(*cell) == 4;
    }
    // The integer division allows 2000 / 30 = 66 fours more or less than expected.
    EXPECT_NEAR(fours, draws / Grid2048::oneFourIn, draws / 30);

    auto full = boardOf({{2, 4, 2, 4}, {4, 2, 4, 2}, {2, 4, 2, 4}, {4, 2, 4, 2}});
    EXPECT_FALSE(full.randomCreateCard());
}

TEST(Grid2048, AFourThousandNinetySixWinsAtOnceAndAFullBoardWithoutPairsEnds) {
    auto winning = boardOf({{0, 0, 0, 0}, {0, 0, 0, 0}, {0, 0, 0, 0}, {2048, 2048, 0, 0}});
    const auto won = winning.play(Direction::toLeft);
    EXPECT_EQ(won.outcome, Grid2048::Outcome::won);
    EXPECT_FALSE(won.newCard);
    EXPECT_FALSE(Grid2048::mergeIsHeard(won.slides[0].number));
    EXPECT_TRUE(Grid2048::mergeIsHeard(1024));
    EXPECT_FALSE(Grid2048::mergeIsHeard(2048));

    struct Case {
        std::vector<Line> rows;
        bool over;
    };
    // Only the first board is over. The others each have one way on: the two 4s in the bottom row,
    // the 8 above an 8 in the last column, and the empty corner.
    const Case cases[] = {
        {{{2, 4, 2, 4}, {4, 2, 4, 2}, {2, 4, 2, 4}, {4, 2, 4, 2}}, true},
        {{{2, 4, 2, 4}, {4, 2, 4, 2}, {2, 4, 2, 4}, {4, 2, 4, 4}}, false},
        {{{2, 4, 2, 4}, {4, 2, 4, 2}, {2, 4, 2, 8}, {4, 2, 4, 8}}, false},
        {{{2, 4, 2, 4}, {4, 2, 4, 2}, {2, 4, 2, 4}, {4, 2, 4, 0}}, false},
    };
    for (const auto& [rows, over] : cases)
        EXPECT_EQ(boardOf(rows).checkGameOver(), over);

    // The move leaves one empty cell, the new card fills it, and no pair is left.
    seedRandom(3);
    // The 32s join at the right, so the bottom row becomes {0, 8, 16, 64}. The new card then lies
    // below 64 and beside 8, where neither a 2 nor a 4 has a partner, so the outcome does not hang
    // on the number drawn.
    auto last = boardOf({{256, 512, 1024, 2048}, {128, 256, 512, 1024}, {64, 128, 256, 512}, {8, 16, 32, 32}});
    const auto turn = last.play(Direction::toRight);
    EXPECT_EQ(turn.newCard, (Grid2048::Cell{0, 0}));
    EXPECT_EQ(turn.outcome, Grid2048::Outcome::noMoveLeft);
}

TEST(Grid2048, TheStoredBoardReadsBackExactlyAndADamagedOneIsRefused) {
    Settings store;
    seedRandom(5);
    Grid2048 board;
    board.deal(store);
    int cards = 0;
    const auto dealt = Grid2048::load(store);
    ASSERT_TRUE(dealt);
    for (const auto& column : *dealt)
        for (int number : column)
            if (number != 0) {
                ++cards;
                EXPECT_THAT(number, testing::AnyOf(2, 4));
            }
    EXPECT_EQ(cards, 2);
    // The default is true, so the check also fails if deal never wrote the key.
    EXPECT_FALSE(store.getBool("GAME_2048_FRISTGAME", true));

    board = boardOf({{0, 2, 4, 8}, {16, 32, 64, 128}, {256, 512, 1024, 2048}, {4096, 0, 2, 0}});
    board.save(store);
    // The number in the key is 10 * x + y without a leading zero: 33 is the top right cell, 1 is x
    // = 0, y = 1, and 0 is the bottom left.
    EXPECT_EQ(store.getInt("GAME_2048_ARRAY_33"), 8);
    EXPECT_EQ(store.getInt("GAME_2048_ARRAY_1"), 256);
    EXPECT_EQ(store.getInt("GAME_2048_ARRAY_0"), 4096);
    EXPECT_EQ(Grid2048::load(store), board.cards());

    // One bad cell refuses the whole board. The values here are not powers of two from 2 to 4096,
    // or have the wrong type, even where the text or float names a valid number.
    const std::pair<const char*, SettingValue> damages[] = {
        {"GAME_2048_ARRAY_12", 3},
        {"GAME_2048_ARRAY_0", -2},
        {"GAME_2048_ARRAY_33", 8192},
        {"GAME_2048_ARRAY_21", 1},
        {"GAME_2048_ARRAY_10", std::string("2048")},
        {"GAME_2048_ARRAY_3", 4.0f},
    };
    for (const auto& [key, value] : damages) {
        Settings damaged;
        board.save(damaged);
        damaged.set(key, value);
        EXPECT_FALSE(Grid2048::load(damaged)) << key;
    }
    // A board without a card is no game to go back to.
    Settings empty;
    Grid2048{}.save(empty);
    EXPECT_FALSE(Grid2048::load(empty));
    EXPECT_FALSE(Grid2048::load(Settings{}));
}

TEST(Grid2048, TheEndKeepsOnlyAHigherBestAndClearsTheStoredScore) {
    Settings store;
    store.set("Game_2048_HighScore", std::string("lots"));
    EXPECT_EQ(Grid2048::best(store), 0);

    // The cases share one store and run in order: 120 and 0 meet the 300 left by the first, and
    // 900 then replaces it.
    for (const auto& [score, best] : {std::pair{300, 300}, {120, 300}, {0, 300}, {900, 900}}) {
        Grid2048 board;
        board.score = score;
        board.saveScore(store);
        EXPECT_EQ(store.getInt("GAME_2048_SCORE"), score);
        board.end(store);
        EXPECT_EQ(Grid2048::best(store), best);
        EXPECT_EQ(board.score, 0);
        // The default of -1 tells a stored 0 from a missing key.
        EXPECT_EQ(store.getInt("GAME_2048_SCORE", -1), 0);
        EXPECT_TRUE(store.getBool("GAME_2048_FRISTGAME"));
    }
}

} // namespace
} // namespace nivaro
