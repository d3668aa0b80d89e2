#pragma once

#include "game/modes/action/puzzle/HexBlockPuzzle.h"
#include "game/modes/framework/ModeBase.h"

namespace nivaro {

class GestureHint;
class Sprite;

/// Drag shapes of four hexagons from the tray onto a hexagon of 61 cells; full lines along any of its three axes
/// clear. A game left through Back is kept for the next visit.
class Mode111 final : public ModeBase {
public:
    static constexpr int layerTag = 110;

    const HexBlockPuzzle& puzzle() const { return puzzle_; }
    bool isBusy() const { return busy; }
    /// The block drawn over a board cell.
    const Sprite& overlay(int cell) const { return *cells[cell].overlay; }

    /// Lays a shape where it clears the most, or else among the most blocks.
    Move chooseMove() const override;
    /// A drag that lays a shape snugly where it clears nothing, so that the board fills up; none while busy or
    /// when nothing fits.
    Move fillingMove() const;
    /// The drag that lays the slot's shape with its first cell on the board cell.
    Move dragTo(int slot, int anchor) const;

private:
    struct Cell {
        Sprite* base = nullptr;
        Sprite* overlay = nullptr;
        Sprite* gloss = nullptr;
    };
    struct Shape {
        Node* node = nullptr;
        std::vector<Sprite*> cells;
    };

    void Wbody() override;
    void initBoard();
    void addButtons();
    void addHint();
    Shape makeShape(HexBlockPuzzle::TrayShape held, Vec2 at);
    Vec2 slotPosition(int slot) const;
    /// A board cell's centre in window points.
    Vec2 cellPosition(int cell) const;
    void showBlock(int cell);

    bool onTouchBegan(const Touch& touch) override;
    void onTouchMoved(const Touch& touch) override;
    void onTouchEnded(const Touch& touch) override;
    /// A lost finger takes the shape back, wherever it was held.
    void onTouchCancelled(const Touch& touch) override;
    void putBack();
    void judgmentCanPutDown();
    void clearPreview();
    void placeShape();
    void refreshMove(int slot);
    void finish();
    void offerOrEnd();
    void funcOK() override;
    void GameOver() override;
    int earnedDiamonds() const override { return puzzle_.diamonds(); }
    void resetGame();
    void backToModeSelect();

    /// Where the finger holds the slot's shape, from the shape.
    static Vec2 lift(int kind);
    std::optional<std::pair<int, int>> chooseDrop(bool fill) const;

    HexBlockPuzzle puzzle_;
    std::vector<Cell> cells;
    std::vector<Shape> tray;
    int selectedSlot = -1;
    bool busy = false;
    std::vector<int> candidates;
    Vec2 grabOffset;
    Vec2 boardOrigin;
    GestureHint* hint = nullptr;
};

} // namespace nivaro
