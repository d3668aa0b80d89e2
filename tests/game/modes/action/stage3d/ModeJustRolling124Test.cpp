#include "game/modes/action/stage3d/ModeJustRolling124.h"

#include "engine/draw/Shader.h"
#include "engine/draw/Sprite3D.h"
#include "engine/io/Settings.h"
#include "tests/support/MixTest.h"

#include <algorithm>
#include <set>

namespace nivaro {
namespace {

using Rolling = ModeJustRolling124;

class RollingBall : public MixTest {
protected:
    const Rolling& open() {
        bootOnce();
        const auto& game = openGame<Rolling>(300014);
        stepUntil([&] { return game.isTouchEnabled(); });
        return game;
    }
};

TEST(RollingBallRules, APointForEachFortyUnitsRolled) {
    const struct {
        float z;
        int score;
    } cases[] = {{50, 0}, {89.9f, 0}, {90, 1}, {129.9f, 1}, {130, 2}, {450, 10}};
    for (const auto& row : cases)
        EXPECT_EQ(Rolling::scoreAt(row.z), row.score) << row.z;
}

TEST_F(RollingBall, TheFloorIsACheckerboardOfRowsThatMeetWithoutAGap) {
    const auto& game = open();
    const auto& tiles = game.tiles();
    ASSERT_EQ(tiles.size(), 18u * 4);
    EXPECT_FLOAT_EQ(tiles[0]->positionZ(), 50);
    EXPECT_EQ(tiles[0]->tag(), 1);
    // The first row's greens run B, A, B, A from the left, the next A, B, A, B.
    EXPECT_EQ(tiles[0]->green(), (Color{130, 240, 59}));
    EXPECT_EQ(tiles[1]->green(), (Color{140, 254, 29}));
    EXPECT_EQ(tiles[4]->green(), (Color{140, 254, 29}));
    EXPECT_FALSE(tiles[0]->isFirstGreen());
    EXPECT_TRUE(tiles[1]->isFirstGreen());
    for (std::size_t i = 4; i < tiles.size(); i += 4) {
        const Box3 before = tiles[i - 4]->box3D();
        const Box3 after = tiles[i]->box3D();
        EXPECT_FLOAT_EQ(after.min.z, before.max.z) << "row " << i / 4;
    }
    const Box3 row = tiles[0]->box3D();
    EXPECT_NEAR(row.max.y, game.ball().box3D().min.y, 0.05f) << "the ball rolls on the tiles' top";
    EXPECT_FLOAT_EQ(tiles[0]->box3D().min.x, 30);
    EXPECT_FLOAT_EQ(tiles[3]->box3D().max.x, 70);
}

TEST_F(RollingBall, ATileLeavesOutOnlyTheFacesThatTheTilesBesideAndBeforeItHide) {
    using Tile = Rolling::Tile;
    const auto& game = open();
    const auto faces = [&](std::size_t i) { return game.tiles()[i]->faces(); };
    // The first row shows its fronts; inner sides, and the fronts of the rows behind it, are hidden.
    EXPECT_EQ(faces(0), Tile::front | Tile::left);
    EXPECT_EQ(faces(1), Tile::front);
    EXPECT_EQ(faces(3), Tile::front | Tile::right);
    EXPECT_EQ(faces(5), 0);
    EXPECT_EQ(faces(7), Tile::right);
    // Once rows behind the ball have gone and a narrow section is laid, each tile shows a side or its front exactly
    // where no tile stands beside it or right before it.
    tap({320, 400});
    playTill(
        game, [&] { return game.tiles().front()->tag() > 3 && !game.sections().empty(); }, 60);
    ASSERT_FALSE(game.sections().empty());
    const auto standsAt = [&](float x, float z) {
        return std::ranges::any_of(game.tiles(), [&](const Tile* tile) {
            return std::abs(tile->x() - x) < 0.01f && std::abs(tile->positionZ() - z) < 0.01f;
        });
    };
    for (const Tile* tile : game.tiles()) {
        const float x = tile->x(), z = tile->positionZ();
        EXPECT_EQ((tile->faces() & Tile::front) != 0, !standsAt(x, z - 10)) << x << ", " << z;
        EXPECT_EQ((tile->faces() & Tile::left) != 0, !standsAt(x - 10, z)) << x << ", " << z;
        EXPECT_EQ((tile->faces() & Tile::right) != 0, !standsAt(x + 10, z)) << x << ", " << z;
    }
}

TEST_F(RollingBall, TheBallDriftsHalfAUnitAFrameAndATapTurnsIt) {
    const auto& game = open();
    tap({320, 400});
    step(10);
    const float x = game.ball().x();
    step(10);
    EXPECT_NEAR(game.ball().x() - x, 5, 0.01f);
    tap({320, 400});
    step(20);
    EXPECT_TRUE(game.driftsLeft());
    EXPECT_LT(game.ball().x(), x + 5);
    // Without a tap it rolls off the floor, and a tap while it falls is not taken.
    stepUntil([&] { return game.isCrashed(); });
    EXPECT_EQ(game.checkGameOver(), Rolling::offFloor);
    const bool drift = game.driftsLeft();
    tap({320, 400});
    EXPECT_EQ(game.driftsLeft(), drift);
}

TEST_F(RollingBall, TheBotRollsPastSpikesAndThroughTheNarrowSections) {
    const auto& game = open();
    // A section lays its rows all at once; the floor then waits for the ball before it lays more.
    int longestFloor = 0;
    std::set<float> passed;
    const auto rows = [&] { return game.tiles().back()->tag() - game.tiles().front()->tag() + 1; };
    playTill(
        game,
        [&] {
            longestFloor = std::max(longestFloor, rows());
            for (const Rolling::Section& section : game.sections())
                if (game.ball().positionZ() > section.endZ)
                    passed.insert(section.startZ);
            return game.score >= 70 || game.isCrashed();
        },
        60);
    EXPECT_FALSE(game.isCrashed());
    EXPECT_GE(game.score, 70);
    EXPECT_GE(passed.size(), 2u);
    EXPECT_LE(longestFloor, 18 + 11);
}

TEST_F(RollingBall, AContinueInANarrowSectionPutsTheBallOnTheStripThatGoesOn) {
    const auto& game = open();
    const auto forkUnder = [&]() -> const Rolling::Section* {
        const float z = game.ball().positionZ();
        int under = 0;
        for (const Sprite3D* tile : game.tiles())
            under += tile->box3D().contains({tile->x(), tile->box3D().centre().y, z}) ? 1 : 0;
        for (const Rolling::Section& section : game.sections())
            if (under == 2 && z >= section.startZ + 10 && z <= section.endZ)
                return &section;
        return nullptr;
    };
    // Plays into the fork of a section of two strips, then lets the ball roll off.
    for (int tries = 0; tries < 10 && !forkUnder(); ++tries)
        playTill(
            game, [&] { return forkUnder() != nullptr || game.isCrashed(); }, 120);
    ASSERT_NE(forkUnder(), nullptr);
    const float lasting = forkUnder()->side ? 40 : 60;
    stepUntil([&] { return game.isCrashed(); });
    ASSERT_TRUE(continueIsOffered(10));
    takeContinue();
    EXPECT_FLOAT_EQ(game.ball().x(), lasting);
    EXPECT_EQ(game.checkGameOver(), Rolling::onFloor);
    EXPECT_TRUE(game.spikes().empty() && game.risers().empty());
}

TEST_F(RollingBall, TheRecordMarkerStandsWhereTheScoreReachesTheBest) {
    settings().setInt("best_score_300014_1", 3);
    const auto& game = open();
    ASSERT_NE(game.recordMarker(), nullptr);
    EXPECT_FLOAT_EQ(game.recordMarker()->positionZ(), 170);
}

} // namespace
} // namespace nivaro
