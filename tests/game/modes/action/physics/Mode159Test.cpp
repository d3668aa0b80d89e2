/*
 * Checks the shape of the endless road and the drive along it. The WindingRoad tests build pieces
 * with RoadPiece::after, each from the one before, and use endsOf to work out where the road
 * enters and leaves them. The WindingRoadPlay tests open the game and hold a finger at a side of
 * the screen to steer the car off the road.
 */
#include "game/modes/action/physics/Mode159.h"

#include "engine/draw/Sprite.h"
#include "tests/support/MixTest.h"

#include <cmath>

namespace nivaro {
namespace {

constexpr std::array<Size, 2> curveSizes{{{187, 187}, {369, 369}}};

/// The middles of the two ends of a piece where the road crosses them, in the road's space.
std::array<Vec2, 2> endsOf(const RoadPiece& piece) {
    std::array<Vec2, 2> ends;
    if (piece.pieceType == RoadPiece::straight) {
        // The first piece, 900 long with its centre at y 450, thus runs from y 0 to y 900.
        ends = {Vec2{0, -piece.pieceLength / 2.0f}, Vec2{0, piece.pieceLength / 2.0f}};
    } else {
        // An unturned curve bends around its lower left corner, and the middle of the road lies 79
        // less than the piece's width from there: 108 for a width of 187 and 290 for 369.
        const Vec2 pivot{-piece.pieceSize.width / 2, -piece.pieceSize.height / 2};
        const float radius = piece.pieceSize.width - 79;
        ends = {pivot + Vec2{radius, 0}, pivot + Vec2{0, radius}};
    }
    // The rotation is in degrees and runs clockwise: at 90 the upper end of a straight piece comes
    // to lie on the right.
    const double turn = piece.rotation * 3.14159265358979 / 180;
    for (Vec2& end : ends)
        end = piece.centre + Vec2{static_cast<float>(end.x * std::cos(turn) + end.y * std::sin(turn)),
                                  static_cast<float>(-end.x * std::sin(turn) + end.y * std::cos(turn))};
    return ends;
}

TEST(WindingRoad, EachPieceGoesOnWhereTheLastOneLeavesAndTheRoadNeverHeadsDown) {
    RoadPiece last = RoadPiece::first(640);
    EXPECT_EQ(last.pieceLength, 900);
    EXPECT_EQ(last.centre, Vec2(320, 450));
    Vec2 open = endsOf(last)[1];
    for (int count = 2; count <= 400; ++count) {
        const RoadPiece next = RoadPiece::after(last, count, curveSizes);
        const auto ends = endsOf(next);
        // A turned piece may be entered by either end, so the end nearer to the open one is taken
        // as the entry.
        const bool entersFirst = ends[0].distanceTo(open) < ends[1].distanceTo(open);
        const Vec2 entry = entersFirst ? ends[0] : ends[1];
        const Vec2 exit = entersFirst ? ends[1] : ends[0];
        // This stops the test at the first gap, because each later piece is placed from the one
        // before it.
        ASSERT_LT(entry.distanceTo(open), 1) << "piece " << count << " of type " << next.pieceType << " turned "
                                             << next.rotation << " after one turned " << last.rotation;
        // The slack of 1 lets a level crossing pass, whose two ends are at the same height.
        ASSERT_GT(exit.y, entry.y - 1) << "piece " << count << " heads down";
        if (next.pieceType == RoadPiece::straight) {
            EXPECT_GE(next.pieceLength, 200);
            EXPECT_LE(next.pieceLength, 400);
        } else if (count <= 10) {
            EXPECT_EQ(next.pieceType, RoadPiece::wideCurve) << count;
        }
        if (last.pieceType == RoadPiece::straight && last.rotation != 0) {
            EXPECT_EQ(next.rotation, last.rotation == 90 ? 90 : 180) << "the curve after a crossing turns up";
        }
        open = exit;
        last = next;
    }
}

TEST(WindingRoad, TightCurvesComeInFromTheEleventhPieceAndRuleFromTheFiftieth) {
    const RoadPiece up = RoadPiece::first(640);
    int tight11 = 0;
    int tight50 = 0;
    for (int draw = 0; draw < 400; ++draw) {
        // Each draw starts again from the same upright piece, so the count alone changes the odds.
        // At 11 about half of the 400 are tight, and at 50 about 350, so the limits leave room for
        // chance.
        tight11 += RoadPiece::after(up, 11, curveSizes).pieceType == RoadPiece::tightCurve;
        tight50 += RoadPiece::after(up, 50, curveSizes).pieceType == RoadPiece::tightCurve;
    }
    EXPECT_GT(tight11, 140);
    EXPECT_LT(tight11, 260);
    EXPECT_GT(tight50, 320) << "seven in eight";
}

using WindingRoadPlay = MixTest;

TEST_F(WindingRoadPlay, NoScoreNorSteeringBeforeTheLineAndAFullLockEndsTheDriveWithoutAContinue) {
    bootOnce();
    const auto& game = openGame<Mode159>(300033);
    stepUntil([&] { return game.isTouchEnabled(); });
    const float startY = game.car().y();
    fingerDown({0, 300}, 5);
    // Twenty frames of 1/60 s at 300 a second make the 100 expected below; the finger is already
    // held at the left edge, yet the needle stays at 0.
    step(20);
    EXPECT_FALSE(game.hasCrossedTheLine());
    EXPECT_EQ(game.needle(), 0);
    EXPECT_EQ(game.score, 0);
    EXPECT_NEAR(game.car().y() - startY, 100, 6) << "straight up at 300 a second";
    stepUntil([&] { return game.needle() == -60; });
    fingerUp({0, 300}, 5);
    EXPECT_FALSE(continueIsOffered());
    EXPECT_GT(game.road().size(), 20u) << "the road grew as the car drove on";
}

TEST_F(WindingRoadPlay, FarUpTheRoadItsOldestPiecesGoAndItsEdgesStillEndTheDrive) {
    bootOnce();
    const auto& game = openGame<Mode159>(300033);
    stepUntil([&] { return game.isTouchEnabled(); });
    // A front serial above 10 means that at least the first ten pieces have been taken away.
    playTill(game, [&] { return game.road().front()->serial > 10; });
    EXPECT_EQ(game.road().size(), 50u);
    fingerDown({640, 300}, 5);
    EXPECT_EQ(awaitResult().score, game.score);
}

} // namespace
} // namespace nivaro
