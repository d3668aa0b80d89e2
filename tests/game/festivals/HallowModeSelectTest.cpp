/*
 * Opens the Halloween menu directly as a scene and checks its six pumpkins, their captions in two
 * languages, the games they start and the way back. The helper writes the router's current and
 * previous screen itself, because showing the scene this way does not go through a change of
 * screen. A test can thus pretend that the player came from anywhere.
 */
#include "game/festivals/halloween/HallowModeSelect.h"
#include "engine/animation/KeyframeNode.h"
#include "engine/text/Label.h"
#include "tests/support/BrowserTest.h"

namespace nivaro {
namespace {

class HallowModeSelectTest : public BrowserTest {
protected:
    HallowModeSelect& openMenu(Screen before = Screen::mainMenu) {
        bootOnce();
        ChangeSceneLoad::GetInstance().curSceneType = before;
        ChangeSceneLoad::GetInstance().preSceneType = before;
        showScene(HallowModeSelect::scene());
        stepSeconds(0.5);
        return get<HallowModeSelect>();
    }
};

TEST_F(HallowModeSelectTest, SixShakingPumpkinsCarryTheirCaptionsInBothLanguages) {
    openMenu();
    EXPECT_THAT(texts(), testing::IsSupersetOf({"CLASSIC", "ARCADE", "BOUNCE", "FLAPPY", "CUT", "BLOCKS"}));
    for (Label* label : findAll<Label>())
        EXPECT_EQ(label->fontSize(), 30);
    const std::vector<KeyframeNode*> pumpkins = findAll<KeyframeNode>();
    ASSERT_EQ(pumpkins.size(), 6u);
    std::vector<bool> shook(6, false);
    // The pumpkins need not shake together, so each flag stays set once its pumpkin has played at
    // any time within these 540 frames.
    for (int frame = 0; frame < 60 * 9; ++frame) {
        step();
        for (std::size_t i = 0; i < 6; ++i)
            shook[i] = shook[i] || pumpkins[i]->isPlaying();
    }
    EXPECT_THAT(shook, testing::Each(true));

    // The menu is opened anew after the change of language, so the new captions and the larger
    // font are those of a fresh menu.
    useLanguage("zh");
    openMenu();
    EXPECT_THAT(texts(), testing::IsSupersetOf({"经典", "街机", "弹跳", "贱鸟", "切", "砖块"}));
    for (Label* label : findAll<Label>())
        EXPECT_EQ(label->fontSize(), 35);
}

TEST_F(HallowModeSelectTest, APumpkinStartsItsGameAndTheFirstAsksForModeTwo) {
    const HallowModeSelect& menu = openMenu();
    // The first pumpkin asks for mode 2, the others for mode 1.
    EXPECT_EQ(menu.buttons()[0].modeID, 2);
    for (std::size_t i = 1; i < menu.buttons().size(); ++i)
        EXPECT_EQ(menu.buttons()[i].modeID, 1);

    tapText("BOUNCE");
    waitFor<ModeBase>(2);
    EXPECT_EQ(screen(), Screen::halloweenGame);
    EXPECT_EQ(player().getCurGameID(), 400002019);
}

TEST_F(HallowModeSelectTest, BackReturnsToTheChooserOnlyWhenItCameFirst) {
    // Of the three screens, the chooser alone is returned to; the browser and the result both give
    // way to the main menu.
    for (const auto& [before, expected] :
         {std::pair{Screen::festivalChooser, Screen::festivalChooser}, std::pair{Screen::modeBrowser, Screen::mainMenu},
          std::pair{Screen::gameOver, Screen::mainMenu}}) {
        openMenu(before);
        tapPicture("halloweenBack.png");
        EXPECT_EQ(screen(), expected);
    }
}

} // namespace
} // namespace nivaro
