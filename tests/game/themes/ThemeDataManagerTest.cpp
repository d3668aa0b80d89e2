/*
 * Checks the store of custom themes against its list file: what is written, what is accepted on
 * reading, and what happens when the file is blocked. The store keeps its themes in memory, so a
 * test prepares the file before the first use or relaunches the store to have it read again.
 * Messages to the player are counted, not shown.
 */
#include "game/themes/ThemeDataManager.h"

#include "engine/host/Host.h"
#include "game/data/CollectJson.h"
#include "game/data/ItemTool.h"
#include "tests/support/DataFixture.h"

#include <filesystem>

namespace nivaro {
namespace {

using testing::ElementsAre;
using testing::Key;

struct MessageCounter : Host {
    void showMessageBox(const std::string&, const std::string&) override { ++count; }
    int count = 0;
};

class ThemeDataManagerTest : public DataFixture {
protected:
    static ThemeDataManager& store() { return ThemeDataManager::getInstance(); }
    static std::string listPath() { return ThemeDataManager::folder() + "mtm.jpg"; }

    /// A folder in the list's place can be neither read nor replaced, even by the superuser.
    static void blockList() {
        std::filesystem::remove(listPath());
        // The folder inside keeps the blocking folder from being empty, so it cannot simply be
        // removed or overwritten.
        std::filesystem::create_directories(listPath() + "/occupied");
    }

    // The counter is in place before a test body runs, so a message from the very first reading is
    // counted too.
    MessageCounter& messages = static_cast<MessageCounter&>(provide<Host>(std::make_unique<MessageCounter>()));
};

TEST_F(ThemeDataManagerTest, ANewThemeIsFoundLikeAnyOtherAndSurvivesALaunch) {
    EXPECT_EQ(ItemTool::getInstance().getItemDataById(10000), nullptr);
    // The lookup above has already made the store create an empty list.
    EXPECT_EQ(files().read(listPath()), "");
    // A bar ends a field and a line break ends a record, so both are taken out of the name.
    ASSERT_TRUE(store().addNewThemeData("Be|ach\r\n"));
    EXPECT_EQ(files().read(listPath()),
              "10000|10000|Beach|custom_big_pic_10000.jpg|custom_thumb_pic_10000.jpg|10000|\r\n");
    EXPECT_EQ(ItemTool::getInstance().getItemDataById(10000)->picture,
              files().writablePath() + "tm/custom_big_pic_10000.jpg");

    EXPECT_EQ(relaunch<ThemeDataManager>().getCustomThemegroupId(), 10001);
    EXPECT_EQ(CollectJson::getInstance().getdataByID(10000)->name.chinese, "Beach");
}

TEST_F(ThemeDataManagerTest, MalformedLinesAreSkippedAndADeleteRewritesTheRest) {
    // Two lines survive. Extra carriage returns are tolerated, and the first of two equal ids
    // wins. 2147483647 is refused because it is the largest int and leaves no next id, and the
    // last line because its line end is missing.
    writeFile("tm/mtm.jpg", "10004|1|Last|b|t|10004|\r\r\r\n"
                            "\n"
                            "10002|1|Too few|\r\n"
                            "x|y|No number|b|t|z|\r\n"
                            "2147483647|1|No id after it|b|t|1|\r\n"
                            "10001|1|Kept|b|t|10001|\r\r\n"
                            "10001|1|Duplicate|b|t|10001|\r\n"
                            "10009|1|Cut short|b|t|10009|");
    const std::string photo = writeFile("tm/custom_big_pic_10004.jpg", "photo");
    const std::string thumbnail = writeFile("tm/custom_thumb_pic_10004.jpg", "photo");
    EXPECT_THAT(store().themes(), ElementsAre(Key(10001), Key(10004)));
    // This pointer is read again after the deletion, so the record must outlive its place in the
    // list.
    const tagDataCollect* held = store().find(10004);

    EXPECT_FALSE(store().deleteCustomTheme(10002));
    EXPECT_TRUE(store().deleteCustomTheme(10004));
    EXPECT_EQ(files().read(listPath()), "10001|1|Kept|b|t|10001|\r\n");
    EXPECT_FALSE(files().exists(photo) || files().exists(thumbnail));
    // With 10004 gone the highest id is 10001, so the next one is 10002.
    EXPECT_EQ(store().getCustomThemegroupId(), 10002);
    EXPECT_EQ(held->name.english, "Last");
    EXPECT_EQ(messages.count, 0);
}

TEST_F(ThemeDataManagerTest, WhenTheListCannotBeWrittenNothingChanges) {
    store().addNewThemeData("Beach");
    const std::string photo = writeFile("tm/custom_big_pic_10000.jpg", "photo");
    blockList();
    EXPECT_FALSE(store().deleteCustomTheme(10000));
    EXPECT_FALSE(store().addNewThemeData("Hills"));
    EXPECT_EQ(messages.count, 2);
    EXPECT_THAT(store().themes(), ElementsAre(Key(10000)));
    // The photo is still there, so a deletion must not touch the pictures unless the list has been
    // written.
    EXPECT_TRUE(files().exists(photo));
}

TEST_F(ThemeDataManagerTest, AListThatCouldNotBeReadIsNotReplaced) {
    blockList();
    EXPECT_TRUE(store().themes().empty());
    EXPECT_EQ(messages.count, 1);

    std::filesystem::remove_all(listPath());
    const std::string list = "10000|1|Beach|b|t|10000|\r\n";
    writeFile("tm/mtm.jpg", list);
    // The list can be read by now, but the store never took it in. Writing would replace Beach
    // with a list that holds just Hills.
    EXPECT_FALSE(store().addNewThemeData("Hills"));
    EXPECT_EQ(files().read(listPath()), list);
}

} // namespace
} // namespace nivaro
