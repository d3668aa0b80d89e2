/*
 * Checks rows of nodes that scroll down past a hero. advance() moves the rows and speeds them up,
 * pass() marks the ones that a test picks out, and rows that have left are either moved behind the
 * last one or removed. The tests give the conditions as small functions, so the scroller itself
 * need not know where the hero or the edge is.
 */
#include "game/modes/action/boards/RowScroller.h"

#include "tests/support/Stage.h"

namespace nivaro {
namespace {

using RowScrollerTest = Stage;

TEST_F(RowScrollerTest, EachRowScoresOnceAsItPassesTheHeroAndTheScrollSpeedsUpToItsTop) {
    RowScroller<> rows(scene(), 1, {.speed = 10, .speedUp = 4, .topSpeed = 20});
    for (const float y : {100.0f, 130.0f, 300.0f})
        rows.add(y).node->add<Node>({.tag = 7});
    std::vector<float> steps;
    int passed = 0;
    for (int frame = 0; frame < 6; ++frame) {
        const float before = rows.first().y();
        rows.advance();
        // The distance covered by the first row is the speed of that frame: 10, 14, 18, then 22
        // cut to the top speed of 20.
        steps.push_back(before - rows.first().y());
        passed += rows.pass(
            [](const ScrolledRow& row) { return row.y() <= 60; },
            [](ScrolledRow& row) { EXPECT_EQ(row.node->child<Node>(7)->y(), 0) << "a row's pieces move with it"; });
    }
    EXPECT_EQ(steps, (std::vector<float>{10, 14, 18, 20, 20, 20}));
    // 100 - 102 and 130 - 102 are past 60; 300 - 102 is not.
    EXPECT_EQ(passed, 2);
    EXPECT_EQ(rows.ahead(), &rows.last());
    EXPECT_EQ(rows.waiting(), 1u);
}

TEST_F(RowScrollerTest, ARowThatLeftComesRoundBeyondTheLastWithWhatItStillHasOrIsRemoved) {
    RowScroller<> rows(scene(), 1);
    for (const float y : {-5.0f, 100.0f, 200.0f})
        rows.add(y).node->add<Node>({.tag = 7});
    Node* lowest = rows.first().node;
    // Marks the lowest row as passed first; otherwise the check that recycling clears the mark
    // would prove nothing.
    rows.pass(rows.first());
    const auto hasLeft = [](const ScrolledRow& row) { return row.y() < 0; };
    ASSERT_TRUE(rows.recycle(100, hasLeft));
    EXPECT_EQ(rows.last().node, lowest);
    // The last row stood at 200, and the gap of 100 is added to it.
    EXPECT_EQ(lowest->y(), 300);
    EXPECT_FALSE(rows.last().passed) << "it scores again on its next pass";
    EXPECT_NE(lowest->child<Node>(7), nullptr);
    EXPECT_FALSE(rows.recycle(100, hasLeft)) << "no other row has left";

    // Takes the rows from 100, 200 and 300 to -150, -50 and 50, so two have left and the recycled
    // one stays.
    rows.shift(-250);
    rows.retire(hasLeft);
    ASSERT_EQ(rows.rows.size(), 1u);
    EXPECT_EQ(rows.first().node, lowest);
    EXPECT_EQ(scene().children().size(), 1u) << "the rows that left are no longer on the parent";
}

} // namespace
} // namespace nivaro
