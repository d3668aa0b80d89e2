/*
 * Tests a family of running games with one to four lanes, where a touch makes a lane's runner jump
 * over sliding stones. All are opened through the common base class, and the sub-mode decides
 * which member is made. The first touch starts the run and brings one stone for each lane. The
 * helpers control the stones: stepClear() holds them out of reach while time passes, and
 * placeStones() sets them up for a collision in the next frame.
 */
#include "game/modes/action/lanes/Mode23a.h"

#include "engine/io/Settings.h"
#include "tests/support/MixTest.h"

#include <set>
#include <typeinfo>

namespace nivaro {
namespace {

constexpr int game = 10012;
// The height of the test window. Lane lines and touch bands are measured from it.
constexpr float top = 1136;

class JumpingRunnersTest : public MixTest {
protected:
    /// Started by a touch in the top band, where no lane jumps in the games of several lanes.
    const JumpingRunners& openStarted(int subMode) {
        const auto& runners = openBoard<JumpingRunners>(game, subMode);
        tap({320, top - 50});
        return runners;
    }

    // At rest a runner has no action running, so any action means a jump.
    static bool isJumping(const Sprite& runner) { return runner.actionCount() > 0; }
    /// Steps with every stone kept far off to the right, where it meets nobody.
    int stepClear(const JumpingRunners& runners, const std::function<bool()>& until) {
        // The stones are put back at every check, so they never travel to the runners, and new
        // ones are moved while still far to the right. The result is the number of frames stepped,
        // which serves to measure the time between spawns.
        return stepUntil([&] {
            for (ColorLayer* stone : runners.stones())
                stone->setX(5000);
            return until();
        });
    }
    void stepClear(const JumpingRunners& runners, int frames) {
        // The end frame is worked out once, when the lambda is made; only the current frame is
        // read anew at each check.
        stepClear(runners, [&, end = director().frame() + frames] { return director().frame() >= end; });
    }
    /// Gives the stones of the next frame those left edges, after the frame's slide, and sends the others far away.
    static void placeStones(const JumpingRunners& runners, const std::vector<float>& lefts) {
        // The next step slides the stones by the scroll speed before it looks for hits, so that
        // much is added: for a left edge of 300 at speed 7 the stone is put at 307. The positions
        // hold for one step only.
        for (std::size_t i = 0; i < runners.stones().size(); ++i)
            runners.stones()[i]->setX((i < lefts.size() ? lefts[i] : 5000) + runners.member().scrollSpeed);
    }
};

TEST_F(JumpingRunnersTest, EachMemberHasItsLanesGroundsAndStones) {
    struct Case {
        int subMode;
        // A reference, as type_info cannot be copied; the objects behind typeid last for the whole
        // program.
        const std::type_info& member;
        std::vector<float> lines;
        /// Of the ground's top edge over the line, and the step of the ground and stones.
        float groundRise;
        float speed;
        std::pair<int, int> widths, heights;
        float furthestX;
        /// Frames between spawns.
        int period;
    };
    const Case cases[] = {
        {1, typeid(Mode23a), {0.35f * top}, 22, 7, {40, 78}, {60, 128}, 640 * 1.2f, 72},
        {2, typeid(Mode23b), {150, 618}, 0, 7, {30, 48}, {50, 108}, 640 * 1.9f, 150},
        {3, typeid(Mode23c), {150, 462, 774}, 0, 7, {30, 48}, {50, 108}, 640 * 2.4f, 150},
        {4, typeid(Mode23d), {150, 384, 618, 852}, 0, 6, {20, 38}, {50, 88}, 640 * 2.1f, 150},
        {7, typeid(Mode23d), {150, 384, 618, 852}, 0, 6, {20, 38}, {50, 88}, 640 * 2.1f, 150},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.subMode);
        const JumpingRunners& runners = openBoard<JumpingRunners>(game, c.subMode);
        // typeid of a reference to a polymorphic class names the class of the object itself, so
        // this shows which member the sub-mode made.
        EXPECT_EQ(typeid(runners), c.member);
        ASSERT_EQ(runners.lanes().count(), static_cast<int>(c.lines.size()));
        stepSeconds(0.5);
        for (int lane = 0; lane < runners.lanes().count(); ++lane) {
            EXPECT_FLOAT_EQ(runners.lanes().line(lane), c.lines[lane]);
            EXPECT_FLOAT_EQ(runners.runner(lane).y(), c.lines[lane] + 20);
            const ScrollingGround& ground = runners.ground(lane);
            EXPECT_FLOAT_EQ(ground.y() + ground.height() / 2, c.lines[lane] + c.groundRise);
            EXPECT_LT(ground.x(), 0) << "the ground scrolls before the first touch";
            // The ground moves in whole steps, so its offset is an exact multiple of the speed and
            // needs no tolerance.
            EXPECT_EQ(std::fmod(-ground.x(), c.speed), 0);
        }
        EXPECT_TRUE(runners.stones().empty());

        fingerDown({320, top - 50}, 0);
        // Exactly one frame, so the stones have slid once at most: one that started at 640 is now
        // at 633 with speed 7, the lower bound checked below.
        step(1);
        fingerUp({320, top - 50}, 0);
        ASSERT_EQ(runners.stones().size(), c.lines.size()) << "one stone a lane, as the first touch lands";
        std::set<std::array<int, 3>> colors;
        for (std::size_t lane = 0; lane < c.lines.size(); ++lane) {
            const ColorLayer& stone = *runners.stones()[lane];
            EXPECT_FLOAT_EQ(stone.y(), c.lines[lane]);
            const int width = static_cast<int>(stone.width()), height = static_cast<int>(stone.height());
            EXPECT_TRUE(width % 2 == 0 && width >= c.widths.first && width <= c.widths.second) << width;
            EXPECT_TRUE(height % 2 == 0 && height >= c.heights.first && height <= c.heights.second) << height;
            EXPECT_TRUE(stone.x() >= 640 - c.speed && stone.x() <= c.furthestX) << stone.x();
            colors.insert({stone.color().r, stone.color().g, stone.color().b});
        }
        EXPECT_EQ(colors.size(), 1U) << "the stones of one spawn share a colour";
        // The stones held back stay in the list, so it grows just when the next spawn comes.
        const int frames = stepClear(runners, [&] { return runners.stones().size() > c.lines.size(); });
        EXPECT_NEAR(frames, c.period, 1);
        const int before = runners.score;
        stepClear(runners, 60);
        EXPECT_EQ(runners.score - before, 20) << "twenty metres a second";
    }
}

TEST_F(JumpingRunnersTest, ATouchPicksTheLaneWhoseBandHoldsIt) {
    struct Case {
        int subMode;
        float y;
        /// The lane that jumps, or -1.
        int lane;
    };
    const Case cases[] = {
        {1, 20, 0},  {1, 1120, 0}, {3, 100, -1},  {3, 150, 0}, {3, 461, 0},
        {3, 462, 1}, {3, 1000, 2}, {3, 1036, -1}, {4, 851, 2}, {4, 852, 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.subMode << " at " << c.y);
        const JumpingRunners& runners = openStarted(c.subMode);
        // Long enough for a jump made by the starting touch to be over.
        stepClear(runners, 40);
        tap({320, c.y});
        for (int lane = 0; lane < runners.lanes().count(); ++lane)
            EXPECT_EQ(isJumping(runners.runner(lane)), lane == c.lane) << lane;
    }
}

TEST_F(JumpingRunnersTest, ATapInTheAirDoesNothingAndTheLaneMayJumpAgainBeforeItLands) {
    const JumpingRunners& runners = openStarted(2);
    stepClear(runners, 40);
    const Sprite& runner = runners.runner(0);
    // A runner stands 20 above its line, here at 170.
    const float rest = runners.lanes().line(0) + 20;
    tap({320, 300});
    stepClear(runners, 4);
    tap({320, 300});
    stepClear(runners, 10);
    EXPECT_LT(runner.y(), rest + JumpingRunners::jumpHeight) << "the tap in the air made a second jump";
    stepClear(runners, 17);
    // Makes sure the third tap comes in the air; after a landing it would prove nothing about
    // jumps that overlap.
    ASSERT_GT(runner.y(), rest);
    // 0.55 s after the first tap, and a little before the landing.
    tap({320, 300});
    stepClear(runners, 60);
    EXPECT_FLOAT_EQ(runner.y(), rest) << "two jumps one upon the other still land on the lane";
}

TEST_F(JumpingRunnersTest, OneLaneLooksPastAStonePassedWhereSeveralLanesEndTheirLookAtIt) {
    for (const int subMode : {1, 2}) {
        SCOPED_TRACE(subMode);
        const JumpingRunners& runners = openStarted(subMode);
        // A single lane has to wait for a second spawn, while two lanes have two stones from the
        // start. The runner must be on the ground, or it could clear the stone.
        stepClear(runners, [&] { return runners.stones().size() >= 2 && !isJumping(runners.runner(0)); });
        const float x = runners.runner(0).x();
        // Puts the middle of the first stone one point behind the runner's x and that of the
        // second one point ahead. Only the second can still hit.
        const float passed = x - runners.stones()[0]->width() / 2 - 1;
        const float ahead = x - runners.stones()[1]->width() / 2 + 1;
        placeStones(runners, {passed, ahead});
        step(1);
        // One lane: the first stone is passed, the second one kills. Several: the first ends the look.
        EXPECT_EQ(runners.isUnderWay(), subMode != 1);
    }
}

TEST_F(JumpingRunnersTest, TheStoneOfAContinueMeetsNobodyAndPlayGoesOnByItself) {
    // Written before the game opens, because opening takes this older key over as the best score
    // and stores it under the new one.
    settings().setInt("bestNumMode23c", 77);
    const JumpingRunners& runners = openStarted(3);
    EXPECT_EQ(runners.best, 77);
    EXPECT_EQ(settings().getInt("best_score_10012_3"), 77);
    stepClear(runners, 40);
    const Sprite& runner = runners.runner(1);
    // After the first spawn the list has one stone for each lane in lane order, so this one stands
    // in the runner's lane. The reference is kept through the continue to follow the same stone.
    const ColorLayer& stone = *runners.stones()[1];
    // Two points left of the runner's x, so stone and runner overlap after the next slide and the
    // run ends.
    placeStones(runners, {5000, runner.x() - 2});
    step(1);
    ASSERT_FALSE(runners.isUnderWay());
    const int distance = runners.score;
    ASSERT_TRUE(continueIsOffered());
    takeContinue();
    EXPECT_FALSE(stone.isVisible());
    EXPECT_FLOAT_EQ(runner.y(), runners.lanes().line(1) + 20);
    stepUntil([&] { return runners.isUnderWay(); }, 1);
    // Without the overlap the rest would show nothing: the stone must be harmless because of the
    // continue and not because it is far away.
    EXPECT_TRUE(runner.boundingBox().intersects(stone.boundingBox())) << "it still overlaps, and harms nobody";
    stepSeconds(0.3);
    EXPECT_TRUE(runners.isUnderWay());
    EXPECT_GT(runners.score, distance);
    EXPECT_EQ(settings().getInt("bestNumMode23c"), 77);
}

} // namespace
} // namespace nivaro
