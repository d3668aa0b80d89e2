#pragma once

#include "game/modes/action/boards/ActionMode.h"

#include <map>

namespace nivaro {

class ColorLayer;
class FadingTrail;

/// Squares fall down the columns, each trailing fading copies of itself; every tap shifts the barrier near the bottom
/// by a column, so that its pieces and gaps swap, and a square must fall through a gap to score.
class Mode73 final : public ActionMode {
public:
    /// Whether a square in that column, 0 from the left, meets a piece of the barrier as it stands now.
    bool isBlocked(int column) const { return (column + 1) % 2 == (piecesOnOdd ? 0 : 1); }
    int columnCount() const { return columns; }
    /// Seconds that the next square will take for its fall.
    float nextFallSeconds() const { return fallTime; }

private:
    struct Square {
        ColorLayer* layer;
        FadingTrail* trail;
        int column;
    };

    void initBaseModeStruct() override;
    void buildBoard() override;
    bool onTouchBegan(const Touch& touch) override;
    void onRun() override;
    void onHalt() override;
    int earnedDiamonds() const override;
    Move moveOnBoard() const override;

    void createDownMoveSprite();
    void downSpriteMoveAct();
    void createDiamonds();
    void resetDiamondActByName(const Square& square);
    void fallStep();
    void judge();
    void hit(int number);
    void holdSquares(bool on);
    float rowTop() const;

    int columns = 6;
    float cellSize = 0;
    float fallTime = 3.5f;
    float minFallTime = 1.5f;
    int framesSinceSpawn = 0;
    int spawnCount = 0;
    /// Squares not yet past the barrier and not yet hit, by number.
    std::map<int, Square> squaresByNumber;
    /// The square started last, which the next one waits to see four heights below the top. A hit one stays, unseen.
    Handle<ColorLayer> lastSquare;
    ColorLayer* barrierRow = nullptr;
    bool piecesOnOdd = true;
    Label* hintLabel = nullptr;
};

} // namespace nivaro
