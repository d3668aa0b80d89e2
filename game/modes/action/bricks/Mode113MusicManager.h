#pragma once

namespace nivaro {

/// The brick breaker's own effects. They follow the game's own sound switch alone, not the instrument's silence.
class Mode113MusicManager {
public:
    static Mode113MusicManager& getInstance();

    void playCollide();
    void playGlass();
    void playColorChange();
    void playNext();
    void playFuhuo();
    void playPickUp();
    void playDianji();
    void playOver();
    void playStart();
    void playCoins();
    void playShengli();
    void playFall();
    void playSettlement();
    void GameEnd();
};

} // namespace nivaro
