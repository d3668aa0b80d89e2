#pragma once

#include "game/modes/action/boards/ActionMode.h"
#include "game/modes/action/circling/CirclingBoard.h"

#include <optional>

namespace nivaro {

class Label;

/// A small ball circles a big one while boxes spring out onto its path a quarter turn ahead of it; each tap knocks
/// the nearest box ahead away for a point, and the ball meeting one ends the run. Coins come in place of some boxes.
class Mode65 final : public ActionMode {
public:
    /// Positions 7 to 22 can be chosen, from 105 to 330 degrees.
    static constexpr int firstPosition = 7;
    static constexpr int positions = 16;

    const CirclingBoard& board() const { return *board_; }
    int coinCount() const { return static_cast<int>(coins.size()); }

private:
    void initBaseModeStruct() override;
    void onAgainGame() override;
    void buildBoard() override;
    bool onTouchBegan(const Touch& touch) override;
    void onRun() override;
    void onLoss(Loss cause) override;
    Node* prepareResume() override;
    int earnedDiamonds() const override;
    Move moveOnBoard() const override;

    void circle();
    void changeColor();
    void selectBox();
    void addCoin(Vec2 from, float angle, Vec2 to);
    void ballCollision();
    void rushScore();

    std::optional<CirclingBoard> board_;
    std::vector<Sprite*> coins;
    Label* bigScore = nullptr;
    float orbit = 0;
    int colourChanges = 0;
};

} // namespace nivaro
