/*
 * Covers the paged mode browser and what lies over it: the welcome banner, the fan of sub-modes
 * and the shake tip. Most tests open the browser, act by touch or tilt and then read the page, the
 * screen or the nodes left over. Two parts are tested without it: the fan's geometry, as a plain
 * function, and the tiles made for other screens. Animations matter throughout, since a tap that
 * comes too early is meant to be lost.
 */
#include "engine/text/Label.h"
#include "game/data/GameIds.h"
#include "game/menus/ButtonCreate.h"
#include "game/menus/NivaroGuides.h"
#include "game/menus/browser/FanShape.h"
#include "game/menus/browser/SubModeFan.h"
#include "game/menus/browser/WelcomeBanner.h"
#include "game/result/GameOverSence.h"
#include "game/shell/CPageView.h"
#include "game/shell/shakeToSelloctTip.h"
#include "tests/support/BrowserTest.h"

namespace nivaro {
namespace {

class ModeSelectionTest : public BrowserTest {
protected:
    static int page() { return get<CPageView>().currentPage(); }

    void shake() {
        // Swings of 2 to either side, held for two frames apiece, make up the shake. The device is
        // then laid still, and half a second is left for the answer.
        for (const float swing : {2, -2, 2, -2, 2}) {
            tilt(swing, 0, 0);
            step(2);
        }
        tilt(0, 0, -1);
        stepSeconds(0.5);
    }
};

TEST_F(ModeSelectionTest, TheWelcomeHoldsTheFirstVisitOnly) {
    // With the key gone this counts as a first visit, whatever the fixture has stored before.
    settings().remove("mode_selection_show_thanks");
    openBrowser();
    EXPECT_TRUE(findText("HERE ARE 300 MINI GAMES.\nPLEASE HAVE A TRY!"));
    // The banner is still up and must keep this tap from the tile; the same tap starts the game
    // after 3.2 seconds.
    tap(*tileOf(games::arcade));
    EXPECT_EQ(screen(), Screen::modeBrowser);

    stepSeconds(3.2);
    EXPECT_TRUE(heard("start_in.wav") && heard("start_out.wav"));
    tap(*tileOf(games::arcade));
    expectGame(games::arcade, 1);

    restart();
    openBrowser();
    EXPECT_FALSE(find<WelcomeBanner>());
}

TEST_F(ModeSelectionTest, HomeAfterAGameLeadsToItsPage) {
    openBrowser();
    dragPages(-300);
    EXPECT_EQ(player().getModeSelectPageIndex(), 1);
    tap(*tileOf(games::eightLanes));
    stepSeconds(0.4);
    tapText("Fast");
    expectGame(games::eightLanes, 2);

    for (int lane = 0; lane < 200 && !find<GameOverSence>(); ++lane) {
        // Taps go through the eight lanes in turn whatever the tiles do, at x = 40, 120 and so on
        // up to 600. The limit of 200 keeps the loop from running on if the game does not end.
        tap({40 + lane % 8 * 80, 400});
        step(20);
    }
    stepSeconds(1);
    tapPicture("Button_Home.fw.png");
    waitFor<ModeSelection>();
    stepSeconds(0.5);
    EXPECT_EQ(page(), 1);

    // Opened afresh instead of by the result's home button, the browser begins at the first page
    // again.
    openBrowser();
    EXPECT_EQ(player().getModeSelectPageIndex(), 0);
}

TEST_F(ModeSelectionTest, OnlyALongDragFromTheFirstPageLeaves) {
    openBrowser(1);
    // This drag starts on the second page, so it merely turns back to the first. From there 150
    // points are too short to leave and 300 are enough.
    dragPages(300);
    ASSERT_EQ(screen(), Screen::modeBrowser);
    EXPECT_EQ(page(), 0);
    dragPages(150);
    ASSERT_EQ(screen(), Screen::modeBrowser);
    dragPages(300);
    EXPECT_EQ(screen(), Screen::mainMenu);

    openBrowser();
    press("Back");
    EXPECT_EQ(screen(), Screen::mainMenu);
}

TEST_F(ModeSelectionTest, EveryTileLeadsSomewhereOrLeavesTheBrowserUsable) {
    openBrowser();
    std::vector<int> listed;
    for (const auto& [gameID, game] : ModeConfig::GetInstance().regularEntries())
        listed.push_back(gameID);
    ASSERT_EQ(gamesOn(get<CPageView>()), listed);

    for (int index = 0; index < std::ssize(listed); ++index) {
        SCOPED_TRACE(listed[index]);
        if (screen() != Screen::modeBrowser) {
            // The loop opens the browser many times. Setting the visit count back to 0 keeps the
            // shake tip, due on the fifth visit, from covering the tiles.
            settings().setInt("Touch_Back_Bt_Times", 0);
            openBrowser();
        }
        // A page holds 24 tiles, so index 23 is still on page 0 and index 24 on page 1. The tile
        // has to be on the page in view to be tapped.
        get<CPageView>().jumpToPage(index / 24);
        ModeTile& tile = *tileOf(listed[index]);
        const bool fansOut = tile.game.subModeNames.size() > 1;
        forgetEvents();
        tap(tile);
        ASSERT_EQ(find<SubModeFan>() != nullptr, fansOut);
        if (fansOut) {
            find<SubModeFan>()->remove();
        } else if (screen() == Screen::modeBrowser) {
            // The browser stayed, so the tile must take touches again; otherwise the player could
            // not try it a second time.
            EXPECT_TRUE(tile.isTouchEnabled());
            EXPECT_EQ(messages().size(), 1u) << "the player is told that it is still to come";
        } else {
            step();
            // One frame after the tap the change of scene must be under way or done. It is then
            // awaited, so that the next tile is not tapped in the middle of it.
            EXPECT_FALSE(isSettled() && find<ModeSelection>());
            stepUntil(isSettled);
        }
    }
}

TEST_F(ModeSelectionTest, TheFanIgnoresTapsInFlightThenFoldsOrStartsASubMode) {
    openBrowser();
    // The place is taken before a fan opens, because the second round closes the fan by tapping
    // the tile's own place.
    const Vec2 tile = tileOf(games::race)->worldBox().centre();
    for (const Vec2 closer : {Vec2{600, 300}, tile}) {
        tap(tile);
        // Seven frames in, the buttons are still flying: a tap on a sub-mode must not start it,
        // and a tap beside it must not fold the fan.
        step(7);
        tapText("50");
        tap(closer);
        stepSeconds(0.5);
        ASSERT_TRUE(find<SubModeFan>());
        EXPECT_THAT(texts(find<SubModeFan>()), testing::ElementsAre("Race", "20", "50", "100", "200"));
        tap(closer);
        stepSeconds(0.3);
        ASSERT_FALSE(find<SubModeFan>());
    }
    tap(tile);
    stepSeconds(0.4);
    tapText("100");
    expectGame(games::race, 3);
}

TEST_F(ModeSelectionTest, EveryFanStaysInTheWindowWithItsButtonsApart) {
    for (const bool isTablet : {false, true}) {
        if (isTablet) {
            // The window changes after a restart, so the second round builds the browser anew at
            // the tablet's size.
            restart();
            useTablet();
        }
        openBrowser();
        int index = 0;
        for (const auto& [gameID, game] : ModeConfig::GetInstance().regularEntries()) {
            get<CPageView>().jumpToPage(index++ / 24);
            if (game->subModeNames.size() < 2)
                continue;
            SCOPED_TRACE(gameID);
            tap(*tileOf(gameID));
            stepSeconds(0.3);
            const std::vector<Button*> buttons = findAll<Button>(&get<SubModeFan>());
            ASSERT_EQ(buttons.size(), game->subModeNames.size() + 1);
            // The first button belongs to the fan itself, hence the one extra in the count.
            // Starting at 1 also compares the first sub-mode with it.
            for (std::size_t each = 1; each < buttons.size(); ++each) {
                const float radius = buttons[each]->worldBox().width / 2;
                // Shrinking the window by the radius turns a test of the button's centre into one
                // of the whole button.
                EXPECT_TRUE(Rect({}, windowSize()).expanded(-radius).contains(buttons[each]->position()));
                EXPECT_GE(buttons[each]->position().distanceTo(buttons[each - 1]->position()), 2 * radius);
            }
            get<SubModeFan>().remove();
        }
    }
}

TEST(FanShapeTest, EachDirectionTurnsAndOrdersTheFan) {
    using enum FanDirection;
    // Offsets are measured from the fan's middle, with y growing upwards. Fans to the left or
    // right run from top to bottom, those above or below from left to right, and four diagonal
    // buttons follow an arc from 400 on one axis to 400 on the other. Two buttons on a diagonal
    // have no arc and stand 100 above and below.
    const std::pair<FanDirection, std::vector<Vec2>> fans[] = {
        {right, {{110, 110}, {110, -110}}},
        {up, {{-110, 110}, {110, 110}}},
        {down, {{-110, -110}, {110, -110}}},
        {left, {{-90, 200}, {-130, 0}, {-90, -200}}},
        {left, {{-80, 300}, {-130, 110}, {-130, -110}, {-80, -300}}},
        {upRight, {{0, 400}, {180, 320}, {320, 180}, {400, 0}}},
        {downRight, {{400, 0}, {320, -180}, {180, -320}, {0, -400}}},
        {downLeft, {{-400, 0}, {-320, -180}, {-180, -320}, {0, -400}}},
        {upLeft, {{-400, 0}, {-320, 180}, {-180, 320}, {0, 400}}},
        {upLeft, {{0, 100}, {0, -100}}},
    };
    for (const auto& [direction, expected] : fans) {
        const std::vector<Vec2> offsets = getPositionWithType(static_cast<int>(expected.size()), direction, {100, 200});
        ASSERT_EQ(offsets.size(), expected.size());
        for (std::size_t each = 0; each < offsets.size(); ++each)
            EXPECT_LT(offsets[each].distanceTo(expected[each]), 0.01) << static_cast<int>(direction) << ", " << each;
    }
}

TEST_F(ModeSelectionTest, TheShakeTipComesOnCertainVisitsAndATapClosesIt) {
    std::vector<int> visitsWithTip;
    // Going on to visit 36 shows that the gaps grow: after 5 and 15 nothing comes at 25, and the
    // next tip waits until 35.
    for (int visit = 1; visit <= 36; ++visit) {
        openBrowser();
        if (!findText("Shake to get a Random Mode"))
            continue;
        visitsWithTip.push_back(visit);
        stepSeconds(0.3);
        // The tip is closed by its button once and by a tap on a tile the other times. That tap
        // must be used up by the tip and not start the game.
        visit == 5 ? tapPicture("stack_videoShut.png") : tap(*tileOf(games::arcade));
        stepSeconds(0.3);
        EXPECT_FALSE(find<NivaroGuides>());
        EXPECT_EQ(screen(), Screen::modeBrowser);
    }
    EXPECT_THAT(visitsWithTip, testing::ElementsAre(5, 15, 35));
}

TEST_F(ModeSelectionTest, AShakeReplacesTheTipWithAGame) {
    // Four visits are counted already, so the next one is the fifth and brings the tip.
    settings().setInt("Touch_Back_Bt_Times", 4);
    openBrowser();
    ASSERT_TRUE(find<NivaroGuides>());
    shake();
    EXPECT_FALSE(find<NivaroGuides>());
    EXPECT_EQ(gamesOn(get<shakeToSelloctTip>()).size(), 1u);
}

TEST_F(ModeSelectionTest, ATileOutsideThePagesNamesItsSubMode) {
    bootOnce();
    const auto caption = [](int gameID, int modeID) {
        // The tile is dereferenced here, so the game must have one. Block puzzle yields none and
        // is therefore checked outside this helper.
        const auto tile = ButtonCreate::createButtonByID(gameID, modeID);
        const Label* label = find<Label>(&tile->button);
        return label ? label->text() : "";
    };
    // The race has four sub-modes, so the fourth is named 200 and a fifth has no name to show. A
    // game with a single sub-mode goes without a caption too.
    EXPECT_EQ(caption(games::race, 4), "200");
    EXPECT_EQ(caption(games::race, 5), "");
    EXPECT_EQ(caption(games::towerStacking, 1), "");
    EXPECT_FALSE(ButtonCreate::createButtonByID(games::blockPuzzle, 1));
}

} // namespace
} // namespace nivaro
