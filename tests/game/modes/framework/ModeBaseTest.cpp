/*
 * Checks what the games share around their own rules: how the factory finds a class, best scores,
 * help and thanks panels, continues, the result screen, the rating question, sharing and the bot.
 * Most tests open a real game through TileBot, while those about the frame itself use BareMode, a
 * game without a board whose protected steps can be called directly. Expectations are read from
 * the node tree, the settings and the calls recorded for the host, so the order of taps and
 * waiting times matters.
 */
#include "engine/action/Actions.h"
#include "engine/io/Files.h"
#include "game/data/ModeBaseData.h"
#include "game/modes/framework/HelpPanel.h"
#include "game/modes/framework/ModeFactory.h"
#include "game/modes/framework/Relive.h"
#include "game/modes/framework/ThanksPanel.h"
#include "game/modes/framework/TimeText.h"
#include "game/modes/tilelane/Mode21.h"
#include "game/result/GameOverSence.h"
#include "game/shell/DialogButton.h"
#include "game/shell/DialogueTip.h"
#include "game/shell/DialogueTipForAndroid.h"
#include "tests/support/TileBot.h"

#include <algorithm>

namespace nivaro {
namespace {

constexpr int race = 10001;
constexpr int arcade = 10003;

/// A game with no record in the tables, whose frame the tests work directly.
class BareMode final : public ModeBase {
public:
    using ModeBase::GameOver;
    using ModeBase::offerReliveOrEnd;
    using ModeBase::restart;

    // Counts the continues granted, since this game has no board on which one would show.
    int continues = 0;

private:
    void Wbody() override { loadBest(); }
    void funcOK() override { ++continues; }
};

class ModeFrame : public TileBot {
protected:
    // The scene is built straight from the class, because no table row leads to this id.
    BareMode& showBareMode() {
        bootOnce();
        showScene(ModeBase::scene(makeMode<BareMode>, 300001, 0));
        return get<BareMode>();
    }

    // Loses with the first tap, waits for the result and gives it one more second, so that a
    // question coming up over it has time to appear.
    void loseAtOnce() {
        tapWrong(openBoard(arcade));
        awaitResult();
        stepSeconds(1);
    }
};

TEST_F(ModeFrame, TheFactoryPicksTheClassBySubModeAndKnowsNoOtherGames) {
    bootOnce();
    // Sub-mode 1 gets the first class. Every other number tried, 0 and 7 included, gets the
    // second, Mode21b.
    for (const auto& [subMode, isSibling] : {std::pair{1, false}, {2, true}, {0, true}, {7, true}})
        EXPECT_EQ(dynamic_cast<Mode21b*>(ModeBase::create(10026, subMode)->mainLayer()) != nullptr, isSibling);
    for (const int unknown : {0, 1, 300011, 400002023})
        EXPECT_EQ(ModeBase::create(unknown, 1), nullptr);
    // This entry has no second class, and sub-mode 3 then gives null instead of falling back to
    // the first.
    EXPECT_EQ((GameEntry{1, {makeMode<BareMode>, nullptr}}.classFor(3)), nullptr);
}

// The factory takes the first row of an id, so a second one in another folder's table would never be played.
TEST_F(ModeFrame, EveryIdHasOneRowInAllTheTables) {
    bootOnce();
    std::vector<int> ids;
    for (const GameListing& game : listGames())
        ids.push_back(game.gameID);
    // Sorting brings equal ids side by side, which adjacent_find needs to see them.
    std::ranges::sort(ids);
    const auto twice = std::ranges::adjacent_find(ids);
    // The message reads *twice, which would be invalid at the end of the list, but googletest
    // evaluates it only when the check fails.
    EXPECT_TRUE(twice == ids.end()) << "id " << *twice << " has two rows";
}

TEST_F(ModeFrame, AnOlderBestIsTakenOverOnlyWhereThereIsNoNewerOne) {
    // Games 10003 and 10001 each get an old-style record. The 57 is copied to the new key, while
    // sub-mode 2 already has its 9 there. Old times are seconds and new ones milliseconds, so 12.5
    // becomes 12500, and an old time of 0 counts as no record.
    settings().setInt("bestNumMode2", 57);
    settings().setInt("best_score_10003_2", 9);
    settings().setFloat("bestTimeMode1_1", 12.5f);
    settings().setFloat("bestTimeMode1_2", 0);
    EXPECT_EQ(openBoard(arcade, 1).best, 57);
    EXPECT_EQ(settings().getInt("best_score_10003_1"), 57);
    EXPECT_EQ(openBoard(arcade, 2).best, 9);
    EXPECT_EQ(openBoard(race, 1).best, 12500);
    EXPECT_EQ(settings().getInt("best_score_10001_1"), 12500);
    EXPECT_EQ(openBoard(race, 2).best, noBestTime);
}

TEST_F(ModeFrame, TheNewBestMarkerShowsOnceOnPassingABestThatThereWas) {
    playTiles(openBoard(arcade), 3);
    EXPECT_EQ(findName("BEYOND"), nullptr);

    // With a best of 3, reaching 3 only equals it and shows nothing. The fourth tile passes it and
    // brings the marker, which is gone again two seconds later.
    settings().setInt("best_score_10003_1", 3);
    TileMode& game = openBoard(arcade);
    playTiles(game, 3);
    EXPECT_EQ(findName("BEYOND"), nullptr);
    playTiles(game, 1);
    EXPECT_NE(findName("BEYOND"), nullptr);
    playFor(game, 2);
    EXPECT_EQ(findName("BEYOND"), nullptr);
}

TEST_F(ModeFrame, HelpShowsToANewPlayerUntilTheFirstTouch) {
    openBoard(arcade);
    EXPECT_THAT(texts(&get<HelpPanel>()), testing::SizeIs(3));
    tap({20, 20});
    EXPECT_EQ(find<HelpPanel>(), nullptr);
    // Only the last of these three openings is checked, so the test leaves open whether help comes
    // back once or twice before it stops.
    for (int play = 0; play < 3; ++play)
        openBoard(arcade);
    EXPECT_EQ(find<HelpPanel>(), nullptr);
}

TEST_F(ModeFrame, ASubModeWithoutHelpOfItsOwnShowsThatOfTheFirst) {
    const auto helpOf = [&](int game, int mode) {
        openGame<ModeBase>(game, mode);
        return texts(&get<HelpPanel>());
    };
    // The shape memory game's three sub-modes are played alike and keep one row of help between them.
    const auto first = helpOf(10072, 1);
    // Two empty lists would compare equal, so the first must hold some text for the next check to
    // mean anything.
    ASSERT_THAT(first, testing::Not(testing::IsEmpty()));
    EXPECT_EQ(helpOf(10072, 3), first);
    // The matching pieces have a row for each, and show their own.
    EXPECT_NE(helpOf(10090, 2), helpOf(10090, 1));
    // The pipes reached by their second id have no rows, and show the help of the first id's sub-mode.
    EXPECT_EQ(helpOf(300006, 2), helpOf(20006, 2));
    // Shows that the help found above belongs to sub-mode 2 and is not simply that of sub-mode 1.
    EXPECT_NE(helpOf(300006, 2), helpOf(300006, 1));
}

TEST_F(ModeFrame, TheThanksPanelHoldsBackTouchesOnTheFirstStartOnly) {
    auto& game = openGame<TileMode>(10051);
    stepSeconds(2.6);
    EXPECT_NE(findText("Thank a player for"), nullptr);
    // The tap hits the tile that is due and would normally score. The score stays 0 because the
    // panel is still up, 2.6 seconds after the start.
    tapTile(game, *game.tileField().lowestDue());
    EXPECT_EQ(game.score, 0);
    stepSeconds(0.2);
    EXPECT_EQ(find<ThanksPanel>(), nullptr);
    EXPECT_TRUE(game.isTouchEnabled());
    EXPECT_TRUE(openGame<TileMode>(10051).isTouchEnabled());
}

TEST_F(ModeFrame, AGameWithoutARecordIsContinuedTwiceAtTheFirstGamesPrice) {
    BareMode& game = showBareMode();
    EXPECT_EQ(game.modeID, 1);
    EXPECT_EQ(game.bestKey, "best_score_300001_0");
    for (int loss = 0; loss < 2; ++loss) {
        game.offerReliveOrEnd();
        // Asking again while the first offer is open must not put a second screen on top of it.
        game.offerReliveOrEnd();
        ASSERT_EQ(findAll<Relive>().size(), 1u);
        takeContinue();
        EXPECT_EQ(ModeBaseData::GetInstance().getCurCoinNum(), 450);
    }
    EXPECT_EQ(game.continues, 2);
    // Both continues are used up, so the third loss goes straight to the result.
    game.offerReliveOrEnd();
    EXPECT_FALSE(continueIsOffered());
    EXPECT_EQ(findName("title")->shownText(), "");

    game.restart();
    step(2);
    // The game is looked up afresh, because after restart the old reference no longer stands for
    // the one on screen. The new one has its two continues back.
    EXPECT_EQ(get<BareMode>().relivesLeft, 2);
}

TEST_F(ModeFrame, TheResultStandsUprightAndStillOverAGameThatIsTurnedAndShaking) {
    BareMode& game = showBareMode();
    game.setRotation(180);
    game.CameraShockBig(40);
    step(2);
    game.GameOver();
    const Node& result = get<GameOverSence>();
    // A point of the result must land on the same point of the window in every frame, so neither
    // the half turn nor the shake may reach it.
    for (int frame = 0; frame < 40; ++frame, step())
        ASSERT_LT(result.toWorld({100, 200}).distanceTo({100, 200}), 0.1f) << "frame " << frame;
}

TEST_F(ModeFrame, TheBackgroundCoversTheWindowThroughAShakeAndATurn) {
    BareMode& game = showBareMode();
    const Node& background = *findName("is_not_picture");
    const Rect window{{}, windowSize()};
    EXPECT_EQ(background.worldBox(), window);

    game.CameraShockBig();
    game.run(act::after(0.2f, act::rotateBy(0.5f, 180)));
    // The corners lie one unit inside the 640 by 1136 window. Fifty frames, about 0.83 seconds,
    // outlast the turn, which ends after 0.7.
    for (int frame = 0; frame < 50; ++frame, step())
        for (const Vec2 corner : {Vec2{1, 1}, Vec2{639, 1}, Vec2{1, 1135}, Vec2{639, 1135}})
            ASSERT_TRUE(window.contains(background.toLocal(corner))) << "frame " << frame;
    // After the half turn the background is back to the window's height, so whatever extra size it
    // took on has gone.
    EXPECT_NEAR(background.worldBox().height, window.height, 0.1);
}

TEST_F(ModeFrame, EveryFifteenthGameAsksForARatingUntilOneIsGiven) {
    // The first loss makes 14 and asks nothing. The second makes 15, which asks and sets the count
    // back to 0.
    settings().setInt("NV_PLAY_COUNT_TOTAL", 13);
    loseAtOnce();
    EXPECT_EQ(find<DialogButton>(), nullptr);
    loseAtOnce();
    EXPECT_EQ(settings().getInt("NV_PLAY_COUNT_TOTAL"), 0);
    tapText("Rate Now!");
    EXPECT_THAT(hostCalls(), testing::Contains(testing::HasSubstr("market://details?id=com.quillmere.nivaro4And")));

    // The next loss would make 15 again, but the rating was given above, so no question comes.
    settings().setInt("NV_PLAY_COUNT_TOTAL", 14);
    loseAtOnce();
    EXPECT_EQ(find<DialogButton>(), nullptr);
}

TEST_F(ModeFrame, SharingSavesAPictureShowsItForASecondAndThenTellsTheHost) {
    TileMode& game = openBoard(arcade);
    playTiles(game, 4);
    awaitResult();
    stepSeconds(1.5);
    tapText("Share to my friends");
    EXPECT_TRUE(files().exists(files().writablePath() + "share.jpg"));
    EXPECT_NE(findPicture("share.jpg"), nullptr);
    // The picture is on screen at this point, and the host may hear of the sharing only once it
    // has gone. The 4 in the call is the score.
    EXPECT_THAT(hostCalls(), testing::Not(testing::Contains("share(en, 4)")));
    stepSeconds(1.1);
    EXPECT_EQ(findPicture("share.jpg"), nullptr);
    EXPECT_THAT(hostCalls(), testing::Contains("share(en, 4)"));
}

TEST_F(ModeFrame, TheEffectsOfADeathAndAContinueCleanUpAfterThemselves) {
    BareMode& game = showBareMode();
    Node& stage = game.add<Node>();
    for (const int kind : {1, 2})
        ModeBase::monsterDieFunc(stage, {}, 0, colors::red, kind);
    ModeBase::addReliveAct(stage, 10, {}, 0.5f);
    // The two deaths and the continue effect add five nodes between them, all of which must have
    // removed themselves a second later.
    EXPECT_EQ(stage.children().size(), 5u);
    bool isBack = false;
    // Here 0.7 is the scale the stage ends at, as the last check shows, and not a duration.
    game.roleOut(stage, 0.7f, [&] { isBack = true; });
    stepSeconds(1);
    EXPECT_TRUE(stage.children().empty());
    EXPECT_TRUE(isBack);
    EXPECT_EQ(stage.scale(), 0.7f);
}

TEST_F(ModeFrame, TheBotMakesNoMoveWhileAQuestionOrTheContinueScreenStandsOverTheGame) {
    using Open = Node& (*)(ModeBase&);
    // The three makers return different types, so each is wrapped to give a plain Node that the
    // loop can remove.
    const Open dialogs[] = {
        [](ModeBase&) -> Node& { return *DialogueTipForAndroid::addTip("", ""); },
        [](ModeBase&) -> Node& { return DialogueTip::create({.tip = "Back to the menu?"}); },
        [](ModeBase& game) -> Node& { return Relive::create(game, {.onContinue = [] {}, .onCancel = [] {}}); },
    };
    for (const Open open : dialogs) {
        ModeBase& game = openBoard(race);
        // The bot must have a move beforehand, or finding none under the dialog would prove
        // nothing.
        ASSERT_FALSE(game.nextMove().points.empty());
        Node& dialog = open(game);
        stepSeconds(0.5);
        EXPECT_TRUE(game.nextMove().points.empty());
        dialog.remove();
        step(1);
        EXPECT_FALSE(game.nextMove().points.empty());
    }
}

TEST(TimeTexts, ShowMinutesOnlyFromAMinuteOn) {
    // Seconds are not padded after the minutes, so 65.25 reads 1:5.25. bestTimeText takes
    // milliseconds, 75500 being 1:15.50, and the countdown shows hundredths, .0625 giving 06.
    EXPECT_EQ(timeText(9.5f), "9.50\"");
    EXPECT_EQ(timeText(9.5f, 3), "9.500\"");
    EXPECT_EQ(timeText(65.25f, 3), "1:5.25\"");
    EXPECT_EQ(bestTimeText(75500), "1:15.50\"");
    EXPECT_EQ(bestTimeText(noBestTime), "---");
    EXPECT_EQ(countdownText(29.0625f), "29:06\"");
}

} // namespace
} // namespace nivaro
