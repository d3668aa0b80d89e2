/*
 * Checks the rules of the falling-piece game on a bare FallingBlocks board, without a screen. A
 * test fills cells by hand, places a piece and calls step once a frame until the piece locks or
 * the game is lost. When a lock completes rows, the board stays in a removing state: scoreRemoval
 * gives the points and lowers the goal, and removeNextRow or finishRemoval then takes the rows
 * away. The last tests write a board to Settings and restore it, from damaged values as well. Row
 * 0 is the bottom row throughout.
 */
#include "game/modes/action/puzzle/FallingBlocks.h"

#include "engine/core/Random.h"
#include "engine/io/Settings.h"

#include <gmock/gmock.h>

namespace nivaro {
namespace {

using Cell = FallingBlocks::Cell;
using State = FallingBlocks::PieceState;
constexpr Color grey{120, 120, 120};
constexpr int rows = 20;
// Piece types by the board's own numbers. Turning a standing bar, 3, makes it a flat bar, 2; a
// square stays what it is.
constexpr int square = 1;
constexpr int flatBar = 2;
constexpr int standingBar = 3;
constexpr int tee = 4;

// Columns listed in gaps stay empty, so a later piece can complete the row; without gaps the row
// is full at once.
void fillRow(FallingBlocks& board, int row, std::initializer_list<int> gaps = {}) {
    for (int x = 0; x < FallingBlocks::columns; ++x)
        if (std::ranges::find(gaps, x) == gaps.end())
            board.fill({x, row}, grey);
}

/// Steps until the piece has locked, and answers the frames that took.
int framesToLock(FallingBlocks& board, FallingBlocks::Frame* last = nullptr) {
    // The bound makes a piece that never locks end in -1 instead of a test that hangs. The longest
    // wait worked out here is 810 frames.
    for (int frames = 1; frames < 5000; ++frames) {
        FallingBlocks::Frame frame = board.step(false);
        if (frame.locked || frame.lossDue) {
            if (last)
                *last = frame;
            // The locking frame itself is counted. A loss ends the wait as well, so callers that
            // care must look at the frame to tell which it was.
            return frames;
        }
    }
    return -1;
}

TEST(FallingBlocks, RowsScoreByTheirPatternAndTheLevel) {
    // The rows made full by a standing bar in column 0, and the goal they take.
    struct Pattern {
        std::vector<int> full;
        int goalTaken;
    };
    // What counts is which rows are full, not just how many: rows 0 and 2 take 2 from the goal,
    // while the adjoining rows 0 and 1 take 3.
    const Pattern patterns[] = {{{0}, 1}, {{0, 2}, 2}, {{0, 1}, 3}, {{0, 1, 3}, 4}, {{0, 1, 2}, 5}, {{0, 1, 2, 3}, 8}};
    // Indexed by level - 1 and then by pattern. One full row gives 45, 49, 53 and so on, 4 more
    // for each level. The third and fifth entries of level 11, 210 and 840, depart from the steps
    // of 10 and 40 above them, so one fixed step per column would not reproduce the table.
    const std::array<std::array<int, 6>, 11> points{{
        {45, 89, 111, 155, 441, 1101},
        {49, 97, 121, 169, 481, 1201},
        {53, 105, 131, 183, 521, 1301},
        {57, 113, 141, 197, 561, 1401},
        {61, 121, 151, 211, 601, 1501},
        {65, 129, 161, 225, 641, 1601},
        {69, 137, 171, 239, 681, 1701},
        {73, 145, 181, 253, 721, 1801},
        {77, 153, 191, 267, 761, 1901},
        {81, 161, 201, 281, 801, 2001},
        {85, 169, 210, 295, 840, 2101},
    }};
    for (int level = 1; level <= 11; ++level)
        for (std::size_t p = 0; p < std::size(patterns); ++p) {
            SCOPED_TRACE("level " + std::to_string(level) + ", pattern " + std::to_string(p));
            FallingBlocks board(rows);
            board.level = level;
            // A goal of 40 is far above the 8 that the largest pattern takes, so the level cannot
            // rise in the middle of a case.
            board.goal = level == 11 ? 55 : 40;
            for (int row = 0; row < 4; ++row) {
                const bool isFull = std::ranges::find(patterns[p].full, row) != patterns[p].full.end();
                // A row meant to be full lacks only column 0, which the bar supplies. The others
                // lack column 9 too and stay incomplete after the lock.
                isFull ? fillRow(board, row, {0}) : fillRow(board, row, {0, 9});
            }
            board.place(standingBar, {0, 10});
            // The drop only brings the bar down to rows 0 to 3; it still has to be stepped until
            // it locks.
            ASSERT_TRUE(board.drop());
            FallingBlocks::Frame frame;
            framesToLock(board, &frame);
            ASSERT_EQ(frame.fullRows, patterns[p].full);
            EXPECT_EQ(board.scoreRemoval(), points[level - 1][p]);
            // The top level has no further level to reach, and its goal stays at 55.
            EXPECT_EQ(board.goal, level == 11 ? 55 : 40 - patterns[p].goalTaken);
            // The rows above come down one a frame; the emptied ones are gone.
            while (board.removeNextRow()) {
            }
            // With rows 0 and 2 full, two rows are left and must now lie in rows 0 and 1, still
            // holding the bar's cell in column 0 and the gap in column 9. With four full rows the
            // loop has nothing to check.
            for (int row = 0; row < 4 - static_cast<int>(patterns[p].full.size()); ++row)
                EXPECT_TRUE(board.at({0, row}).filled && !board.at({9, row}).filled) << row;
            EXPECT_EQ(board.piece().state, State::none);
        }
}

TEST(FallingBlocks, APieceFallsAtTheLevelsPaceAndLocksAfterItsDelay) {
    FallingBlocks board(rows);
    // The score starts from 0, so the 1 found below was earned by this one piece.
    board.rushScore(0);
    board.fallThreshold = FallingBlocks::getLevelData(1).threshold;
    // With squares throughout the queue, the type of the next piece is certain.
    board.queue = {square, square, square};
    board.place(tee, {4, rows - 1});
    ASSERT_EQ(board.shadow(), (Cell{4, 0}));
    // Nineteen steps of 41 frames, then 31 frames of rest.
    FallingBlocks::Frame frame;
    // From row 19 to row 0 there are 19 steps: 19 * 41 = 779 frames, and the rest of 31 makes 810.
    EXPECT_EQ(framesToLock(board, &frame), 19 * 41 + 31);
    EXPECT_TRUE(frame.newPiece) << "the next piece starts in the same frame";
    EXPECT_EQ(board.score, 1);
    EXPECT_EQ(board.piece().type, square);
    EXPECT_EQ(board.piece().anchor.y, rows - 1);
    // The starting column may be 3, 4 or 5, so a range is checked rather than one value.
    EXPECT_THAT(board.piece().anchor.x, testing::AllOf(testing::Ge(3), testing::Le(5)));

    // The top level falls every frame, and the slow drag down slows it to every fourth.
    board.level = 11;
    board.fallThreshold = FallingBlocks::getLevelData(11).threshold;
    board.place(tee, {4, rows - 1});
    board.step(false);
    EXPECT_EQ(board.piece().anchor.y, rows - 2);
    int frames = 0;
    do
        ++frames;
    while (!board.step(true).fell);
    // The count includes the frame in which the piece falls: three frames without movement, then
    // the fall.
    EXPECT_EQ(frames, 4);
}

TEST(FallingBlocks, LevelRisesWhenTheGoalIsMet) {
    FallingBlocks board(rows);
    board.level = 2;
    // The bar completes only row 0, the pattern that takes 1, which brings this goal to nought and
    // raises the level. The new level brings its own goal and pace.
    board.goal = 1;
    fillRow(board, 0, {0});
    board.place(standingBar, {0, 5});
    board.drop();
    framesToLock(board);
    board.scoreRemoval();
    EXPECT_EQ(board.level, 3);
    EXPECT_EQ(board.goal, 15);
    EXPECT_EQ(board.fallThreshold, 32);
}

TEST(FallingBlocks, TurnsAreKickedSidewaysOrRefused) {
    struct Case {
        const char* what;
        Cell anchor;
        std::vector<Cell> filled;
        bool turns;
        Cell after;
    };
    // A standing bar turns into the row two above its anchor, its left end one column to the left.
    // From {9, 5} that would cover columns 8 to 11, so the kick moves it to 6 to 9 in row 7. From
    // {3, 18} the row would be 20, above the top row 19, so it lies in row 19 over columns 3 to 6;
    // from column 7 it would reach column 10, off the board.
    const Case cases[] = {
        {"kicked two columns left off the wall", {9, 5}, {}, true, {6, 7}},
        {"the probe cell blocks the kick", {9, 5}, {{7, 7}}, false, {9, 5}},
        {"above the top it lies flat in the top row", {3, 18}, {}, true, {3, 19}},
        {"above the top it would leave the columns", {7, 18}, {}, false, {7, 18}},
        {"above the top it would land on a filled cell", {3, 18}, {{5, 19}}, false, {3, 18}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        FallingBlocks board(rows);
        for (const Cell cell : c.filled)
            board.fill(cell, grey);
        board.place(standingBar, c.anchor);
        EXPECT_EQ(board.rotate(), c.turns);
        // A refused turn has to leave both the anchor and the type as they were.
        EXPECT_EQ(board.piece().anchor, c.after);
        EXPECT_EQ(board.piece().type, c.turns ? flatBar : standingBar);
    }
    // The square does not change, but a turn still restarts the lock delay of a resting piece.
    FallingBlocks board(rows);
    board.place(square, {4, 0});
    board.frameCounter = 20;
    EXPECT_TRUE(board.rotate());
    EXPECT_EQ(board.frameCounter, 0);
}

TEST(FallingBlocks, APieceUnderAnOverhangFallsToTheLowestRowItReaches) {
    FallingBlocks board(rows);
    // A roof over columns 0 to 3 at row 6, open at column 4 and beyond.
    for (int x = 0; x < 4; ++x)
        board.fill({x, 6}, grey);
    board.place(square, {4, 3});
    ASSERT_EQ(board.shadow().y, 0);
    // The square now has column 3 under the roof. Landing on that column's highest filled cell
    // would put the shadow at row 7, above the piece; it has to be searched downwards from where
    // the piece is.
    ASSERT_TRUE(board.monsterChangePositionX(-1));
    EXPECT_EQ(board.shadow(), (Cell{3, 0})) << "not onto the roof above it";
    // A shift that would leave the board is refused.
    EXPECT_FALSE(board.monsterChangePositionX(-10));
}

TEST(FallingBlocks, TheGameEndsWhenAPieceRestsAboveTheTop) {
    struct Case {
        const char* what;
        int type;
        std::vector<Cell> filled;
        bool ends;
    };
    // The cell at {4, 18} keeps each piece at row 19. The square is two rows high and reaches row
    // 20, outside the board. The flat bar fits in row 19, and for it the game ends only when a
    // bottom cell under its columns 4 to 7 is filled, here {5, 0}.
    const Case cases[] = {
        {"a square resting on a full column", square, {{4, 18}}, true},
        {"a flat bar in the top row over a filled bottom cell", flatBar, {{4, 18}, {5, 0}}, true},
        {"a flat bar in the top row over empty bottom cells", flatBar, {{4, 18}}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        FallingBlocks board(rows);
        for (const Cell cell : c.filled)
            board.fill(cell, grey);
        board.place(c.type, {4, rows - 1});
        FallingBlocks::Frame frame;
        framesToLock(board, &frame);
        EXPECT_EQ(frame.lossDue, c.ends);
    }
}

TEST(FallingBlocks, NoMoveReachesALockedPieceWhileItsRowsWait) {
    FallingBlocks board(rows);
    fillRow(board, 0, {0});
    board.place(standingBar, {0, 8});
    board.drop();
    framesToLock(board);
    // Nothing has taken the full row away yet, so the board goes on waiting: it refuses every move
    // below, and a step brings no new piece.
    ASSERT_TRUE(board.isRemoving());
    EXPECT_FALSE(board.rotate());
    EXPECT_FALSE(board.monsterChangePositionX(1));
    EXPECT_FALSE(board.drop());
    EXPECT_FALSE(board.step(false).newPiece);
}

TEST(FallingBlocks, AContinueTakesTheTopFourRowsAwayWithoutPoints) {
    FallingBlocks board(rows);
    for (int y = 0; y < rows; ++y)
        board.fill({4, y}, grey);
    board.place(square, {2, rows - 1});
    // Goes through the same removal as full rows do, but scores nothing. Column 4 was filled to 20
    // and keeps 16, and the piece in the top row goes too.
    board.clearTopRows();
    EXPECT_EQ(board.scoreRemoval(), 0);
    board.finishRemoval();
    EXPECT_EQ(board.height(4), rows - 4);
    EXPECT_EQ(board.piece().state, State::none);
    EXPECT_EQ(board.score, 0);
}

TEST(FallingBlocks, KeepsTheGameUnderItsKeys) {
    Settings store;
    FallingBlocks board(rows);
    board.fill({3, 0}, {243, 112, 34});
    board.queue = {5, 6, 7};
    board.place(12, {4, 17});
    board.rushScore(120);
    board.saveAllData(store);
    board.saveDownLayerData(store);
    // The number before "piece" is the column and the one after it the row, so the cell {3, 0} is
    // stored under 3piece0. The empty cell above it, 3piece1, has a colour stored as well.
    EXPECT_TRUE(store.getBool("3piece0mode88_Isfull"));
    EXPECT_EQ(store.getString("3piece0mode88_Color"), "243|112|34");
    EXPECT_EQ(store.getString("3piece1mode88_Color"), "232|226|221");
    EXPECT_EQ(store.getInt("CurMove_88MonsterType"), 12);
    EXPECT_TRUE(store.getBool("CurMove_88MonsterExist"));
    EXPECT_EQ(store.getString("CurMove_88MonsterColor"), "60|138|218");
    EXPECT_EQ(store.getString("CurMove_88MonsterPosition"), "4|17");
    // The queue is stored by position, and position 0 holds its first piece.
    EXPECT_EQ(store.getInt("Mode88_Position_0mode88_MonsterType"), 5);

    FallingBlocks resumed(rows);
    resumed.restore(store);
    EXPECT_EQ(resumed.at({3, 0}).color, (Color{243, 112, 34}));
    EXPECT_EQ(resumed.piece().anchor, (Cell{4, 17}));
    EXPECT_EQ(resumed.piece().type, 12);
    EXPECT_EQ(resumed.queue, (std::array{5, 6, 7}));
    EXPECT_EQ(resumed.score, 120);

    board.forget(store);
    // The board already holds a game here, so restoring from emptied keys must reset it to a new
    // game, not just leave it as it was.
    resumed.restore(store);
    EXPECT_FALSE(resumed.at({3, 0}).filled);
    EXPECT_EQ(resumed.piece().state, State::none);
    EXPECT_EQ(resumed.score, 0);
    EXPECT_EQ(resumed.level, 1);
    EXPECT_EQ(resumed.goal, 5);
}

TEST(FallingBlocks, AStoredPieceOffTheBoardStartsAgainInTheTopRow) {
    // Damaged, short, or saved on the taller board and read on the shorter.
    for (const char* anchor : {"4|19", "12|3", "-1|5", "1|5", "", "null"}) {
        SCOPED_TRACE(anchor);
        Settings store;
        // Without this flag there would be no stored piece to put back.
        store.setBool("CurMove_88MonsterExist", true);
        store.setInt("CurMove_88MonsterType", 13);
        store.setString("CurMove_88MonsterPosition", anchor);
        FallingBlocks board(19);
        board.restore(store);
        const Cell at = board.piece().anchor;
        EXPECT_EQ(at.y, 18);
        EXPECT_THAT(at.x, testing::AllOf(testing::Ge(3), testing::Le(5)));
    }
}

TEST(FallingBlocks, MissingNumbersOfAStoredColourReadAsNought) {
    Settings store;
    store.setBool("0piece0mode88_Isfull", true);
    // The leading blank is skipped and 7 is read; "x" is no number and the third part is absent,
    // so both become 0.
    store.setString("0piece0mode88_Color", " 7|x");
    FallingBlocks board(rows);
    board.restore(store);
    EXPECT_EQ(board.at({0, 0}).color, (Color{7, 0, 0}));
}

} // namespace
} // namespace nivaro
