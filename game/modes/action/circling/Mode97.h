#pragma once

#include "game/modes/action/boards/ActionMode.h"

namespace nivaro {

class ModeStart97;

/// A ball circles inside a ring while big balls fly in and circle on it; a tap dashes the ball across the middle to
/// knock them off, and food eaten without dashing raises the points that each second of play brings. The sub-modes
/// play alike.
class Mode97 final : public ActionMode {
public:
    const ModeStart97& arena() const { return *play; }

private:
    void initBaseModeStruct() override;
    void addBackdrop() override;
    void buildBoard() override;
    void RealStart() override;
    bool onTouchBegan(const Touch&) override { return false; }

    void gameStart();
    void rushScore(int n);
    void continueOrFinish();
    void funcOK() override;
    void GameOver() override;
    int earnedDiamonds() const override;
    Move moveOnBoard() const override;

    ModeStart97* play = nullptr;
};

} // namespace nivaro
