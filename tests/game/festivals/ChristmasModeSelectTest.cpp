/*
 * Opens the Christmas menu and checks its picture, its four games and the ways out of it. The way
 * back depends on the screen that was current before the menu opened, so the tests write that
 * screen first and then open the menu. Taps on captions and pictures and drags across the window
 * drive it as a player would.
 */
#include "game/festivals/christmas/ChristmasModeSelect.h"
#include "engine/animation/KeyframeNode.h"
#include "game/data/FestivalManager.h"
#include "game/festivals/SnowLayer.h"
#include "game/shell/CPageView.h"
#include "tests/support/BrowserTest.h"

namespace nivaro {
namespace {

class ChristmasModeSelectTest : public BrowserTest {
protected:
    ChristmasModeSelect& openMenu() {
        bootOnce();
        FestivalManager::getInstance().curFestival = Festival::christmas;
        return openScreen<ChristmasModeSelect>(Screen::christmasMenu);
    }
    void cameFrom(Screen screen) {
        // This has to be set before the menu opens, since the back button's target follows from
        // it.
        ChangeSceneLoad::GetInstance().curSceneType = screen;
        openMenu();
    }
};

TEST_F(ChristmasModeSelectTest, TheTreeHangsFourShakingBoxesUnderTwoLayersOfSnow) {
    ChristmasModeSelect& menu = openMenu();
    EXPECT_EQ(findAll<SnowLayer>().size(), 2u);
    EXPECT_FALSE(findAll<Snow>().empty());
    const std::vector<KeyframeNode*> boxes = findAll<KeyframeNode>();
    ASSERT_EQ(boxes.size(), 4u);
    EXPECT_THAT(texts(), testing::IsSupersetOf({"CLASSIC", "BLOCKS", "DRIVE", "CONNECT"}));
    // -1 marks a box that has not shaken yet; later the entry keeps the first frame in which it
    // played. The 125 frames run a little past the limit of 120, and Ge(0) fails a box that never
    // played.
    std::vector<int> firstShake(4, -1);
    for (int frame = 0; frame < 125; ++frame) {
        step();
        for (std::size_t i = 0; i < 4; ++i)
            if (firstShake[i] < 0 && boxes[i]->isPlaying())
                firstShake[i] = frame;
    }
    EXPECT_THAT(firstShake, testing::Each(testing::AllOf(testing::Ge(0), testing::Le(120))));
    EXPECT_EQ(menu.boxes()[0].modeID, 3);
    EXPECT_EQ(menu.boxes()[3].gameID, 500003);
}

TEST_F(ChristmasModeSelectTest, EachBoxStartsItsGame) {
    // Each entry gives the caption to tap, then the game and the mode it must start.
    expectEachCaptionStarts(
        [&] { openMenu(); }, Screen::christmasGame,
        {{"CLASSIC", 500000, 3}, {"BLOCKS", 500001, 1}, {"DRIVE", 500002, 1}, {"CONNECT", 500003, 1}});
}

TEST_F(ChristmasModeSelectTest, OnATabletTheTreeStandsLower) {
    useTablet();
    openMenu();
    EXPECT_NEAR(findPicture("rukou_shu.png")->worldBox().origin().y, -50, 0.5);
}

TEST_F(ChristmasModeSelectTest, BackLeadsWhereThePlayerCameFromAndASwipeAlwaysHome) {
    openBrowser();
    openMenu();
    tapPicture("christmas_1010_return.png");
    stepSeconds(1);
    EXPECT_EQ(get<CPageView>().currentPage(), 4);

    cameFrom(Screen::festivalChooser);
    tapPicture("christmas_1010_return.png");
    EXPECT_EQ(screen(), Screen::festivalChooser);

    cameFrom(Screen::gameOver);
    tapPicture("christmas_1010_return.png");
    EXPECT_EQ(screen(), Screen::mainMenu);

    cameFrom(Screen::festivalChooser);
    // A drag of exactly 200 points stays on the menu, while 201 points leads home, even though the
    // chooser came first.
    drag({100, 300}, {300, 300});
    EXPECT_EQ(screen(), Screen::christmasMenu);
    drag({100, 300}, {301, 300});
    EXPECT_EQ(screen(), Screen::mainMenu);
}

} // namespace
} // namespace nivaro
