#pragma once

#include "game/shell/BaseLayer.h"
#include "game/shell/ChangeSceneLoad.h"

namespace nivaro {

class Button;
class WatchADV;
class Widget;

/// The main menu: the logo on a checkerboard, the ways to every other screen and the day's free diamonds, while the
/// current song plays by itself.
class StartMain final : public BaseLayer {
public:
    static constexpr int firstDayDiamonds = 1000;

    static std::unique_ptr<Scene> scene();
    /// The setting that is false once a menu of this version has chosen the player's first tile colour.
    static std::string beginnerKey();
    /// Ranks a balance from 1 to 13, for the statistics.
    static int getLevelByCoin(int diamonds);

    StartMain();

    /// Shows that `amount` has been paid: diamonds fly to the counter, which counts up as they arrive.
    void addCoinActions(int amount);
    /// Lets the buttons answer again after the sign-in popup.
    void removeUntouchLayer();

private:
    void onExit() override;

    // The screen.
    void initOldDataBefour();
    void Wbody();
    void createButtons();
    void addPlayButton();
    void addMusicButton(Vec2 at);
    void createCornerButtons();
    Widget& addCornerButton(Vec2 topLeft, const char* name);
    void ShowNetDataUI();
    void autoPlayMusic();

    // Leaving.
    void event_Start();
    void event_Music();
    void event_VIP();
    void event_Set();
    void event_Theme();
    void leave(Screen screen, Slide slide);
    void playMusic();

    // Rewards.
    void offerRewards();
    void warnIfOffline();
    /// Answers the balance that the statistics are to hear.
    int giveFirstDayGift();
    void addVideoOffer();
    void showWatchAdvs();
    void event_Sign();
    void addUntouchLayer();
    void flyDiamond(Node& icon, float side, float seconds);

    const int storedSongId;
    Button* vipButton = nullptr;
    Widget* signButton = nullptr;
    WatchADV* videoOffer = nullptr;
};

} // namespace nivaro
