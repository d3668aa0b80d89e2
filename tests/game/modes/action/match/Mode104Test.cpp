/*
 * Drives the falling-pair matching game in two layers. The rule tests call MatchingPieces
 * directly, with taps, holds and scores going in and states, speeds, gaps and diamonds coming out.
 * The scene tests open sub mode 1, where a tap turns a piece, or sub mode 2, where a held finger
 * changes its shape, and step frames until the game reaches the moment to check. State 1 on a side
 * is what the first pair asks for, so which sides are tapped or held decides whether that pair
 * scores or ends the run.
 */
#include "game/modes/action/match/Mode104.h"

#include "engine/draw/Sprite.h"
#include "game/modes/framework/Relive.h"
#include "tests/support/MixTest.h"

namespace nivaro {
namespace {

using Style = MatchingPieces::Style;

TEST(MatchingPiecesTest, ATapDuringATurnWaitsAndTheNextTwoTapsGiveOneTurn) {
    // The first field goes into tap(); the other three are what is expected after it.
    struct Tap {
        bool turning;
        bool turns;
        int pending;
        int state;
    };
    // The first tap turns; one during the turn only waits; after it the next turns and leaves one owed, and so the
    // tap after that does nothing.
    const std::vector<Tap> taps{
        {false, true, 0, 1}, {true, false, 1, 1}, {false, true, -1, 0}, {false, false, 0, 0}, {false, true, 0, 1}};
    // One object goes through the whole table, so the order of the rows matters. The third row
    // starts with 1 pending, turns the state from 1 back to 0 and leaves -1; the fourth uses that
    // up without turning, and only then can the fifth turn again.
    MatchingPieces pieces;
    for (const Tap& tap : taps) {
        EXPECT_EQ(pieces.tap(MatchingPieces::right, tap.turning), tap.turns);
        EXPECT_EQ(pieces.pendingTurns[MatchingPieces::right], tap.pending);
        EXPECT_EQ(pieces.states[MatchingPieces::right], tap.state);
    }
    EXPECT_EQ(pieces.states[MatchingPieces::left], 0);
}

TEST(MatchingPiecesTest, MonstersAskForTheSecondStateUntilThereIsAPoint) {
    MatchingPieces pieces;
    EXPECT_EQ(pieces.stateFor(0), 1);
    EXPECT_EQ(pieces.stateFor(1), 1);
    // With a point scored the argument decides, and the other way round: 0 asks for state 1 and 1
    // asks for state 0.
    pieces.score = 1;
    EXPECT_EQ(pieces.stateFor(0), 1);
    EXPECT_EQ(pieces.stateFor(1), 0);
    // Holding puts only the left side into state 1, so it agrees with a monster of state 1 while
    // the right side, still at 0, does not. Letting go brings the mismatch back.
    pieces.hold(MatchingPieces::left, true);
    EXPECT_FALSE(pieces.mismatches(1, MatchingPieces::left));
    EXPECT_TRUE(pieces.mismatches(1, MatchingPieces::right));
    pieces.hold(MatchingPieces::left, false);
    EXPECT_TRUE(pieces.mismatches(1, MatchingPieces::left));
}

TEST(MatchingPiecesTest, PairsFallFasterAndCloserAsTheScoreGrows) {
    constexpr float room = 1300;
    struct Row {
        int score;
        float turning;
        float shaping;
        float gap;
    };
    // The scores sit on both sides of the steps, such as 4 and 5, 15 and 16, or 50 and 51. Up to
    // 50 both styles fall equally fast; from 51 the hold style reaches 900 while the turn style
    // stays at 850. The gap goes on shrinking to 400, and the row for 500 shows that nothing
    // changes after that.
    const std::vector<Row> rows{{0, 600, 600, 1298},  {4, 600, 600, 1298},  {5, 650, 650, 1200},  {9, 650, 650, 1200},
                                {10, 700, 700, 1100}, {15, 700, 700, 1100}, {16, 750, 750, 1000}, {21, 800, 800, 900},
                                {40, 800, 800, 900},  {41, 850, 850, 800},  {50, 850, 850, 800},  {51, 850, 900, 700},
                                {61, 850, 900, 600},  {71, 850, 900, 500},  {80, 850, 900, 500},  {81, 850, 900, 400},
                                {500, 850, 900, 400}};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.score);
        EXPECT_FLOAT_EQ(MatchingPieces::fallSpeed(row.score, Style::turn), row.turning);
        EXPECT_FLOAT_EQ(MatchingPieces::fallSpeed(row.score, Style::hold), row.shaping);
        EXPECT_FLOAT_EQ(MatchingPieces::spawnGap(row.score, room), row.gap);
    }
    // Three tenths of the score, cut down to a whole number and limited to 300: 4 gives 1.2 and so
    // 1, 999 gives 299.7 and so 299.
    for (const auto& [score, diamonds] :
         {std::pair{0, 0}, {3, 0}, {4, 1}, {10, 3}, {999, 299}, {1000, 300}, {5000, 300}})
        EXPECT_EQ(MatchingPieces::diamonds(score), diamonds) << score;
}

class Pairs : public MixTest {
protected:
    const Mode104& open(int subMode) {
        const auto& game = openGame<Mode104>(10090, subMode);
        // The game is handed over only once it takes touches, so a test can tap straight away.
        stepUntil([&] { return game.isTouchEnabled(); });
        return game;
    }

    static Vec2 side(const Mode104& game, int side) { return game.touchPoint(side); }

    /// Until the pair that falls has met the pieces.
    void awaitArrivals(const Mode104& game) {
        stepUntil([&] { return !game.nextAsked(0) && !game.nextAsked(1); });
    }
};

TEST_F(Pairs, EachTapTurnsItsOwnPieceAndTheFirstPairWantsBothRed) {
    const Mode104& game = open(1);
    tap(side(game, 0));
    ASSERT_EQ(game.fallingMonsters().size(), 2u);
    for (const auto& monster : game.fallingMonsters()) {
        EXPECT_EQ(monster.state, 1);
        EXPECT_EQ(monster.node->color(), (Color{251, 12, 12}));
    }
    EXPECT_EQ(game.rules().states, (std::array{1, 0}));
    // The rules switch with the tap itself, as checked just above, but the picture needs time for
    // its half turn. The angle is read only after it has finished.
    stepSeconds(0.2);
    EXPECT_FLOAT_EQ(game.piece(0).rotation(), 180);
    EXPECT_FLOAT_EQ(game.piece(1).rotation(), 0);

    // The right piece still shows white on top: the right monster loses, nothing is scored, and with no point there
    // is no continue.
    awaitArrivals(game);
    EXPECT_EQ(game.score, 0);
    EXPECT_FALSE(game.isUnderWay());
    EXPECT_FALSE(continueIsOffered(2));
    EXPECT_EQ(awaitResult(1).diamonds, 0);
}

TEST_F(Pairs, APairMetRightlyOnBothSidesScoresAndTheNextOneFalls) {
    const Mode104& game = open(1);
    tap(side(game, 0));
    tap(side(game, 1));
    // Both states are now 1, which is what the first pair asks for at score 0, so its arrival
    // gives the point.
    stepUntil([&] { return game.score == 1; });
    // A short wait lets the next pair appear. That the first monster has not arrived tells the new
    // pair from the one just met.
    stepSeconds(0.1);
    EXPECT_FALSE(game.reliveOffered);
    ASSERT_EQ(game.fallingMonsters().size(), 2u);
    EXPECT_FALSE(game.fallingMonsters()[0].arrived);
}

TEST_F(Pairs, AHeldSideShowsTheBallUntilItsFingerLifts) {
    const Mode104& game = open(2);
    // Each side gets its own finger number, so that one can lift while the other stays down.
    fingerDown(side(game, 0), 0);
    fingerDown(side(game, 1), 1);
    step(1);
    EXPECT_EQ(game.piece(0).shownPicture(), "image/universal/bigBallWhite.png");
    EXPECT_EQ(game.rules().states, (std::array{1, 1}));
    fingerUp(side(game, 0), 0);
    step(1);
    EXPECT_EQ(game.piece(0).shownPicture(), "action/merged/merged00.png");
    // The picture is scaled, so the width on screen is its own width times the scale.
    EXPECT_FLOAT_EQ(game.piece(0).width() * game.piece(0).scale(), 95);
    EXPECT_EQ(game.rules().states, (std::array{0, 1}));

    // The left monster meets the square.
    stepUntil([&] { return !game.isUnderWay(); });
    // The first pair asks for state 1 on both sides and the left is back at 0, so holding the
    // right side alone earns nothing.
    EXPECT_EQ(game.score, 0);
    fingerUp(side(game, 1), 1);
    EXPECT_EQ(awaitResult(2).diamonds, 0);
}

TEST_F(Pairs, TheShapesContinueASecondAfterTheLossWithBothPiecesLetGo) {
    const Mode104& game = open(2);
    playTill(game, [&] { return game.score >= 5; });
    // The bot's fingers stay where they were, and a pair soon meets a wrong shape.
    fingerDown(side(game, 1), 0);
    stepUntil([&] { return game.reliveOffered; });
    // Stops just short of the one second after the loss. The check below allows 0.2 s more, which
    // takes it past that second.
    stepSeconds(0.9);
    EXPECT_FALSE(find<Relive>());
    EXPECT_EQ(game.fallingMonsters().size(), 1u) << "the one that met the wrong shape";
    EXPECT_TRUE(continueIsOffered(0.2));
    EXPECT_TRUE(game.fallingMonsters().empty());
    takeContinue();
    // The finger put down before the loss has not lifted yet, and still both states read 0: the
    // continue itself lets go of the pieces.
    EXPECT_EQ(game.rules().states, (std::array{0, 0}));
    EXPECT_EQ(game.piece(1).shownPicture(), "action/merged/merged00.png");
    ASSERT_EQ(game.fallingMonsters().size(), 2u);
    EXPECT_TRUE(game.isUnderWay());
    fingerUp(side(game, 1), 0);
}

TEST_F(Pairs, TheBotPlaysBothHalves) {
    for (const int subMode : {1, 2}) {
        SCOPED_TRACE(subMode);
        const Mode104& game = open(subMode);
        // Gathers the states that each side passes through. Both 0 and 1 must turn up on both
        // sides, so a bot that left one half alone would be noticed even if it reached the score.
        std::array<std::set<int>, 2> shown;
        playTill(game, [&] {
            for (const int side : {0, 1})
                shown[side].insert(game.rules().states[side]);
            return game.score >= 12;
        });
        EXPECT_FALSE(game.reliveOffered);
        for (const int side : {0, 1})
            EXPECT_EQ(shown[side], (std::set<int>{0, 1})) << "side " << side;
    }
}

} // namespace
} // namespace nivaro
