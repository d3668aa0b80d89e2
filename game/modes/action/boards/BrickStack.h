#pragma once

#include "engine/draw/ColorLayer.h"
#include "game/modes/action/boards/ActionMode.h"

#include <algorithm>
#include <array>
#include <string>
#include <vector>

namespace nivaro {

class Label;
class Sprite;

/// Which kind of row comes next and where its gap lies, from the rows before it.
struct BrickRows {
    /// As the generator counts them: plain, a row of two fills, a row that clears the one above too, a row that
    /// knocks a brick out of the one above, and the plain row that follows a clearing row.
    enum Kind { plain = 4, ice = 1, stone = 2, knock = 3, afterStone = 5, none = -1 };
    struct Row {
        Kind kind;
        int gap;
    };

    /// The kind that the score allows, for a draw from 1 to 20 and the parity of the plain generator.
    static Kind drawnKind(int score, int draw, bool even);
    /// The kind that the score allows for a draw from 1 to 10: each special kind once in ten, one more per hundred.
    static Kind drawnTenth(int score, int draw);
    static int next(int column) { return column == 3 ? 0 : column + 1; }
    /// The next row for a drawn gap and kind; it remembers what it gave.
    Row make(Kind kind, int gap);

    Kind previousKind = none;
    int previousGap = -1;
    int gapRepeats = 0;
};

/// Full rows charge the bar; a full bar raises the level.
struct BrickEnergy {
    static constexpr int full = 30;
    /// Answers whether the level rose.
    bool add();
    void cut() { count = 0, level = 1; }

    int count = 0;
    int level = 1;
};

/// One brick of a row, or one in flight, which remembers its column.
class StackBrick : public ColorLayer {
public:
    using ColorLayer::ColorLayer;
    int column = 0;
};

/// A row of four bricks, each a quarter of the window wide, that counts the columns it holds.
class BrickStackRow : public Node {
public:
    /// The kinds that the stack itself knows: a row of two fills cracks at its first.
    enum Kind { plain = 1, twoFills = 3 };

    /// Four bricks, `inset` in from each edge of their cells.
    BrickStackRow(Color color, float inset);
    /// A new lowest row of which only `column` is filled, once the brick arrives after `delay`.
    void holdOnly(int column, float delay);

    /// Fills the gap at `column` once the brick arrives after `delay`; the first fill of a row of two only cracks it.
    void showTile(int column, float delay);
    /// Empties the cell at `column`.
    void hideTile(int column);
    bool holds(int column) const { return std::ranges::find(filled, column) != filled.end(); }
    /// Every brick shown and counted.
    void fillAll();

    std::array<StackBrick*, 4> tiles{};
    std::vector<int> filled;
    int kind = plain;
    int stages = 1;
    int lastShown = -1;

protected:
    /// How a row of two shows its crack, `delay` seconds on.
    virtual void crack(float) {}
};

/// A stack of brick rows sinks towards the bottom. Tap a column to shoot a brick up into it: it fills the gap under
/// the first row that has that brick, or all of them while the finger sweeps. A full lowest row clears and scores;
/// a brick under a full column grows the stack by a row, or from the second level blasts rows away. The stack is
/// lost when its lowest row sinks out of the window.
class BrickStackMode : public ActionMode {
public:
    static int columnOf(float x, float width);
    static Size rowSize();

    const std::vector<BrickStackRow*>& rowList() const { return rows; }
    const BrickEnergy& energyBar() const { return energy; }
    float fallSpeed() const { return fall; }
    bool isSweeping() const { return sweeping; }
    bool isColumnReady(int column) const { return columnReady[column]; }
    float worldY(const BrickStackRow& row) const;
    /// Blasts away the `n` lowest rows, or all there are, a point each.
    void bombTile(int n);

protected:
    /// Builds the stack of its first rows and starts the steps; the game adds its bars and labels.
    void buildStack(Color color, float inset);
    /// Makes the next row in `stack`; the stack places it.
    virtual BrickStackRow& makeRow() = 0;
    virtual void onFirstTouch() {}
    /// Before the lowest full row scores.
    virtual void onFullRow(BrickStackRow&) {}
    /// A full row that takes more than one fill stays and answers true.
    virtual bool keepsRow(BrickStackRow& row) = 0;
    /// After a full row has gone, with `rows` without it.
    virtual void afterClear(BrickStackRow&) {}
    /// When a row has gone, by a clear or a blast.
    virtual void onRowGone() {}
    virtual void bombEffect(Vec2 at, bool shown) = 0;
    virtual void showEnergy(bool rose) = 0;
    virtual void showEnergyCut() = 0;
    virtual std::string levelText(int level) const = 0;

    void addNewTiles();
    void pointScored();
    void rushEnergyLab();

    Node* stack = nullptr;
    std::vector<BrickStackRow*> rows;
    BrickRows generator;
    BrickEnergy energy;
    Label* levelLabel = nullptr;
    Color brickColor;
    float inset = 0;
    /// The oldest brick in flight is resolved before the lowest row is cleared.
    bool resolvesBeforeClearing = false;
    /// The level label is shown again when a brick has grown the stack.
    bool relabelsAfterPenalty = false;
    /// Every touch plays a note of the song, once however many fingers it holds.
    bool notePerTouch = false;

private:
    void onTouchesBegan(const Touches& touches) override;
    void onTouchesMoved(const Touches& touches) override;
    void TilesUp(float x);
    void playStep(float dt);
    void tilesColNode();
    void land(StackBrick& brick, bool madeRow);
    void deleteTiles();
    void clearRow(BrickStackRow& row);
    void centerNodeUp();
    void cherkCenterNodePos();
    void addEnergy();
    void cutEnergy();

    void onHalt() override;
    Node* prepareResume() override;
    void revive();
    void onRun() override;
    int earnedDiamonds() const override;
    Move moveOnBoard() const override;

    std::vector<StackBrick*> launchQueue;
    std::array<bool, 4> columnReady{true, true, true, true};
    bool sweeping = true;
    float sweepTimer = 0.8f;
    float fall = 180;
    float targetSpeed = 0;
    float rampTime = 0;
    bool continued = false;
};

/// A brick stack whose energy lights a candle bar, with the level beside it as "2x".
class CandleBrickStack : public BrickStackMode {
protected:
    void showEnergy(bool rose) override;
    void showEnergyCut() override;
    std::string levelText(int level) const override;
    /// Shows that share of the candle's full width.
    void refreshCandle(float fraction);

    Sprite* energyBarSprite = nullptr;
};

} // namespace nivaro
