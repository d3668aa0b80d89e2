/*
 * Checks a ball that is swung round the corners of a road by holding a touch. SwingCorner::of is
 * first compared with a table of the eight possible turns, and the game is then played to see
 * scoring, the upkeep of the road, losses and continues. The road is ordered by piece number,
 * which the tests use to find the ball's piece and its neighbours. The fixture waits until touches
 * are enabled, as a run starts with a tap.
 */
#include "game/modes/action/flight/Mode90.h"

#include "engine/draw/DrawNode.h"
#include "game/result/GameOverSence.h"
#include "tests/support/MixTest.h"

namespace nivaro {
namespace {

// The ways are numbered clockwise, so adding 2 modulo 4 gives the opposite way and adding 3 a turn
// to the left.
enum Way { up = 0, right = 1, down = 2, left = 3 };

TEST(SwingCorner, EachOfTheEightTurnsPutsItsCornerAndTheNextPieceWhereTheTableSays) {
    // A piece at P of (Lw, Lh), a corner of c = 400 (d = 144), and a next piece of r = 200.
    const Vec2 p{1000, 1000};
    const Size size{256, 300};
    const Size wide{300, 256};
    constexpr float c = 400;
    // The corner's side less the width of the road, 400 - 256. Half of it, 72, is how far the
    // corner's middle is shifted so that its arm lines up with the piece.
    constexpr float d = 144;
    constexpr float r = 200;
    struct Case {
        int from;
        int to;
        Vec2 centre;
        bool flipX;
        bool flipY;
        Vec2 nextOffset;
        Vec2 anchorOffset;
        bool turnLeft;
    };
    // Up to right as an example: the piece ends at 1000 + 150, so the corner's centre is (1072,
    // 1350). The next piece is centred at (1372, 1422), and the anchor is the corner's inner edge
    // point (1272, 1150), round which the ball swings.
    const Case cases[] = {
        {up, right, {p.x + d / 2, p.y + 150 + c / 2}, true, false, {c / 2 + r / 2, d / 2}, {c / 2, -c / 2}, false},
        {up, left, {p.x - d / 2, p.y + 150 + c / 2}, false, false, {-c / 2 - r / 2, d / 2}, {-c / 2, -c / 2}, true},
        {right, up, {p.x + 150 + c / 2, p.y + d / 2}, false, true, {d / 2, c / 2 + r / 2}, {-c / 2, c / 2}, true},
        {right, down, {p.x + 150 + c / 2, p.y - d / 2}, false, false, {d / 2, -c / 2 - r / 2}, {-c / 2, -c / 2}, false},
        {down, right, {p.x + d / 2, p.y - 150 - c / 2}, true, true, {c / 2 + r / 2, -d / 2}, {c / 2, c / 2}, true},
        {down, left, {p.x - d / 2, p.y - 150 - c / 2}, false, true, {-c / 2 - r / 2, -d / 2}, {-c / 2, c / 2}, false},
        {left, up, {p.x - 150 - c / 2, p.y + d / 2}, true, true, {-d / 2, c / 2 + r / 2}, {c / 2, c / 2}, false},
        {left, down, {p.x - 150 - c / 2, p.y - d / 2}, true, false, {-d / 2, -c / 2 - r / 2}, {c / 2, -c / 2}, true},
    };
    for (const Case& row : cases) {
        // The length of a piece lies along its way, so a vertical piece is 256 by 300 and a
        // horizontal one 300 by 256.
        const bool vertical = row.from == up || row.from == down;
        const SwingCorner corner = SwingCorner::of(row.from, row.to, p, vertical ? size : wide, c, 256, r);
        SCOPED_TRACE(std::to_string(row.from) + " to " + std::to_string(row.to));
        EXPECT_EQ(corner.centre, row.centre);
        EXPECT_EQ(corner.flipX, row.flipX);
        EXPECT_EQ(corner.flipY, row.flipY);
        EXPECT_EQ(corner.nextPosition, row.centre + row.nextOffset);
        EXPECT_EQ(corner.anchor, row.centre + row.anchorOffset);
        EXPECT_EQ(corner.turnLeft, row.turnLeft);
        EXPECT_EQ(corner.nextSize, (row.to == up || row.to == down) ? Size(256, r) : Size(r, 256));
    }
}

class Tether : public MixTest {
protected:
    Mode90& open() {
        auto& game = openGame<Mode90>(10083);
        stepUntil([&] { return game.isTouchEnabled(); });
        return game;
    }

    void startRunning(const Mode90& game) {
        tap({320, 300});
        stepUntil([&] { return game.isRunning(); });
    }
};

TEST_F(Tether, WithoutATouchTheBallFliesOutOfTheFirstCorner) {
    auto& game = open();
    startRunning(game);
    stepUntil([&] { return game.isDead(); }, 3);
    EXPECT_EQ(game.pieceOfBall(), 0);
    EXPECT_EQ(game.score, 0);
    // The anchor is level with the end of the straight piece, so a positive difference puts the
    // ball inside the corner.
    const float lifted = game.ballPosition().y - game.road().at(0).anchor.y;
    EXPECT_GT(lifted, 0) << "it dies in the corner, above the straight piece";
}

TEST_F(Tether, EachCornerScoresOnceTheRoadNeverFoldsBackAndNinePiecesAreKept) {
    auto& game = open();
    playTill(game, [&] { return game.pieceOfBall() == 1; });
    EXPECT_EQ(game.score, 1);
    playTill(game, [&] { return game.pieceOfBall() == 12; });
    ASSERT_FALSE(game.isDead());
    const auto& road = game.road();
    EXPECT_EQ(road.size(), 9u);
    // The road keeps pieces 7 to 15: five behind, the ball's own and three ahead.
    EXPECT_EQ(road.begin()->first, 12 - 5) << "five pieces behind the ball";
    // Starts at the third piece and stops before the last, because each step looks two pieces back
    // and one ahead.
    for (auto piece = std::next(road.begin(), 2); std::next(piece) != road.end(); ++piece) {
        const int twoBefore = std::prev(piece, 2)->second.direction;
        // The road has turned back on itself, for example up, right, down. The piece after that
        // must go right again, since going left would lead it into its own first part.
        if ((piece->second.direction + 2) % 4 == twoBefore) {
            EXPECT_EQ(std::next(piece)->second.direction, std::prev(piece)->second.direction) << piece->first;
        }
    }
}

TEST_F(Tether, ALossLetsGoOfTheWebAndAContinueStandsTheBallInItsPiece) {
    auto& game = open();
    playTill(game, [&] { return game.score >= 5; });
    // Held on past the corner, the ball swings on round it and off the next piece.
    fingerDown({320, 300}, 3);
    stepUntil([&] { return game.isDead(); }, 6);
    // The web is let go by the loss itself, as the finger is still down here.
    EXPECT_FALSE(game.isHooked());
    ASSERT_TRUE(continueIsOffered(2));
    takeContinue();
    // The finger is lifted only after the continue, so the old touch must not hook the ball again.
    fingerUp({320, 300}, 3);
    stepSeconds(0.5);
    EXPECT_FALSE(game.isDead());
    EXPECT_FALSE(game.isHooked());
    EXPECT_EQ(game.ballPosition(), game.road().at(game.pieceOfBall()).piece->position());
    for (const DrawNode* web : findAll<DrawNode>())
        EXPECT_FALSE(web->isShown());
    // The next touch swings it again.
    fingerDown({320, 300}, 3);
    step(2);
    EXPECT_TRUE(game.isHooked());
    // Two frames of a new touch are enough to move the ball off the middle of its piece.
    EXPECT_NE(game.ballPosition(), game.road().at(game.pieceOfBall()).piece->position());
    fingerUp({320, 300}, 3);
}

} // namespace
} // namespace nivaro
