#include "game/modes/action/minigames/Mode132.h"

#include "engine/core/Random.h"
#include "engine/draw/ColorLayer.h"
#include "engine/physics/PhysicsBody.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "game/modes/framework/Move.h"
#include "tests/support/MixTest.h"

#include <fmt/format.h>

namespace nivaro {
namespace {

class Mode132Test : public MixTest {};

// The game has no end and no score: its bot stacks boxes until the stack has scrolled, and the button starts afresh.
TEST_F(Mode132Test, StacksBoxesScrollsTheStackAndRestarts) {
    const auto& game = openGame<Mode132>(300023);
    const Vec2 firstBoxAt = game.currentBox->position();
    stepSeconds(1);
    EXPECT_EQ(game.currentBox->position(), firstBoxAt) << "the first box hangs still";

    tap(windowSize().centre());
    step();
    ASSERT_EQ(game.currentBox, nullptr);
    tap(windowSize().centre());
    step();
    EXPECT_EQ(game.dropped, 1) << "a tap while the box falls does nothing";

    playTill(
        game, [&] { return game.dropped == 6 && game.currentBox; }, 90);
    const ColorLayer& top = *game.boxes[game.boxes.size() - 2];
    stepSeconds(3);
    EXPECT_LT(game.stack->y(), 0) << "the stack scrolled down";
    EXPECT_NEAR(top.toWorld({0, top.height()}).y, windowSize().height / 2, 2) << "its top came back to half the height";
    EXPECT_EQ(game.score, 0);
    EXPECT_FALSE(game.reliveOffered);

    tap(*game.restartButton);
    stepSeconds(0.5);
    const auto& fresh = get<Mode132>(director().runningScene()->mainLayer());
    EXPECT_NE(&fresh, &game);
    EXPECT_EQ(fresh.dropped, 0);
    ASSERT_NE(fresh.currentBox, nullptr);
}

TEST_F(Mode132Test, BoxesThatTheStackTakesBelowTheWindowStandStillAndAWindowLowerGo) {
    const auto& game = openGame<Mode132>(300023);
    const float window = windowSize().height;
    const auto lowest = [&] {
        float bottom = 0;
        for (const Node* piece : game.stack->children())
            bottom = std::min(bottom, piece->toWorld({0, piece->height()}).y);
        return bottom;
    };
    playTill(
        game, [&] { return game.dropped >= 7 && game.currentBox; }, 120);
    stepSeconds(3);
    ASSERT_LT(lowest(), -200) << "the stack has scrolled boxes out of the window";
    int moving = 0;
    for (const Node* piece : game.stack->children()) {
        const PhysicsBody* body = physicsBody(*piece);
        if (piece->toWorld({0, piece->height()}).y < 0) {
            EXPECT_TRUE(!body || !body->isDynamic()) << "a box below the window still moves";
        }
        moving += body && body->isDynamic();
    }
    EXPECT_LE(moving, 6);

    // As the stack goes on scrolling, what lies more than a window below goes.
    const std::size_t before = game.stack->children().size();
    game.stack->shift({0, -window});
    step();
    EXPECT_GE(lowest(), -window);
    EXPECT_LT(game.stack->children().size(), before);
    EXPECT_TRUE(std::ranges::all_of(game.boxes, [&](const ColorLayer* box) { return box->parent() == game.stack; }));
}

// A sweep there and back lasts a whole number of the bot's looks, so a box shows it the same few points on every sweep;
// whatever the phase of the looks and the run of sweeps, the bot drops it by the end of its second sweep.
TEST_F(Mode132Test, TheBotDropsEachBoxWithinTwoSweepsThereAndBack) {
    constexpr double longestSweep = 2 * 1.5;
    for (const std::uint32_t seed : {1u, 2u, 3u, 4u}) {
        for (int phase = 0; phase < framesPerMove; ++phase) {
            SCOPED_TRACE(fmt::format("seed {}, looks {} frames late", seed, phase));
            seedRandom(seed);
            const auto& game = openGame<Mode132>(300023);
            step(phase);
            const auto within = [&](double seconds, const std::function<bool()>& condition) {
                try {
                    playTill(game, condition, seconds);
                    return true;
                } catch (const std::runtime_error&) {
                    return false;
                }
            };
            while (game.dropped < 12) {
                ASSERT_TRUE(within(10, [&] { return game.currentBox != nullptr; }))
                    << "box " << game.dropped << " never came to rest";
                ASSERT_TRUE(within(2 * longestSweep + 0.1, [&] { return game.currentBox == nullptr; }))
                    << "box " << game.dropped + 1 << " swept there and back twice without being dropped";
            }
        }
    }
}

} // namespace
} // namespace nivaro
