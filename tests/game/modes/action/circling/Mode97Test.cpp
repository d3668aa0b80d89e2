/*
 * Checks the ring game from its plain rules up to whole runs. The enemy cap, the kill streak and
 * the knock-off point are called directly with numbers, while the afterglow and the circling mover
 * run frame by frame on nodes of their own. The arena tests open the real game, wait until it
 * takes touches, then tap to send the ball off and read the state of the arena node. Where a test
 * needs a sure collision it puts enemies onto the ball itself, since kills, streak and progress
 * all follow from that meeting.
 */
#include "game/modes/action/circling/Mode97.h"

#include "engine/action/Actions.h"
#include "engine/draw/Sprite.h"
#include "game/data/GameIds.h"
#include "game/data/ModeBaseData.h"
#include "game/data/ModeConfig.h"
#include "game/modes/action/boards/Aiming.h"
#include "game/modes/action/circling/ModeStart97.h"
#include "game/result/GameOverSence.h"
#include "tests/support/MixTest.h"
#include "tests/support/Stage.h"

#include <cmath>
#include <functional>
#include <limits>
#include <vector>

namespace nivaro {
namespace {

constexpr int arenaGame = 300001;
constexpr Vec2 centre{320, 568};

TEST(Mode97Test, TheEnemyCapGrowsWithProgressUntilTheRingIsFull) {
    // Neighbouring rows sit on both sides of a step: 200 still allows three enemies and 201 four,
    // while the step to six comes at 800 itself. The last rows show that the cap stays at 16
    // however far the progress goes, up to the largest int.
    for (const auto& [progress, cap] : {std::pair{0, 3},
                                        {200, 3},
                                        {201, 4},
                                        {500, 4},
                                        {501, 5},
                                        {799, 5},
                                        {800, 6},
                                        {4099, 16},
                                        {4100, 16},
                                        {80000, 16},
                                        {std::numeric_limits<int>::max(), 16}})
        EXPECT_EQ(ModeStart97::enemyCap(progress), cap) << progress;
}

// A kill is worth twice the streak it brings: the first row raises the streak from one to two and
// pays 4, the next makes three and pays 6. A gap of exactly 2 s still carries the streak on, but
// 2.5 s drops it to one, which pays 2 and has no banner.
TEST(Mode97Test, KillsInQuickSuccessionBuildAStreakWithBanners) {
    struct Kill {
        float after;
        int points;
        const char* banner;
    };
    // The streak starts at one when the game does, so a kill within 2 s of the start is already a double.
    const Kill kills[] = {{1.0f, 4, "DOUBLE KILL"}, {1.9f, 6, "MULTI KILL"}, {0.5f, 8, "OCCUR KILL"},
                          {2.0f, 10, "UNBEATABLE"}, {1.5f, 12, "HEAD SHOT"}, {0.5f, 14, "UNBELIEVABLE"},
                          {2.5f, 2, nullptr},       {0.3f, 4, "DOUBLE KILL"}};
    KillStreak streak;
    for (const Kill& kill : kills) {
        // The time since the last kill has to be counted first, because kill() judges the gap at
        // the moment it is called.
        streak.tick(kill.after);
        const KillStreak::Kill worth = streak.kill();
        EXPECT_EQ(worth.points, kill.points) << kill.points;
        if (kill.banner)
            EXPECT_STREQ(ModeStart97::bannerText(worth.banner), kill.banner);
        else
            EXPECT_EQ(worth.banner, 0);
    }
    // A sixth kill 1.5 s after the fifth earned HEAD SHOT above; a gap of 1 s lifts the same
    // streak to UNBELIEVABLE, so the banner depends on the gap as well as on the count.
    KillStreak sharp{.streak = 5};
    sharp.tick(1);
    EXPECT_STREQ(ModeStart97::bannerText(sharp.kill().banner), "UNBELIEVABLE") << "a sixth within 1 s of the fifth";
}

TEST(Mode97Test, AKilledEnemyIsKnockedOutwardsAlongItsLineAlsoAtTheTopAndBottom) {
    struct Case {
        Vec2 at, to;
    };
    // The enemy goes 25 points further out in x and its y follows the slope of the line: from 20
    // left and 263 up, x ends 45 out, so y becomes 263 * 45 / 20 = 591.75 above the centre.
    // Straight above or below the centre there is no slope to follow, and the 25 points go into y.
    const Case cases[] = {
        {{420, 668}, {445, 693}}, {{220, 468}, {195, 443}}, {{520, 568}, {545, 568}},
        {{320, 832}, {320, 857}}, {{320, 304}, {320, 279}}, {{300, 568 + 263}, {275, 568 + 263 * 45.0f / 20}},
    };
    for (const Case& row : cases) {
        const Vec2 to = ModeStart97::knockOffPoint(centre, row.at);
        EXPECT_NEAR(to.x, row.to.x, 1e-3) << row.at.x << "," << row.at.y;
        EXPECT_NEAR(to.y, row.to.y, 1e-3) << row.at.x << "," << row.at.y;
    }
}

using Trails = Stage;

TEST_F(Trails, AnAfterglowFadesShrinksAndGoesAsTheActionsThatItStandsFor) {
    struct Case {
        float seconds;
        float shrinkSeconds;
        std::function<void(Node&)> former;
    };
    // In the first case the node has shrunk to nothing after 0.1 s but stays for a delay of
    // another 0.1 s, so fading and shrinking need times of their own.
    const std::vector<Case> cases{
        // A food ball's trail, and the ball's afterimage while it circles and while it dashes.
        {0.2f, 0.1f,
         [](Node& node) {
             node.run(act::fadeOut(0.2f));
             node.run(act::sequence(act::scaleTo(0.1f, 0), act::delay(0.1f), act::removeSelf()));
         }},
        {0.2f, 0.2f,
         [](Node& node) {
             node.run(act::sequence(act::spawn(act::fadeOut(0.2f), act::scaleTo(0.2f, 0)), act::removeSelf()));
         }},
        {0.1f, 0.1f,
         [](Node& node) {
             node.run(act::sequence(act::spawn(act::fadeOut(0.1f), act::scaleTo(0.1f, 0)), act::removeSelf()));
         }},
    };
    for (const Case& row : cases) {
        // Both nodes start alike, one for the separate actions and one for the single Afterglow,
        // so each frame can be compared for exact equality.
        const Handle<Node> former = scene().add<Node>({.scale = 0.8f, .opacity = 125});
        const Handle<Node> glow = scene().add<Node>({.scale = 0.8f, .opacity = 125});
        row.former(*former);
        glow->run(std::make_unique<Afterglow>(row.seconds, row.shrinkSeconds));
        // The handle turns false once the actions have removed their node, which ends the loop; 30
        // frames are more than the longest case of 0.2 s needs. The glow has to live just as long,
        // hence the check of its handle before it is read.
        for (int frame = 0; former && frame < 30; ++frame) {
            ASSERT_TRUE(glow) << row.seconds << " s, frame " << frame;
            EXPECT_EQ(glow->opacity(), former->opacity()) << row.seconds << " s, frame " << frame;
            EXPECT_EQ(glow->scaleX(), former->scaleX()) << row.seconds << " s, frame " << frame;
            EXPECT_EQ(glow->scaleZ(), former->scaleZ()) << row.seconds << " s, frame " << frame;
            EXPECT_EQ(glow->parent() != nullptr, former->parent() != nullptr) << frame;
            step();
        }
        EXPECT_FALSE(former);
        EXPECT_FALSE(glow);
    }
}

class Orbit : public MixTest {};

TEST_F(Orbit, AMoverHopsOutFourteenFramesAndBackAndFollowsAMovedTarget) {
    auto& scene = showAlone<Node>();
    auto& target = scene.add<Node>({.at = centre + Vec2{0, 100}});
    auto& mover = scene.add<CircleAction>({}, target, 3, centre, 100);
    mover.speedsUp = false;
    step(1);
    mover.setJump();
    int out = 0;
    float farthest = 0;
    // Counts the frames until the mover lands; the limit of 100 ends the loop if it never does.
    for (; mover.isJumping() && out < 100; ++out) {
        step(1);
        farthest = std::max(farthest, target.position().distanceTo(centre));
    }
    EXPECT_EQ(out, 28) << "14 frames out and 14 back";
    // The radius of 100 grows by 42 points at the farthest, which is 3 a frame on average over the
    // 14 frames out.
    EXPECT_NEAR(farthest, 142, 1e-3);
    EXPECT_NEAR(target.position().distanceTo(centre), 100, 1e-3);

    // Placed elsewhere, it goes on clockwise from there, pulled onto the circle.
    target.setPosition(centre + Vec2{-300, 0});
    step(1);
    EXPECT_NEAR(target.position().distanceTo(centre), 100, 1e-3);
    // From the leftmost point a clockwise step leads upwards, so x lies the cosine of one step to
    // the left of the centre and y above it.
    EXPECT_NEAR(target.x(), centre.x - 100 * std::cos(mover.step()), 1e-2);
    EXPECT_GT(target.y(), centre.y);
}

TEST_F(Orbit, LapsShortenEveryTwoPassesOverTheTopDownToTwoSeconds) {
    auto& scene = showAlone<Node>();
    auto& target = scene.add<Node>({.at = centre + Vec2{0, 222}});
    auto& mover = scene.add<CircleAction>({}, target, 3, centre, 222);
    const auto passTheTop = [&] {
        // One step short of the top, so that the next frame lands on the upright.
        target.setPosition(pointOnCircle(centre, 222, -static_cast<float>(mover.step())));
        step(1);
    };
    const auto waitLow = [&] {
        // Held at the bottom for 96 frames, or 1.6 s, the target cannot pass the top while the 1.5
        // s run out.
        for (int frame = 0; frame < 96; ++frame) {
            target.setPosition(centre - Vec2{0, 222});
            step(1);
        }
    };
    // In each round the first pass counts, the second follows too soon and is ignored, and the
    // third counts after another wait. Those two counted passes take the lap from 3 to 2.5 and
    // then to 2 s, where the fourth round shows that it stays.
    for (const float lap : {3.0f, 2.5f, 2.0f, 2.0f}) {
        EXPECT_FLOAT_EQ(mover.lapTime(), lap);
        waitLow();
        passTheTop();
        passTheTop();
        EXPECT_FLOAT_EQ(mover.lapTime(), lap) << "a pass counts only 1.5 s after the last";
        waitLow();
        passTheTop();
    }
}

class RingArena : public MixTest {
protected:
    ModeStart97& open() {
        const auto& game = openGame<Mode97>(arenaGame, 2);
        stepUntil([&] { return game.isTouchEnabled(); });
        return get<ModeStart97>();
    }
};

TEST_F(RingArena, TheDashingBallKillsEveryEnemyItTouchesInOneFrame) {
    ModeStart97& arena = open();
    tap(centre);
    step(3);
    ASSERT_TRUE(arena.isDashing());
    const std::size_t before = arena.enemyList().size();
    const Vec2 at = arena.mainBall()->position();
    for (int n = 0; n < 3; ++n)
        arena.addEnemyAt(at + Vec2{static_cast<float>(n), 0}, 1);
    // Called directly, with no frame in between, so the three enemies, set a point apart on the
    // ball, must all fall in this one call.
    arena.checkEnemyCollision(0);
    EXPECT_EQ(arena.enemyList().size(), before) << "each enemy in turn takes the place of the one killed";
    // The streak goes from one to two, three and four, and each kill pays twice its count.
    EXPECT_EQ(arena.progressMade(), 4 + 6 + 8);
    EXPECT_NE(findText("OCCUR KILL"), nullptr);

    // Each kill of a streak is worth more than the last, so a long enough one would run the progress past its top.
    constexpr int top = std::numeric_limits<int>::max();
    // The streak stands at four, so the next two kills are worth 10 and 12: the first lands
    // exactly on the top, and adding the second would overflow an int unless the progress is held
    // there.
    arena.setProgress(top - 10);
    arena.addEnemyAt(at, 1);
    arena.addEnemyAt(at, 1);
    arena.checkEnemyCollision(0);
    EXPECT_EQ(arena.progressMade(), top);
}

TEST_F(RingArena, AnEnemyThatMeetsTheCirclingBallEndsTheRunAndTheContinueBringsItBack) {
    ModeStart97& arena = open();
    const auto& game = get<Mode97>();
    tap(centre);
    stepUntil([&] { return arena.ballOrbit() != nullptr; });
    EXPECT_FALSE(arena.isDashing());
    // Put right onto the ball, the enemy meets it in the next frame wherever the orbit has brought
    // it.
    arena.addEnemyAt(arena.mainBall()->position(), 1);
    step(1);
    EXPECT_EQ(arena.ballState(), 2);
    stepSeconds(0.4);
    EXPECT_TRUE(arena.enemyList().empty());

    // Nothing in the table prices this game's continue; it costs what a continue usually does.
    ASSERT_EQ(ModeConfig::GetInstance().getdataByID(arenaGame), nullptr);
    ASSERT_TRUE(continueIsOffered(5));
    ModeBaseData& player = ModeBaseData::GetInstance();
    // A known purse lets the price be read as the difference from 500.
    player.setCurCoinNum(500);
    takeContinue();
    EXPECT_EQ(player.getCurCoinNum(), 500 - ModeConfig::GetInstance().getdataByID(games::race)->record->continuePrice);
    // A touch as soon as the dialog has gone finds the ball still popping back in; it stays at the centre.
    stepUntil([&] { return game.isTouchEnabled(); }, 1);
    ASSERT_TRUE(arena.isReturning());
    tap(centre);
    EXPECT_FALSE(arena.isInFlight());
    stepSeconds(1);
    EXPECT_EQ(arena.ballState(), 0);
    EXPECT_TRUE(arena.mainBall()->isVisible());
    EXPECT_EQ(arena.foodLeft(), 16);
    EXPECT_FALSE(arena.enemyList().empty());
    EXPECT_FALSE(game.resumePending) << "the next touch is already a move";
    const int score = game.score;
    stepSeconds(2);
    EXPECT_GT(game.score, score) << "the seconds count on while the ball sways";
}

TEST_F(RingArena, SevenFoodInARowRaiseTheMultiplierAndADashResetsIt) {
    ModeStart97& arena = open();
    tap(centre);
    stepUntil([&] { return arena.multiplier() == 2; }, 12);
    EXPECT_EQ(arena.multiplier(), 2);
    // Fewer than ten left of 16 means that at least seven were eaten before the multiplier rose.
    EXPECT_LT(arena.foodLeft(), 16 - 6);
    // The ball has to be back on an orbit, so that the tap starts a new dash.
    stepUntil([&] { return !arena.isInFlight() && arena.ballOrbit(); });
    tap(centre);
    step(2);
    EXPECT_EQ(arena.multiplier(), 1);
}

// Far into a run the bot may keep dashing, and is then never caught while each landing kills the enemies there: the
// streak goes on and on, and the progress that it brings would let ever more enemies in. Three minutes of its play from
// such a progress keep the enemies to what fits on the ring, and the nodes below what a game's first minute holds.
TEST_F(RingArena, FarIntoARunTheBotsPlayKeepsTheEnemiesToWhatFitsOnTheRing) {
    constexpr int ringFull = 16;
    ModeStart97& arena = open();
    const auto& game = get<Mode97>();
    tap(centre);
    arena.setProgress(80000);
    std::size_t enemies = 0;
    int nodes = 0;
    // Play goes in slices of 30 frames with the peaks taken after each, and 3 * 60 * 60 frames are
    // three minutes at 60 a second. A caught ball goes on whenever a continue is offered, and the
    // loop ends early once the game over scene is there.
    for (int frame = 0; frame < 3 * 60 * 60 && !find<GameOverSence>(); frame += 30) {
        if (arena.ballState() == 2 && continueIsOffered(5))
            takeContinue();
        play(game, 30);
        enemies = std::max(enemies, arena.enemyList().size());
        nodes = std::max(nodes, Node::liveCount());
    }
    EXPECT_LE(enemies, ringFull);
    EXPECT_LT(nodes, 600);
    EXPECT_GE(arena.progressMade(), 80000);
}

} // namespace
} // namespace nivaro
