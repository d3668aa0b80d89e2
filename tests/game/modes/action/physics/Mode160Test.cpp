/*
 * Plays the knife-throwing game through its own controls. The KnifeDisc helpers open the tuning
 * panel, tap its rows up or down and throw a knife once one is ready, so the tests can build small
 * levels that one or two throws decide. The panel's values outlast its closing and take effect in
 * the game when the apply part is tapped. Clearing a level moves the stored level on, while a loss
 * leaves it alone.
 */
#include "game/modes/action/physics/Mode160.h"
#include "engine/animation/KeyframeNode.h"
#include "engine/io/Settings.h"
#include "engine/scene/Director.h"
#include "engine/text/Label.h"
#include "game/data/GameOverParam.h"
#include "game/modes/action/physics/Data160.h"
#include "game/modes/action/physics/NextLayer160.h"
#include "game/modes/action/physics/Node160.h"
#include "tests/support/TileBot.h"

namespace nivaro {
namespace {

class KnifeDisc : public TileBot {
protected:
    Mode160& openDisc() {
        Mode160& game = openBoard<Mode160>(300034);
        step(10);
        return game;
    }

    void tapPart(const Data160& panel, int tag) { tap(panel.part(tag)->toWorld({})); }

    /// Opens the tuning panel and steps each row by that many taps, minus when negative.
    Data160& tune(std::initializer_list<std::pair<int, int>> rows) {
        tapPicture("image/Mode152/fuseBallz_BackBt.png");
        Data160& panel = *find<Data160>();
        // Each row has three parts: 1 steps down, 2 shows the value and 3 steps up. The pair {1,
        // -8} therefore taps part 1 of row 1 eight times.
        for (const auto& [row, taps] : rows)
            for (int i = 0; i < std::abs(taps); ++i)
                tapPart(panel, Data160::tagOf(row, taps > 0 ? 3 : 1));
        return panel;
    }

    static std::string shownValue(const Data160& panel, int row) {
        return panel.part(Data160::tagOf(row, 2))->child<Label>(KeyframeNode::skinTag)->text();
    }

    void throwKnife(const Mode160& game) {
        // A tap throws the knife in hand, so the helper first waits until there is one.
        stepUntil([&] { return game.currentKnife != nullptr; });
        tap(windowSize().centre());
    }
};

TEST_F(KnifeDisc, AStuckKnifeKeepsTheBearingItArrivedWith) {
    Mode160& game = openDisc();
    for (const float rotation : {0.0f, 30.0f, 90.0f, 200.0f, -45.0f}) {
        SCOPED_TRACE(rotation);
        // Starting the level again takes the stuck knife off the disc; otherwise the wait for
        // child 1 below would end at once with the knife of the previous round.
        game.createWithData(0);
        game.disc->setRotation(rotation);
        step(2);
        throwKnife(game);
        stepUntil([&] { return game.disc->child(1) != nullptr; });
        const Node& knife = *game.disc->child(1);
        const Vec2 tip = knife.toWorld({});
        const Vec2 centre = game.disc->toWorld({});
        EXPECT_NEAR(tip.x, centre.x, 0.01);
        EXPECT_NEAR(tip.y, centre.y - Mode160::stickRadius, 0.01);
        // Both points are taken in the world, so the disc's rotation has to be cancelled in the
        // knife's own: at any of the listed rotations the handle hangs straight below the tip.
        const Vec2 handle = knife.toWorld({0, -50}) - tip;
        EXPECT_NEAR(handle.x, 0, 0.01);
        EXPECT_NEAR(handle.y, -50, 0.01) << "the blade points up at the centre, the handle hangs below";
    }
}

TEST_F(KnifeDisc, OnlyTheLevelsLastKnifeClearsItEvenWhenItLeavesBeforeTheOneAheadHasStuck) {
    Mode160& game = openDisc();
    // Eight steps down bring row 1 to 2, the number of knives in the level.
    Data160& panel = tune({{1, -8}, {5, -4}});
    EXPECT_EQ(shownValue(panel, 1), "2");
    tapPart(panel, Data160::applyTag);
    // Frames of 1/300 s, as a fast screen has them, let a tap on every frame throw the second knife as soon as the
    // pause between throws allows, while the first is still on its way.
    director().setTimeScale(0.2f);
    throwKnife(game);
    const Vec2 centre = windowSize().centre();
    for (int frame = 0; frame < 60 && game.knivesThrown < 2; ++frame) {
        // The touch number switches between 1 and 2, so each frame's tap is a touch of its own.
        fingerDown(centre, 1 + frame % 2);
        step(1);
        fingerUp(centre, 1 + frame % 2);
    }
    ASSERT_EQ(game.knivesThrown, 2);
    ASSERT_EQ(game.disc->child(1), nullptr) << "the second knife left before the first had stuck";
    stepUntil([&] { return game.isOverNow(); }, 2);
    // Normal speed is set again before the wait for the result, which would otherwise run at a
    // fifth of the pace.
    director().setTimeScale(1);
    const gameOverParam& result = awaitResult(5);
    EXPECT_FALSE(result.isSuccess);
    EXPECT_EQ(find<NextLayer160>(), nullptr);
    EXPECT_EQ(settings().getInt("MODE160_LEVEL", 1), 1);
}

TEST_F(KnifeDisc, TheTuningPanelBuildsItsLevelAndClearingItAdvancesTheStoredOne) {
    Mode160& game = openDisc();
    Data160& panel = tune({{9, 3}, {3, -10}});
    EXPECT_EQ(shownValue(panel, 9), "30");
    EXPECT_EQ(shownValue(panel, 3), "-0.0") << "ten steps of 0.1 in single precision land just below zero";
    tapPart(panel, Data160::closeTag);
    // Row 3 goes up from the value left before the panel was closed: ten steps from just below 0
    // show 1.0.
    tune({{3, 10}, {1, -9}});
    EXPECT_EQ(shownValue(panel, 1), "1");
    EXPECT_EQ(shownValue(panel, 3), "1.0");
    tapPart(panel, Data160::applyTag);
    EXPECT_EQ(game.levelLabel->text(), "LV:0");
    stepSeconds(5);
    EXPECT_NEAR(game.disc->rotation(), 30, 0.5) << "30 degrees in five seconds";

    // Row 1 was set to 1, so a single stuck knife clears the level.
    throwKnife(game);
    stepUntil([&] { return find<NextLayer160>() != nullptr; });
    EXPECT_TRUE(findText("LEVEL 1")) << "the level stored before the test";
    stepSeconds(1);
    tapText("NEXT");
    stepSeconds(0.5);
    EXPECT_EQ(find<NextLayer160>(), nullptr);
    // The tuned level is labelled 0, but clearing it counts from the stored level 1 and leads to
    // 2.
    EXPECT_EQ(game.levelLabel->text(), "LV:2");
    EXPECT_TRUE(game.levelLabel->isVisible());
    EXPECT_EQ(settings().getInt("MODE160_LEVEL"), 2);
    EXPECT_EQ(settings().getInt("MODE_160_PASS"), 2);

    tapPicture("Icon_reset.png");
    tapText("RESET");
    step(5);
    EXPECT_EQ(game.levelLabel->text(), "LV:1");
    EXPECT_EQ(settings().getInt("MODE160_LEVEL"), 1);
    // The reset takes the level back to 1 and leaves this second value where it was.
    EXPECT_EQ(settings().getInt("MODE_160_PASS"), 2);
}

} // namespace
} // namespace nivaro
