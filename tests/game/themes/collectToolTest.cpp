/*
 * Checks which themes count as owned, what the prize draw hands out, what the share poster says
 * and how a weighted choice is made. The tests fill the tables or settings before they ask the
 * collection, and the draw is compared with a record of ownership kept by the test itself.
 */
#include "game/themes/collectTool.h"

#include "engine/io/Language.h"
#include "engine/scene/Node.h"
#include "game/audio/SongTool.h"
#include "game/data/ModeBaseData.h"
#include "tests/support/DataFixture.h"

#include <set>

namespace nivaro {
namespace {

using CollectToolTest = DataFixture;
using enum collectTool::PrizeKind;

TEST_F(CollectToolTest, FreeThemesAndPhotosAreOwnedFromTheStart) {
    tables().themes =
        Table<tagDataCollect>({{.id = 103, .price = 5}, {.id = 100}, {.id = 102}, {.id = 101, .price = 5}});
    settings().setBool("sceneUnlocked3", true);
    collectTool& collection = collectTool::GetInstance();
    // A theme with a price is not owned, and the ids come back in ascending order although the
    // table is unsorted.
    EXPECT_THAT(collection.getPicNotGet(), testing::ElementsAre(101, 103));
    EXPECT_TRUE(collection.IsGetPicByCollectID(10000));
    EXPECT_FALSE(collection.IsGetPicByCollectID(9999));
    // Just sceneUnlocked3 is set, so 2002 is left without its mark, while 2001 has one without any
    // unlocking.
    for (const int id : {2001, 2002, 2003})
        EXPECT_EQ(settings().getBool("IsGetcollectPicture_" + std::to_string(id) + "_1"), id != 2002);
}

TEST_F(CollectToolTest, EveryPrizeIsOwnedAfterwardsAndIsNewOnlyOnce) {
    collectTool& collection = collectTool::GetInstance();
    const auto isOwned = [&](collectTool::PrizeKind kind, int id) {
        if (kind == vipMode)
            return !ModeBaseData::GetInstance().getVipLock(id, 1);
        return kind == song ? SongTool::GetInstance().IsMusicGet(id) : collection.IsGetPicByCollectID(id);
    };
    // Holds what is owned before the first draw. Later emplace succeeds just for a prize not seen
    // yet, which is exactly when isNew must be true.
    std::set<std::pair<collectTool::PrizeKind, int>> owned;
    for (const auto& [kind, ids] : {std::pair{song, 55}, {theme, 2018}})
        for (int id = 1; id <= ids; ++id)
            if (isOwned(kind, id))
                owned.emplace(kind, id);

    std::map<collectTool::PrizeKind, int> counts;
    for (int draw = 0; draw < 4000; ++draw) {
        const auto [kind, id, isNew] = collection.randLottory();
        ++counts[kind];
        ASSERT_TRUE(isOwned(kind, id));
        ASSERT_EQ(isNew, owned.emplace(kind, id).second);
        ASSERT_FALSE(kind == theme && id == 100);
    }
    // Of 4000 draws, 200 are 5 percent and 1000 are 25 percent. The margins are over three
    // standard deviations, so chance rarely breaks them.
    EXPECT_NEAR(counts[vipMode], 200, 50);
    EXPECT_NEAR(counts[song], 1000, 90);
}

TEST_F(CollectToolTest, ThePosterNamesTheThemeInTheDevicesLanguage) {
    tables().themes = Table(std::vector{tagDataCollect{.id = 101, .name = {"草地", "Meadow"}}});
    const auto textsOn = [](int themeID) {
        const auto poster = collectTool::GetInstance().createThemeShare(themeID);
        std::string texts;
        for (const Node* part : poster->children())
            texts += part->shownText();
        return texts;
    };
    EXPECT_EQ(textsOn(101), "QuillmereMeadowNivaro 4 : Tonvale");
    // The deleted theme has no name to show, and the rest of the poster stays.
    EXPECT_EQ(textsOn(10007), "QuillmereNivaro 4 : Tonvale") << "a theme that was deleted";
    setLanguage("zh");
    EXPECT_EQ(textsOn(101), "Quillmere草地雪键4(官方正版)");
}

TEST_F(CollectToolTest, AWeightedChoiceNeverTakesAValueWithoutWeight) {
    // Value 1 has weight 0, and 2 and 4 have no entry, which leaves 3.
    for (int draw = 0; draw < 50; ++draw)
        EXPECT_EQ(collectTool::randNum({1, 2, 3, 4}, {{1, 0}, {3, 5}}), 3);
    EXPECT_EQ(collectTool::randNum({}, {}), 0);
}

} // namespace
} // namespace nivaro
