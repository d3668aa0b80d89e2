/*
 * Taps a NumberOrder through both rounds on a board dealt from a fixed seed, then drives the same
 * rule inside a running Mode131. In the rule test, placeOf turns a number into the place to tap
 * and next tells which number is due. In the scene tests, input is followed by stepped frames
 * before anything is checked, and playTill lets the bot play up to a chosen state of the board.
 */
#include "game/modes/action/minigames/Mode131.h"

#include "engine/core/Random.h"
#include "engine/text/Label.h"
#include "game/modes/action/boards/BackButton.h"
#include "tests/support/MixTest.h"

#include <set>

namespace nivaro {
namespace {

// An empty place reads as 0 and is left out. Because a set drops duplicates, a board with one
// number twice comes out short and fails the comparison with a full round of numbers.
std::set<int> shown(const NumberOrder& order) {
    std::set<int> numbers;
    for (int place = 0; place < NumberOrder::places; ++place)
        if (order.number(place) != 0)
            numbers.insert(order.number(place));
    return numbers;
}

TEST(NumberOrder, OnlyTheNumberDueCountsAndTheSecondRoundClearsTheBoard) {
    seedRand31(3);
    NumberOrder order;
    order.deal();
    std::set<int> first;
    for (int number = 1; number <= NumberOrder::places; ++number)
        first.insert(number);
    ASSERT_EQ(shown(order), first);

    struct Case {
        int tapping;
        NumberOrder::Tap expected;
        int nextAfter;
    };
    // A tap on 2 before 1, on an empty place or beside the board does nothing.
    const Case opening[] = {{2, NumberOrder::Tap::nothing, 1},
                            {1, NumberOrder::Tap::renumbered, 2},
                            {1, NumberOrder::Tap::nothing, 2},
                            {3, NumberOrder::Tap::nothing, 2}};
    // The rows share one order and run in sequence, so the second tap on 1 comes after that number
    // has been taken and must leave 2 due.
    for (const Case& row : opening) {
        SCOPED_TRACE(row.tapping);
        EXPECT_EQ(order.tap(order.placeOf(row.tapping)), row.expected);
        EXPECT_EQ(order.next(), row.nextAfter);
    }
    EXPECT_EQ(order.tap(-1), NumberOrder::Tap::nothing);

    // Starts at 2 because the opening rows have already taken 1.
    for (int number = 2; number <= NumberOrder::places; ++number)
        ASSERT_EQ(order.tap(order.placeOf(number)), NumberOrder::Tap::renumbered) << number;
    std::set<int> second;
    for (int number = NumberOrder::places + 1; number <= NumberOrder::last; ++number)
        second.insert(number);
    EXPECT_EQ(shown(order), second) << "every box shows one of 26 to 50";

    for (int number = NumberOrder::places + 1; number <= NumberOrder::last; ++number) {
        // The place is kept from before the tap, as afterwards the number is no longer on the
        // board to look up.
        const int place = order.placeOf(number);
        ASSERT_EQ(order.tap(place), NumberOrder::Tap::emptied) << number;
        EXPECT_EQ(order.number(place), 0);
        EXPECT_EQ(order.tap(place), NumberOrder::Tap::nothing) << "an empty place takes no tap";
    }
    EXPECT_TRUE(order.isCleared());
    EXPECT_TRUE(shown(order).empty());
}

class Mode131Test : public MixTest {};

TEST_F(Mode131Test, IsPlayedToTheFiftiethBoxAndReportsNoScore) {
    const auto& game = openGame<Mode131>(300022);
    tap(windowSize().centre() + Vec2{60, 60});
    step();
    EXPECT_EQ(game.board().next(), 1) << "a tap between the boxes does nothing";
    // Stops while the last box is still due, so the label can be read both before and after the
    // final tap.
    playTill(game, [&] { return game.board().next() == NumberOrder::last; });
    EXPECT_EQ(game.nextText().text(), "50");
    playTill(game, [&] { return game.board().isCleared(); });
    EXPECT_EQ(game.nextText().text(), "50") << "the last tap leaves the label";
    const gameOverParam& result = awaitResult(10);
    EXPECT_EQ(result.score, 0);
    EXPECT_EQ(result.diamonds, 0);
}

TEST_F(Mode131Test, TheBackButtonAsksOnReleaseAndYesLeavesForTheBrowser) {
    const auto& game = openGame<Mode131>(300022);
    const Vec2 onIt = game.back->worldBox().centre();
    fingerDown(onIt);
    step();
    EXPECT_EQ(findText("Back to Main Page?"), nullptr);
    fingerUp(onIt);
    step();
    ASSERT_NE(findText("Back to Main Page?"), nullptr);
    tapText("YES");
    stepSeconds(1);
    EXPECT_EQ(screen(), Screen::modeBrowser);
}

} // namespace
} // namespace nivaro
