#include "tests/support/TwoBallBot.h"

#include "engine/draw/Sprite.h"

namespace nivaro {

void dodgePairs(GameTest& test, const TwoBallMode& game, int count, int reactionFrames) {
    dodgeUntil(
        test, game, [&game, goal = game.score + count] { return game.score >= goal; }, reactionFrames);
}

void dodgeUntil(GameTest& test, const TwoBallMode& game, const std::function<bool()>& isDone, int reactionFrames) {
    const Vec2 thumb = windowSize().at({0.5f, 0.1f});
    // It may be popping back in, so its present size says nothing.
    const float ballSize = 2 * (game.leftBall->y() - TwoBallMode::groundSurface);
    const float cleared = TwoBallMode::groundSurface - static_cast<float>(reactionFrames) * TwoBallMode::fallSpeed;
    if (!game.gameStarted)
        test.tap(thumb);
    bool held = false;
    const auto isInTheWay = [&](Rect tile) {
        return held ? tile.x <= ballSize : tile.right() >= windowSize().width / 2 - ballSize;
    };
    for (; !isDone() && game.isTouchEnabled(); test.step()) {
        const auto next = std::ranges::find_if(game.pairs(), [&](const TwoBallMode::Pair& pair) {
            return pair.left->isVisible() && pair.left->boundingBox().top() >= cleared;
        });
        if (next == game.pairs().end() || !isInTheWay(next->left->boundingBox()))
            continue;
        held = !held;
        held ? test.fingerDown(thumb) : test.fingerUp(thumb);
    }
    if (held)
        test.fingerUp(thumb);
}

} // namespace nivaro
