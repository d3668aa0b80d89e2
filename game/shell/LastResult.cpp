/*
 * Works on the record of the last game in `ModeBaseData`, where a `gameID` of 0 means that there
 * is no result.
 */
#include "game/shell/LastResult.h"

#include "game/data/ModeBaseData.h"

namespace nivaro {

bool hasLastResult() {
    return ModeBaseData::GetInstance().lastGameOver.gameID != 0;
}

bool showsResult(Screen screen) {
    return hasLastResult() && (screen == Screen::mixGame || screen == Screen::game || screen == Screen::gameOver ||
                               screen == Screen::halloweenGame);
}

void goToLastResult() {
    // Set before the change of scene, so that it is in place when the result screen is made. It
    // points at the stored record itself, not at a copy.
    ChangeSceneLoad::GetInstance().overParam = &ModeBaseData::GetInstance().lastGameOver;
    goTo(Screen::gameOver, Slide::fromLeft);
}

void replayLastGame(Screen kind) {
    const gameOverParam& last = ModeBaseData::GetInstance().lastGameOver;
    goTo({.type = last.isMix ? Screen::mixGame : kind,
          .transition = Slide::fromRight,
          .gameID = last.gameID,
          .modeID = last.modeID});
}

} // namespace nivaro
