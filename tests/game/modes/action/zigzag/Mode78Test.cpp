/*
 * Plays Mode78 boards through the MixTest helpers and checks its steering, path, coins, continue
 * and payout. A test opens a board, taps or lets playTill play it until a condition holds, and
 * reads the result off the same live board object. Coins are also followed through the stored
 * coinCount setting and the sound they make, so the score, the setting and the sound are checked
 * against one another.
 */
#include "game/modes/action/zigzag/Mode78.h"

#include "engine/draw/Sprite.h"
#include "engine/io/Settings.h"
#include "tests/support/MixTest.h"

#include <set>

namespace nivaro {
namespace {

constexpr int game = 10074;
constexpr Vec2 anywhere{320, 300};

class Mode78Test : public MixTest {};

TEST_F(Mode78Test, TheFirstTapStartsEitherWayAndEachLaterTapTurnsAndScores) {
    std::set<float> starts;
    // The starting side varies, so runs repeat until both signs were seen, eight at most. With
    // even odds, all eight go the same way once in 128 tries.
    for (int run = 0; run < 8 && starts.size() < 2; ++run) {
        const auto& zigzag = openBoard<Mode78>(game);
        EXPECT_EQ(zigzag.sidewaysVelocity(), 0);
        tap(anywhere);
        EXPECT_EQ(zigzag.score, 0) << "the starting tap scores nothing";
        ASSERT_EQ(std::abs(zigzag.sidewaysVelocity()), Mode78::speed);
        starts.insert(zigzag.sidewaysVelocity());
        // The board is a live reference, so the old velocity must be copied before the next tap
        // flips it.
        const float going = zigzag.sidewaysVelocity();
        tap(anywhere);
        EXPECT_EQ(zigzag.sidewaysVelocity(), -going);
        EXPECT_EQ(zigzag.score, 1);
    }
    EXPECT_EQ(starts.size(), 2u) << "the run starts to the left and to the right";
}

TEST_F(Mode78Test, ThePathStaysInItsBandAndCarriesCoinsOnlyFromThe21stBox) {
    const auto& zigzag = openBoard<Mode78>(game);
    EXPECT_EQ(zigzag.boxesMade(), 20);
    EXPECT_EQ(zigzag.boxes().size(), 21u);
    EXPECT_TRUE(zigzag.coinList().empty());
    EXPECT_EQ(heard("zuanshi01.mp3"), 0);
    const float width = 640;
    // Zeroed so that the stored count can be compared directly with collected, which also starts
    // at 0.
    settings().setInt("coinCount", 0);
    int sawCoins = 0;
    int collected = 0;
    int scoreBefore = zigzag.score;
    playTill(zigzag, [&] {
        const std::vector<zigzag::Box*>& path = zigzag.boxes();
        // Each box is compared with its successor, so the loop stops one short of the end. With a
        // width of 640, a box beyond 576 must be followed by one further left, and one below 128
        // by one further right.
        for (std::size_t i = 1; i + 1 < path.size(); ++i) {
            const float x = path[i]->x();
            if (x > 0.9f * width) {
                EXPECT_LT(path[i + 1]->x(), x) << "box " << i;
            }
            if (x < 0.2f * width) {
                EXPECT_GT(path[i + 1]->x(), x) << "box " << i;
            }
        }
        sawCoins = std::max(sawCoins, static_cast<int>(zigzag.coinList().size()));
        if (settings().getInt("coinCount") > collected) {
            ++collected;
            EXPECT_GE(zigzag.score - scoreBefore, 2) << "a coin is worth two";
        }
        // Renewed at every check, so that the difference above covers just the play since the last
        // look.
        scoreBefore = zigzag.score;
        return collected >= 2;
    });
    EXPECT_GT(sawCoins, 0);
    EXPECT_GT(heard("zuanshi01.mp3"), 0);
}

TEST_F(Mode78Test, AfterAContinueTheBallRunsTheOtherWay) {
    const auto& zigzag = openBoard<Mode78>(game);
    playTill(zigzag, [&] { return zigzag.score >= 6; });
    const float going = zigzag.sidewaysVelocity();
    ASSERT_TRUE(continueIsOffered());
    EXPECT_FALSE(zigzag.ballSprite().isVisible());
    takeContinue();
    stepUntil([&] { return zigzag.isUnderWay(); }, 2);
    EXPECT_TRUE(zigzag.ballSprite().isVisible());
    EXPECT_EQ(zigzag.sidewaysVelocity(), -going);
    // Back on the path, it runs on by itself.
    stepSeconds(0.1);
    EXPECT_TRUE(zigzag.isUnderWay());
}

TEST_F(Mode78Test, TheResultPaysAShareOfTheScoreAndAtLeastOneDiamond) {
    const auto& idle = openBoard<Mode78>(game);
    tap(anywhere);
    // The one tap only starts the run and scores 0, so the single diamond is the minimum and not a
    // share.
    EXPECT_EQ(lose(idle).diamonds, 1);

    const auto& zigzag = openBoard<Mode78>(game);
    // A coin may carry the score past 43, but not to 47, which would earn 11.
    playTill(
        zigzag, [&] { return zigzag.score >= 43; }, 120);
    // From 42, a coin's two points and a turn's one make 45, the highest score accepted here.
    ASSERT_LE(zigzag.score, 45);
    EXPECT_EQ(lose(zigzag).diamonds, 10);
}

} // namespace
} // namespace nivaro
