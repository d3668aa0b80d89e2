#include "engine/animation/ParticleSystem.h"
#include "game/shell/CPageView.h"
#include "tests/support/BrowserTest.h"

namespace nivaro {
namespace {

using WSJLayerTest = BrowserTest;

TEST_F(WSJLayerTest, BatsFlyAndBackReturnsToTheBrowserEvenAfterASignWithoutAGame) {
    useLanguage("zh");
    openBrowser();
    openScreen(Screen::halloweenMenu);
    stepSeconds(0.4);
    EXPECT_EQ(findAll<ParticleSystem>().size(), 3u);

    // Its race is still to come.
    tapPicture("Mode_Arcade_cn.png");
    EXPECT_EQ(screen(), Screen::halloweenMenu);
    tapPicture("Mode_BackBt.png");
    stepSeconds(1);
    EXPECT_EQ(get<CPageView>().currentPage(), 4);
}

TEST_F(WSJLayerTest, ALongSwipeToTheRightLeadsToTheMainMenu) {
    openScreen(Screen::halloweenMenu);
    drag({500, 100}, {100, 100});
    drag({100, 100}, {290, 100});
    EXPECT_EQ(screen(), Screen::halloweenMenu);
    drag({100, 100}, {400, 100});
    EXPECT_EQ(screen(), Screen::mainMenu);
}

} // namespace
} // namespace nivaro
