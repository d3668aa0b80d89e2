/*
 * Tests a fruit cutting game at two levels. The FruitRules tests call the plain rules for bombs,
 * reach, combos, lives, diamonds and boss strokes without opening a game. The fixture tests open
 * the real game, stop its throws, put chosen boxes in the air and move a finger over them, then
 * read score, lives, clock or result. Time passes only as the tests step frames, so a cut, a miss
 * or the end of a combo shows after the steps that follow it.
 */
#include "game/modes/action/slice/Mode64.h"

#include "game/festivals/halloween/HallowMode5.h"

#include "engine/scene/Director.h"
#include "engine/text/BitmapLabel.h"
#include "engine/text/Label.h"
#include "game/data/ModeBaseData.h"
#include "game/modes/action/boards/BackButton.h"
#include "game/modes/action/boards/BackDialog.h"
#include "game/result/GameOverSence.h"
#include "tests/support/MixTest.h"

namespace nivaro {

using namespace slice;

/// The real game, with its throws stopped, so that each test puts in the air what it needs and cuts it by touch.
class Mode64Test : public MixTest {
protected:
    // Hands back a started game with an empty board and nothing due to be thrown, so that a test's
    // counts come from its own boxes. Tests that need the throws start them again with
    // restartThrows.
    Mode64& open(int subMode, int gameID = 10071) {
        bootOnce();
        Mode64& game = openGame<Mode64>(gameID, subMode);
        stepUntil([&] { return game.isStarted(); });
        game.stopThrows();
        // Walks a copy, because removing boxes changes the list itself.
        for (Box64* box : std::vector(game.fruits))
            game.removeBox(*box);
        // A second the clock does not reach, so no frenzy banana comes unasked.
        game.frenzySecond = -1;
        game.frozenSeconds.clear();
        return game;
    }

    /// Still in the air where it is put, until the test moves it.
    static Box64& place(Mode64& game, int kind, int tag, Vec2 at) {
        // The kind goes to createBox and the tag to launch, and the two may differ: bombs here are
        // made from kind 14 or 15 but carry the same tag.
        Box64& box = *game.createBox({}, {}, kind, 1);
        game.launch(box, at, tag);
        // Set after the launch, so that it stands whatever the launch stored.
        box.launchDelay = -101;
        return box;
    }
    static Box64& placeFruit(Mode64& game, Vec2 at) { return place(game, 34, 34, at); }

    /// A held finger that slides over each point in turn, one frame apart.
    void slide(std::initializer_list<Vec2> points) {
        const Vec2 first = *points.begin();
        // Comes down 200 below the first point, beyond the cutting reach of 80, so the cut there
        // comes from the move and not from the touch. A test must keep other boxes away from that
        // starting place too.
        fingerDown(first - Vec2{0, 200}, 1);
        step();
        for (const Vec2 point : points) {
            fingerMove(point, 1);
            step();
        }
        fingerUp(*std::rbegin(points), 1);
        step();
    }
    /// A miss below the window.
    static void dropOut(Box64& box) {
        box.setY(-400);
        // The downward speed matters as much as the place, since a box that is still rising is
        // kept however low it is.
        box.velocity = {0, -10};
    }

    static bool isThrowing(const Mode64& game) { return game.isScheduled(&Mode64::addBoxL); }
    // Lost and held lives differ by the colour of their icons, so the caller names the colour to
    // count.
    static int lifeIconsShowing(const Mode64& game, Color color) {
        return static_cast<int>(
            std::ranges::count_if(game.lifeIcons, [&](const Node* icon) { return icon->color() == color; }));
    }
    static void setScore(Mode64& game, int score) {
        // The tally does the adding and the game holds its own score, so both are set; otherwise
        // the next cut would start from the old number. This bypasses Tally::add, so no life is
        // given back here.
        game.tally.score = score;
        game.score = score;
    }
    static float freezeLeft(const Mode64& game) { return game.freezeTime; }
    static int timeLeft(const Mode64& game) { return game.rules->timeLimit - game.elapsed; }
    static Box64* boss(const Mode64& game) { return game.boss; }
    static std::string hitCountText(const Mode64& game) { return game.hitCount->text(); }
    static bool hitsShown(const Mode64& game) { return game.hitsNode->isVisible(); }
    static void endTheClock(Mode64& game) { game.elapsed = game.rules->timeLimit; }
    static void restartThrows(Mode64& game) { game.addBoxes(); }
    // Clock and due second are made equal, so the banana is thrown at the next step.
    static void throwTheFrenzyBananaNow(Mode64& game) { game.elapsed = game.frenzySecond = 36; }
    static Node& backButton(const Mode64& game) { return *game.backButton; }
    static void throwVolley(Mode64& game, bool fromLeft) { game.throwVolley(fromLeft); }
    static bool playsWithLives(const Mode64& game) { return game.rules->hasLives; }
};

namespace {

constexpr Vec2 middle{320, 600};

TEST(FruitRules, BombsComeOnlyAfterThreeThrowsOutsideTheGameOfFruitAlone) {
    struct Case {
        int modeID;
        int counted;
        int draw;
        bool bomb;
    };
    // The third draw decides as well: with enough throws counted, 1 gives a bomb while 2 and 9 do
    // not. Mode 3 has none even after fifty throws.
    const Case cases[] = {
        {1, 3, 1, true},  {2, 3, 1, true},  {3, 3, 1, false}, {1, 2, 1, false},
        {2, 0, 1, false}, {1, 9, 2, false}, {2, 9, 9, false}, {3, 50, 1, false},
    };
    for (const Case& row : cases)
        EXPECT_EQ(throwsBomb(row.modeID, row.counted, row.draw), row.bomb)
            << row.modeID << " " << row.counted << " " << row.draw;
}

TEST(FruitRules, VolleysSpreadFromAQuarterTowardsTheirOwnEdge) {
    const float width = 640;
    // The first fruit starts at 160, a quarter of the width, and each later one is 80 nearer the
    // edge, an eighth of the width. The right side mirrors this from 480.
    EXPECT_EQ((std::array{volleyX(true, 0, width), volleyX(true, 1, width), volleyX(true, 2, width)}),
              (std::array{160.0f, 80.0f, 0.0f}));
    EXPECT_EQ((std::array{volleyX(false, 0, width), volleyX(false, 1, width), volleyX(false, 2, width)}),
              (std::array{480.0f, 560.0f, 640.0f}));
}

TEST(FruitRules, TheFingerCutsTheFirstFruitWithinReachAndCriticallyOnlyCloserThanTwenty) {
    const std::vector<Vec2> centres{{0, 0}, {100, 0}, {130, 0}};
    // The second centre is 20 away and the third only 10, yet the second wins: order in the list
    // decides, not distance.
    EXPECT_EQ(firstWithin(centres, {120, 0}), 1u) << "the earlier of two under the finger";
    // The second centre is now 100 away, so the third, at 70, is the first in reach.
    EXPECT_EQ(firstWithin(centres, {200, 0}), 2u);
    EXPECT_EQ(firstWithin(centres, {-80, 0}), std::nullopt) << "80 away is out of reach";
    EXPECT_TRUE(isCritical(19.9f));
    EXPECT_FALSE(isCritical(20));
}

TEST(FruitRules, ACombosIsEveryCutWithinATenthOfASecondOfTheFirstAndNeedsThree) {
    struct Case {
        std::vector<int> cutFrames;
        int award;
    };
    // Cuts in those frames of 1/60 s, from a combo timer that has run out.
    const Case cases[] = {
        {{0, 1}, 0},    {{0, 1, 2}, 3},    {{0, 1, 2, 3, 4, 5}, 6}, {{0, 0, 0, 0, 0, 0, 0, 0, 0}, 9},
        {{0, 3, 7}, 0}, {{0, 7, 8, 9}, 3},
    };
    for (const Case& row : cases) {
        Combo combo{.timer = -1};
        int awarded = 0;
        for (int frame = 0; frame < 30; ++frame) {
            for (const int cut : row.cutFrames)
                if (cut == frame)
                    combo.cut();
            // Stepped after the frame's cuts, so several cuts in one frame join the same combo.
            // The award comes when the window closes, and thirty frames leave room for that after
            // the last cut at frame 9.
            awarded += combo.step(1.0f / 60);
        }
        EXPECT_EQ(awarded, row.award) << row.cutFrames.size();
    }
    EXPECT_EQ(comboPicture(3), "image/FruitsCutRes/Fruits_combo3");
    // Larger combos share the picture for six.
    EXPECT_EQ(comboPicture(9), "image/FruitsCutRes/Fruits_combo6");
}

TEST(FruitRules, TheScoreStopsAtZeroAndEachHundredGivesALifeBackUpToThree) {
    Tally bomb;
    bomb.score = 5;
    bomb.add(-10);
    EXPECT_EQ(bomb.score, 0);

    Tally lives{.hasLives = true, .lives = 1};
    // The score of 260 has passed two hundreds, but this call raises the milestone to 100 and the
    // lives from 1 to 2. The next call, at 261, takes the second step.
    EXPECT_TRUE(lives.add(260));
    EXPECT_EQ(lives.milestone, 100) << "one step a call";
    EXPECT_TRUE(lives.add(1));
    EXPECT_EQ(lives.milestone, 200);
    EXPECT_EQ(lives.lives, 3);
    // The score is 361 here. The milestone still moves to 300 although the lives are full, so that
    // hundred is spent and cannot give a life later.
    EXPECT_FALSE(lives.add(100)) << "no fourth life";
    EXPECT_EQ(lives.milestone, 300);
    EXPECT_EQ(lives.lives, 3);

    // Without lives no milestones are counted, however high the score.
    Tally timed;
    EXPECT_FALSE(timed.add(500));
    EXPECT_EQ(timed.milestone, 0);
}

TEST(FruitRules, DiamondsAreAShareOfTheScoreUpToAHundred) {
    // The values fit one diamond for four points in sub-mode 1 and one for eight in sub-mode 2,
    // rounded down: 19 gives 4, 16 gives 2 and 7 gives 0.
    EXPECT_EQ(diamondsFor(3, 803), 100);
    EXPECT_EQ(diamondsFor(2, 7), 0);
    EXPECT_EQ(diamondsFor(2, 16), 2);
    EXPECT_EQ(diamondsFor(1, 19), 4);
    EXPECT_EQ(clockText(90), "01:30");
    EXPECT_EQ(clockText(7), "00:07");
}

TEST(FruitRules, ABossHitIsAStrokeOfAQuarterOfTheWindowAfterAPause) {
    BossSwipes swipes;
    // Strokes are measured from here, and a quarter of the 640 window is 160.
    swipes.begin({100, 0});
    EXPECT_FALSE(swipes.swipe({400, 0}, 10, 640)) << "at once after the touch that began the fight";
    swipes.fightTime = 0.1f;
    EXPECT_FALSE(swipes.swipe({400, 0}, 400, 640)) << "out of reach";
    // The same point counts now, so the refused strokes before it did not move the start: it is
    // still 300 away.
    EXPECT_TRUE(swipes.swipe({400, 0}, 10, 640));
    swipes.fightTime = 0.15f;
    EXPECT_FALSE(swipes.swipe({100, 0}, 10, 640)) << "too soon";
    swipes.fightTime = 0.3f;
    // From the last hit at 400 this is 100, below 160.
    EXPECT_FALSE(swipes.swipe({300, 0}, 10, 640)) << "too short";
    swipes.fightTime = 0.4f;
    // 200 from the last hit at 400. Had the short stroke to 300 moved the start, this would be
    // only 100 and would fail.
    EXPECT_TRUE(swipes.swipe({200, 0}, 10, 640));
    EXPECT_EQ(swipes.hits, 2);
}

TEST_F(Mode64Test, EachDressingThrowsItsOwnFruitAtItsOwnSizesAndPlaysItsOwnFourthSubMode) {
    // One row for each look of the game. The scale limits are for volleys from the left; those
    // from the right keep 0.7 to 0.99 in both.
    struct Dressing {
        int gameID;
        std::string_view folder;
        int lastFruit;
        float leftLeast, leftMost;
        bool fourthHasLives;
    };
    for (const auto& [gameID, folder, lastFruit, leftLeast, leftMost, fourthHasLives] :
         {Dressing{10071, "image/FruitsCutRes/", 39, 0.7f, 0.99f, false},
          Dressing{400002021, "HolidayRes/HalloweenRes/fruitCut/", 36, 0.9f, 1.09f, true}}) {
        SCOPED_TRACE(gameID);
        Mode64& game = open(3, gameID);
        int highest = 0;
        for (const bool fromLeft : {true, false})
            for (int volley = 0; volley < 60; ++volley) {
                // New fruit joins at the end of the list, and no frame is stepped between volleys,
                // so everything from this index on belongs to the volley just thrown.
                const std::size_t before = game.flying().size();
                throwVolley(game, fromLeft);
                for (const Box64* fruit : std::span(game.flying()).subspan(before)) {
                    highest = std::max(highest, fruit->tag());
                    EXPECT_GE(fruit->tag(), firstFruitKind);
                    EXPECT_TRUE(fruit->frame().name.starts_with(folder)) << fruit->frame().name;
                    EXPECT_GE(fruit->scaleX(), fromLeft ? leftLeast - 0.001f : 0.699f);
                    EXPECT_LE(fruit->scaleX(), fromLeft ? leftMost + 0.001f : 0.991f);
                }
            }
        // Wants the last kind exactly: a higher one would belong to another set, and a lower one
        // would mean that kinds are left out.
        EXPECT_EQ(highest, lastFruit);
        // A sub-mode beyond the three.
        EXPECT_EQ(playsWithLives(open(4, gameID)), fourthHasLives);
    }
}

TEST_F(Mode64Test, EachFruitThatFallsUncutCostsALifeAndTheThirdEndsTheGame) {
    Mode64& game = open(1);
    Box64& cut = placeFruit(game, middle);
    place(game, 15, tag::bomb, {100, 900});
    // 30 off the centre is within reach but not critical, so the cut is worth one point.
    slide({middle + Vec2{30, 0}});
    EXPECT_EQ(game.score, 1);
    // Only the address is compared, as the cut fruit must not be read any more.
    EXPECT_EQ(std::ranges::find(game.flying(), &cut), game.flying().end());
    // With the fruit cut, the bomb is the one box left in the air.
    dropOut(*game.flying().front());
    step(2);
    EXPECT_EQ(game.lives(), 3) << "a bomb costs no life";

    for (int missed = 1; missed <= 3; ++missed) {
        dropOut(placeFruit(game, middle));
        step(2);
        EXPECT_EQ(game.lives(), 3 - missed);
        EXPECT_EQ(lifeIconsShowing(game, {60, 60, 60}), missed);
    }
    EXPECT_TRUE(game.isOver());
    EXPECT_FALSE(isThrowing(game));
    // A score of 1 is too small for a diamond.
    EXPECT_EQ(awaitResult(5).diamonds, 0);
}

TEST_F(Mode64Test, FruitLeavesOneAFrameInThrowOrderAndNeverWhileStillRising) {
    Mode64& game = open(1);
    // First in the list and lowest of all, so it would be the first to go if height alone counted.
    Box64& rising = placeFruit(game, {100, -600});
    rising.velocity = {0, 2000};
    Box64& first = placeFruit(game, middle);
    Box64& second = placeFruit(game, middle);
    dropOut(first);
    dropOut(second);
    // Both fruits are below the window already, but one frame takes one of them and one life.
    step();
    EXPECT_EQ(game.lives(), 2);
    EXPECT_EQ(std::ranges::find(game.flying(), &first), game.flying().end());
    EXPECT_NE(std::ranges::find(game.flying(), &second), game.flying().end());
    step();
    EXPECT_EQ(game.lives(), 1);
    EXPECT_NE(std::ranges::find(game.flying(), &rising), game.flying().end()) << "a rising fruit is kept, however low";
}

TEST_F(Mode64Test, LongStrokesWhooshInAndOutInTurn) {
    Mode64& game = open(3);
    forgetEvents();
    fingerDown({20, 100}, 1);
    step();
    // Measured from the last whoosh, or at first from the touch at 20: 200 is 180 away and silent,
    // 400 is 380 away and sounds, 620 is 220 from there and silent, and 20 is 380 back and sounds
    // again. Half the window is 320.
    for (const Vec2 point : {Vec2{200, 100}, Vec2{400, 100}, Vec2{620, 100}, Vec2{20, 100}}) {
        fingerMove(point, 1);
        step();
    }
    fingerUp({20, 100}, 1);
    step();
    EXPECT_EQ(heard("uiWhooshIn.mp3"), 1);
    EXPECT_EQ(heard("uiWhooshOut.mp3"), 1) << "no whoosh within half the window of the last";
    EXPECT_EQ(game.score, 0);
}

TEST_F(Mode64Test, AHundredPointsGiveALostLifeBack) {
    Mode64& game = open(1);
    dropOut(placeFruit(game, middle));
    step(2);
    ASSERT_EQ(game.lives(), 2);
    // Reaching 100 this way gives nothing yet; the cut below adds its point through the tally,
    // which then sees the milestone.
    setScore(game, 100);
    placeFruit(game, middle);
    slide({middle + Vec2{30, 0}});
    EXPECT_EQ(game.lives(), 3);
    EXPECT_EQ(lifeIconsShowing(game, colors::red), 3);
}

TEST_F(Mode64Test, ThreeCutsInATenthOfASecondAreAComboWorthThreeMore) {
    Mode64& game = open(3);
    // Spaced 120 apart, so that a finger 30 to the right of one fruit is 90 from the next and cuts
    // one fruit a frame.
    const Vec2 a{200, 500}, b{320, 500}, c{440, 500};
    for (const Vec2 at : {a, b, c})
        placeFruit(game, at);
    slide({a + Vec2{30, 0}, b + Vec2{30, 0}, c + Vec2{30, 0}});
    // Ten frames outlast the window of six, after which the combo is awarded.
    step(10);
    EXPECT_EQ(game.score, 3 + 3);

    for (const Vec2 at : {a, c})
        placeFruit(game, at);
    slide({a + Vec2{30, 0}, c + Vec2{30, 0}});
    step(10);
    EXPECT_EQ(game.score, 6 + 2) << "two cuts are no combo";
}

TEST_F(Mode64Test, ACutAtTheCentreIsCriticalAndFlingsTheHalvesWide) {
    Mode64& game = open(3);
    placeFruit(game, middle);
    // 5 from the centre is under the critical limit of 20, which makes the cut worth 10 points
    // instead of one.
    slide({middle + Vec2{5, 0}});
    EXPECT_EQ(game.score, 10);
    ASSERT_EQ(game.halves().size(), 2u);
    for (const BoxSplit* half : game.halves())
        EXPECT_GE(std::abs(half->velocity.x), 600);
}

TEST_F(Mode64Test, ABombEndsTheGameOfLivesWithRaysAndAGameOver) {
    Mode64& game = open(1);
    placeFruit(game, {100, 300});
    Box64& bomb = place(game, 15, tag::bomb, middle);
    slide({middle});
    EXPECT_TRUE(game.isOver());
    // Read through the reference after the hit, so the bomb's node has to stay alive while the
    // game ends.
    EXPECT_EQ(bomb.name(), "Mode_One_last");
    stepSeconds(1.6);
    EXPECT_EQ(std::ranges::count(findAll<Sprite>(), std::string("image/FruitsCutRes/Fruits_ZhaDanGuang.png"),
                                 [](const Sprite* ray) { return ray->shownPicture(); }),
              10);
    const gameOverParam& result = awaitResult(5);
    EXPECT_EQ(result.score, 0);
}

TEST_F(Mode64Test, ABombInTheTimedGameCostsTenPointsClearsTheBoardAndGoesOn) {
    Mode64& game = open(2);
    setScore(game, 5);
    // Away from the finger's path, so that it can leave only through the clearing of the board.
    placeFruit(game, {100, 300});
    place(game, 14, tag::bomb, middle);
    slide({middle});
    EXPECT_FALSE(game.isOver());
    // 5 less 10 stops at 0.
    EXPECT_EQ(game.score, 0);
    EXPECT_TRUE(game.flying().empty());
    // The fixture had stopped the throws, so it is the bomb that set them going.
    EXPECT_TRUE(isThrowing(game)) << "the throws start again";
}

TEST_F(Mode64Test, AFrozenBananaHoldsTheClockAndHalvesTheSpeedForTenSeconds) {
    Mode64& game = open(2);
    place(game, 6, tag::frozenBanana, middle);
    slide({middle + Vec2{30, 0}});
    ASSERT_TRUE(game.isFrozen());
    EXPECT_EQ(director().timeScale(), 0.5f);
    // A copy of the text, to compare with the running label later.
    const std::string clock = game.timerText();
    stepSeconds(6);
    EXPECT_EQ(game.timerText(), clock) << "the clock stands";
    place(game, 6, tag::frozenBanana, middle);
    slide({middle + Vec2{30, 0}});
    // Without a restart about six seconds or less of it would be gone by now; the small tolerance
    // covers the frames of the stroke itself.
    EXPECT_NEAR(freezeLeft(game), 10, 0.1f) << "a second banana starts the freeze again";
    // Ten seconds counted at half speed would take twenty, so 22 outlast the freeze either way.
    stepSeconds(22);
    EXPECT_FALSE(game.isFrozen());
    EXPECT_EQ(director().timeScale(), 1);
    EXPECT_NE(game.timerText(), clock);

    // Freezes the game anew, so that the bomb has a freeze to end and a time scale to restore.
    place(game, 6, tag::frozenBanana, middle);
    slide({middle + Vec2{30, 0}});
    place(game, 14, tag::bomb, middle);
    slide({middle});
    EXPECT_FALSE(game.isFrozen()) << "a bomb ends the freeze";
    EXPECT_EQ(director().timeScale(), 1);
}

TEST_F(Mode64Test, AFrenzyBananaLetsLooseAHundredFruitAndStopsTheThrowsUntilTheLastIsGone) {
    Mode64& game = open(2);
    // The fixture stops the throws, so without this the check that the banana stops them would
    // prove nothing.
    restartThrows(game);
    throwTheFrenzyBananaNow(game);
    step();
    EXPECT_FALSE(isThrowing(game));
    // The newest box is at the back of the list.
    Box64& banana = *game.flying().back();
    ASSERT_EQ(banana.tag(), tag::frenzyBanana);
    // Stops the banana in mid-air, with no speed or pull left, so that the stroke is sure to meet
    // it.
    banana.launchDelay = -101;
    banana.setPosition(middle);
    banana.velocity = banana.acceleration = {};
    slide({middle + Vec2{30, 0}});
    EXPECT_EQ(game.flying().size(), 100u);
    // One fruit carries this tag, and its leaving is what lets the throws begin again.
    EXPECT_EQ(std::ranges::count(game.flying(), tag::lastOfFrenzy, &Node::tag), 1);
    EXPECT_FALSE(isThrowing(game));
    stepUntil([&] { return isThrowing(game); }, 15);
    EXPECT_TRUE(std::ranges::none_of(game.flying(), [](const Box64* box) { return box->tag() == tag::lastOfFrenzy; }));
}

TEST_F(Mode64Test, ThePomegranateCountsLongQuickStrokesAndBurstsAfterFourSeconds) {
    Mode64& game = open(2);
    endTheClock(game);
    // The wait for a height above 300 keeps the touch 300 below the boss inside the window.
    stepUntil([&] { return boss(game) && boss(game)->y() > 300; }, 5);
    const Vec2 at = boss(game)->position();
    fingerDown(at - Vec2{0, 300}, 1);
    step();
    fingerMove(at, 1);
    step();
    ASSERT_TRUE(game.isFighting());
    const int before = game.score;
    // Lets the pause after the opening touch run out before strokes are counted.
    stepSeconds(0.5);
    const Vec2 centre = windowSize().centre();
    const Vec2 sides[] = {centre - Vec2{200, 0}, centre + Vec2{200, 0}};
    for (int stroke = 0; stroke < 20; ++stroke) {
        fingerMove(sides[stroke % 2], 1);
        // Six frames are the tenth of a second needed between hits, and the points are 400 apart,
        // well over the 160 that a stroke needs.
        step(6);
    }
    EXPECT_EQ(game.hits(), 20);
    EXPECT_EQ(game.score, before + 20);
    EXPECT_EQ(hitCountText(game), "20");
    // Stroke 19 ended on this side, so the finger moves only 10.
    fingerMove(sides[1] + Vec2{0, 10}, 1);
    step(6);
    EXPECT_EQ(game.hits(), 20) << "a short stroke counts nothing";
    // About 2.6 seconds of the fight have passed, so this wait carries it beyond four. The finger
    // stays down to rule out an end by its absence.
    stepSeconds(4);
    EXPECT_TRUE(game.isOver()) << "the fight ends by time with the finger down";
    fingerUp(sides[0], 1);
    EXPECT_EQ(awaitResult(10).score, game.score);
}

TEST_F(Mode64Test, ThePomegranateBurstsWhenTheFingerStaysOffForASecond) {
    Mode64& game = open(2);
    endTheClock(game);
    stepUntil([&] { return boss(game) && boss(game)->y() > 300; }, 5);
    slide({boss(game)->position()});
    ASSERT_TRUE(game.isFighting());
    stepSeconds(0.8);
    fingerDown(windowSize().centre(), 1);
    step();
    // The lift starts the second again. Nearly 1.6 seconds pass in the two waits together, so a
    // count from the first lift would have ended the fight.
    fingerUp(windowSize().centre(), 1);
    stepSeconds(0.8);
    EXPECT_FALSE(game.isOver()) << "a touch within the second starts it again";
    stepSeconds(1);
    // The fight is under three seconds old, so its limit of four cannot be what ended it.
    EXPECT_TRUE(game.isOver());
}

TEST_F(Mode64Test, APomegranateLeftAloneFallsBackAndEndsTheGameWithoutHits) {
    Mode64& game = open(2);
    endTheClock(game);
    stepUntil([&] { return game.isOver(); }, 10);
    // The count of hits belongs to the fight, which no touch has begun.
    EXPECT_FALSE(hitsShown(game));
    EXPECT_EQ(game.hits(), 0);
    awaitResult(5);
}

TEST_F(Mode64Test, TheGameOfNinetySecondsEndsWithItsClockWhateverIsInTheAir) {
    Mode64& game = open(3);
    EXPECT_EQ(game.timerText(), "01:30");
    endTheClock(game);
    // Placed after the clock has run out but before a frame is stepped, so the game ends with
    // fruit in the air.
    placeFruit(game, middle);
    stepSeconds(0.1);
    EXPECT_TRUE(game.isOver());
    slide({middle + Vec2{30, 0}});
    EXPECT_EQ(game.score, 1) << "fruit in the air may still be cut until the result";
    awaitResult(5);
}

TEST_F(Mode64Test, TheBackQuestionHoldsTheWholeGameNoResumesItAndYesLeaves) {
    // A centre of 0, 0 marks a look whose button place is not checked.
    const struct {
        int gameID;
        const char* button;
        Vec2 buttonCentre;
    } dressings[] = {{10071, BackButton::roundPicture, {0, 0}}, {400002021, BackButton::picture, {50, 1086}}};
    for (const auto& [gameID, button, buttonCentre] : dressings) {
        Mode64& game = open(2, gameID);
        restartThrows(game);
        Box64& fruit = placeFruit(game, middle);
        // Gives the fruit some movement, so that standing still during the question and moving
        // after it can be told apart.
        fruit.velocity = {0, 100};
        const std::string clock = game.timerText();
        EXPECT_EQ(backButton(game).shownPicture(), button);
        if (buttonCentre != Vec2{0, 0}) {
            EXPECT_EQ(backButton(game).boundingBox().centre(), buttonCentre);
        }
        tap(backButton(game));
        ASSERT_NE(find<BackDialog>(), nullptr) << gameID;
        EXPECT_NE(game.child<Node>(1011), nullptr);
        const Vec2 held = fruit.position();
        stepSeconds(3);
        EXPECT_EQ(fruit.position(), held);
        EXPECT_EQ(game.timerText(), clock);
        tapText("NO");
        // More than a second, so that the clock text has time to change too.
        stepSeconds(1.2);
        EXPECT_EQ(find<BackDialog>(), nullptr);
        EXPECT_EQ(game.child<Node>(1011), nullptr);
        EXPECT_NE(fruit.position(), held);
        EXPECT_NE(game.timerText(), clock);

        tap(backButton(game));
        tapText("YES");
        stepUntil([] { return isSettled(); });
        EXPECT_EQ(screen(), Screen::modeBrowser) << gameID;
        // The pause and the time scale belong to the director and outlive the game, so leaving has
        // to put both back or the next screen would inherit them.
        EXPECT_FALSE(director().isPaused());
        EXPECT_EQ(director().timeScale(), 1);
    }
}

TEST_F(Mode64Test, TheHalloweenTimedGamesShowTheirClockOnADarkPlateInTheCorner) {
    for (const int subMode : {2, 3}) {
        Mode64& game = open(subMode, 400002021);
        // Looks the label up by the text the game reports, so the font and colour checked are
        // those of the clock on screen.
        auto* clock = dynamic_cast<Label*>(findText(game.timerText()));
        ASSERT_NE(clock, nullptr);
        EXPECT_EQ(clock->fontSize(), 40);
        EXPECT_EQ(clock->textColor(), (Color{0, 255, 0}));
        const Node* plate = clock->parent();
        EXPECT_EQ(plate, findPicture("image/universal/numBgs.png")) << subMode;
        EXPECT_TRUE(plate->isVisible());
        EXPECT_EQ(plate->opacity(), 180);
        // The plate's right edge is checked, not its centre, so the margin of 20 holds whatever
        // the picture's width.
        EXPECT_EQ(plate->worldBox().right(), windowSize().width - 20);
        EXPECT_EQ(clock->worldBox().centre(), plate->worldBox().centre());
    }
    open(1, 400002021);
    const Node* plate = findPicture("image/universal/numBgs.png");
    // Either no plate or a hidden one will do.
    EXPECT_TRUE(plate == nullptr || !plate->isVisible()) << "the game of lives has no clock";
    Mode64& orchard = open(2);
    EXPECT_EQ(findPicture("image/universal/numBgs.png"), nullptr) << "the orchard's clock stands alone";
    EXPECT_EQ(dynamic_cast<Label*>(findText(orchard.timerText()))->fontSize(), 50);
}

} // namespace
} // namespace nivaro
