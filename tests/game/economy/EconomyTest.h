#pragma once

#include "game/data/GameIds.h"
#include "game/data/ModeBaseData.h"
#include "game/result/GameOverSence.h"
#include "game/shell/DiamondCounter.h"
#include "tests/support/TileBot.h"

namespace nivaro {

/// What the tests of earning and spending diamonds share.
class EconomyTest : public TileBot {
protected:
    static constexpr const char* videoButton = "FreeButton_001.png";
    static constexpr const char* closeButton = "stack_videoShut.png";
    static constexpr const char* backButton = "sky_button_back2.png";

    static int balance() { return settings().getInt("coins"); }
    static void setBalance(int diamonds) { settings().setInt("coins", diamonds); }
    static bool counterShows(int diamonds) { return findText(std::to_string(diamonds), &get<DiamondCounter>()); }

    /// Lets the popup land first.
    void tapOnPopup(const char* picture) {
        stepSeconds(0.5);
        tapPicture(picture);
    }

    void endVideo(bool watchedToTheEnd) {
        scriptedHost().endVideo(watchedToTheEnd);
        stepSeconds(2);
    }

    /// Loses a game, far from the record, and waits for the result's offers. What the game earned is taken back.
    void loseAGame() {
        const int before = balance();
        settings().setInt("best_score_" + std::to_string(games::arcade) + "_1", 1000);
        const TileMode& game = openBoard(games::arcade);
        playTiles(game, 1);
        tapWrong(game);
        awaitResult();
        setBalance(before);
        stepSeconds(1.5);
    }

    /// Starts a mix and leaves it to run into its first obstacle.
    void loseAMix(int mix) {
        openScreen(Screen::mixGame, mix);
        stepSeconds(1);
        tap(windowSize().centre());
        waitFor<GameOverSence>();
        stepSeconds(1.5);
    }
};

} // namespace nivaro
