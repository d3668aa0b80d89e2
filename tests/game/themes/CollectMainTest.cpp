/*
 * Plays through the theme gallery as a player would: browsing, buying, using, sharing, adding and
 * deleting themes. Where the player came from decides where its buttons lead, so tests first lose
 * a game or a mix, or open the gallery directly. Settings, theme files and the theme singletons
 * outlive a screen, and several tests open the gallery again to see what has lasted. The preview
 * is gone while the strip moves, so tests wait for it before they look at the middle theme.
 */
#include "engine/draw/TextureCache.h"
#include "game/data/CollectJson.h"
#include "game/economy/BuyDiamond.h"
#include "game/economy/GetCollcetPic.h"
#include "game/menus/ModeSelection.h"
#include "game/menus/StartMain.h"
#include "game/shell/DialogueTip.h"
#include "game/themes/CustomThemeHint.h"
#include "game/themes/collectTool.h"
#include "tests/game/themes/GalleryTest.h"

#include <filesystem>

namespace nivaro {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::Not;

using CollectMainTest = GalleryTest;

// The gallery opens with Plain, the free Meadow and Windmills, and Sunflowers for 400 diamonds.
constexpr int meadow = 101;
constexpr int sunflowers = 2002;
constexpr const char* sunflowersPicture = "scene2.jpg";
constexpr const char* bigLock = "vipLock02.png";

TEST_F(CollectMainTest, AThemeBoughtAfterAGameIsBehindTheNextOne) {
    bootOnce();
    loseAGame();
    setBalance(450);
    // False keeps away the hint about custom themes, which would otherwise block the strip.
    settings().setBool("SHOW_CUSTOM_THEME_HINE", false);
    collectTool::GetInstance().setCanUseTheme(false);
    tapPicture("Button_theme.png");
    awaitPreview();
    EXPECT_TRUE(findText("Plain"));
    browse(2);
    browse(1);
    ASSERT_TRUE(findText("Sunflowers"));
    EXPECT_TRUE(findPicture(bigLock));

    tapText("  400");
    tapText("NO");
    stepSeconds(0.1);
    EXPECT_EQ(balance(), 450);
    tapText("  400");
    EXPECT_TRUE(findText("Unlock this theme with 400 Diamonds ?"));
    tapText("YES");

    // What a crash in this very frame would leave on disk.
    const Settings saved(files().writablePath() + "settings.db", [](const std::string& problem) { FAIL() << problem; });
    // Charge and theme have to be saved together, or a crash could take the diamonds without
    // giving the theme, or the reverse.
    EXPECT_EQ(saved.getInt("coins"), 50);
    EXPECT_TRUE(saved.getBool("new_collect_Get_2002"));

    stepSeconds(0.1);
    EXPECT_FALSE(findPicture(bigLock) || findText("  400"));
    // The search is limited to this theme's thumbnail, as other locked ones may be in view.
    EXPECT_FALSE(findPicture("vipLock.png", findPicture("scene2_small.png")));
    tapName("use");
    EXPECT_EQ(waitFor<TileMode>().gameID, games::arcade);
    EXPECT_TRUE(findPicture(sunflowersPicture));
    EXPECT_EQ(balance(), 50);
}

TEST_F(CollectMainTest, UsingAThemeAfterAMixStartsThatMixAgain) {
    settings().setBool("SHOW_CUSTOM_THEME_HINE", false);
    loseAMix(2);
    tapPicture("Button_theme.png");
    awaitPreview();
    tapName("use");
    EXPECT_EQ(waitFor<ModeBase>().gameID, 2);
    EXPECT_EQ(screen(), Screen::mixGame);
}

TEST_F(CollectMainTest, OneDiamondShortOpensTheShopAndTheExactPriceIsEnough) {
    openGallery(sunflowers);
    setBalance(399);
    tapName("use");
    // One diamond short, the shop comes instead of the question, and nothing is charged.
    EXPECT_TRUE(find<BuyDiamond>());
    EXPECT_FALSE(find<DialogueTip>());
    EXPECT_EQ(balance(), 399);

    setBalance(400);
    openGallery(sunflowers);
    tapName("use");
    tapText("YES");
    EXPECT_EQ(balance(), 0);
    EXPECT_TRUE(collectTool::GetInstance().IsGetPicByCollectID(sunflowers));
    // Buying does not put the theme on; that takes another tap.
    EXPECT_EQ(themeInUse(), plainThemeID);
}

TEST_F(CollectMainTest, ItsButtonsLeadWhereThePlayerCameFrom) {
    openGallery(meadow);
    tapName("use");
    // With no game behind the gallery, use leads to the choice of a game; after a lost game,
    // further down, it starts that game again.
    waitFor<ModeSelection>();
    EXPECT_EQ(themeInUse(), meadow);

    openGallery();
    EXPECT_EQ(centredTheme(), meadow);
    tapPicture("Icon_Puzzle.fw.png");
    waitFor<GetCollcetPic>();
    tapPicture(backButton);
    awaitPreview();
    collectTool::GetInstance().curThemeID = sunflowers;
    tapPicture(backButton);
    waitFor<StartMain>();
    EXPECT_EQ(collectTool::GetInstance().curThemeID, 0);

    loseAGame();
    const int before = balance();
    tapPicture("Button_theme.png");
    awaitPreview();
    tapPicture(backButton);
    waitFor<GameOverSence>();
    // Coming back to the result must not change the balance a second time.
    EXPECT_EQ(balance(), before);

    tapPicture("Button_theme.png");
    awaitPreview();
    browse(-1);
    tapName("use");
    waitFor<TileMode>();
    EXPECT_EQ(themeInUse(), plainThemeID);
}

TEST_F(CollectMainTest, EveryThemeComesToTheMiddleInTurnAndOnlyOnePreviewIsKept) {
    useTablet();
    bootOnce();
    collectTool::GetInstance().setCollectIsNew(meadow, true);
    collectTool::GetInstance().setCollectIsNew(sunflowers, true);
    openGallery(4242);
    browse(-2);
    for (const tagDataCollect* theme : CollectJson::getInstance().ordered()) {
        ASSERT_EQ(centredTheme(), theme->id);
        EXPECT_TRUE(findText(theme->name.english));
        EXPECT_EQ(findPicture(bigLock) != nullptr, theme->price > 0) << theme->id;
        // The big picture of this theme may be in memory just while the theme is in the middle.
        EXPECT_EQ(textureCache().find(sunflowersPicture) != nullptr, theme->id == sunflowers);
        EXPECT_NEAR(findName("preview")->worldBox().height, 1136 * 0.65, 0.1);
        EXPECT_FALSE(findPicture(binButton));
        // After the last theme this asks for one more, and the strip has to stay at its end, as
        // checked below.
        browse(1);
    }
    EXPECT_EQ(centredTheme(), CollectJson::getInstance().ordered().back()->id);
    // Both themes came to the middle, but the free one alone loses its mark; the unbought one
    // keeps it.
    EXPECT_FALSE(collectTool::GetInstance().getCollectIsNew(meadow));
    EXPECT_TRUE(collectTool::GetInstance().getCollectIsNew(sunflowers));
}

TEST_F(CollectMainTest, FlingsLeaveEachThumbnailOnShowOnce) {
    openGallery(meadow);
    for (const float to : {20.f, 20.f, 620.f}) {
        drag({640 - to, 500}, {to, 500}, 2);
        EXPECT_FALSE(findName("preview"));
        step(20);
    }
    awaitPreview();
    Texts thumbnails = pictures();
    std::erase_if(thumbnails, [](const std::string& name) { return !name.ends_with("_small.png"); });
    std::ranges::sort(thumbnails);
    EXPECT_GE(thumbnails.size(), 2);
    // Sorting brought equal names together, which adjacent_find needs to notice a thumbnail shown
    // twice.
    EXPECT_EQ(std::ranges::adjacent_find(thumbnails), thumbnails.end());
}

TEST_F(CollectMainTest, SharingSavesAPosterOfTheThemeAndThenAsksTheHost) {
    bootOnce();
    addCustomTheme("Red");
    openGallery(10000);
    tapName("share");
    EXPECT_TRUE(heard("camera.wav"));
    const Image poster = Image::load(files().writablePath() + "share.jpg");
    ASSERT_EQ(poster.size(), windowSize());
    for (const int y : {280, 750}) {
        EXPECT_GT(poster.at(320, y).r, 240);
        EXPECT_LT(poster.at(320, y).g, 15);
    }

    // This tap must have no effect while the share is pending: the host is asked about a second
    // later, with the gallery still on screen.
    tapPicture(backButton);
    EXPECT_THAT(hostCalls(), Not(Contains("share(en, 0)")));
    stepSeconds(1.1);
    EXPECT_THAT(hostCalls(), Contains("share(en, 0)"));
    EXPECT_EQ(screen(), Screen::themeGallery);
    EXPECT_FALSE(findPicture("share.jpg"));
}

TEST_F(CollectMainTest, TheHintComesUntilItIsAnsweredOrTheAddButtonWorks) {
    const auto hintComes = [this] {
        openScreen(Screen::themeGallery);
        awaitPreview();
        return find<CustomThemeHint>() != nullptr;
    };
    ASSERT_TRUE(hintComes());
    // The open hint holds the strip, so Plain stays in the middle.
    browse(1);
    EXPECT_EQ(centredTheme(), plainThemeID);
    tapText("OK");
    EXPECT_FALSE(find<CustomThemeHint>());
    EXPECT_FALSE(hintComes());

    settings().remove("SHOW_CUSTOM_THEME_HINE");
    ASSERT_TRUE(hintComes());
    tapPicture(addButton);
    EXPECT_FALSE(hintComes());

    settings().remove("SHOW_CUSTOM_THEME_HINE");
    for (const char* name : {"1", "2", "3", "4", "5"})
        addCustomTheme(name);
    ASSERT_TRUE(hintComes());
    // With five themes the button is refused: the hint goes for now but, as the button did not
    // work, comes back next time.
    tapPicture(addButton);
    stepSeconds(0.5);
    EXPECT_THAT(messages(), ElementsAre("Sorry, you can only create 5 custom themes"));
    EXPECT_FALSE(find<CustomThemeHint>() || findPicture("theme_album.png"));
    EXPECT_TRUE(hintComes());
}

TEST_F(CollectMainTest, DeletingTakesTheThemeThatWasAskedAboutEvenIfTheStripMovesOn) {
    bootOnce();
    for (const char* name : {"First", "Second", "Third"})
        addCustomTheme(name);
    ModeBaseData::GetInstance().setBgIDInCollect(10002);
    openGallery(10001);
    // A second finger holds the strip while another taps the bin, then pulls the strip one theme
    // on under the open question. The answer must still delete 10001, not the 10002 now in the
    // middle.
    fingerDown({320, 500}, 1);
    tapPicture(binButton);
    fingerMove({320 - 128, 500}, 1);
    stepSeconds(0.3);
    fingerUp({320 - 128, 500}, 1);
    ASSERT_EQ(centredTheme(), 10002);
    tapText("YES");
    awaitPreview();
    EXPECT_TRUE(findText("First"));
    EXPECT_EQ(themeInUse(), 10002);
    browse(1);
    EXPECT_TRUE(findText("Third"));
}

TEST_F(CollectMainTest, AFailedDeleteChangesNothing) {
    bootOnce();
    addCustomTheme("Kept");
    ModeBaseData::GetInstance().setBgIDInCollect(10000);
    openGallery();
    const std::string list = ThemeDataManager::folder() + "mtm.jpg";
    std::filesystem::remove(list);
    // A folder that is not empty now stands where the list file belongs, so it can be neither read
    // as a file nor simply replaced by one.
    std::filesystem::create_directories(list + "/obstacle");
    tapPicture(binButton);
    tapText("YES");
    awaitPreview();
    EXPECT_THAT(messages(), ElementsAre("read theme data error"));
    // Entry, picture and choice of theme all have to survive, or a theme would be left half
    // deleted.
    EXPECT_TRUE(findText("Kept") && files().exists(bigPicture(10000)));
    EXPECT_EQ(themeInUse(), 10000);
}

TEST_F(CollectMainTest, AThemeWithoutItsPicturesLooksPlainAndCanBeDeleted) {
    bootOnce();
    addCustomTheme("Lost");
    files().remove(bigPicture(10000));
    // One picture is gone and the other is no image, so both kinds of failure are met when the
    // gallery opens.
    files().write(thumbnail(10000), "not a picture");
    allowMissing(bigPicture(10000));
    allowMissing(thumbnail(10000));
    openGallery(10000);
    // Without its file the preview still takes the size of a picture 768 wide, at 0.65 of it.
    EXPECT_NEAR(findName("preview")->worldBox().width, 768 * 0.65, 0.1);
    tapPicture(binButton);
    tapText("YES");
    EXPECT_TRUE(ThemeDataManager::getInstance().themes().empty());
}

} // namespace
} // namespace nivaro
