/*
 * Tests the Halloween block game at three depths. The rule for brick kinds is called directly with
 * a score and a draw, single rows are shown without a game around them, and the bomb is set off in
 * a game that has already been started by a tap.
 */
#include "game/festivals/halloween/HallowMode6.h"

#include "tests/support/MixTest.h"

namespace nivaro {
namespace {

class HallowBlocks : public MixTest {};

TEST_F(HallowBlocks, IceComesFromAHundredWhiteFromTwoHundredAndNothingElseLater) {
    // The draw picks the special kind and the score unlocks it: draw 1 turns to ice from 100 and
    // draw 2 to stone from 200, so 99 with draw 1 and 150 with draw 2 stay plain.
    for (const auto& [score, draw, kind] : {std::tuple{99, 1, BrickRows::plain},
                                            {100, 1, BrickRows::ice},
                                            {150, 2, BrickRows::plain},
                                            {200, 2, BrickRows::stone},
                                            {350, 1, BrickRows::ice},
                                            {350, 2, BrickRows::stone},
                                            {999, 3, BrickRows::plain}})
        EXPECT_EQ(HallowMode6::drawnKind(score, draw), kind) << score << " draw " << draw;
}

TEST_F(HallowBlocks, RowsAreBlackIceTakesTwoBricksAndWhiteComesInPairs) {
    openGame<HallowMode6>(400002022);
    auto& ice = showAlone<HalloweenNode112>(1, BrickRows::ice, false);
    EXPECT_EQ(ice.kind, HalloweenNode112::ice);
    EXPECT_TRUE(ice.tiles[0]->child(10)) << "every brick wears the ice";
    // Column 1 is this row's gap, so the brick raises the filled count from three to four although
    // its tile stays hidden.
    ice.showTile(1, 0);
    EXPECT_EQ(ice.filled.size(), 4u);
    EXPECT_FALSE(ice.tiles[1]->isVisible()) << "the first brick only shatters the ice";

    EXPECT_EQ(showAlone<HalloweenNode112>(0, BrickRows::stone, false).kind, HalloweenNode112::white);
    // With true as the last argument a plain row turns out white, which makes it the second half
    // of a white pair.
    const auto& after = showAlone<HalloweenNode112>(3, BrickRows::plain, true);
    EXPECT_EQ(after.kind, HalloweenNode112::normal);
    EXPECT_EQ(after.tiles[0]->color(), colors::white);
    const auto& plain = showAlone<HalloweenNode112>(2, BrickRows::plain, false);
    EXPECT_EQ(plain.tiles[0]->color(), colors::black);
    EXPECT_EQ(plain.filled, (std::vector<int>{0, 1, 3}));
    EXPECT_FLOAT_EQ(plain.tiles[0]->width(), windowSize().width / 4 - 2);
}

TEST_F(HallowBlocks, ABombThatClearsEveryRowLeavesTheNextRowOnTheScreen) {
    auto& game = openGame<HallowMode6>(400002022);
    stepUntil([&] { return game.isTouchEnabled(); });
    tap({windowSize().width / 8, 100});
    stepSeconds(3);
    const int score = game.score;
    // The bomb pays one point for each row, so the rows have to be counted before it empties the
    // list.
    const std::size_t rows = game.rowList().size();
    game.bombTile(100);
    EXPECT_EQ(game.score, score + static_cast<int>(rows));
    stepSeconds(0.1);
    ASSERT_FALSE(game.rowList().empty());
    EXPECT_GT(game.worldY(*game.rowList().front()), windowSize().height / 2);
    stepSeconds(0.5);
    EXPECT_TRUE(game.isTouchEnabled()) << "the game goes on";
}

} // namespace
} // namespace nivaro
