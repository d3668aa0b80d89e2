/*
 * Checks what the brick mode's player data holds on a fresh install, what it keeps over a relaunch
 * and how it picks a random ball skin. Launching with a chosen ball table lets each test decide
 * which skins exist and what they cost, while stored values carry over from one launch to the
 * next.
 */
#include "engine/scene/Node.h"
#include "game/data/Mode113DataManager.h"
#include "game/data/Mode113JsonManager.h"
#include "tests/support/DataFixture.h"

#include <set>

namespace nivaro {
namespace {

using testing::ElementsAre;

class BrickPlayerDataTest : public DataFixture {
protected:
    /// The player data of a launch whose ball table holds these skins and prices.
    static Mode113DataManager& launchWith(std::initializer_list<std::pair<int, int>> skins) {
        // The table is changed before the relaunch, so that the new player data finds these skins
        // when it works out randBallIDs.
        auto& balls = Mode113JsonManager::getInstance().ballMap;
        balls.clear();
        for (const auto& [id, price] : skins)
            balls[id] = {.id = id, .point = price};
        return relaunch<Mode113DataManager>();
    }
};

TEST_F(BrickPlayerDataTest, AFreshInstallStartsWithTheDefaults) {
    const Mode113DataManager& data = launchWith({{101, 0}});
    EXPECT_EQ(std::tuple(data.getBestScore(), data.getMoney(), data.getBallID()), std::tuple(0, 0, 101));
    EXPECT_TRUE(data.getMusicSwitch() && data.isNewbieGuide() && !data.isRandBall());
    EXPECT_EQ(data.boardLeft, windowSize().width / 2 - 320);
    EXPECT_FLOAT_EQ(data.boardBottom, windowSize().height - 922.86f);
    EXPECT_EQ(data.awardVideos.size(), 3u);
}

TEST_F(BrickPlayerDataTest, OnlyAHigherScoreIsStoredAndCoinsNeverGoBelowZero) {
    Mode113DataManager& data = launchWith({{101, 0}});
    data.setBestScore(49);
    EXPECT_TRUE(data.setBestScore(50));
    // An equal score is no new best, so it is refused just like a lower one.
    EXPECT_FALSE(data.setBestScore(50));
    EXPECT_FALSE(data.setBestScore(20));
    EXPECT_EQ(relaunch<Mode113DataManager>().getBestScore(), 50) << "the best outlives the launch";

    data.setMoney(3);
    data.addMoney(-5);
    EXPECT_EQ(data.getMoney(), 0);
}

TEST_F(BrickPlayerDataTest, TheRandomSkinComesFromFreeAndUnlockedSkinsOnly) {
    EXPECT_TRUE(launchWith({}).isUnLockBallWithID(101)) << "without its key being written";
    // A price of 0 makes a skin free; 102 costs 100 and is not unlocked yet, so it is left out.
    EXPECT_THAT(launchWith({{101, 0}, {102, 100}, {103, 0}}).randBallIDs, ElementsAre(101, 103));

    // The unlocking outlives the launch: 102 joins the choice below, while 104 stays out.
    launchWith({}).unLockBallWithID(102);
    Mode113DataManager& data = launchWith({{101, 0}, {102, 100}, {104, 50}});
    EXPECT_THAT(data.randBallIDs, ElementsAre(101, 102));
    data.setRandBall(true);
    std::set<int> picked;
    // Fifty draws from two skins make it practically certain that both turn up.
    for (int i = 0; i < 50; ++i)
        picked.insert(data.getBallID());
    EXPECT_THAT(picked, ElementsAre(101, 102));

    Mode113DataManager& bare = launchWith({});
    bare.setBallID(104);
    EXPECT_EQ(bare.getBallID(), 104) << "with no skin to pick from, the chosen one";
}

} // namespace
} // namespace nivaro
