/*
 * Checks the rebound game's sounds and the lanes that its blocks hold. The bot plays to a score
 * while each look tests the lanes, then the ball is left to be hit, and a continue must free the
 * lane of the block that hit before play goes on.
 */
#include "game/modes/action/dodge/Mode72.h"

#include "tests/support/MixTest.h"

#include <set>

namespace nivaro {
namespace {

class Rebound : public MixTest {
protected:
    Mode72& open() {
        auto& game = openGame<Mode72>(10066);
        stepUntil([&] { return game.isTouchEnabled(); });
        return game;
    }

    /// Each block holds a lane of its own, and no more than six cross at once.
    static void expectLanesApart(const Mode72& game) {
        // A set drops duplicates, so it is as large as the list only if no lane is held twice.
        const std::vector<int> held = game.heldLanes();
        EXPECT_EQ(std::set<int>(held.begin(), held.end()).size(), held.size());
        EXPECT_LE(game.liveBlocks(), 6);
        for (const int lane : held) {
            EXPECT_GE(lane, 0);
            EXPECT_LT(lane, game.laneCount());
        }
    }
};

TEST_F(Rebound, TheFirstTurnIsSilentAndEveryLaterOnePlaysANote) {
    open();
    // Sounds from opening the game are forgotten, so that the tap alone is judged.
    forgetEvents();
    tap({320, 300});
    stepSeconds(0.3);
    EXPECT_TRUE(sounds().empty());
    tap({320, 300});
    step();
    EXPECT_EQ(sounds().size(), 1U);
}

TEST_F(Rebound, BlocksKeepToFreeLanesAndTheOneThatHitFreesItsLaneAtTheContinue) {
    auto& game = open();
    playTill(game, [&] {
        expectLanesApart(game);
        return game.score >= 8;
    });
    // Left alone, the ball bounces on until a block meets it.
    stepUntil([&] { return !game.isUnderWay(); });
    EXPECT_EQ(std::ssize(game.heldLanes()), game.liveBlocks() + 1) << "the block that hit holds its lane";
    ASSERT_TRUE(continueIsOffered());
    takeContinue();
    stepUntil([&] { return game.isUnderWay(); }, 2);
    // Held lanes and live blocks match again, so no lane stays blocked for the rest of the run.
    EXPECT_EQ(std::ssize(game.heldLanes()), game.liveBlocks());
    playTill(game, [&] {
        expectLanesApart(game);
        return game.score >= 12;
    });
}

} // namespace
} // namespace nivaro
