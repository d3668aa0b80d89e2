#pragma once

#include "game/modes/framework/ModeBase.h"

namespace nivaro {

/// One big tile, to be tapped as often as possible in thirty seconds.
class Mode46 final : public ModeBase {
    void initBaseModeStruct() override;
    void Wbody() override;
    bool onTouchBegan(const Touch& touch) override;
    void onTouchEnded(const Touch&) override { clickTile->setPosition(restPosition); }

    void CreateTiles();
    void addClock();
    void press();
    void Moved();
    void miss(Vec2 point);
    void updateTime(float seconds);
    /// Ends the game once the time is up.
    void gameLogic();
    void stopPlay();

    Node* clickTile = nullptr;
    Vec2 restPosition;
    std::array<Node*, 2> invitations{};
    /// The frame's score label shows the time.
    Label* countLabel = nullptr;
    /// Seconds.
    float timeLeft = 30;
};

} // namespace nivaro
