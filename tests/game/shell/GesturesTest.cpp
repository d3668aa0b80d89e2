/*
 * Feeds tilts and drags to the shake detector and the swipe back, checking where each gesture
 * starts to count.
 */
#include "game/shell/ShakeDetector.h"
#include "game/shell/Swipe.h"
#include "game/shell/shakeToSelloctTip.h"
#include "tests/support/GameTest.h"

namespace nivaro {
namespace {

class GesturesTest : public GameTest {
protected:
    /// Swings to and fro along an axis, each swing held for a few frames.
    void swing(int times, Vec2 axis = {2, 0}) {
        for (int i = 0; i < times; ++i) {
            // The direction is kept between calls, so a new series begins opposite to the last
            // swing.
            direction = -direction;
            tilt(axis.x * direction, axis.y * direction, 0);
            step(3);
        }
        tilt(0, 0, -1);
    }

    float direction = -1;
};

TEST_F(GesturesTest, FiveSwingsInTimeProposeAGameAndFiveMoreReplaceIt) {
    int proposals = 0;
    showAlone<Layer>().add<ShakeDetector>({}, [&] { ++proposals; });
    // Six swings of 1.6 are too weak to count, while swings of 2 do.
    swing(6, {1.6f, 0});
    EXPECT_EQ(heard("yaoyiyao.mp3"), 0);
    swing(4);
    EXPECT_EQ(heard("yaoyiyao.mp3"), 3);
    // The pause makes the count start afresh, otherwise the next four swings would add up to more
    // than five and propose a game.
    stepSeconds(3.5);
    swing(4, {0, 2});
    EXPECT_EQ(proposals, 0);

    swing(1);
    const Handle<Node> first = get<shakeToSelloctTip>();
    swing(5);
    EXPECT_EQ(proposals, 2);
    EXPECT_FALSE(first);
    EXPECT_EQ(findAll<shakeToSelloctTip>().size(), 1u);
}

TEST_F(GesturesTest, OnlyALongSwipeToTheRightLeadsBack) {
    enableSwipeBack(showAlone<Layer>());
    goTo(Screen::nothing);
    // Exactly 200 to the right is too short; 201 is enough.
    drag({100, 500}, {300, 500});
    drag({500, 500}, {100, 500});
    EXPECT_EQ(screen(), Screen::nothing);
    drag({100, 500}, {301, 500});
    EXPECT_EQ(screen(), Screen::mainMenu);
}

} // namespace
} // namespace nivaro
