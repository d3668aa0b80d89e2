#include "game/shell/LastResult.h"

#include "game/data/ModeBaseData.h"

namespace nivaro {

bool showsResult(Screen screen) {
    return screen == Screen::mixGame || screen == Screen::game || screen == Screen::gameOver ||
           screen == Screen::halloweenGame;
}

void goToLastResult() {
    ChangeSceneLoad::GetInstance().overParam = &ModeBaseData::GetInstance().lastGameOver;
    goTo(Screen::gameOver, Slide::fromLeft);
}

} // namespace nivaro
