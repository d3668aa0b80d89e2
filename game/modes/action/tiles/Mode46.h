#pragma once

#include "game/modes/action/boards/ActionMode.h"

namespace nivaro {

/// One big tile, to be tapped as often as possible in thirty seconds.
class Mode46 final : public ActionMode {
    void initBaseModeStruct() override;
    void addBackdrop() override { addClouds(1, 80); }
    void buildBoard() override;
    bool onTouchBegan(const Touch& touch) override;
    void onTouchEnded(const Touch&) override { clickTile->setPosition(restPosition); }
    /// A tap beside the tile ends the game at once.
    bool mayContinue(Loss) const override { return false; }
    Move moveOnBoard() const override;

    void CreateTiles();
    void addClock();
    void press();
    void Moved();
    void miss(Vec2 point);
    void updateTime(float seconds);
    /// Ends the game once the time is up.
    void gameLogic();

    Node* clickTile = nullptr;
    Vec2 restPosition;
    std::array<Node*, 2> invitations{};
    /// The frame's score label shows the time.
    Label* countLabel = nullptr;
    /// Seconds.
    float timeLeft = 30;
};

} // namespace nivaro
