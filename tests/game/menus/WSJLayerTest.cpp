#include "engine/animation/ParticleSystem.h"
#include "game/modes/framework/ModeBase.h"
#include "game/shell/CPageView.h"
#include "tests/support/BrowserTest.h"

namespace nivaro {
namespace {

using WSJLayerTest = BrowserTest;

TEST_F(WSJLayerTest, BatsFlyBackReturnsToTheBrowserAndEachSignStartsItsGame) {
    useLanguage("zh");
    openBrowser();
    openScreen(Screen::halloweenMenu);
    stepSeconds(0.4);
    EXPECT_EQ(findAll<ParticleSystem>().size(), 3u);
    tapPicture("Mode_BackBt.png");
    stepSeconds(1);
    EXPECT_EQ(get<CPageView>().currentPage(), 4);

    // Each sign shows the game that it starts.
    for (const auto& [sign, gameID] : {std::pair{"Mode_Arcade_cn.png", 400002017},
                                       {"Mode_PumpkinHit_cn.png", 400002019},
                                       {"Mode_BrainDunk_cn.png", 400002018},
                                       {"Mode_MonsConnect_cn.png", 400002020}}) {
        openScreen(Screen::halloweenMenu);
        tapPicture(sign);
        stepUntil([] { return isSettled() && find<ModeBase>() != nullptr; }, 2);
        EXPECT_EQ(screen(), Screen::halloweenGame);
        EXPECT_EQ(get<ModeBase>().gameID, gameID) << sign;
        EXPECT_EQ(get<ModeBase>().modeID, 1);
    }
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
