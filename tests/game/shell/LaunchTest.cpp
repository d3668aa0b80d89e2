/*
 * Runs the launch from the logo through loading to the main menu and checks what it leaves behind:
 * design size, migrated settings, loaded sheets and calls to the host. Options and stored settings
 * are put in place before restart and launch, as the launch is what acts on them. One helper
 * counts the frames that loading takes; the other leaves and re-enters the game and returns the
 * reminders asked of the host.
 */
#include "engine/draw/FrameCache.h"
#include "engine/draw/TextureCache.h"
#include "game/data/DataConfig.h"
#include "game/data/ModeBaseData.h"
#include "game/shell/CLoading.h"
#include "game/shell/LogoLayer.h"
#include "tests/support/GameTest.h"

namespace nivaro {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

class LaunchTest : public GameTest {
protected:
    int framesOfLoading() {
        launch();
        stepUntil([] { return find<CLoading>() != nullptr; });
        // The frame that brought the scene in has already run its first step.
        return 1 + stepUntil([this] { return screen() == Screen::mainMenu; });
    }

    Texts remindersAfterLeaving(int secondsToPresent) {
        bootOnce();
        // Drops what the boot itself asked of the host, so that the result holds calls made by
        // leaving and returning.
        forgetEvents();
        ModeBaseData::GetInstance().setGiftCountTime(secondsToPresent);
        enterBackground();
        enterForeground();
        Texts calls = hostCalls();
        std::erase_if(calls, [](const std::string& call) { return !call.starts_with("pushMessage"); });
        return calls;
    }
};

TEST_F(LaunchTest, TheFramesShapeChoosesTheDesignSizeAndTheLoadingPicture) {
    const struct {
        Size frame;
        Size design;
        const char* picture;
    } cases[] = {
        {{1080, 2160}, {640, 1136}, "loadingIp5.png"},
        {{800, 1200}, {640, 1136}, "loadingIp5.png"},
        {{800, 1199}, {768, 1024}, "loadingIpad.png"},
    };
    // The border is a height of 1.5 times the width: 1200 / 800 still gets the tall design, while
    // 1199 / 800 = 1.49875 gets 768 x 1024.
    for (const auto& [frame, design, picture] : cases) {
        options.frameSize = frame;
        restart();
        launch();
        step();
        EXPECT_EQ(windowSize(), design);
        const Node* shown = findPicture(picture, &get<LogoLayer>());
        ASSERT_TRUE(shown);
        EXPECT_EQ(shown->worldBox(), Rect({}, design));
    }
}

TEST_F(LaunchTest, OldInstrumentNumbersAreMigratedOnce) {
    for (const auto& [before, after] : {std::pair{0, 0}, {1, 1}, {2, 98}, {3, 99}, {4, 100}, {5, 0}, {98, 0}}) {
        restart();
        // Without the marker the launch migrates again, once for each case. Numbers 2 to 4 become
        // 98 to 100 and 5 falls back to 0; as 98 itself becomes 0, a second migration would lose
        // the player's choice.
        settings().remove("is_need_reset_meledyId");
        settings().setInt("Melody_ID", before);
        launch();
        EXPECT_EQ(settings().getInt("Melody_ID"), after) << before;
    }
    // The marker now stands from the last launch, so 2 is kept as a new number. The same launch
    // also puts the other two settings back to true and 0.
    settings().setInt("Melody_ID", 2);
    settings().setBool("REPLAYGAME", false);
    settings().setInt("GAME_EXTENSION_NUMBER", 1);
    restart();
    launch();
    EXPECT_EQ(settings().getInt("Melody_ID"), 2);
    EXPECT_TRUE(settings().getBool("REPLAYGAME"));
    EXPECT_EQ(settings().getInt("GAME_EXTENSION_NUMBER"), 0);
}

TEST_F(LaunchTest, LoadingTakesAFrameForEachStepAndLeavesTheSheetsLoaded) {
    EXPECT_EQ(framesOfLoading(), 82);
    EXPECT_EQ(ChangeSceneLoad::GetInstance().preSceneType, Screen::none);
    EXPECT_TRUE(frameCache().find("Icon_Diamond.fw.png"));
    EXPECT_THAT(hostCalls(), Contains("hideAds"));

    // With this instrument, loading after the restart takes 82 - 28 = 54 frames fewer.
    settings().setInt("Melody_ID", 100);
    restart();
    EXPECT_EQ(framesOfLoading(), 28);
}

TEST_F(LaunchTest, TheHelpSheetThatEveryGameShowsComesWithTheLoadingAndOutlastsAResult) {
    constexpr const char* help = "image/spriteFrame/helpFingers.plist";
    launch();
    // The second condition ends the wait at the menu, so a sheet that fails to load shows up in
    // the check below.
    stepUntil([&] { return frameCache().hasSheet(help) || screen() == Screen::mainMenu; });
    EXPECT_TRUE(frameCache().hasSheet(help));
    // A result lets go of the pictures of its game, but the next game needs this sheet too.
    ModeBaseData::GetInstance().removeRes();
    EXPECT_TRUE(frameCache().hasSheet(help));
    // Each frame is a picture of its own, so that a game reads only what it shows.
    const SpriteFrame* finger = frameCache().find("helpFinger.png");
    const SpriteFrame* hint = frameCache().find("helpFinger_basic.png");
    ASSERT_TRUE(finger && hint);
    EXPECT_NE(finger->texture, hint->texture);
    EXPECT_EQ(finger->area, Rect({}, finger->texture->size()));
}

TEST_F(LaunchTest, TheButtonsOfEveryScreenComeWithTheLoadingAndAreKeptInGL) {
    boot();
    const TexturePtr buttons = textureCache().find("StartLayerResNew.png");
    ASSERT_TRUE(buttons);
    EXPECT_TRUE(buttons->isKeptDrawn());
    EXPECT_EQ(frameCache().find("Icon_Diamond.fw.png")->texture, buttons);
}

TEST_F(LaunchTest, LeavingSchedulesAReminderUnlessThePresentIsNearlyDue) {
    EXPECT_THAT(remindersAfterLeaving(9), IsEmpty());
    // The press is noted even when no reminder goes out, and the return does not clear it.
    EXPECT_TRUE(ModeBaseData::GetInstance().IsPressHomeForGiftCount());
    EXPECT_THAT(remindersAfterLeaving(10), ElementsAre(HasSubstr(", 10)")));
}

TEST_F(LaunchTest, LeavingPausesTheSoundUntilTheReturn) {
    bootOnce();
    enterBackground();
    EXPECT_TRUE(isSoundPaused());
    EXPECT_TRUE(ModeBaseData::GetInstance().IsPressHomeForGiftCount());
    enterForeground();
    EXPECT_FALSE(isSoundPaused());
}

TEST_F(LaunchTest, TheReminderIsChineseOnlyOnAChineseDevice) {
    for (const std::string language : {"en", "fr", "zh"}) {
        options.language = language;
        restart();
        const Texts reminders = remindersAfterLeaving(60);
        Texts expected;
        for (int id = 101; id <= 105; ++id) {
            const BilingualText& text = DataConfig::getInstance().loadingTexts.find(id)->text;
            expected.push_back("pushMessage(" + text.in(language == "zh") + ", 60)");
        }
        // Any one of the five texts may be picked, but it has to be in the right language; French
        // gets the non-Chinese wording.
        EXPECT_THAT(reminders, ElementsAre(testing::AnyOfArray(expected))) << language;
    }
}

} // namespace
} // namespace nivaro
