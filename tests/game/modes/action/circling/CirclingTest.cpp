#include "game/modes/action/circling/CirclingBoard.h"
#include "game/modes/action/circling/Mode65.h"
#include "game/modes/action/circling/Mode65B.h"
#include "tests/support/MixTest.h"

namespace nivaro {
namespace {

using CirclingTest = MixTest;

// A wave draws its positions all different, so one that asked for more than there are would never end.
TEST_F(CirclingTest, WavesGrowEverySecondWaveUpToThePositionsThereAre) {
    Node parent;
    CirclingBoard board(parent, {320, 600}, {}, 0);
    std::vector<int> sizes;
    for (int wave = 0; wave < 40; ++wave)
        sizes.push_back(board.nextWaveSize(16));
    EXPECT_EQ(std::vector<int>(sizes.begin(), sizes.begin() + 6), (std::vector<int>{3, 4, 4, 5, 5, 6}));
    EXPECT_EQ(sizes[26], 16);
    EXPECT_EQ(sizes.back(), 16);
    int next = 0;
    const std::vector<int> picks = board.choose(16, [&] { return 7 + next++ % 16; });
    EXPECT_EQ(picks.size(), 16U);
    for (int position = 0; position < CirclingBoard::boxCount; ++position) {
        const bool picked = position >= 7 && position <= 22;
        EXPECT_EQ(board.boxes()[static_cast<std::size_t>(position)]->state == Box65::chosen, picked) << position;
    }
}

TEST_F(CirclingTest, OnlyABoxOnTheMiddleRingAtTheBallStopsIt) {
    Node parent;
    CirclingBoard board(parent, {320, 600}, {}, 0);
    Box65& top = *board.boxes()[0];
    top.state = Box65::out;
    for (const auto& [point, stops] :
         {std::pair{top.innerPoint, false}, std::pair{top.middlePoint, true}, std::pair{top.outerPoint, false}}) {
        top.setPosition(point);
        EXPECT_EQ(board.boxInTheWay() == &top, stops);
    }
    // A quarter turn on, the ball has left it behind; a box that is in never stops it.
    board.turnTo(90);
    EXPECT_EQ(board.boxInTheWay(), nullptr);
    EXPECT_NEAR(board.ahead(top), -90, 0.01);
    board.turnTo(0);
    top.state = Box65::in;
    EXPECT_EQ(board.boxInTheWay(), nullptr);
}

// A tap knocks, of the boxes out, the nearest ahead of the ball in the game of one, and the first in the game of two.
TEST_F(CirclingTest, ATapTakesTheNearestBoxOutAheadNotOneLevelWithTheBallOrBehindIt) {
    Node parent;
    CirclingBoard board(parent, {320, 600}, {}, 0);
    const auto& boxes = board.boxes();
    for (const int position : {0, 4, 2, 20, 11})
        boxes[static_cast<std::size_t>(position)]->state = Box65::out;
    EXPECT_EQ(board.nearestOutAhead(), boxes[2]);
    EXPECT_EQ(board.firstOut(), boxes[0]);
    // Half a turn on, the one at 300 degrees is 120 ahead; a little further, the one at the top is 170 ahead.
    board.turnTo(180);
    EXPECT_EQ(board.nearestOutAhead(), boxes[20]);
    boxes[20]->state = Box65::moving;
    board.turnTo(190);
    EXPECT_EQ(board.nearestOutAhead(), boxes[0]);
    boxes[0]->state = Box65::moving;
    EXPECT_EQ(board.nearestOutAhead(), nullptr);
}

TEST_F(CirclingTest, TheOnePlayerGamePlaysOnPastTwoMinutesOfEverGrowingWaves) {
    const auto& game = openGame<Mode65>(10061, 1);
    stepUntil([&] { return game.isTouchEnabled(); });
    const int frames = playTill(
        game, [&] { return game.reliveOffered || game.board().waveCount() > 32; }, 200);
    EXPECT_FALSE(game.reliveOffered);
    EXPECT_GT(frames, 120 * 60);
    EXPECT_EQ(game.board().lastWaveSize(), Mode65::positions);
    EXPECT_TRUE(game.isUnderWay());
}

std::vector<const Box65*> boxesOut(const CirclingBoard& board) {
    std::vector<const Box65*> out;
    for (const Box65* box : board.boxes())
        if (box->state == Box65::out)
            out.push_back(box);
    return out;
}

// Not the box nearest to the ball: the first that is out, in the order of the positions from the top.
TEST_F(CirclingTest, EachFingerOfTheDuelKnocksTheFirstBoxOutOnItsHalfAndTheMiddleLineIsTheUpperOnes) {
    using Half = Mode65B::Half;
    const auto& game = openGame<Mode65B>(10061, 2);
    stepUntil([&] { return game.isTouchEnabled(); });
    const Vec2 lower{320, 100};
    const Vec2 middle{320, windowSize().height / 2};
    // The bot plays until both boards hold boxes out that it leaves for now, two of them on the lower one.
    playTill(game, [&] {
        return boxesOut(game.board(Half::lower)).size() >= 2 && !boxesOut(game.board(Half::upper)).empty();
    });
    step(2);
    ASSERT_TRUE(game.isUnderWay());
    const auto lowerOut = boxesOut(game.board(Half::lower));
    const auto upperOut = boxesOut(game.board(Half::upper));
    fingerDown(lower, 0);
    fingerDown(middle, 1);
    fingerDown(lower + Vec2{40, 0}, 2);
    step(1);
    for (int finger = 0; finger < 3; ++finger)
        fingerUp(finger == 1 ? middle : lower, finger);
    step(1);
    EXPECT_EQ(lowerOut[0]->state, Box65::moving);
    EXPECT_EQ(lowerOut[1]->state, Box65::moving);
    EXPECT_EQ(boxesOut(game.board(Half::lower)).size(), lowerOut.size() - 2);
    EXPECT_EQ(upperOut[0]->state, Box65::moving);
    EXPECT_EQ(boxesOut(game.board(Half::upper)).size(), upperOut.size() - 1);
}

} // namespace
} // namespace nivaro
