/*
 * Checks how ColorManage picks tile colours and how changeColorLayer picks and blends background
 * schemes. The tile tests store a mode and a number in the settings, or leave them unset, and look
 * at the colours a fresh manager hands out. The layer tests set the public indices and step
 * counters by hand, so that the blended colours can be predicted exactly.
 */
#include "engine/core/Services.h"
#include "engine/io/Settings.h"
#include "game/modes/framework/ColorManage.h"
#include "game/modes/framework/changeColorLayer.h"

#include <gmock/gmock.h>

#include <set>

namespace nivaro {
namespace {

class ModeColors : public testing::Test {
protected:
    /// The different colours of one game's first hundred tiles.
    static std::vector<Color> tileColors(int mode, int number) {
        // The choice is stored before the manager is made, so it is in place whenever the manager
        // reads it.
        settings().setInt(ColorManage::modeKey, mode);
        settings().setInt(ColorManage::numberKey, number);
        ColorManage manager;
        std::vector<Color> seen;
        // A colour is added when first met, so a result of one entry means that a hundred tiles
        // all had the same colour.
        for (int tile = 0; tile < 100; ++tile)
            if (const Color color = manager.nextTileColor(); std::ranges::count(seen, color) == 0)
                seen.push_back(color);
        return seen;
    }

    // Googletest builds a new fixture for every test, so the settings written in one run under
    // that test's own scope.
    ServiceScope scope;
};

TEST_F(ModeColors, TilesFollowThePlayersChoice) {
    using testing::ElementsAre;
    EXPECT_THAT(tileColors(1, 172), ElementsAre(Color{255, 0, 0}));
    EXPECT_THAT(tileColors(1, 5), ElementsAre(Color{30, 30, 30}));
    EXPECT_THAT(tileColors(1, 175), ElementsAre(Color{30, 30, 30}));
    EXPECT_THAT(tileColors(2, 10), testing::UnorderedElementsAreArray(ColorManage::palette(10)));
    EXPECT_THAT(tileColors(2, 999), testing::Contains(Color{121, 93, 0}));
    EXPECT_THAT(tileColors(7, 0), ElementsAre(testing::AnyOfArray(ColorManage::palette(0))));
}

TEST_F(ModeColors, WithoutAChoiceEachGameDrawsOneColourAndKeepsIt) {
    std::set<int> drawn;
    for (int game = 0; game < 1000; ++game) {
        ColorManage manager;
        const Color first = manager.currentTileColor;
        // Called between the two readings to show that fetching the colours does not change the
        // one already drawn.
        manager.getTileColors();
        ASSERT_EQ(manager.nextTileColor(), first);
        drawn.insert(manager.colorNum);
    }
    // A std::set is sorted, so its ends are the smallest and largest number drawn. If the 76
    // numbers are equally likely, a thousand draws miss a given end about twice in a million.
    EXPECT_EQ(*drawn.begin(), 100);
    EXPECT_EQ(*drawn.rbegin(), 175);
}

TEST_F(ModeColors, TheBackgroundNeverKeepsItsScheme) {
    changeColorLayer layer(changeColorLayer::Style::withBackdrop);
    layer.changColor();
    EXPECT_EQ(layer.backdrop->color(), changeColorLayer::scheme(layer.currentIndex).backdrop);
    EXPECT_NE(layer.blendTarget, layer.currentIndex);
    std::set<int> seen;
    for (int change = 0; change < 300; ++change) {
        layer.changColor();
        ASSERT_NE(layer.currentIndex, layer.previousIndex);
        seen.insert(layer.currentIndex);
    }
    EXPECT_THAT(seen, testing::SizeIs(changeColorLayer::schemeCount));
    // After 301 changes a single action is left, so a change replaces the running one instead of
    // adding to it.
    EXPECT_EQ(layer.background->actionCount(), 1);
}

TEST_F(ModeColors, TheRoleColourBlendsInEvenStepsAndStaysAtItsEnd) {
    changeColorLayer layer;
    layer.currentIndex = 6;
    layer.blendTarget = 14;
    layer.blendSteps = 3;
    // Three steps lead from scheme 6 to scheme 14: red climbs by about 77 a call, 100, 177, 255,
    // while green falls 76, 38, 0. The fourth call stays at the end.
    for (const Color expected : {Color{100, 76, 74}, {177, 38, 37}, {255, 0, 0}, {255, 0, 0}})
        EXPECT_EQ(layer.getChangeRolrColor(), expected);
    EXPECT_EQ(layer.blendStep, 3);

    // With blendSteps now below the 3 steps already taken, the call gives the colour of the first
    // step again, not the end colour.
    layer.blendSteps = 1;
    EXPECT_EQ(layer.getChangeRolrColor(), (Color{100, 76, 74}));
    layer.previousIndex = 0;
    EXPECT_EQ(layer.getChangeRolrColor(), changeColorLayer::scheme(0).role);
}

} // namespace
} // namespace nivaro
