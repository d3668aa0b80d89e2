#pragma once

#include "game/modes/action/boards/ActionMode.h"
#include "game/modes/action/grid/SnakeGrid.h"

#include <vector>

namespace nivaro {

/// A snake steps across a square grid that wraps round at its edges; swipe to turn it onto the blinking food, and
/// never into itself. The large grid also hides bombs.
class Mode83 final : public ActionMode {
public:
    const SnakeGrid& grid() const { return *rules; }
    /// The window point at the middle of a cell.
    Vec2 cellCentre(SnakeCell cell) const;
    /// A swipe that turns the snake, from the middle of the window.
    Move swipeTowards(SnakeGrid::Direction direction) const;
    bool isOver() const { return rules->isCrashed(); }
    /// The turn that leads the snake by the shortest safe way to that cell, or none where its heading does.
    Move steerTowards(SnakeCell target) const;
    /// A quarter turn to the left of the body's way, while none is set: the snake coils into itself.
    Move curl() const;

private:
    void initBaseModeStruct() override;
    void addBackdrop() override {}
    void buildBoard() override;
    bool mayContinue(Loss) const override { return false; }
    int earnedDiamonds() const override;
    Move moveOnBoard() const override;
    bool onTouchBegan(const Touch& touch) override;
    void onTouchEnded(const Touch& touch) override;
    void onStart() override;

    void addBackButton();
    Sprite& cellAt(SnakeCell cell) const;
    void snakeMove();
    void nodeBlink();
    void resetTargetNode();
    void paint();
    void crash();

    std::optional<SnakeGrid> rules;
    Node* board = nullptr;
    std::vector<Sprite*> cells;
    Handle<Sprite> food;
    int headPicture = 1;
    Color snakeColour;
};

} // namespace nivaro
