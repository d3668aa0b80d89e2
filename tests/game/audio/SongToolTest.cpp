/*
 * Checks which songs count as owned, how two random draws pick among songs, and how the best star
 * count is kept. The tests write the settings before building a SongTool, then ask it;
 * addLockedMusic adds a song to an existing tool.
 */
#include "game/audio/SongTool.h"

#include "engine/io/Settings.h"
#include "tests/support/Stage.h"

#include <set>

namespace nivaro {
namespace {

class SongToolTest : public Stage {
protected:
    static constexpr int freeSongs = 11;

    static std::set<int> randomSongs(const SongTool& tool) {
        // A thousand draws from a dozen songs make it all but impossible to miss one.
        std::set<int> drawn;
        for (int i = 0; i < 1000; ++i)
            drawn.insert(tool.getRandomMusicID());
        return drawn;
    }
};

TEST_F(SongToolTest, FreeAndBoughtSongsAreOwnedAndOnlyThoseAreDrawn) {
    // Song 1 is free, so a stored false doesn't take it away; 56 is beyond the 55 songs, so a
    // stored true doesn't grant it.
    settings().setBool("Music_Get_1", false);
    settings().setBool("Music_Get_40", true);
    settings().setBool("Music_Get_56", true);
    SongTool tool;
    EXPECT_TRUE(tool.IsMusicGet(1));
    EXPECT_TRUE(tool.IsMusicGet(40));
    EXPECT_FALSE(tool.IsMusicGet(41));
    EXPECT_FALSE(tool.IsMusicGet(56));
    EXPECT_EQ(randomSongs(tool), (std::set{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 40}));

    tool.addLockedMusic(41);
    EXPECT_TRUE(randomSongs(tool).contains(41));
}

TEST_F(SongToolTest, TheLotteryFavoursNewSongsUntilNoneIsLeft) {
    SongTool tool;
    int fresh = 0;
    for (int i = 0; i < 2000; ++i)
        fresh += tool.getLottoryMusicID() > freeSongs;
    // Expects 1280 new songs of 2000; the allowance of 80 is nearly four standard deviations.
    EXPECT_NEAR(fresh, 0.64 * 2000, 80);

    for (int id = 1; id <= 55; ++id)
        tool.addLockedMusic(id);
    EXPECT_GE(tool.getLottoryMusicID(), 1);
}

TEST_F(SongToolTest, OnlyMoreStarsReplaceTheBest) {
    SongTool tool;
    for (const int stars : {2, 4, 3})
        tool.checkMusicBestStartNum("Sakura", stars);
    EXPECT_EQ(settings().getInt("music_star_Sakura"), 4);
}

} // namespace
} // namespace nivaro
