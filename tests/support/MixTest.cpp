/*
 * Plays the mixes by handing each kind of game to the player that suits it: two-ball games to
 * `dodgeUntil`, the rest to the bot, one frame at a time. Losing also goes by the game's class,
 * after which `lose` waits for the result.
 */
#include "tests/support/MixTest.h"

#include "engine/core/FrameTime.h"
#include "game/modes/action/boards/BrickTowerMode.h"
#include "game/modes/action/boards/PlatformJumpMode.h"
#include "game/modes/action/boards/RoadCrossingMode.h"
#include "game/modes/framework/LightningMask.h"
#include "tests/support/TwoBallBot.h"

namespace nivaro {

void MixTest::play(const ModeBase& game, int frames) {
    const auto end = director().frame() + frames;
    playTill(game, [&] { return director().frame() >= end; });
}

int MixTest::playTill(const ModeBase& game, const std::function<bool()>& condition, double limitSeconds) {
    const auto start = director().frame();
    const auto played = [&] { return static_cast<int>(director().frame() - start); };
    // If the condition holds on return, the loop below is skipped, and the answer still counts
    // these frames.
    if (const auto* balls = dynamic_cast<const TwoBallMode*>(&game))
        dodgeUntil(*this, *balls, condition);
    while (!condition()) {
        if (played() > limitSeconds * framesPerSecond)
            throw std::runtime_error("the bot played to its time limit, with a score of " + std::to_string(game.score));
        bot.play(1);
    }
    return played();
}

void MixTest::loseRun(const ModeBase& game) {
    if (const auto* board = dynamic_cast<const TileMode*>(&game))
        tapWrong(*board);
    if (dynamic_cast<const PlatformJumpMode*>(&game))
        tilt(0.9f, 0, -0.4f);
    // The tower and the road wait for the player; the other games are lost by doing nothing.
    if (dynamic_cast<const BrickTowerMode*>(&game) || dynamic_cast<const RoadCrossingMode*>(&game))
        for (int taps = 0; taps < 200 && game.isTouchEnabled(); ++taps) {
            tap({100, 100});
            step(20);
        }
}

const gameOverParam& MixTest::lose(const ModeBase& game) {
    loseRun(game);
    return awaitResult(120);
}

int MixTest::darkness() {
    // Without a mask in the scene there is no storm, hence 0.
    const auto* mask = find<LightningMask>();
    return mask ? mask->opacity() : 0;
}

} // namespace nivaro
