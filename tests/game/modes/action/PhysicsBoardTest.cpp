/*
 * Checks the board that carries a physics world, by way of a small juggling game defined here. A
 * touch throws the ball up and scores, and contact with the floor ends the life. The game is a
 * template over the number of sub-steps and the pausing rule, so the same play can be compared
 * under different settings. The tests cover a full run with two continues, the motion while the
 * back question is open, and a continue that is called twice.
 */
#include "game/modes/action/boards/PhysicsBoard.h"

#include "engine/draw/Sprite.h"
#include "engine/physics/PhysicsBody.h"
#include "engine/physics/PhysicsWorld.h"
#include "game/data/GameIds.h"
#include "game/modes/action/boards/BackButton.h"
#include "game/modes/framework/ModeFactory.h"
#include "tests/support/MixTest.h"

namespace nivaro {
namespace {

/// A ball falls onto the floor; each tap throws it up again and scores, and the floor ends the life.
template <int subSteps, bool pausesWhileAsking>
class Juggle final : public PhysicsBoard {
public:
    const Sprite& ball() const { return *ball_; }
    /// As the continue screen would if it called twice.
    void continueAgain() { funcOK(); }
    // Counts the calls of onContactBegin over the whole game; a continue does not reset it.
    int contacts = 0;

private:
    void initBaseModeStruct() override {
        // The length of a sub-step shrinks as their number grows, so together they make 1/60 s: 3
        // of 1/180 s or 15 of 1/900 s. This is what makes the two settings comparable.
        frame.world = {.gravity = {0, -1500},
                       .startsAfter = {},
                       .subSteps = subSteps,
                       .subStep = 1.0f / (60 * subSteps),
                       .pausesWhileAsking = pausesWhileAsking};
        frame.back.guarded = true;
    }

    void buildGame() override {
        ball_ = &add<Sprite>({.at = winSize.at({0.5f, 0.6f}), .z = 5}, "image/universal/ball01.png");
        auto& body = setPhysicsBody(*ball_, PhysicsBody::createCircle(ball_->width() / 2));
        // Ball and floor both get a contact mask, since the game depends on being told when they
        // meet.
        body.setContactTestBitmask(1);
        auto& floor = add<Node>({.at = {winSize.width / 2, 100}});
        auto& ground = setPhysicsBody(floor, PhysicsBody::createBox({winSize.width, 20}));
        // The floor must not be dynamic, or gravity would pull it down along with the ball.
        ground.setDynamic(false);
        ground.setContactTestBitmask(1);
    }

    bool onTouchBegan(const Touch& touch) override {
        // After the end a touch must neither throw the ball nor score.
        if (isOver)
            return false;
        start();
        // Sets the velocity instead of adding to it, so a throw is the same however fast the ball
        // was falling.
        physicsBody(*ball_)->setVelocity({0, 900});
        scoreAt(touch.location);
        return true;
    }

    bool onContactBegin(PhysicsContact&) override {
        ++contacts;
        gameOver();
        // Answering false refuses the contact, so the floor does not throw the ball back.
        return false;
    }

    Node* restore() override {
        ball_->setPosition(winSize.at({0.5f, 0.6f}));
        // Without this the ball would resume with the speed it had when it reached the floor.
        physicsBody(*ball_)->setVelocity({});
        return ball_;
    }

    Move moveOnBoard() const override {
        // A tap is due when the ball is in the lowest 30 percent and on its way down; waiting for
        // the fall avoids a second tap right after a throw. The first tap comes before the start,
        // at any height.
        const bool isLow = ball_->y() < winSize.height * 0.3f && physicsBody(*ball_)->velocity().y < 0;
        return isTouchEnabled() && (isLow || !started) ? Move{{winSize.at({0.5f, 0.5f})}} : Move{};
    }

    Sprite* ball_ = nullptr;
};

using PhysicsBoardTest = MixTest;

template <class Game>
const Game& openJuggle(MixTest& test) {
    test.showScene(ModeBase::scene(makeMode<Game>, games::pillarFlight, 1));
    const auto& game = test.get<Game>();
    // The game takes no touches at first, so the caller gets it back once it does.
    test.stepUntil([&] { return game.isTouchEnabled(); });
    return game;
}

TEST_F(PhysicsBoardTest, IsPlayedThroughTwoContinuesToTheResult) {
    bootOnce();
    const auto& game = openJuggle<Juggle<3, true>>(*this);
    EXPECT_EQ(game.world()->gravity(), Vec2(0, -1500));
    EXPECT_FALSE(game.world()->isAutoStep());
    // Runs with 2 and then 1 continues left, so the aims are 6 * (3 - 2) = 6 and 6 * (3 - 1) = 12
    // points; the last life goes on to 18.
    for (const int continues : {2, 1}) {
        playTill(game, [&] { return game.score >= 6 * (3 - continues); });
        ASSERT_EQ(game.relivesLeft, continues);
        // No more moves are played here, so the ball drops to the floor and ends the life.
        stepUntil([&] { return game.isOverNow(); });
        ASSERT_TRUE(continueIsOffered());
        takeContinue();
        EXPECT_TRUE(game.resumePending);
        EXPECT_TRUE(game.isOverNow()) << "the world stands still until the touch that resumes";
    }
    playTill(game, [&] { return game.score >= 18; });
    stepUntil([&] { return game.isOverNow(); });
    const gameOverParam& result = awaitResult();
    EXPECT_EQ(result.score, game.score);
    EXPECT_EQ(result.diamonds, game.score / 5);
    // Three lives, each ended by one contact with the floor.
    EXPECT_EQ(game.contacts, 3) << "a refused contact is reported once";
}

TEST_F(PhysicsBoardTest, StepsTheSameWayInAnyNumberOfSubStepsAndStandsStillWhileAskedWhereItPauses) {
    bootOnce();
    // The type of the game is passed as an empty std::type_identity value, so that the lambda can
    // deduce it from an ordinary call. It answers the height of the ball before the question and
    // after 20 frames under it.
    const auto fallAfterAQuestion = [&]<class Game>(std::type_identity<Game>) {
        const auto& game = openJuggle<Game>(*this);
        // This touch starts the game and throws the ball up, so it is rising when the question
        // opens.
        tap(windowSize().centre());
        step(10);
        const float before = game.ball().y();
        find<BackButton>()->ask();
        step(20);
        const float asked = game.ball().y();
        EXPECT_EQ(game.isPausedNow(), game.frameRules().world.pausesWhileAsking);
        tapText("NO");
        step(2);
        return std::pair{before, asked};
    };
    const auto [still, stillAsked] = fallAfterAQuestion(std::type_identity<Juggle<3, true>>{});
    EXPECT_EQ(still, stillAsked);
    const auto [fine, fineAsked] = fallAfterAQuestion(std::type_identity<Juggle<15, false>>{});
    const auto [coarse, coarseAsked] = fallAfterAQuestion(std::type_identity<Juggle<3, false>>{});
    // Finer sub-steps follow the curve a little differently, so the heights agree within a margin,
    // and a wider one after the 20 further frames.
    EXPECT_NEAR(fine, coarse, 2);
    EXPECT_NEAR(fineAsked, coarseAsked, 4);
    // Thrown at 900 against a gravity of 1500, the ball still has about 650 after 10 frames and
    // rises about 133 in the next 20.
    EXPECT_GT(coarseAsked, coarse + 100) << "the ball rises on under the question";
}

TEST_F(PhysicsBoardTest, ASecondContinueCallDoesNothing) {
    bootOnce();
    // openJuggle answers a const game, but continueAgain() changes it.
    auto& game = const_cast<Juggle<3, true>&>(openJuggle<Juggle<3, true>>(*this));
    playTill(game, [&] { return game.score >= 6; });
    stepUntil([&] { return game.isOverNow(); });
    ASSERT_TRUE(continueIsOffered());
    takeContinue();
    const int relives = game.relivesLeft;
    // The continue is already pending, so the second call must neither use up another life nor add
    // the glow again.
    game.continueAgain();
    EXPECT_TRUE(game.resumePending);
    EXPECT_EQ(game.relivesLeft, relives);
    // Counts the nodes by the picture they show; a repeated continue would leave two.
    const auto glows = std::ranges::count_if(findAll<Node>(), [](const Node* node) {
        return node->shownPicture().find("fuhuoguang_ring") != std::string::npos;
    });
    EXPECT_EQ(glows, 1);
}

} // namespace
} // namespace nivaro
