#include "engine/animation/ParticleSystem.h"
#include "game/festivals/halloween/HallowMode1.h"
#include "game/shell/CPageView.h"
#include "tests/support/BrowserTest.h"

namespace nivaro {
namespace {

using WSJLayerTest = BrowserTest;

TEST_F(WSJLayerTest, BatsFlyBackReturnsToTheBrowserAndTheFirstSignStartsTheRace) {
    useLanguage("zh");
    openBrowser();
    openScreen(Screen::halloweenMenu);
    stepSeconds(0.4);
    EXPECT_EQ(findAll<ParticleSystem>().size(), 3u);
    tapPicture("Mode_BackBt.png");
    stepSeconds(1);
    EXPECT_EQ(get<CPageView>().currentPage(), 4);

    openScreen(Screen::halloweenMenu);
    tapPicture("Mode_Arcade_cn.png");
    stepUntil([] { return find<HallowMode1>() != nullptr; }, 2);
    EXPECT_EQ(screen(), Screen::halloweenGame);
    EXPECT_EQ(get<HallowMode1>().gameID, 400002017);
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
