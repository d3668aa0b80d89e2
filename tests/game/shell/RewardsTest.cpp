/*
 * Checks a video that pays when watched to its end, and diamonds spent from the stored balance.
 * The scripted host decides whether a video is ready and how it ends, and frames are stepped
 * before and after the end for the result to arrive.
 */
#include "engine/scene/Layer.h"
#include "game/data/ModeBaseData.h"
#include "game/shell/Diamonds.h"
#include "game/shell/RewardedVideo.h"
#include "tests/support/GameTest.h"

namespace nivaro {
namespace {

using RewardsTest = GameTest;

TEST_F(RewardsTest, AVideoRewardsOnceAndOnlyWhenWatchedToItsEnd) {
    auto& owner = showAlone<Layer>();
    int rewards = 0;
    const auto play = [&] {
        return RewardedVideo::play(
            owner, [&] { ++rewards; }, RewardedVideo::Apology::asText);
    };
    EXPECT_FALSE(play());
    EXPECT_THAT(messages(), testing::ElementsAre("Video will be available soon"));

    // The totals run on: each full viewing adds one and a broken-off one nothing, and the flag has
    // to be down again before the next play.
    for (const auto& [watched, total] : {std::pair{false, 0}, {true, 1}, {false, 1}, {true, 2}}) {
        scriptedHost().setVideoReady(true);
        EXPECT_TRUE(play());
        step(5);
        scriptedHost().endVideo(watched);
        step(5);
        EXPECT_EQ(rewards, total);
        EXPECT_FALSE(ModeBaseData::GetInstance().getIsWatchVideoOver());
    }
}

TEST_F(RewardsTest, DiamondsAreSpentOnlyWhenTheyCoverThePrice) {
    settings().setInt("coins", 5);
    EXPECT_FALSE(spendDiamonds(6));
    EXPECT_EQ(settings().getInt("coins"), 5);
    EXPECT_TRUE(spendDiamonds(5));
    EXPECT_EQ(settings().getInt("coins"), 0);
}

} // namespace
} // namespace nivaro
