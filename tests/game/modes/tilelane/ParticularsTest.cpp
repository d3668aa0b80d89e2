// What each tile game has that playing it well does not show.

#include "game/modes/framework/ThanksPanel.h"
#include "game/result/GameOverSence.h"
#include "tests/support/TileBot.h"

namespace nivaro {
namespace {

// What is expected of one game in one sub mode. The tests below share these records, and an empty
// text or a zero tells them that there is nothing of that kind to check.
struct Row {
    int game;
    int subMode;
    /// What follows "com.quillmere.NV4_".
    std::string scoreBoard;
    // The beginning of the key also tells its type: with bestTime the old value is a time in
    // seconds kept as a float, otherwise it is a whole number of points.
    std::string olderBestKey;
    /// Seconds from the loss to the result; 0 where that fault does not lose. Letting the time run out is a miss.
    double afterWrongTap;
    double afterMiss = 0;
    /// Points a frame at the first hit, and what each frame adds.
    float speed = 0;
    // Looked at only where there is a starting speed. A zero next to a speed therefore does get
    // checked, and says that the board never gets faster.
    float speedStep = 0;
    /// Points by which a tap may be beside its tile.
    float touchMargin = 0;
};

// Values left off at the end of a row fall back to zero and skip their check. The row for 10005 in
// sub mode 1, for instance, starts at 10 points a frame, gains 0.05 each frame and forgives a tap
// 80 points beside the tile. Score boards and older keys are not unique: two games share
// bestNumMode18, for example.
const Row rows[] = {
    {10001, 1, "classic_1", "bestTimeMode1_1", 1.6},
    {10001, 2, "classic", "bestTimeMode1_2", 1.6},
    {10001, 3, "classic_3", "bestTimeMode1_3", 1.6},
    {10001, 4, "classic_4", "bestTimeMode1_4", 1.6},
    {10003, 1, "arcade", "bestNumMode2", 1.2, 1.2, 15, 0.005f},
    {10004, 1, "zen_1", "bestNumMode3_1", 1.6, 1.2},
    {10004, 2, "zen", "bestNumMode3_2", 1.6},
    {10004, 3, "zen_3", "bestNumMode3_3", 1.6},
    {10004, 4, "zen_4", "bestNumMode3_4", 1.6},
    {10005, 1, "updown", "bestNumMode20", 1.6, 1.2, 10, 0.05f, 80},
    {10005, 2, "updown_b", "bestNumMode20b", 1.6, 1.6, 10, 0.05f, 80},
    {10006, 1, "rush", "", 1.6, 1.6, 20, 0.003f, 100},
    {10007, 1, "lightning", "bestNumMode12", 1.6, 1.2, 12, 0.002f, 100},
    {10008, 1, "race", "bestNumMode6", 1.6, 1.2},
    {10009, 1, "crazy", "bestNumMode5", 1.6, 1.2, 15, 0.005f},
    {10010, 1, "frozen_2", "bestNumMode15b", 1.6, 1.2, 15, 0.005f, 80},
    {10010, 2, "frozen", "bestTimeMode15", 1.6},
    {10013, 1, "amazing_2", "bestNumMode10_2", 1.2, 1.2, 23, 0.005f},
    {10013, 5, "amazing", "bestNumMode10_6", 1.2, 1.2, 15, 0.005f},
    {10014, 1, "relay", "bestNumMode9", 1.6, 1.2},
    {10015, 1, "heartbeat", "bestNumMode19", 0, 1.6, 15, 0.003f, 50},
    {10017, 1, "side", "bestNumMode18", 1.6, 1.2, 12, 0.002f, 100},
    {10018, 1, "fire_1", "bestNumMode25", 0, 1.2, 8, 0.003f},
    {10018, 2, "fire_2", "bestNumMode25b", 0, 1.2, 8, 0.005f},
    {10018, 3, "fire_3", "bestNumMode25c", 0, 1.2, 8, 0.004f},
    {10018, 4, "fire_4", "bestNumMode25d", 0, 1.2, 8, 0.004f},
    {10018, 5, "fire_5", "bestNumMode25e", 0, 1.2, 7, 0.002f},
    {10019, 1, "reverse", "bestNumMode13", 1.6, 1.2, 15, 0.005f, 100},
    {10020, 1, "kiss_1", "bestNumMode26", 0},
    {10021, 1, "turning_1", "bestNumMode18", 1.6, 1.2, 15, 0.003f, 100},
    {10021, 2, "turning_2", "bestNumMode24b", 1.6, 1.2, 20, 0.005f, 100},
    {10021, 3, "turning_3", "bestNumMode24c", 1.6, 1.2, 15, 0.005f, 70},
    {10022, 1, "double", "bestNumMode11", 1.6, 1.2, 15, 0.005f},
    {10022, 2, "double_2", "bestNumMode11b", 1.6, 1.6, 15, 0.005f},
    {10023, 1, "sweep_1", "bestNumMode27", 0},
    {10023, 2, "sweep_2", "bestNumMode27b", 0},
    {10024, 1, "triple", "bestNumMode14", 1.6, 1.2, 8, 0.003f},
    {10025, 1, "candle_1", "bestNumMode33", 0, 0, 18, 0.002f},
    {10026, 1, "catchme", "bestNumMode21", 1.6, 1.2, 13, 0.001f},
    {10026, 2, "catchme_2", "bestNumMode21b", 1.6, 1.2, 13, 0.001f},
    {10027, 1, "surprise_n", "bestNumMode22", 1.6, 1.2, 14, 0.004f, 80},
    {10027, 2, "surprise_b", "bestNumMode22b", 1.6, 1.2, 20, 0.003f, 80},
    {10028, 1, "colorful", "bestTimeColorful", 1.6},
    {10030, 1, "shake_1", "bestNumMode28_1", 1.6, 1.2, 12, 0.005f, 80},
    {10030, 2, "shake_2", "bestNumMode28_2", 1.6, 1.2, 12, 0.003f, 80},
    {10030, 3, "shake_3", "bestNumMode28_3", 1.6, 1.2, 8, 0.003f, 70},
    {10031, 1, "truecolor_1", "bestNumMode30_1", 1.6, 1.2, 15, 0.005f, 50},
    {10031, 2, "truecolor_2", "bestNumMode30_2", 1.6, 1.2, 15, 0.005f, 50},
    {10031, 3, "truecolor_3", "bestNumMode30_3", 1.6, 1.2, 14, 0.001f, 50},
    {10031, 4, "truecolor_4", "bestNumMode30_4", 1.6, 1.2, 12, 0.001f, 50},
    {10032, 1, "storm_1", "bestNumMode32_1", 1.6, 1.2, 12, 0.002f, 80},
    {10033, 1, "quadruple_1", "bestNumMode34_1", 1.6, 1.2, 4, 0.002f},
    {10033, 2, "quadruple_1", "bestNumMode34_2", 1.6, 1.2, 4, 0.003f},
    {10035, 1, "stoney", "bestTimeMode35", 1.6},
    {10038, 1, "hardcore_2", "bestNumMode40_4", 1.2, 1.2, 16, 0.004f, 80},
    {10040, 1, "moving_2", "bestNumMode42_4", 1.6, 1.2, 19, 0.005f, 80},
    {10040, 2, "moving_2", "bestNumMode42_7", 1.6, 1.2, 15, 0.005f, 70},
    {10041, 1, "extrude_2", "bestNumMode44_4", 1.6, 1.2, 14, 0.0015f},
    {10041, 2, "extrude_3", "bestNumMode44_6", 1.6, 1.2, 10, 0.0015f},
    {10043, 1, "half_1", "bestNumMode47_1", 1.3, 1.3, 14, 0.001f},
    {10043, 2, "half_2", "bestNumMode47_2", 1.3, 1.3, 10, 0.001f},
    {10043, 3, "half_3", "bestNumMode47_3", 1.3, 1.3, 6, 0.001f},
    {10043, 4, "half_4", "bestNumMode47_4", 1.3, 1.3, 14, 0.001f},
    {10046, 1, "burning_1", "bestNumMode45_1", 1.6, 1.2, 12, 0.002f},
    {10048, 1, "crazyclick_1", "bestNumMode46_4", 0},
    {10049, 1, "hidden", "bestNumMode52", 1.6, 1.6, 18, 0, 100},
    {10051, 1, "endless_1", "bestNumMode51", 1.6},
    {10051, 2, "endless_2", "bestNumMode51b_2", 1.6, 1.2, 20, 0},
    {10054, 1, "sandy_2", "bestNumMode59_4", 1.6, 1.2, 16, 0.005f, 80},
    {10056, 1, "survival_1", "bestNumMode58_1", 1.6, 1.2, 19, 0, 70},
    {10056, 2, "survival_2", "bestNumMode58_2", 1.6, 1.2, 18, 0, 70},
    {10056, 3, "survival_3", "bestNumMode58_3", 1.6, 1.2},
    {10057, 1, "flashbang_1", "bestNumMode29_1", 1.6, 1.2, 12, 0.003f, 80},
    {10067, 1, "mask_1", "", 1.6, 1.2, 14, 0.005f},
    {10070, 1, "Mode76_1", "", 1.6, 1.2, 30, 0},
    {10086, 1, "arcade_mode101", "bestNumMode101", 1.2, 1.2, 15, 0.005f},
    {10086, 2, "arcade_Mode101b", "bestTimeMode101b_2", 1.2},
    {10110, 1, "", "bestNumMode144_1", 1.6, 1.2, 14, 0.004f, 80},
};

using Particulars = TileBot;

TEST_F(Particulars, EachGameHasItsScoreBoardAndTakesOverItsOlderBest) {
    // The older value is written before the game opens, because opening it is what takes the value
    // over into the game's own key.
    for (const Row& row : rows) {
        const bool isTime = row.olderBestKey.starts_with("bestTime");
        if (isTime)
            settings().setFloat(row.olderBestKey, 12.5f);
        else if (!row.olderBestKey.empty())
            settings().setInt(row.olderBestKey, 57);
        const int olderBest = row.olderBestKey.empty() ? 0 : 57;
        // The base class is asked for because not every game in the table is a board of tiles.
        const auto& game = openGame<ModeBase>(row.game, row.subMode);
        // A game with no score board must have an empty name, not the bare prefix.
        EXPECT_EQ(game.scoreBoardId, row.scoreBoard.empty() ? "" : "com.quillmere.NV4_" + row.scoreBoard);
        // A time changes its unit on the way: 12.5 seconds become 12500 thousandths. Points are
        // copied as they are, and without an older key the best is 0.
        EXPECT_EQ(settings().getInt(game.bestKey), isTime ? 12500 : olderBest) << row.scoreBoard;
        // Removed after each row, since two rows may name the same key and the second would
        // otherwise find what the first had left.
        settings().remove(row.olderBestKey);
    }
}

TEST_F(Particulars, EachBoardScrollsAtItsSpeed) {
    constexpr int frames = 25;
    // In game 10070 this number is also how many tiles the level takes. At level 1 the single hit
    // below would clear it and stop the board in the middle of the measurement.
    settings().setInt("mode76_level", 50);
    for (const Row& row : rows) {
        if (row.speed == 0)
            continue;
        auto& game = openScroller(row.game, row.subMode);
        EXPECT_EQ(game.speed(), row.speed) << row.scoreBoard;
        // The speed rises only from the first hit on, so the reading that the frames are measured
        // against is taken after it.
        playTiles(game, 1);
        const float before = game.speed();
        step(frames);
        // The rise is averaged over 25 frames: from 15 to 15.125 is 0.005 a frame. The tolerance
        // is small enough to tell 0.001 from 0.0015.
        EXPECT_NEAR((game.speed() - before) / frames, row.speedStep, 0.0001) << row.scoreBoard;
    }
}

TEST_F(Particulars, EachBoardHasItsTouchMargin) {
    for (const Row& row : rows) {
        if (row.touchMargin == 0)
            continue;
        // Each margin is tried from both sides, one point within it and one beyond it, on a new
        // board each time, as the first tap would change the state for the second.
        for (const float beyond : {-1.0f, 1.0f}) {
            auto& game = openScroller(row.game, row.subMode);
            const Grid& grid = game.tileField().grid;
            const Tile& first = *game.tileField().lowestDue();
            // The tap goes towards the middle of the board, because from an outer lane the other
            // direction could fall outside the window. Distances are taken across the lanes and
            // turned into world points at the end, so that boards lying on their side or turned
            // round are measured alike.
            const float inwards = grid.across(first.centre()) < grid.across(grid.area) / 2 ? 1 : -1;
            // With a lane 160 wide and a margin of 80, a tap 159 points from the tile's centre
            // takes it and one at 161 does not.
            tap(game.toWorld(first.centre() +
                             grid.point(inwards * (grid.laneWidth() / 2 + row.touchMargin + beyond), 0)));
            EXPECT_EQ(first.isDue(), beyond > 0) << row.scoreBoard;
        }
    }
}

TEST_F(Particulars, EachGameTakesItsTimeOverALoss) {
    settings().setInt("mode76_level", 50);
    for (const Row& row : rows)
        for (const auto& [isMiss, delay] : {std::pair{false, row.afterWrongTap}, {true, row.afterMiss}}) {
            // A fault that does not lose has no delay to measure, and waiting for its result would
            // not end.
            if (delay == 0)
                continue;
            SCOPED_TRACE(row.scoreBoard + (isMiss ? ", miss" : ", wrong tap"));
            TileMode& game = openBoard(row.game, row.subMode);
            // With no continue left the loss leads straight to the result, so the frames counted
            // are the game's own delay and not the time of an offer.
            game.relivesLeft = 0;
            playTiles(game, 1);
            if (!isMiss)
                tapWrong(game);
            // After a wrong tap this is over almost at once. For a miss nothing is tapped and the
            // wait lasts until a tile has left or the time is up; only then does the count begin,
            // and 1.6 seconds should be 96 frames.
            stepUntil([&] { return !game.isUnderWay(); });
            EXPECT_NEAR(stepUntil([] { return find<GameOverSence>() != nullptr; }), delay * 60, 2);
        }
}

TEST_F(Particulars, EachThanksPanelShowsOnceUnderItsKey) {
    const std::tuple<int, int, const char*> panels[] = {
        {10005, 2, "isThanksMode20b"},  {10010, 1, "isThanksMode15b"}, {10021, 1, "isThanksMode24"},
        {10021, 2, "isThanksMode24b"},  {10021, 3, "isThanksMode24c"}, {10031, 3, "isThanksMode30_3"},
        {10031, 4, "isThanksMode30_4"}, {10033, 1, "isThanksMode34"},  {10038, 1, "isThanksMode40_1"},
        {10046, 1, "isThanksMode45"},   {10048, 1, "isThanksMode46"},  {10051, 1, "isThanksMode51"},
        {10056, 1, "isThanksMode58_1"}, {10056, 2, "isThanksMode58_2"}};
    for (const auto& [game, subMode, key] : panels)
        for (const bool isFirstPlay : {true, false}) {
            // A key that was never written reads as true, which means that the panel is still to
            // come. Opening the game shows it and stores false, so the second pass must find both
            // the key and the screen changed.
            EXPECT_EQ(settings().getBool(key, true), isFirstPlay) << key;
            openGame(game, subMode);
            EXPECT_EQ(find<ThanksPanel>() != nullptr, isFirstPlay) << key;
        }
}

} // namespace
} // namespace nivaro
