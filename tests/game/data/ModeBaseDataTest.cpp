/*
 * Drives the single ModeBaseData through the player's records: play counts and the most played
 * list, the coin balance, the chosen theme with its background and tile skin, the pictures noted
 * for unloading and the random choice of games. Most tests are tables of cases run in one loop on
 * that same object, so each round first sets the state it depends on. Settings, tables, window
 * size and files are prepared through the fixture, and the answers are compared with what the
 * player would see. The two random tests draw thousands of times and judge the whole sample.
 */
#include "game/data/ModeBaseData.h"

#include "engine/draw/Image.h"
#include "engine/draw/TextureCache.h"
#include "engine/scene/Director.h"
#include "game/data/GameIds.h"
#include "game/data/ModeConfig.h"
#include "game/themes/ThemeDataManager.h"
#include "game/themes/collectTool.h"
#include "tests/support/DataFixture.h"

#include <climits>
#include <set>

namespace nivaro {
namespace {

class ModeBaseDataTest : public DataFixture {
protected:
    ModeBaseData& player = ModeBaseData::GetInstance();
};

TEST_F(ModeBaseDataTest, APlayMovesItsGameInTheMostPlayedList) {
    using Six = std::array<int, 6>;
    // The play that is made adds one to earlierPlays before rows are compared. Game 5 goes from 5
    // to 6 and passes a row with 5, but stays below one with 6. Game 7 reaches 2 and takes the
    // place of the first row with fewer, game 3, while the rows below keep their places. Game 8
    // reaches 1, which only equals the last row.
    const struct {
        const char* what;
        Six counts; ///< Of the games 1 to 6.
        int game;
        int earlierPlays;
        Six order;
    } cases[] = {
        {"climbs past fewer plays", {9, 8, 7, 5, 5, 1}, 5, 5, {1, 2, 3, 5, 4, 6}},
        {"climbs several rows", {2, 2, 2, 2, 2, 2}, 6, 2, {6, 1, 2, 3, 4, 5}},
        {"stays below an equal", {9, 8, 7, 6, 5, 1}, 5, 5, {1, 2, 3, 4, 5, 6}},
        {"a newcomer replaces one row", {3, 2, 1, 1, 1, 1}, 7, 1, {1, 2, 7, 4, 5, 6}},
        {"a newcomer must beat the last", {3, 2, 1, 1, 1, 1}, 8, 0, {1, 2, 3, 4, 5, 6}},
        {"a VIP game never enters", {3, 2, 1, 1, 1, 1}, 20003, 9, {1, 2, 3, 4, 5, 6}},
    };
    for (const auto& [what, counts, game, earlierPlays, order] : cases) {
        ModeBaseData::MostPlayed rows;
        for (int row = 0; row < 6; ++row)
            rows[row] = {row + 1, 1, counts[row]};
        // The list and the counter in the settings are stored apart, so both are set anew for each
        // case. For a game that is already listed the two numbers must agree.
        player.saveMaxPlayTimesData(rows);
        settings().setInt("play_times_" + std::to_string(game) + "_1", earlierPlays);
        player.addPlayTimesWithGameID(game, 1);

        Six games;
        std::ranges::transform(player.getMaxPlayTimesData(), games.begin(), &maxGameTimes::gameID);
        EXPECT_EQ(games, order) << what;
        EXPECT_EQ(player.getTimesByGameIDAndModeID(game, 1), earlierPlays + 1) << what;
    }
    // Six cases make one play each. The earlier plays written straight into the settings are not
    // part of this total.
    EXPECT_EQ(player.getPlayTimesTotal(), 6);
}

TEST_F(ModeBaseDataTest, TheBalanceNeitherGoesBelowZeroNorWraps) {
    // The sum INT_MAX - 1 + 9 does not fit an int, so the upper limit has to take effect before a
    // plain addition could overflow.
    for (const auto& [before, amount, after] : {std::tuple{300, 20, 320}, {300, -500, 0}, {INT_MAX - 1, 9, INT_MAX}}) {
        settings().setInt("coins", before);
        player.addCoin(amount);
        EXPECT_EQ(settings().getInt("coins"), after);
    }
}

TEST_F(ModeBaseDataTest, AThemeShowsOnlyWhereTheGameAndThePlayerAllowIt) {
    // The kind depends on the game and the theme id, the file also on the permission: with theme
    // 101 forbidden the kind is still theme, yet the file falls back to background 3. Game 300001
    // counts as plain although a file name is still answered.
    const struct {
        int game;
        int theme;
        bool allowed;
        BackgroundKind kind;
        const char* file;
    } cases[] = {
        {games::arcade, 101, true, BackgroundKind::theme, "scene19.jpg"},
        {games::arcade, 101, false, BackgroundKind::theme, "scene3.png"},
        {games::arcade, 0, true, BackgroundKind::scenePicture, "scene3.png"},
        {games::arcade, 10005, true, BackgroundKind::scenePicture, "scene3.png"},
        {games::neonTiles, 101, true, BackgroundKind::scenePicture, "scene3.png"},
        {7, 101, true, BackgroundKind::scenePicture, "scene3.png"},
        {300001, 101, true, BackgroundKind::plain, "scene3.png"},
    };
    player.setBackgroundID(3);
    for (const auto& [game, theme, allowed, kind, file] : cases) {
        player.setCurGameID(game);
        player.setBgIDInCollect(theme);
        collectTool::GetInstance().setCanUseTheme(allowed);
        EXPECT_EQ(player.BgUsingType(), kind) << game << " " << theme;
        EXPECT_EQ(player.getCurGameBg(), file) << game << " " << theme;
    }
    // The last case left theme 101 chosen, so the 100 expected here comes from this call.
    player.setXueJianID(0);
    EXPECT_EQ(player.getBgIDInCollect(), 100);
}

TEST_F(ModeBaseDataTest, APhotoThemeWhosePictureIsGoneShowsThePlainBackground) {
    ThemeDataManager::getInstance().addNewThemeData("Beach");
    player.setCurGameID(games::arcade);
    player.setBgIDInCollect(10000);
    EXPECT_EQ(player.BgUsingType(), BackgroundKind::plain);
    // The photo is written only after the theme was added and chosen, so its presence has to be
    // looked up when the background is asked for.
    const std::string photo = writeFile("tm/custom_big_pic_10000.jpg", "photo");
    EXPECT_EQ(player.getCurGameBg(), photo);
}

TEST_F(ModeBaseDataTest, TheTileSkinFollowsTheThemeAndTheWindow) {
    // Theme 102 points to an item that does not exist, 2001 has a row and a valid item but is
    // still to show no skin, and 100 has no row at all.
    tables().themes = Table<tagDataCollect>({{.id = 101, .backgroundItemId = 1, .tileSkinItemId = 2},
                                             {.id = 102, .backgroundItemId = 1, .tileSkinItemId = 9},
                                             {.id = 2001, .backgroundItemId = 1, .tileSkinItemId = 2}});
    // The picture is a path without its ending. The window decides between _iphone5.png at height
    // 1136 and _ipad.png at 1024, and the two images differ in size so that the width tells which
    // was loaded.
    tables().items = Table<tagDataitem>({{.id = 1}, {.id = 2, .picture = files().writablePath() + "skin"}});
    ASSERT_TRUE(Image(5, 5).save("skin_iphone5.png") && Image(7, 7).save("skin_ipad.png"));
    player.setCurGameID(games::arcade);
    for (const auto& [theme, windowHeight, width] :
         {std::tuple{101, 1136, 5}, {101, 1024, 7}, {102, 1136, 0}, {2001, 1136, 0}, {100, 1136, 0}}) {
        player.setBgIDInCollect(theme);
        director().setDesignSize({640, windowHeight});
        // A sprite comes back even where there is no skin; it is then empty and fully transparent,
        // so callers can use it without a check.
        const auto skin = player.getCurTileBg();
        EXPECT_EQ(skin->width(), width) << theme;
        EXPECT_EQ(skin->opacity(), width > 0 ? 255 : 0) << theme;
    }
}

TEST_F(ModeBaseDataTest, ClearingUnloadsOnlyThePicturesNotedSinceTheReset) {
    // The reset in the second round forgets "earlier" without unloading it, so clearing afterwards
    // can reach only "running". The path is noted without its extension, whereas the cache knows
    // the picture with it.
    for (const std::string name : {"earlier", "running"}) {
        player.resetPicInModes();
        ASSERT_TRUE(Image(1, 1).save(name + ".png"));
        textureCache().load(files().writablePath() + name + ".png");
        player.addPicInModesToVector(files().writablePath() + name, false);
    }
    player.clearPicInModes();
    EXPECT_NE(textureCache().find(files().writablePath() + "earlier.png"), nullptr);
    EXPECT_EQ(textureCache().count(), 1);
}

TEST_F(ModeBaseDataTest, ARandomGameIsAlwaysOneThatTheBrowserStarts) {
    std::set<std::pair<int, int>> drawn;
    for (int draw = 0; draw < 20000; ++draw) {
        std::pair<int, int> ids;
        player.randomGameIDAndModeID(ids.first, ids.second);
        drawn.insert(ids);
    }
    // Comparing the whole sets catches both a pair that should not be drawn and one that never
    // comes up. The 20000 draws are there to make a missing pair more than bad luck.
    std::set<std::pair<int, int>> expected;
    for (const auto& [id, entry] : ModeConfig::GetInstance().regularEntries())
        for (int mode = 1; mode <= entry->record->subModeCount && id < games::vipEntry; ++mode)
            expected.emplace(id, mode);
    EXPECT_EQ(drawn, expected);
}

TEST_F(ModeBaseDataTest, TheChanceOfALockedVipGameIsTheSquareOfTheirShare) {
    constexpr int draws = 5000;
    // Unlocks add up from round to round. The first round, at 0, unlocks an id that must not
    // change the odds, as a share of 1 is still expected; the last one leaves no game locked.
    for (int unlocked = 0; unlocked <= 7; ++unlocked) {
        player.SetVipLock(false, games::firstVip + unlocked, 1);
        int locked = 0;
        for (int draw = 0; draw < draws; ++draw) {
            const int game = player.getRandomVipMode();
            ASSERT_TRUE(ModeConfig::GetInstance().vipEntries().contains(game));
            locked += player.getVipLock(game, 1);
        }
        // The odds are those of two picks where a locked game comes out only if both are locked.
        // With two of seven unlocked the share is 5/7, its square 0.51, and about 2551 of 5000
        // draws are locked. Chance alone spreads such a count by about 35, hence the tolerance of
        // 100.
        const double share = 1 - unlocked / 7.0;
        EXPECT_NEAR(locked, draws * share * share, 100) << unlocked;
    }
}

} // namespace
} // namespace nivaro
