/*
 * Checks what closes two popups: the search tip goes by its own button, and the unlock popup goes
 * when the host reports a finished video.
 */
#include "game/data/GameIds.h"
#include "game/data/ModeBaseData.h"
#include "game/menus/FreeModeByADV.h"
#include "game/menus/NivaroGuides.h"
#include "tests/support/GameTest.h"

namespace nivaro {
namespace {

using testing::Contains;
using MenuPopupsTest = GameTest;

TEST_F(MenuPopupsTest, OnlyItsButtonClosesTheSearchTip) {
    bootOnce();
    showScene(Scene::with(NivaroGuides::createGuideLayerByType(7)));
    get<NivaroGuides>().GuideOutAni();
    stepSeconds(2);
    tap({20, 20});
    stepSeconds(0.5);
    EXPECT_TRUE(findText("Swap Down to SEARCH"));
    tapPicture("stack_videoShut.png");
    stepSeconds(0.5);
    EXPECT_FALSE(find<NivaroGuides>());
}

TEST_F(MenuPopupsTest, AGameIsUnlockedOnlyByAVideoWatchedToItsEnd) {
    bootOnce();
    auto& player = ModeBaseData::GetInstance();
    player.setNoamalModeIsLocked(games::arcade, true);
    const Handle<Node> popup = showAlone<FreeModeByADV>(games::arcade);
    stepSeconds(0.5);
    // No video is ready yet, so the player gets a message and the popup stays.
    tapPicture("FreeButton_001.png");
    EXPECT_EQ(messages().size(), 1u);
    EXPECT_TRUE(popup->isVisible());

    scriptedHost().setVideoReady(true);
    tapPicture("FreeButton_001.png");
    stepSeconds(0.5);
    EXPECT_THAT(hostCalls(), Contains("showVideo"));
    EXPECT_FALSE(popup->isVisible());
    // The popup hides while the video runs, but the game stays locked until the host reports the
    // end.
    EXPECT_TRUE(player.normalModeISLocked(games::arcade));

    scriptedHost().endVideo(true);
    stepSeconds(0.5);
    EXPECT_FALSE(player.normalModeISLocked(games::arcade));
    // The handle has turned empty, so the popup is destroyed and not merely hidden as before.
    EXPECT_FALSE(popup);
}

} // namespace
} // namespace nivaro
