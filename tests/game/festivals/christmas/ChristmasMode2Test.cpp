/*
 * Plays the block game by dragging pieces from the tray to the board, and checks the snow caps,
 * the score and the end of the game. The first test writes the tray into the settings before
 * opening the game, which then starts with those known pieces. The second lets fillingMove choose
 * moves until the result screen appears.
 */
#include "game/festivals/christmas/ChristmasMode2.h"

#include "engine/draw/Sprite.h"
#include "engine/io/Settings.h"
#include "game/modes/framework/Relive.h"
#include "game/result/GameOverSence.h"
#include "tests/support/MixTest.h"

namespace nivaro {
namespace {

constexpr int blocksGame = 500001;
constexpr const char* trayKey = "ChristmasMode2_Position_";
constexpr int fiveInARow = 13;

struct ChristmasMode2Test : MixTest {
    void keepTray(std::array<int, 3> shapes) {
        // Each slot has its own keys, such as ChristmasMode2_Position_0_MonsterType. They must be
        // written before the game opens, as that is when the tray is taken up.
        for (int slot = 0; slot < 3; ++slot) {
            const std::string key = trayKey + std::to_string(slot);
            settings().setInt(key + "_MonsterType", shapes[slot]);
            settings().setBool(key + "_MonsterExist", true);
            settings().setString(key + "_MonsterColor", "58|191|241");
        }
    }

    ChristmasMode2& open() {
        auto& game = openGame<ChristmasMode2>(blocksGame);
        stepSeconds(0.5);
        return game;
    }

    void lay(const ChristmasMode2& game, int slot, Cell anchor) {
        const Move move = game.dragTo(slot, anchor);
        drag(move.points[0], move.points[0] + move.swipe);
        stepSeconds(0.3);
    }

    static int snowCapsOnRow(const ChristmasMode2& game, int y) {
        // A cap is the child at index 1 of a cell's picture; a cell without that child has none.
        int caps = 0;
        for (int x = 0; x < 10; ++x)
            caps += game.cellPicture({x, y}).child(1) != nullptr;
        return caps;
    }
};

TEST_F(ChristmasMode2Test, SnowCapsRideOntoTheBoardAndGoWithTheirSweptLine) {
    bootOnce();
    keepTray({fiveInARow, fiveInARow, 1});
    auto& game = open();
    lay(game, 0, {0, 0});
    // The single cell goes into row 1 and has to survive the sweep. Row 0 is still half empty
    // until the second piece of five fills cells 5 to 9.
    lay(game, 2, {0, 1});
    const int capsBelow = snowCapsOnRow(game, 0);
    // About seven cells in ten carry a cap.
    EXPECT_GT(capsBelow, 0);
    lay(game, 1, {5, 0});
    // Looked at before the sweep is through, while both halves of the row still carry their caps.
    EXPECT_GT(snowCapsOnRow(game, 0), capsBelow);
    stepSeconds(1);
    EXPECT_FALSE(game.puzzle().isFull({9, 0}));
    EXPECT_EQ(snowCapsOnRow(game, 0), 0) << "a swept cell loses its cap";
    EXPECT_TRUE(game.puzzle().isFull({0, 1}));
    // One point for each of the 11 cells laid and 10 for the line, 21 in all.
    EXPECT_EQ(game.score, 5 + 1 + 5 + 10);
}

TEST_F(ChristmasMode2Test, NoMovesLeftEndsWithoutAContinueAndDropsTheKeptTray) {
    bootOnce();
    auto& game = open();
    bool offered = false;
    // The frame limit ends the loop if the game never does, and the assertion after it then fails.
    for (int frame = 0; frame < 20000 && !find<GameOverSence>(); ++frame) {
        offered = offered || find<Relive>() != nullptr;
        const Move move = game.fillingMove();
        if (move.points.empty()) {
            step();
            continue;
        }
        drag(move.points[0], move.points[0] + move.swipe);
        stepSeconds(0.3);
    }
    ASSERT_TRUE(find<GameOverSence>());
    EXPECT_FALSE(offered);
    // The default is true, so a key that is merely absent fails too; the game must have stored
    // false.
    for (int slot = 0; slot < 3; ++slot)
        EXPECT_FALSE(settings().getBool(trayKey + std::to_string(slot) + "_MonsterExist", true)) << slot;
}

} // namespace
} // namespace nivaro
