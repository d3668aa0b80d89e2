/*
 * Checks a game of telling whether the shape now judged equals the one before it. The first touch
 * scores a point and starts the line sliding; once the answer opens, a tap on one of two buttons
 * decides. Leaving it too long or choosing wrongly ends the run. A continue sets up a new line of
 * three that begins with the shape before the failure, and needs one more touch to move.
 */
#include "game/modes/action/match/Mode69.h"

#include "tests/support/MixTest.h"

namespace nivaro {
namespace {

TEST(ShapeRecallTest, SameShapesWantYesAndTheDiamondsAreHalfTheScore) {
    EXPECT_EQ(ShapeRecall::answer(2, 2), ShapeRecall::yes);
    EXPECT_EQ(ShapeRecall::answer(1, 3), ShapeRecall::no);
    // Half the score rounded down, but at least 1: 9 gives 4 and 0 still gives 1.
    for (const auto& [score, diamonds] : {std::pair{0, 1}, {1, 1}, {2, 1}, {3, 1}, {9, 4}, {250, 125}, {5001, 2500}})
        EXPECT_EQ(ShapeRecall::diamonds(score), diamonds) << score;
    // Time and drain grow together with the width, so a wider screen still leaves 0.75 s to
    // answer.
    for (const float width : {640.0f, 768.0f})
        EXPECT_FLOAT_EQ(ShapeRecall::fullTime(width) / ShapeRecall::drainPerSecond(width), 0.75f);
}

class Recall : public MixTest {
protected:
    const Mode69& open() {
        const auto& game = openGame<Mode69>(10072);
        stepUntil([&] { return game.isTouchEnabled(); });
        return game;
    }

    void awaitAnswer(const Mode69& game) {
        stepUntil([&] { return game.isAnswerOpen(); });
    }
};

TEST_F(Recall, TheFirstTouchScoresAndTheFirstAnswerIsYes) {
    const Mode69& game = open();
    tap({320, 700});
    EXPECT_EQ(game.score, 1);
    // A tap on NO while the line slides does nothing.
    tap({480, 200});
    // The answer opens only when the line has stopped sliding, so buttons are tapped after this
    // wait.
    awaitAnswer(game);
    EXPECT_EQ(game.judged(), 1);
    EXPECT_EQ(game.line()[0]->shape, game.line()[1]->shape);
    EXPECT_EQ(game.rightButton().tag(), ShapeRecall::yes);
    // Beside both buttons: nothing.
    tap({320, 60});
    EXPECT_TRUE(game.isAnswerOpen());
    tap(game.rightButton().worldBox().centre());
    EXPECT_EQ(game.score, 2);
    EXPECT_FALSE(game.isAnswerOpen());
}

TEST_F(Recall, AnAnswerTooLateLosesAndShowsTheTwoShapes) {
    const Mode69& game = open();
    tap({320, 700});
    awaitAnswer(game);
    const int earlier = game.line()[0]->shape;
    const int judged = game.line()[1]->shape;
    // 0.74 s lies just inside the 0.75 s allowed, and the 0.05 s that follow pass it.
    stepSeconds(0.74);
    EXPECT_TRUE(game.isUnderWay());
    stepSeconds(0.05);
    EXPECT_FALSE(game.isUnderWay());
    stepSeconds(0.7);
    const auto* left = dynamic_cast<const Box69*>(findName("box_last_Mode69"));
    ASSERT_NE(left, nullptr);
    EXPECT_EQ(left->shape, judged);
    EXPECT_NEAR(left->x(), 480, 1);
    // The tag changes with time, so it is sampled over 20 frames; both values must turn up and no
    // third one.
    std::set<int> tags;
    for (int frame = 0; frame < 20; ++frame, step(1))
        tags.insert(left->tag());
    EXPECT_EQ(tags, (std::set{101, 102}));
    for (const Box69* box : findAll<Box69>())
        if (box != left) {
            EXPECT_EQ(box->shape, earlier);
            EXPECT_NEAR(box->x(), 160, 1);
        }
    // One point earns no continue.
    EXPECT_EQ(awaitResult(3).diamonds, 1);
}

TEST_F(Recall, AContinueAsksAboutTheShapeBeforeTheFailure) {
    const Mode69& game = open();
    playTill(game, [&] { return game.score >= 6; });
    awaitAnswer(game);
    // Read before the wrong tap, because the continue replaces the line and the index would then
    // point at another shape.
    const int before = game.line()[game.judged() - 1]->shape;
    tap(game.wrongButton().worldBox().centre());
    takeContinue();
    stepSeconds(0.5);
    ASSERT_EQ(game.line().size(), 3u);
    EXPECT_EQ(game.line()[0]->shape, before);
    EXPECT_EQ(game.score, 6);
    // The next touch only starts the line again.
    tap({320, 700});
    EXPECT_EQ(game.score, 6);
    awaitAnswer(game);
    EXPECT_EQ(game.judged(), 1);
}

} // namespace
} // namespace nivaro
