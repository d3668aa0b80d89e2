#pragma once

#include "game/modes/action/boards/ActionMode.h"
#include "game/modes/action/boards/TwoHalves.h"
#include "game/modes/action/circling/CirclingBoard.h"

#include <array>
#include <optional>

namespace nivaro {

class GestureHint;
class Label;

/// Two players face to face, a circling board each on their half of the window, knock away the boxes that spring
/// out onto their balls' paths. The first whose ball meets a box loses.
class Mode65B final : public ActionMode {
public:
    using Half = TwoHalves::Half;

    /// Positions 7 to 23 can be chosen, from 105 to 345 degrees.
    static constexpr int firstPosition = 7;
    static constexpr int positions = 17;

    const CirclingBoard& board(Half half) const { return *side(half).board; }
    int points(Half half) const { return side(half).points; }

private:
    struct Side {
        std::optional<CirclingBoard> board;
        Label* score = nullptr;
        GestureHint* hint = nullptr;
        int points = 0;
    };

    Side& side(Half half) { return sides[half == Half::lower ? 0 : 1]; }
    const Side& side(Half half) const { return sides[half == Half::lower ? 0 : 1]; }

    void initBaseModeStruct() override;
    void onAgainGame() override;
    void buildBoard() override;
    bool onTouchBegan(const Touch& touch) override;
    void onRun() override;
    bool mayContinue(Loss) const override { return false; }
    void GameOver() override;
    Move moveOnBoard() const override;

    void circle();
    void changeColor();
    void selectBox(Half half);
    void ballCollision();
    void winOrLose(Half hit);

    std::optional<TwoHalves> halves;
    std::array<Side, 2> sides;
    float orbit = 0;
    int colourChanges = 0;
};

} // namespace nivaro
