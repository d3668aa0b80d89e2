#pragma once

#include "engine/input/Input.h"
#include "game/modes/action/puzzle/BlockPuzzle.h"
#include "game/modes/action/puzzle/CarriedPiece.h"
#include "game/modes/framework/ModeBase.h"

#include <set>

namespace nivaro {

class GestureHint;
class Layout;
class Sprite;

/// A square board above a tray of three pieces. The player drags a piece onto the board, full lines sweep away, and
/// once no piece left fits the game offers a continue or ends under the banner. A game left through Back resumes.
class BlockPuzzleMode : public ModeBase {
public:
    /// The selected slot while no piece is held.
    static constexpr int noSlot = BlockTray::slots;

    const BlockPuzzle& puzzle() const { return puzzle_; }
    /// Where a slot's piece waits, in window points.
    Vec2 slotPosition(int slot) const { return trayPositions[slot]; }
    /// The piece picture of a board cell.
    const Sprite& cellPicture(Cell cell) const { return *cellPictures[index(cell)]; }
    bool isHolding() const { return selectedSlot != noSlot; }

    /// Lays a piece where it completes a line or else leaves the fewest holes; while a piece rises, waits.
    Move chooseMove() const override;
    /// A drag that lays a piece snugly where it completes no line, so that the board fills up; none while a piece is
    /// held or when nothing fits.
    Move fillingMove() const;
    /// The drag that lays the slot's piece with its first cell on `anchor`.
    Move dragTo(int slot, Cell anchor) const;

protected:
    /// Where the board and the tray stand, and the picture of every block.
    struct BoardStand {
        Vec2 boardCentre;
        float trayY = 210;
        /// The outer slots stand this much nearer the middle than a sixth of the window from its sides.
        float trayInset = 0;
        const char* blockPicture = "";
        /// The shade drawn under every cell.
        Color shade{39, 44, 49};
        int shadeOpacity = 16;
        /// The stem of the numbered pictures drawn on the cells of new pieces as the rules say; none when empty.
        const char* decorationPicture = "";
        /// The sound of each swept line, when not the usual one.
        const char* lineSound = "";
    };

    explicit BlockPuzzleMode(const BlockRules& rules);

    /// Reads the game kept in the settings and builds the board, the tray and the touch areas into `downLayer`,
    /// whose points are window points. Answers whether the kept board holds a block.
    bool buildPuzzle(Node& downLayer, const BoardStand& layout);
    /// The first touch of a game: the note, the play tick, and the hint fades.
    virtual void startPlay();
    /// Adds what a game shows on its board beside the cells, each time the board is built.
    virtual void decorateBoard(Node& /*board*/) {}
    /// Writes the board, the score and the tray, for the next visit.
    void saveGame();
    /// Drops the kept game and starts an empty board with score 0 and a new tray.
    void resetGame();

    void funcOK() override;
    void GameOver() override;
    int earnedDiamonds() const override { return puzzle_.diamonds(); }

    GestureHint* hint = nullptr;

private:
    struct Piece {
        Handle<Layout> node;
        std::vector<Sprite*> cells;
    };
    struct Drop {
        int slot;
        Cell anchor;
    };

    int index(Cell cell) const { return cell.x * puzzle_.rules().rows + cell.y; }
    Cell cellOf(int index) const { return {index / puzzle_.rules().rows, index % puzzle_.rules().rows}; }
    void initChessData();
    /// Lays out the tray of the rules, each piece coming in from the right; then the check follows.
    void initDownLayerData();
    std::unique_ptr<Layout> createMonsterByVec(const TrayPiece& piece, std::vector<Sprite*>& cells) const;
    void showCell(Cell cell);

    bool onTouchBegan(const Touch&) override;
    void touchMonsterEvent(TouchPhase phase, const Touch& touch, int slot);
    void OntouchAct(Vec2 location);
    void OnMoveAct(Vec2 location);
    void OnCancleAct();
    void setTouchCancleFunc();
    void dropHeldPiece();
    void pieceActChange(int slot, Cell anchor);
    void pieceDataChange(int slot, Cell anchor);
    /// Shrinks the cells that the placement's lines sweep away, and asks for the check for moves.
    void checkGetScore(const Placement& placement);

    void update(float seconds) override;
    void checkFunc();
    void noMovesEnd();

    /// Where the finger lays the slot's piece with its first cell on the anchor.
    Vec2 fingerFor(int slot, Cell anchor) const;
    std::optional<Drop> chooseDrop(bool fill) const;

    BlockPuzzle puzzle_;
    BoardStand stand;
    Node* downLayer = nullptr;
    Node* board = nullptr;
    std::vector<Sprite*> cellPictures;
    std::array<Piece, BlockTray::slots> pieces;
    std::array<Vec2, BlockTray::slots> trayPositions{};
    std::set<int> shrinking;

    int selectedSlot = noSlot;
    /// The held piece, which follows the finger once it has risen.
    CarriedPiece carried;
    /// A check for moves has come due and waits for the sweeps to end.
    bool checkDue = false;
    bool ended = false;
    bool declined = false;
};

} // namespace nivaro
