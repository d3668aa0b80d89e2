/*
 * Checks the settings screen: which panels lead to other screens, which call the host or show a
 * message, and how the sound and theme switches behave. Touches go to the panels by their
 * captions, and a switch's caption also tells its state. The effects are read from the screen, the
 * recorded host calls and the singletons, partly after a restart.
 */
#include "game/menus/StartSet.h"

#include "game/audio/MusicManager.h"
#include "game/data/ModeBaseData.h"
#include "game/themes/collectTool.h"
#include "tests/support/GameTest.h"

namespace nivaro {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

using StartSetTest = GameTest;

TEST_F(StartSetTest, PanelsLeadOnAsSoonAsAFingerLands) {
    for (const auto& [caption, expected] : {std::pair{"Tile colour", Screen::colorChooser},
                                            {"Songs", Screen::songChooser},
                                            {"Statistics", Screen::statistics},
                                            {"Back", Screen::mainMenu}}) {
        openScreen(Screen::settings);
        // Taken before the touch, because the caption's screen may be gone by the time the finger
        // lifts there.
        const Vec2 point = findText(caption)->worldBox().centre();
        fingerDown(point);
        step();
        EXPECT_EQ(screen(), expected) << caption;
        fingerUp(point);
        stepUntil(isSettled);
    }
}

TEST_F(StartSetTest, OtherPanelsAskTheHost) {
    openScreen(Screen::settings);
    for (const char* caption : {"Rate us", "More games", "Ranking", "About"})
        tapText(caption);
    // ElementsAre also fixes the order and rules out further calls, so two of the four panels
    // reach the host and the other two show messages.
    EXPECT_THAT(hostCalls(), ElementsAre("gotoLink(market://details?id=com.quillmere.nivaro4And)", "gotoMore"));
    EXPECT_THAT(messages(), ElementsAre("", HasSubstr("the Nivaro team")));
    EXPECT_TRUE(ModeBaseData::GetInstance().hasRated());
}

TEST_F(StartSetTest, TheSwitchesAreKeptAndTheSoundComesBackOnItsInstrument) {
    bootOnce();
    MusicManager::getInstance().changeMelody(Instrument::zither);
    openScreen(Screen::settings);
    tapText("Sound ON");
    EXPECT_THAT(sounds(), IsEmpty());
    step(2);
    tapText("Theme ON");

    restart();
    openScreen(Screen::settings);
    EXPECT_FALSE(collectTool::GetInstance().getCanUseTheme());
    EXPECT_TRUE(findText("Theme OFF"));
    tapText("Sound OFF");
    EXPECT_TRUE(findText("Sound ON"));
    // The zither was chosen before the sound went off, so it has outlived both the switch and the
    // restart.
    EXPECT_THAT(sounds(), Contains(HasSubstr("Zither")));
}

TEST_F(StartSetTest, HoldingTheSoundSwitchBlocksTheRestAndSlidingOffStillSwitches) {
    openScreen(Screen::settings);
    // Finger 1 stays down on the switch while the tap on "Back" is tried.
    fingerDown(findText("Sound ON")->worldBox().centre(), 1);
    step();
    tap(*findText("Back"));
    EXPECT_EQ(screen(), Screen::settings);

    fingerMove({10, 10}, 1);
    fingerUp({10, 10}, 1);
    step(3);
    EXPECT_EQ(MusicManager::getInstance().getCurMelodyID(), Instrument::off);
    tapText("Back");
    EXPECT_EQ(screen(), Screen::mainMenu);
}

} // namespace
} // namespace nivaro
