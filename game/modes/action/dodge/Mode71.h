#pragma once

#include "game/modes/action/boards/ActionMode.h"
#include "game/modes/action/dodge/Box71.h"

namespace nivaro {

class Label;

/// A swipe moves the ball one cell of a 3 x 3 board to take the diamond, while black balls fly across along the rows
/// and columns; at 10 and 20 diamonds they come on faster.
class Mode71 final : public ActionMode {
public:
    const Box71& board() const { return *board_; }

private:
    void initBaseModeStruct() override;
    void onAgainGame() override;
    void buildBoard() override;
    bool onTouchBegan(const Touch& touch) override;
    void onTouchMoved(const Touch& touch) override;
    void onTouchEnded(const Touch& touch) override;
    Node* prepareResume() override;
    int earnedDiamonds() const override;
    Move moveOnBoard() const override;

    void scoreDiamond();
    void decideContinue();

    Box71* board_ = nullptr;
    Label* hintLabel = nullptr;
    bool swiped = false;
};

} // namespace nivaro
