/*
 * Checks a game in which a cutter is carried onto a board, cuts part of it away and costs a life
 * if its line meets the moving ball. The game itself proposes the moves: nextMove for a cut and
 * failingMove for one that hits the ball, and the fixture's carry turns either into touches. A
 * proposal can be empty, so tests wait for its points before carrying it out, and they wait for
 * isReady before using the next cutter. The diamonds live in a singleton shared by all games, so
 * open sets them each time.
 */
#include "game/modes/action/physics/Mode145.h"

#include "engine/text/Label.h"
#include "engine/ui/Button.h"
#include "game/data/ModeBaseData.h"
#include "game/economy/BuyDiamond.h"
#include "tests/support/MixTest.h"

#include <algorithm>

namespace nivaro {
namespace {

class CutterBoard : public MixTest {
protected:
    const Mode145& open(int diamonds = 0) {
        ModeBaseData::GetInstance().setCurCoinNum(diamonds);
        const auto& game = openGame<Mode145>(10109);
        stepUntil([&] { return game.isTouchEnabled() && game.isReady(); });
        return game;
    }
    void waitForTheCutter(const Mode145& game) {
        stepUntil([&] { return game.isReady(); });
    }
    // Needs at least one point. A move without a swipe is a tap on its first point; any other is a
    // drag from there by the swipe.
    void carry(const Move& move) {
        if (move.swipe == Vec2())
            return tap(move.points.front());
        drag(move.points.front(), move.points.front() + move.swipe, 1);
    }
    static int coins() { return ModeBaseData::GetInstance().getCurCoinNum(); }
    // Throws if the child is not a label, so a changed button fails loudly instead of giving an
    // empty price.
    static std::string price(const Button& item) { return dynamic_cast<const Label&>(*item.child("LABEL")).text(); }
};

TEST_F(CutterBoard, AFasterCutCostsMoreThanItsPriceAndLastsForOneCutThatHolds) {
    // The balance has to exceed the price, so 21 is the least that buys an item at 20, and 1 is
    // left.
    const Mode145& game = open(21);
    tap(game.speedItem());
    EXPECT_EQ(coins(), 1);
    EXPECT_TRUE(game.isSpeedActive());
    EXPECT_FLOAT_EQ(game.cutSpeed(), 700);
    // The price rises on purchase, while its label stays hidden until the faster cut has been used
    // up.
    EXPECT_EQ(game.speedPrice(), 40);
    EXPECT_FALSE(game.speedItem().child("LABEL")->isVisible());
    EXPECT_EQ(game.cutter()->shownPicture(), "image/Mode145/scale_002.png");

    const float area = game.cutBoard().area();
    // Only a smaller board shows that a cut held. The faster speed, 700 against 350, is checked as
    // gone once the next cutter is ready.
    playTill(
        game, [&] { return game.cutBoard().area() < area; }, 20);
    waitForTheCutter(game);
    EXPECT_FALSE(game.isSpeedActive());
    EXPECT_FLOAT_EQ(game.cutSpeed(), 350);
    EXPECT_TRUE(game.speedItem().child("LABEL")->isVisible());
    EXPECT_EQ(price(game.speedItem()), "40");
    EXPECT_EQ(game.cutter()->shownPicture(), "image/Mode145/scale_003.png");
}

TEST_F(CutterBoard, AFreshCutterCanAlwaysBeTurnedAndItsPriceRisesToAHundred) {
    const Mode145& game = open(1000);
    // The price goes up by 20 each time and stops at 100. The six purchases cost 400 together, so
    // the 1000 never runs short and the shop stays closed.
    for (const int paid : {20, 40, 60, 80, 100, 100}) {
        const int before = coins();
        tap(game.cutterItem());
        waitForTheCutter(game);
        EXPECT_EQ(before - coins(), paid);
        EXPECT_TRUE(game.cutter()->getIsRota());
    }
    EXPECT_EQ(price(game.cutterItem()), "100");
    EXPECT_EQ(BuyDiamond::getIntance(), nullptr);
}

TEST_F(CutterBoard, ABalanceOnlyEqualToThePriceOpensTheShop) {
    const Mode145& game = open(20);
    const Button145* cutter = game.cutter();
    tap(game.cutterItem());
    stepSeconds(0.5);
    EXPECT_NE(BuyDiamond::getIntance(), nullptr);
    EXPECT_EQ(coins(), 20);
    // The same pointer as before the tap shows that no fresh cutter was made.
    EXPECT_EQ(game.cutter(), cutter);
    EXPECT_EQ(game.cutterPrice(), 20);
}

TEST_F(CutterBoard, ALineThatMeetsTheBallCostsALifeAndLeavesTheBoard) {
    const Mode145& game = open();
    // A copy, so the board can be compared later with its shape before the failed cut.
    const std::vector<Vec2> corners = game.cutBoard().corners;
    // One move need not cost a life, so up to ten are tried, each asked for afresh because the
    // ball keeps moving.
    for (int tries = 0; tries < 10 && game.lives() == 3; ++tries) {
        stepUntil([&] { return !game.failingMove().points.empty(); });
        carry(game.failingMove());
        stepUntil([&] { return game.lives() < 3 || game.isReady(); });
    }
    EXPECT_EQ(game.lives(), 2);
    EXPECT_EQ(game.cutBoard().corners, corners);
    EXPECT_FALSE(game.isCutting());
    waitForTheCutter(game);
    EXPECT_EQ(game.cutter()->opacity(), 255) << "a fresh cutter waits at home";
}

TEST_F(CutterBoard, OnlyTheBallSendsTheCutterHomeAndAWallBesideItDoesNot) {
    const Mode145& game = open();
    // Once the ball moves.
    stepSeconds(1);
    const Vec2 home = game.cutter()->worldBox().centre();
    // Takes a function rather than a point, so the target is read again in every frame and a
    // moving ball can be followed.
    const auto dropAt = [&](const std::function<Vec2()>& target) {
        fingerDown(home);
        step();
        for (int frame = 0; frame < 3; ++frame) {
            // The cutter rides 200 points above the finger, so the finger goes that far below the
            // target.
            fingerMove(target() - Vec2{0, 200});
            step();
        }
        // Read before the finger lifts, as the release decides whether the cutter stays or goes
        // home.
        const bool onBall = game.isBallOnCutter();
        fingerUp(target() - Vec2{0, 200});
        step();
        return onBall;
    };
    EXPECT_TRUE(dropAt([&] { return game.ball()->position(); }));
    EXPECT_FALSE(game.isPlacing()) << "dropped on the ball, it goes home";
    waitForTheCutter(game);
    // Just inside the left wall, where the ball is not: the cutter overlaps the wall.
    const Vec2 wall = game.cutBoard().corners.front();
    // Picks the end of the wall away from the ball. If the ball is above 643, the middle height of
    // the board, the spot is 60 above the corner, otherwise 540.
    const Vec2 beside{wall.x + 4, game.ball()->position().y > 643 ? wall.y + 60 : wall.y + 540};
    EXPECT_FALSE(dropAt([&] { return beside; }));
    EXPECT_TRUE(game.isPlacing()) << "the wall sent it home";
}

TEST_F(CutterBoard, NoTouchMovesOrTurnsTheCutterFromItsDropToItsCut) {
    const Mode145& game = open();
    // A move may leave the cutter unplaced, so moves are carried out until one drops it on the
    // board.
    while (!game.isPlacing()) {
        stepUntil([&] { return !game.nextMove().points.empty(); });
        carry(game.nextMove());
    }
    const Vec2 at = game.cutter()->position();
    const CutDirection type = game.cutter()->getType();
    const Vec2 finger = game.cutter()->worldBox().centre();
    tap(finger);
    drag(finger, finger + Vec2{0, -100}, 2);
    // The touches take frames, so the cut may already have begun; either state will do, but not a
    // return home.
    EXPECT_TRUE(game.isPlacing() || game.isCutting());
    EXPECT_EQ(game.cutter()->getType(), type);
    EXPECT_EQ(game.cutter()->position(), at);
}

TEST_F(CutterBoard, EachLevelAsksForMoreOfTheBoardAndStartsOnABoardScaledToFullSize) {
    const Mode145& game = open();
    EXPECT_FLOAT_EQ(game.startArea(), 360000);
    // The first level asks for 0.52 of the starting area, and after two levels the share is 0.54
    // of the new board's own starting area.
    EXPECT_FLOAT_EQ(game.cutTarget(), 360000 * 0.52f);
    playTill(game, [&] { return game.score == 2 && !game.isBetweenLevels(); });
    stepSeconds(0.2);
    float minX = 1e9f, maxX = -1e9f, minY = 1e9f, maxY = -1e9f;
    for (const Vec2 p : game.cutBoard().corners) {
        minX = std::min(minX, p.x), maxX = std::max(maxX, p.x), minY = std::min(minY, p.y), maxY = std::max(maxY, p.y);
    }
    // The longer side of the outline sets the scale; the shorter one may be less than 604. The
    // outline is centred across the window and on 643.
    EXPECT_NEAR(std::max(maxX - minX, maxY - minY), 604, 0.01);
    EXPECT_NEAR((minX + maxX) / 2, windowSize().width / 2, 0.01);
    EXPECT_NEAR((minY + maxY) / 2, 643, 0.01);
    EXPECT_NEAR(game.cutTarget(), game.startArea() * 0.54f, 1);
    EXPECT_EQ(findText("0"), nullptr);
    EXPECT_NE(findText("5"), nullptr) << "five points a level";
}

TEST_F(CutterBoard, CutsThatHoldInARowRiseUpToTheFifthSoundAndAFailedOneStartsAgain) {
    const Mode145& game = open();
    const auto cutSounds = [&] {
        std::vector<std::string> heard;
        for (const std::string& file : sounds())
            if (file.starts_with("music/musicOther/scale/OK"))
                heard.push_back(file.substr(file.size() - 8));
        return heard;
    };
    forgetEvents();
    playTill(
        game, [&] { return cutSounds().size() == 6 || game.lives() < 3; }, 60);
    ASSERT_EQ(game.lives(), 3) << "the bot failed a cut";
    // The sixth cut repeats the fifth sound.
    EXPECT_EQ(cutSounds(),
              (std::vector<std::string>{"OK01.mp3", "OK02.mp3", "OK03.mp3", "OK04.mp3", "OK05.mp3", "OK05.mp3"}));
    waitForTheCutter(game);
    stepUntil([&] { return !game.failingMove().points.empty(); });
    while (game.lives() == 3) {
        carry(game.failingMove());
        stepUntil([&] { return game.lives() < 3 || game.isReady(); });
        // Makes sure the next round has points to carry, unless the life is already gone.
        stepUntil([&] { return game.lives() < 3 || !game.failingMove().points.empty(); });
    }
    // Drops the sounds of the cuts before the failure, so the first one heard must be OK01.
    forgetEvents();
    playTill(
        game, [&] { return !cutSounds().empty(); }, 30);
    EXPECT_EQ(cutSounds(), (std::vector<std::string>{"OK01.mp3"}));
}

} // namespace
} // namespace nivaro
