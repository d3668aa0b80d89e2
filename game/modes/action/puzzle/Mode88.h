#pragma once

#include "game/modes/action/boards/ActionMode.h"
#include "game/modes/action/puzzle/FallingBlocks.h"

#include <array>

namespace nivaro {

class Armature;
class Label;
class Sprite;

/// Four-cell pieces fall into a board ten columns wide: a tap turns the falling piece, a drag sideways moves it, a
/// drag down speeds it and a flick drops it; full rows clear for points, and the level sets the speed. The three
/// sub-modes keep one unfinished game between visits and differ only in the score board.
class Mode88 final : public ActionMode {
public:
    Mode88();

    const FallingBlocks& rules() const { return game; }
    /// The rows wait to leave, or are leaving.
    bool isRemovingRows() const { return game.isRemoving(); }
    /// The drag or flick that carries out the best placement of the falling piece, one move at a time.
    Move moveOnBoard() const override;

private:
    void initBaseModeStruct() override;
    void addBackdrop() override {}
    void buildBoard() override;
    void addLabels();
    void addButtons();
    void addEffects();

    bool onTouchBegan(const Touch& touch) override;
    void onTouchMoved(const Touch& touch) override;
    void onTouchEnded(const Touch& touch) override;
    void onTouchCancelled(const Touch&) override {}

    void step();
    void showLock(const FallingBlocks::Frame& frame);
    void showRowsGoing(const std::vector<int>& rows);
    void squareDown();
    void deleteAct();
    void hardDrop();

    Vec2 cellCentre(FallingBlocks::Cell cell) const;
    /// A piece's pictures; half size for the queue.
    Node& makePiece(int type, bool shadow, bool small);
    void showPiece();
    void showQueue();
    void showCells();
    void showNumbers();

    void stopClock();
    void gameContinue();
    void backToModeSelect();
    void resetGame();
    /// Rows that wait to leave go at once, with their points.
    void settleRows();

    void onLoss(Loss) override;
    void onFinalLoss(Loss) override;
    void funcOK() override;
    void GameOver() override;
    int earnedDiamonds() const override;

    FallingBlocks game;
    Node* backLayer = nullptr;
    Node* frame = nullptr;
    Handle<Node> pieceNode;
    Handle<Node> shadowNode;
    std::array<Handle<Node>, FallingBlocks::queueLength> previews;
    std::array<Vec2, FallingBlocks::queueLength> previewPoints{};
    std::array<std::array<Sprite*, FallingBlocks::maxRows>, FallingBlocks::columns> blocks{};
    std::array<Armature*, 4> streaks{};
    std::array<Armature*, 4> rowFlashes{};
    Label* levelLabel = nullptr;
    Label* goalLabel = nullptr;
    Handle<Node> band;
    Handle<Node> bandWords;

    // The gesture, in the window's points with y growing downwards.
    bool firstTouchDone = false;
    bool takesGestures = false;
    bool touching = false;
    bool moved = false;
    bool draggedSideways = false;
    bool softDrop = false;
    int framesHeld = 0;
    Vec2 dragAnchor;
    Vec2 dropAnchor;

    int continuesUsed = 0;
    bool continued = false;

    /// The bot's plan for the present piece.
    struct Plan {
        int piece = -1;
        int type = 0;
        int column = 0;
        int moves = 0;
    };
    mutable Plan plan;
    int pieceCount = 0;
};

} // namespace nivaro
