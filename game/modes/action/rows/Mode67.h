#pragma once

#include "game/modes/action/boards/ActionMode.h"
#include "game/modes/action/boards/RowScroller.h"

namespace nivaro {

/// A ball near the bottom, steered by swipes, between screens of coloured boxes that come down ever faster; each
/// second survived scores, and the coins among the boxes are taken on the way.
class Mode67 final : public ActionMode {
public:
    /// The pieces of a screen: one of each kind, in the order they are placed; 0 is the coin.
    enum Piece { coin = 0, small = 1, medium = 2, side = 3, large = 4 };

    /// Places the pieces of one screen, H high, each at a draw that keeps clear of those placed before it. One
    /// budget of failed draws serves the whole screen: when it runs out, the piece being placed is left out and the
    /// budget starts again. Answers the pieces placed, largest first and the coin last.
    struct Placed {
        Piece kind;
        Vec2 centre;
    };
    static std::vector<Placed> placePieces(Size window, Size coinSize);
    /// Whether a piece of that size at that centre keeps clear of an earlier one; the margins to the left and below
    /// are the wider.
    static bool keepsClear(Rect newer, Rect earlier);

    float ballX() const;
    int coins() const { return coinsCollected; }

private:
    void initBaseModeStruct() override;
    void buildBoard() override;
    bool onTouchBegan(const Touch& touch) override;
    void onTouchMoved(const Touch& touch) override;
    void onRun() override { playSongOnTimer(true); }
    void onHalt() override { playSongOnTimer(false); }
    void funcOK() override;
    int earnedDiamonds() const override;
    Move moveOnBoard() const override;

    void initBoxScene();
    void update(float) override;
    void ballCollision();
    void countSecond();
    void hit(Sprite& box);

    Sprite* ball = nullptr;
    RowScroller<> screens;
    int coinsCollected = 0;
    bool dead = false;
    Sprite* hitBox = nullptr;
    Color hitBoxColour;
};

} // namespace nivaro
