/*
 * Plays the brick breaker's effects: each public method hands one fixed file name to play(), which
 * adds the folder and passes the path to the shared audio object.
 */
#include "game/modes/action/bricks/Mode113MusicManager.h"

#include "engine/audio/Audio.h"
#include "game/data/Mode113DataManager.h"

#include <string>

namespace nivaro {
namespace {

void play(const char* name) {
    // The switch is read at each call, so a change counts from the next sound on. With the switch
    // off the call ends here and the effect is not kept for later.
    if (Mode113DataManager::getInstance().getMusicSwitch())
        audio().playEffect(std::string("image/Mode113Korva/music/") + name);
}

} // namespace

Mode113MusicManager& Mode113MusicManager::getInstance() {
    // Built at the first call and shared by later ones; the language runs this construction once
    // even if threads race for it.
    static Mode113MusicManager manager;
    return manager;
}

void Mode113MusicManager::playCollide() {
    play("18_KORVA_bo.mp3");
}
void Mode113MusicManager::playGlass() {
    play("18_KORVA_glass.mp3");
}
void Mode113MusicManager::playColorChange() {
    play("18_color_colorchange.mp3");
}
void Mode113MusicManager::playNext() {
    play("18_KORVA_next.mp3");
}
void Mode113MusicManager::playFuhuo() {
    play("18_KORVA_revive.mp3");
}
void Mode113MusicManager::playPickUp() {
    play("18_laser_pickup.mp3");
}
void Mode113MusicManager::playDianji() {
    play("anniu01.mp3");
}
void Mode113MusicManager::playOver() {
    play("18_KORVA_over.mp3");
}
void Mode113MusicManager::playStart() {
    play("game_start.mp3");
}
void Mode113MusicManager::playCoins() {
    play("18_color_coins.mp3");
}
void Mode113MusicManager::playShengli() {
    play("18_07shengli.mp3");
}
void Mode113MusicManager::playFall() {
    play("18_fall.mp3");
}
void Mode113MusicManager::playSettlement() {
    play("18_settlement.mp3");
}
void Mode113MusicManager::GameEnd() {
    play("18_KORVA_endgame.mp3");
}

} // namespace nivaro
