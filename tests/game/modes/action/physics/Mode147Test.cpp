/*
 * Checks a game in which a ball is flung up a corridor of pieces against a clock. Rules for the
 * order of pieces, the score and slowness are tested on plain values, and single pieces are built
 * without a game to compare walls with pictures. The fixture opens the game and flings the ball by
 * dragging. The first fling starts the clock; when it runs out the ball freezes and the result
 * follows, while the restart button puts a fresh game in the old one's place.
 */
#include "game/modes/action/physics/Mode147.h"
#include "engine/draw/Sprite.h"
#include "engine/input/Input.h"
#include "engine/physics/PhysicsBody.h"
#include "engine/ui/Button.h"
#include "game/audio/MusicManager.h"
#include "game/result/GameOverSence.h"
#include "tests/support/MixTest.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <set>

namespace nivaro {
namespace {

using testing::Contains;

TEST(RunUpRules, EachPieceIsFollowedByItsSuccessorsAndTheScoreAndTheRestartFollowTheBall) {
    // Where 88 is listed a group of pieces may follow; the growth test at the end relies on this.
    const std::pair<int, std::vector<int>> successors[] = {
        {1, {3, 9}},        {2, {4, 10}},       {3, {2, 6, 88}},    {4, {1, 5, 88}},    {5, {7, 11}}, {6, {8, 12}},
        {7, {2, 6, 88}},    {8, {1, 5, 88}},    {9, {3}},           {10, {4}},          {11, {7}},    {12, {8}},
        {13, {1, 2, 5, 6}}, {17, {1, 2, 5, 6}}, {19, {1, 2, 5, 6}}, {99, {1, 2, 5, 6}},
    };
    for (const auto& [previous, next] : successors) {
        const std::span<const int> listed = Mode147::successorsOf(previous);
        EXPECT_EQ(std::vector<int>(listed.begin(), listed.end()), next) << previous;
    }
    // 20 points a metre from the start, truncated, and never below 0.
    for (const auto& [y, metres] :
         {std::pair{300.0f, 0}, {319.9f, 0}, {320.0f, 1}, {1299.0f, 49}, {1300.0f, 50}, {-500.0f, 0}})
        EXPECT_EQ(Mode147::metresAt(y), metres) << y;
    // Slow by the product of the two parts of the speed, so straight up or across counts as slow.
    for (const auto& [velocity, slow] : {std::pair{Vec2{0, 1500}, true},
                                         {Vec2{-1500, 0}, true},
                                         {Vec2{20, 24}, true},
                                         {Vec2{-20, -25}, false},
                                         {Vec2{300, 300}, false}})
        EXPECT_EQ(Mode147::isSlow(velocity), slow) << velocity.x << " " << velocity.y;
}

class RunUp : public MixTest {
protected:
    Mode147& openRunUp() {
        auto& game = openGame<Mode147>(10111);
        stepUntil([&] { return game.isTouchEnabled(); });
        // The world steps from half a second on.
        stepSeconds(0.6);
        return game;
    }
    Vec2 velocity(const Mode147& game) { return physicsBody(game.ballSprite())->velocity(); }
};

TEST_F(RunUp, MirroredAndTurnedPiecesKeepTheirWallsOnTheirPictures) {
    bootOnce();
    // Where the middle of the ledge wall of a narrowing lies, from the middle of its piece.
    const std::pair<int, Vec2> ledges[] = {{1, {-100, 35}}, {2, {100, 35}}, {3, {-100, -35}}, {4, {100, -35}},
                                           {5, {-71, 35}},  {6, {71, 35}},  {7, {-71, -35}},  {8, {71, -35}}};
    // Each even piece mirrors the odd one before it from left to right, which flips the sign of x.
    // Pieces 3, 4, 7 and 8 have the ledge at the other end, which flips y.
    for (const auto& [index, expected] : ledges) {
        Node147 piece(index, colors::white);
        const std::vector<Node*>& walls = piece.picture().children();
        ASSERT_EQ(walls.size(), 4u) << index;
        // The wall hangs under the picture, which may be mirrored or turned. Going out to the
        // world and back into the piece takes that into account, where the wall's own position
        // would not.
        const Vec2 ledge = piece.toLocal(walls[1]->toWorld({}));
        EXPECT_NEAR(ledge.x, expected.x, 0.5f) << index;
        EXPECT_NEAR(ledge.y, expected.y, 0.5f) << index;
        EXPECT_EQ(piece.picture().width(), 335) << "corridor pieces are 335 wide";
        EXPECT_EQ(piece.picture().height(), 220) << "and as high as their walls";
    }
    for (const auto& [index, height] : {std::pair{9, 180}, {11, 180}, {13, 210}, {17, 335}, {19, 296}, {99, 180}}) {
        const Node147 piece(index, colors::white);
        EXPECT_EQ(piece.picture().width(), 335) << index;
        EXPECT_EQ(piece.picture().height(), height) << index;
    }
    EXPECT_EQ(Node147(14, colors::white).picture().children().size(), 12u) << "the cross's outline";
    // The temporary piece lives until the end of the statement, so its picture and body are still
    // there when they are compared.
    EXPECT_NE(physicsBody(Node147(16, colors::white).picture()), nullptr) << "a solid block";
}

TEST_F(RunUp, AFlingNeedsMoreThanAHundredPointsAndACancelledTouchEndsAsARelease) {
    Mode147& game = openRunUp();
    ASSERT_EQ(game.pieces().front()->getIndex(), 99);
    // The second piece has to be one of the successors of 99.
    EXPECT_THAT((std::set{1, 2, 5, 6}), Contains(game.pieces()[1]->getIndex()));

    fingerDown({320, 300}, 5);
    step();
    // 60 across and 80 up make exactly 100 points, and the limit has to be exceeded. The clock
    // stays idle too.
    fingerMove({380, 380}, 5);
    step();
    EXPECT_EQ(velocity(game), Vec2()) << "exactly 100 points";
    EXPECT_TRUE(game.isClockIdle());
    fingerMove({300, 410}, 5);
    step();
    const Vec2 first = velocity(game);
    // The fling follows the line from where the finger first touched, not from its last stop. It
    // is about 112 points long, but the ball gets 1500 whatever the length.
    const Vec2 way = Vec2{-20, 110}.normalized();
    EXPECT_NEAR(first.normalized().x, way.x, 0.01f);
    EXPECT_NEAR(first.length(), 1500, 15);
    EXPECT_FALSE(game.isClockIdle());

    // One fling a touch: a lost touch ends it, so the next may fling again.
    input().queueTouch(TouchPhase::Cancelled, 5, {300, 410});
    step();
    fingerDown({320, 500}, 5);
    step();
    fingerMove({200, 500}, 5);
    step();
    // The drag is level, so nearly all of the 1500 must lie along x.
    EXPECT_LT(velocity(game).x, -1400) << "the next touch flings to the left";
    fingerUp({200, 500}, 5);
    step();
    EXPECT_LT(game.timeLeft(), 25);
}

TEST_F(RunUp, TheRestartButtonWorksOnlyOnceFullyShownAndTheViewStaysAboveTheStart) {
    Mode147& game = openRunUp();
    stepSeconds(1);
    // The ball lies still and so counts as slow, but the button stays hidden while no fling has
    // been made.
    EXPECT_EQ(game.restartButton().opacity(), 0) << "not before the clock runs";
    EXPECT_EQ(game.timeLeft(), 25);
    // Straight up, and straight down again off the ledge above: slow by the rule.
    drag({320, 300}, {320, 450}, 2);
    step(3);
    ASSERT_TRUE(Mode147::isSlow(velocity(game)));
    EXPECT_GT(game.restartButton().opacity(), 0);
    EXPECT_LT(game.restartButton().opacity(), 255);
    tap(game.restartButton());
    // A restart would put another game object in place, so the same address means that the tap was
    // ignored.
    EXPECT_EQ(&get<Mode147>(), &game) << "a button still fading in does nothing";
    // Ends as well if the ball stops being slow, so the assertion reports it instead of the wait
    // running on.
    stepUntil([&] { return game.restartButton().opacity() == 255 || !Mode147::isSlow(velocity(game)); });
    ASSERT_EQ(game.restartButton().opacity(), 255);
    tap(game.restartButton());
    step();
    // The restart makes a new game, so the old reference serves only for comparing addresses from
    // here on.
    Mode147& again = get<Mode147>();
    ASSERT_NE(&again, &game);
    EXPECT_TRUE(again.isClockIdle());
    EXPECT_EQ(again.timeLeft(), 25);

    // Down onto the closed bottom: the view stays, and the score stays 0.
    stepSeconds(0.6);
    drag({320, 600}, {320, 450}, 2);
    // Starts below 0, so a view that stays at 0 in all six frames is recorded as 0, and one that
    // rises shows as more.
    float highest = -1;
    bool below = false;
    for (int frame = 0; frame < 6; ++frame) {
        step();
        highest = std::max(highest, again.track().y());
        below = below || again.ballSprite().y() < 260;
    }
    EXPECT_TRUE(below);
    EXPECT_EQ(highest, 0);
    EXPECT_EQ(again.score, 0);
}

TEST_F(RunUp, TheClockRunsOutAfterTwentyFiveSecondsAndTheKnockSoundsWithTheInstrumentOff) {
    Mode147& game = openRunUp();
    // The instrument is switched off and earlier sounds are forgotten, so the knock heard next
    // comes from the ball's flight.
    MusicManager::getInstance().changeMelody(Instrument::off);
    forgetEvents();
    drag({320, 300}, {420, 420}, 2);
    stepSeconds(1);
    EXPECT_THAT(sounds(), Contains("music/musicOther/22_touch.mp3"));

    // However high it goes, the ball stays inside the corridor, whose far pieces rest out of the world.
    float farthest = 0;
    playTill(game, [&] {
        // The condition runs throughout play, so it catches the widest swing from the middle of
        // the corridor, at 320.
        farthest = std::max(farthest, std::abs(game.ballSprite().x() - 320));
        return game.timeLeft() < 3;
    });
    // Half the corridor less 20 points, that is 147.5, so the ball's middle keeps clear of the
    // outer walls.
    EXPECT_LT(farthest, 335.0f / 2 - 20);
    EXPECT_GT(game.score, 200);
    // The corridor grows by its rules: groups only after a widening, and a narrowing after each group.
    const std::vector<Node147*>& pieces = game.pieces();
    for (std::size_t k = 1; k < pieces.size(); ++k) {
        const int previous = pieces[k - 1]->getIndex();
        const int index = pieces[k]->getIndex();
        // More than one child marks a piece that belongs to a group. The first of a group needs 88
        // among the successors of the piece before it; a single piece must be listed itself, also
        // after a group. Pieces further inside a group are not checked.
        const bool inGroup = pieces[k]->children().size() > 1;
        const bool afterGroup = pieces[k - 1]->children().size() > 1;
        if (inGroup && !afterGroup) {
            EXPECT_THAT(Mode147::successorsOf(previous), Contains(88)) << k;
        } else if (!inGroup) {
            EXPECT_THAT(Mode147::successorsOf(previous), Contains(index)) << k;
        }
    }
    stepUntil([&] { return game.isOverNow(); }, 4);
    EXPECT_EQ(game.timeLeft(), 0);
    EXPECT_TRUE(findText("Time Out!!"));
    const Vec2 frozen = game.ballSprite().position();
    step(20);
    EXPECT_EQ(game.ballSprite().position(), frozen);
    const int frames = stepUntil([] { return find<GameOverSence>() != nullptr; }, 3);
    // The 20 frames stepped above count towards the second, so they are added to the frames waited
    // here; 60 frames make one second.
    EXPECT_NEAR(frames + 20, 60, 3) << "the result a second after the time is out";
    const gameOverParam& result = awaitResult();
    EXPECT_EQ(result.score, game.score);
    // One diamond for every full 50 points, so a score of 249 gives 4.
    EXPECT_EQ(result.diamonds, game.score / 50);
}

} // namespace
} // namespace nivaro
