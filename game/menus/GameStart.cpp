/*
 * Starts games from the menus through the scene router, and falls back to a message and the
 * router's earlier state when no scene comes of it.
 */
#include "game/menus/GameStart.h"

#include "engine/host/Host.h"
#include "engine/io/Language.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Widget.h"
#include "game/audio/MusicManager.h"
#include "game/data/ModeConfig.h"

namespace nivaro {

void sayComingSoon() {
    showMessageBox(localized("Coming soon...", "即将开放，敬请期待!"), "");
}

bool tryToStart(int gameID, int modeID, Slide transition, Screen kind) {
    auto& router = ChangeSceneLoad::GetInstance();
    // A full copy, taken before goTo writes the new request into the router.
    const ChangeSceneLoad before = router;
    goTo({.type = kind, .transition = transition, .gameID = gameID, .modeID = modeID});
    if (router.curScene)
        return true;
    // The back buttons go by what the router remembers.
    router = before;
    sayComingSoon();
    return false;
}

void onEnterGameEvt2(Widget& button, int gameID, int modeID, Slide transition) {
    auto& music = MusicManager::getInstance();
    music.stopBackgroundMusic();
    music.playMusicRandom();
    // The button is switched off after a successful start, so one that leads nowhere can be tapped
    // again.
    if (tryToStart(gameID, modeID, transition))
        button.setTouchEnabled(false);
}

// A game without an entry comes in from the right.
Slide startTransitionOf(int gameID) {
    const MODE_DATA_STRUCT* game = ModeConfig::GetInstance().getdataByID(gameID);
    return game ? static_cast<Slide>(game->record->startTransition) : Slide::fromRight;
}

} // namespace nivaro
