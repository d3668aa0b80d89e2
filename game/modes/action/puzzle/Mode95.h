#pragma once

#include "engine/input/Input.h"
#include "game/modes/action/puzzle/CarriedPiece.h"
#include "game/modes/action/puzzle/MergeBoard.h"
#include "game/modes/framework/ModeBase.h"

namespace nivaro {

class AnimatedLayout;
class BackButton;
class Button;
class GestureHint;
class Label;
class Layout;
class Sprite;

/// Drag numbered squares from the tray onto a 5 x 5 board; three equal ones that touch merge into the next number.
/// The tray holds one square or a pair that a tap turns, and a new piece may be bought. The game ends on a full board;
/// its three sub-modes keep one game between visits.
class Mode95 final : public ModeBase {
public:
    /// A new game in a new scene of its own.
    void onAgainGame() override { restart(); }

    const MergeBoard& board() const { return board_; }
    const std::vector<int>& trayTypes() const { return types; }
    const std::vector<Cell>& trayOffsets() const { return offsets; }
    int purchases() const { return rushNum; }
    /// From the drop until the next piece is dealt.
    bool isResolving() const { return resolving; }
    bool isOverNow() const { return over; }
    bool isTurning() const { return turning; }
    Vec2 trayPosition() const { return trayAt; }
    Vec2 buyButtonPosition() const;
    /// The centre of a cell in window points.
    Vec2 cellCentre(Cell cell) const;

    /// Lays the piece where it merges the most, or else beside equal squares.
    Move chooseMove() const override;
    /// Lays the piece where it merges nothing, so that the board fills up.
    Move fillingMove() const;
    /// The drag that lays the tray piece with its first square on `cell`.
    Move dragTo(Cell cell) const;

private:
    void initBaseModeStruct() override;
    void Wbody() override;
    void addButtons();
    bool onTouchBegan(const Touch&) override { return true; }

    void initChessData();
    void showCell(Cell cell);
    void initDownLayerData();
    void clearDownLayerData();
    void saveDownLayerData();
    void buildPiece();

    void event_touch(TouchPhase phase, const Touch& touch);
    void downLayerRotate();
    /// From the pair's first square to the middle of the pair.
    Vec2 pairShift() const;
    /// How far above the finger the piece follows it.
    float lift() const;
    void dropPiece();
    void squareDownbackAct();
    void chessDataChange(Cell cell);
    void deletSquare();
    void playMerge(const Merge& merge);
    void numChangeBig();
    void endMove();
    void checkGameIsOver();
    void showGameOver();
    void GameOver() override;
    int earnedDiamonds() const override;

    void event_resetDownSquare();
    void resetDownOK();
    void showPrice();
    void saveAllData();
    void clearData();
    void resetGame();
    void backToModeSelect();
    void gameContinue();
    bool buttonsLive() const;
    std::optional<Cell> chooseCell(bool merging) const;
    Move chooseMove(bool merging) const;

    MergeBoard board_;
    std::optional<MergeMove> move;
    std::optional<Merge> popping;
    Node* playPanel = nullptr;
    Node* cellNode = nullptr;
    Layout* trayPanel = nullptr;
    Sprite* rotateIcon = nullptr;
    Label* priceLabel = nullptr;
    Button* buyButton = nullptr;
    GestureHint* hint = nullptr;
    BackButton* backButton = nullptr;
    BackButton* resetButton = nullptr;
    Handle<Node> piece;
    CarriedPiece carried{{}};
    AnimatedLayout* pairNode = nullptr;
    std::array<std::array<Sprite*, MergeBoard::side>, MergeBoard::side> colorImages{};
    std::array<std::array<Sprite*, MergeBoard::side>, MergeBoard::side> numImages{};
    std::vector<int> types;
    std::vector<Cell> offsets;
    Vec2 boardCenter;
    Vec2 trayAt;
    Vec2 touchStart;
    int turnStep = 1;
    int pendingTurns = 0;
    int comboLevel = 1;
    int maxType = 2;
    int rushNum = 0;
    bool turning = false;
    bool dragging = false;
    bool touched = false;
    bool resolving = false;
    bool over = false;
    /// The question of a purchase is open.
    bool buying = false;
};

} // namespace nivaro
