#pragma once

#include "game/modes/action/boards/ActionMode.h"
#include "game/modes/action/boards/LaneStack.h"
#include "game/modes/action/boards/SquareLane.h"

namespace nivaro {

/// On one, two or three rows a big square and a small stone slide towards each other; a tap on a half of a row makes
/// that side's square jump, and only the big one can clear the other. All rows passed cleanly score a point.
class Mode37 final : public ActionMode {
public:
    /// Oldest row first.
    const std::vector<SquareLane*>& rows() const { return lanes; }

private:
    void initBaseModeStruct() override;
    void buildBoard() override;
    void RealStart() override;
    void onTouchesBegan(const Touches& touches) override;
    void funcOK() override;
    void GameOver() override;
    void onAgainGame() override;
    void onExit() override;
    Move moveOnBoard() const override;

    void addStartHints();
    void IsStartGame();
    void beginPlay();
    void AutoMoved();
    void Over();
    LaneStack stack = LaneStack::single(0);
    std::vector<SquareLane*> lanes;
    std::vector<Node*> startHints;
    /// Rows jump and score; sub-modes beyond the table only watch.
    bool isPlayable = true;
    bool thanksDue = false;
    /// From the first touch of two squares to the continue.
    bool crashed = false;
};

} // namespace nivaro
