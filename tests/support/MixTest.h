#pragma once

#include "apps/drive/Bot.h"
#include "tests/support/TileBot.h"

namespace nivaro {

/// The fixture of the mixes, and of the boards that they are played on.
class MixTest : public TileBot {
public:
    /// Opens the mix and waits until any thanks panel has left.
    template <class Mode = ModeBase>
    Mode& openMix(int number, int subMode = 1) {
        Mode& mode = openScreen<Mode>(Screen::mixGame, number, subMode);
        stepUntil([] { return !find<ThanksPanel>(); });
        return mode;
    }

    /// Plays well for that many frames.
    void play(const ModeBase& game, int frames);
    /// Plays until the condition holds, which it asks after each frame, and answers how many frames that took.
    int playTill(const ModeBase& game, const std::function<bool()>& condition, double limitSeconds = 60);
    /// From now on plays only where `touches` holds; without it, everywhere again.
    void playOnlyWhere(std::function<bool(Vec2)> touches) { bot.touches = std::move(touches); }
    /// Plays badly until the game is lost.
    void loseRun(const ModeBase& game);
    /// The same, and lets any continue offer run out until the result is up.
    const gameOverParam& lose(const ModeBase& game);

    /// How dark a storm has made the game, from 0 to 255.
    static int darkness();

private:
    Bot bot{*this};
};

} // namespace nivaro
