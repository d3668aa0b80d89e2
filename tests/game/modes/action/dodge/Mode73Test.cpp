/*
 * Checks the fading trail on a lone node and then the barrier game built on falling squares. The
 * trail is read at chosen times for the place and opacity of its copies. In the game, taps shift
 * the barrier between columns, and the squares are found by name in the scene, so their columns
 * and heights can be compared with the barrier's pieces.
 */
#include "game/modes/action/dodge/Mode73.h"

#include "engine/draw/ColorLayer.h"
#include "game/modes/action/boards/FadingTrail.h"
#include "tests/support/MixTest.h"

#include <set>

namespace nivaro {
namespace {

class FadingTrailSteps : public MixTest {};

TEST_F(FadingTrailSteps, CopiesSlideBackAStepAtATimeAndFadeUntilThreeAreLeft) {
    // A block of opacity 200: the first copy carries a fainter one; every later copy starts at 40 %, fades to 25 a
    // length back, and to nothing two lengths back, where it goes.
    struct Case {
        double seconds;
        std::vector<int> opacities;
    };
    // Half a second into a step each copy is halfway between two values. For 200 the start is 80,
    // so the second copy is midway from 80 to 25, about 53, and the third midway from 25 to 0,
    // about 13. From 2.5 s on the picture repeats at each step, as 6.5 s shows.
    const Case cases[] = {
        {0.5, {120, 40}},
        {1.5, {80, 73, 20}},
        {2.5, {80, 53, 13}},
        {6.5, {80, 53, 13}},
    };
    for (const Case& row : cases) {
        SCOPED_TRACE(row.seconds);
        auto& block = showAlone<Node>();
        auto& trail = block.add<FadingTrail>({}, Color{10, 20, 30}, Size{50, 50}, Vec2{0, 50}, 1.0f, 200);
        stepSeconds(row.seconds);
        ASSERT_EQ(trail.copies().size(), row.opacities.size());
        for (std::size_t i = 0; i < row.opacities.size(); ++i) {
            EXPECT_NEAR(trail.copies()[i]->opacity(), row.opacities[i], 2) << i;
            EXPECT_NEAR(trail.copies()[i]->y(), 50 * (static_cast<float>(i) + 0.5f), 1) << i;
        }
        // A spent copy has to leave the node as well as the list, or the children would pile up.
        EXPECT_EQ(trail.children().size(), row.opacities.size());
    }
}

TEST_F(FadingTrailSteps, HoldsWhereItIs) {
    auto& trail = showAlone<Node>().add<FadingTrail>({}, Color{}, Size{50, 50}, Vec2{-50, 0}, 1.0f, 255);
    // A quarter into its second step the front copy is 12.5 points out. The two held seconds must
    // not count, so another quarter second brings it to half a step, 25 points.
    stepSeconds(1.25);
    trail.hold(true);
    const float x = trail.copies().front()->x();
    stepSeconds(2);
    EXPECT_EQ(trail.copies().front()->x(), x);
    trail.hold(false);
    stepSeconds(0.25);
    EXPECT_NEAR(trail.copies().front()->x(), -25, 1);
}

class Shift : public MixTest {
protected:
    Mode73& open(int subMode = 1) {
        auto& game = openGame<Mode73>(10063, subMode);
        stepUntil([&] { return game.isTouchEnabled(); });
        return game;
    }

    static std::vector<ColorLayer*> squares() {
        std::vector<ColorLayer*> found;
        for (ColorLayer* layer : findAll<ColorLayer>())
            if (layer->name().starts_with("diamondName_"))
                found.push_back(layer);
        return found;
    }
};

TEST_F(Shift, TheFirstTapStartsAndEveryLaterTapShiftsTheBarrier) {
    auto& game = open();
    tap({320, 300});
    EXPECT_TRUE(game.isUnderWay());
    EXPECT_TRUE(game.isBlocked(1));
    EXPECT_FALSE(game.isBlocked(0));
    tap({320, 300});
    EXPECT_FALSE(game.isBlocked(1));
    EXPECT_TRUE(game.isBlocked(0));
}

TEST_F(Shift, SquaresComeInEveryColumnButTheLastAndFallFaster) {
    // An unlisted sub-mode plays as the first.
    for (const auto& [subMode, columns] : {std::pair{1, 6}, {2, 8}, {3, 10}, {4, 6}}) {
        SCOPED_TRACE(subMode);
        auto& game = open(subMode);
        ASSERT_EQ(game.columnCount(), columns);
        std::set<int> seen;
        const float cell = windowSize().width / static_cast<float>(columns);
        playTill(game, [&] {
            for (const ColorLayer* square : squares())
                seen.insert(static_cast<int>(std::lround(square->x() / cell)));
            // The squares seen are collected at each look up to a score of 20, by rounding x to
            // whole cells; the lowest and highest columns are then compared.
            return game.score >= 20;
        });
        EXPECT_EQ(*seen.begin(), 0);
        EXPECT_EQ(*seen.rbegin(), columns - 2);
        EXPECT_LT(game.nextFallSeconds(), 3.5f);
    }
}

TEST_F(Shift, ASquareOnAPieceEndsTheRunAndOneBelowThePiecesReachStaysSafe) {
    auto& game = open();
    const float rowFoot = 0.2f * windowSize().height;
    playTill(game, [&] { return game.score >= 5; });
    // Waits for a square just under the pieces' reach in a gap, and shifts the barrier onto it.
    ColorLayer* passing = nullptr;
    playTill(game, [&] {
        for (ColorLayer* square : squares()) {
            const int column = static_cast<int>(std::lround(square->x() / square->width()));
            const float y = square->y();
            // For a square 100 high this is a foot between 20 and 60 points below the row's, low
            // enough to be missed by a piece shifted into its column.
            if (y < rowFoot - 0.2f * square->height() && y > rowFoot - 0.6f * square->height() &&
                !game.isBlocked(column))
                passing = square;
        }
        return passing != nullptr;
    });
    const int before = game.score;
    tap({320, 300});
    // The square scores although the barrier now stands in its column, and the run goes on.
    stepUntil([&] { return game.score > before; }, 1);
    EXPECT_TRUE(game.isUnderWay());
    // Then lets the next square in a piece's column meet it.
    stepUntil([&] { return !game.isUnderWay(); });
    EXPECT_TRUE(continueIsOffered());
}

} // namespace
} // namespace nivaro
