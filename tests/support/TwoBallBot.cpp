/*
 * Plays by one simulated finger, pressed or lifted whenever the game's own answer changes.
 */
#include "tests/support/TwoBallBot.h"

namespace nivaro {

void dodgePairs(GameTest& test, const TwoBallMode& game, int count, int reactionFrames) {
    dodgeUntil(
        test, game, [&game, goal = game.score + count] { return game.score >= goal; }, reactionFrames);
}

void dodgeUntil(GameTest& test, const TwoBallMode& game, const std::function<bool()>& isDone, int reactionFrames) {
    const Vec2 thumb = windowSize().at({0.5f, 0.1f});
    if (!game.gameStarted)
        test.tap(thumb);
    bool held = false;
    for (; !isDone() && game.isTouchEnabled(); test.step()) {
        // `continue` still runs `test.step()`, so frames advance without repeated touch events.
        if (game.holdsApart(reactionFrames) == held)
            continue;
        held = !held;
        held ? test.fingerDown(thumb) : test.fingerUp(thumb);
    }
    // The loop can end mid-hold, while the next call starts with `held` false.
    if (held)
        test.fingerUp(thumb);
}

} // namespace nivaro
