#pragma once

#include "game/shell/BaseLayer.h"
#include "game/shell/ChangeSceneLoad.h"

namespace nivaro {

class CapsuleMachine;
class PrizeView;

/// The capsule lottery: diamonds go into the machine, and out comes a theme, a song or a VIP game.
class GetCollcetPic final : public BaseLayer {
public:
    static std::unique_ptr<Scene> scene();

    GetCollcetPic();

private:
    void initLayer();
    void addPlayButton();

    /// Without the price of a draw, the shop opens.
    bool canPay();
    /// Charges for a draw, unlocks its prize and starts the machine.
    void evevt_paly();
    /// The capsule is open: a flash, behind which the prize appears.
    void changeToOtherLayer();
    void ThrLayerShow();
    void ThrLayerHide();
    void event_Again();
    void playAgain();

    void event_palyGame();
    void event_View();
    void evevt_back();
    void event_backTwo();
    /// Back to the result if the player came from one, and else to `menu`.
    void leave(Screen menu);

    const Screen cameFrom;
    CapsuleMachine* machine = nullptr;
    Node* playButton = nullptr;
    Node* backButton = nullptr;
    PrizeView* resultLayer = nullptr;
    Layout* touchBlocker = nullptr;
};

} // namespace nivaro
