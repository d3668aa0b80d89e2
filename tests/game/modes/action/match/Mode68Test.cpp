#include "game/modes/action/match/Mode68.h"

#include "tests/support/MixTest.h"

namespace nivaro {
namespace {

class Echo : public MixTest {
protected:
    const Mode68& open() {
        const auto& game = openGame<Mode68>(10065);
        stepUntil([&] { return game.isTouchEnabled(); });
        return game;
    }
};

TEST_F(Echo, ChaptersGrowEveryThirdUpToSevenCellsAndTapsWaitForTheLastStepOfTheShow) {
    const Mode68& game = open();
    // A tap before the first show does nothing.
    tap(game.cell(0).worldBox().centre());
    EXPECT_EQ(game.score, 0);
    EXPECT_EQ(game.cell(0).state(), Box68::dark);
    // Points of chapters 1 to 16, and the length that each shows.
    const std::vector<int> points{3, 3, 4, 4, 4, 5, 5, 5, 6, 6, 6, 7, 7, 7, 8, 7};
    const std::vector<int> shown{3, 3, 3, 4, 4, 4, 5, 5, 5, 6, 6, 6, 7, 7, 7, 7};
    bool lastCameEarlier = false;
    for (int chapter = 1; chapter <= 16; ++chapter) {
        SCOPED_TRACE("chapter " + std::to_string(chapter));
        stepUntil([&] { return game.chapterNumber() == chapter && game.shownSteps() == 1; });
        const std::vector<int>& cells = game.sequence();
        ASSERT_EQ(std::ssize(cells), shown[chapter - 1]);
        EXPECT_EQ(std::ranges::adjacent_find(cells), cells.end());
        lastCameEarlier |= std::ranges::count(cells, cells.back()) > 1;
        stepUntil([&] {
            EXPECT_TRUE(!game.isAccepting() || game.shownSteps() == std::ssize(cells));
            return game.isAccepting();
        });
        const int before = game.score;
        playTill(game, [&] { return game.chapterNumber() > chapter; });
        EXPECT_EQ(game.score - before, points[chapter - 1]);
    }
    EXPECT_TRUE(lastCameEarlier) << "no show had its last cell earlier too";
}

TEST_F(Echo, ATapOnABorderCountsForTheCellDueAndAWrongCellClosesTheTapsAtOnce) {
    const Mode68& game = open();
    stepUntil([&] { return game.isAccepting(); });
    const Rect due = game.cell(game.sequence()[0]).worldBox();
    // The corner that the cell due shares with its neighbours, where there are any.
    const Vec2 corner{due.x > 0 ? due.x : due.right(), due.y > 0 ? due.y : due.top()};
    tap(corner);
    EXPECT_EQ(game.tappedRight(), 1);
    playTill(game, [&] { return game.score >= 6; });
    stepUntil([&] { return game.isAccepting(); });
    tap(game.wrongMove().points.at(0));
    EXPECT_FALSE(game.isAccepting());
    // The blink takes no tap.
    tap(game.cell(game.sequence()[0]).worldBox().centre());
    EXPECT_EQ(game.tappedRight(), 0);
    ASSERT_TRUE(continueIsOffered(3));
    takeContinue();
    // A new chapter of the same length, and the score stays.
    stepUntil([&] { return game.shownSteps() > 0; }, 2);
    EXPECT_EQ(std::ssize(game.sequence()), 3);
    EXPECT_EQ(game.score, 6);
    stepUntil([&] {
        EXPECT_TRUE(!game.isAccepting() || game.shownSteps() == 3);
        return game.isAccepting();
    });
    // Without a continue left to offer, the cell that was due lights up.
    for (int left = game.relivesLeft; left >= 0; --left) {
        stepUntil([&] { return game.isAccepting(); });
        const int dueCell = game.sequence()[game.tappedRight()];
        tap(game.wrongMove().points.at(0));
        if (left > 0) {
            ASSERT_TRUE(continueIsOffered(3));
            takeContinue();
            continue;
        }
        stepSeconds(0.6);
        EXPECT_EQ(game.cell(dueCell).state(), Box68::lit);
    }
    EXPECT_EQ(awaitResult(3).score, 6);
}

} // namespace
} // namespace nivaro
