/*
 * Shows a snow layer on its own and checks how many flakes it starts with, how they leave and
 * enter, and how they drift. Each test gets its layer from snowFor, which sets the festival before
 * the layer is made and filled. The last two tests put flakes into a chosen state by hand and take
 * a single step, so that the outcome can be worked out exactly.
 */
#include "game/festivals/SnowLayer.h"
#include "game/data/FestivalManager.h"
#include "tests/support/GameTest.h"

namespace nivaro {
namespace {

class SnowLayerTest : public GameTest {
protected:
    SnowLayer& snowFor(Festival festival, bool festivalOn, int type) {
        bootOnce();
        FestivalManager::getInstance().curFestival = festival;
        FestivalManager::getInstance().isFestivalOn = festivalOn;
        auto& layer = showAlone<SnowLayer>();
        layer.initData(type);
        return layer;
    }
};

TEST_F(SnowLayerTest, NoFestivalLeavesTheLayerEmptyForGood) {
    SnowLayer& layer = snowFor(Festival::none, true, 1);
    // The festival counts when the layer is filled; changing it afterwards must not start the
    // snow.
    FestivalManager::getInstance().curFestival = Festival::christmas;
    stepSeconds(2.5);
    EXPECT_TRUE(layer.flakes().empty());
    EXPECT_TRUE(findAll<Snow>().empty());
}

TEST_F(SnowLayerTest, FlakeCountsFollowTheFestivalAndTheLayerType) {
    struct Case {
        Festival festival;
        bool on;
        int type, low, high;
    };
    // A running New Year doubles both limits, from 20 to 50 up to 40 to 100 for type 1. When it is
    // not on, it snows as at Christmas.
    for (const Case& c : {Case{Festival::christmas, true, 1, 20, 50}, Case{Festival::christmas, true, 2, 10, 30},
                          Case{Festival::newYear, false, 1, 20, 50}, Case{Festival::newYear, false, 2, 10, 30},
                          Case{Festival::newYear, true, 1, 40, 100}, Case{Festival::newYear, true, 2, 20, 60}}) {
        // The number of flakes varies from one filling to the next, so several are sampled.
        for (int round = 0; round < 8; ++round) {
            const auto count = static_cast<int>(snowFor(c.festival, c.on, c.type).flakes().size());
            EXPECT_GE(count, c.low) << c.type;
            EXPECT_LE(count, c.high) << c.type;
        }
    }
}

TEST_F(SnowLayerTest, FlakesLeaveAtTheBottomAndNewOnesEnterAboveTheTop) {
    SnowLayer& layer = snowFor(Festival::christmas, true, 1);
    // A copy, so that the indices and the old count still hold after the first three flakes have
    // left the layer.
    std::vector<Snow*> flakes = layer.flakes();
    ASSERT_GE(flakes.size(), 4u);
    // Three neighbours leave together; the flake after them must still move exactly once.
    for (int i = 0; i < 3; ++i) {
        // Placed so that one step's fall ends at -20, where a flake leaves. At speed 2 it starts
        // at -18, while the fourth starts at -17.9, ends at -19.9 and stays.
        flakes[i]->setY(-20 + flakes[i]->getSpeed());
        flakes[i]->setCanScale(false);
    }
    flakes[3]->setCanScale(false);
    flakes[3]->setY(-19.9f + flakes[3]->getSpeed());
    const float speed = flakes[3]->getSpeed();
    step();
    EXPECT_EQ(layer.flakes().front(), flakes[3]);
    EXPECT_NEAR(flakes[3]->y(), -19.9f, 0.01f);
    EXPECT_GT(flakes[3]->getSpeed(), speed);
    EXPECT_EQ(layer.flakes().size(), flakes.size() - 3);

    const float top = windowSize().height;
    const std::size_t before = layer.flakes().size();
    // Just over a second, enough for the next group of flakes to enter.
    stepSeconds(1.01);
    const auto newcomers = std::count_if(layer.flakes().begin(), layer.flakes().end(),
                                         [top](const Snow* snow) { return snow->y() > top - 10; });
    EXPECT_GE(newcomers, 5);
    EXPECT_GE(layer.flakes().size() + 3, before);
}

TEST_F(SnowLayerTest, FlakesDriftInRunsAndTheDriftDirectionPushesThemAll) {
    SnowLayer& layer = snowFor(Festival::christmas, true, 2);
    Snow& flake = *layer.flakes().front();
    flake.setDirection(Snow::right);
    // With one step left in its turn, the flake ends the run to the right now and draws a new turn
    // count from 30 to 60.
    flake.setTurnCount(1);
    flake.setLineCount(50);
    const float x = flake.x();
    layer.driftDirection = -1;
    step();
    EXPECT_NEAR(flake.x(), x + 0.7f + 4, 0.001f);
    EXPECT_EQ(flake.getDirection(), Snow::straightAfterRight);
    EXPECT_GE(flake.getTurnCount(), 30);
    EXPECT_LE(flake.getTurnCount(), 60);
    flake.setLineCount(1);
    layer.driftDirection = 0;
    step();
    // Going straight and without a push, the flake keeps its x; the straight run ends here and the
    // next one goes left.
    EXPECT_NEAR(flake.x(), x + 4.7f, 0.001f);
    EXPECT_EQ(flake.getDirection(), Snow::left);
}

} // namespace
} // namespace nivaro
