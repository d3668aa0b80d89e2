#pragma once

#include "engine/draw/ColorLayer.h"
#include "game/modes/action/boards/ActionMode.h"

#include <algorithm>
#include <array>
#include <vector>

namespace nivaro {

class Label;
class Sprite;
class ModeBricks118;

/// Which kind of row comes next and where its gap lies, from the rows before it.
struct BrickRows {
    /// As the generator counts them: plain, ice, stone, and the plain row that follows a stone row.
    enum Kind { plain = 4, ice = 1, stone = 2, afterStone = 5, none = -1 };
    struct Row {
        Kind kind;
        int gap;
    };

    /// The kind that the score allows, for a draw from 1 to 20 and the parity of the plain generator.
    static Kind drawnKind(int score, int draw, bool even);
    static int next(int column) { return column == 3 ? 0 : column + 1; }
    /// The next row for a drawn gap and kind; it remembers what it gave.
    Row make(Kind kind, int gap);

    Kind previousKind = none;
    int previousGap = -1;
    int gapRepeats = 0;
};

/// Full rows charge the bar; a full bar raises the multiplier.
struct BrickEnergy {
    static constexpr int full = 30;
    /// Answers whether the level rose.
    bool add();
    void cut() { count = 0, level = 1; }

    int count = 0;
    int level = 1;
};

/// One brick, in the tile colour; a launched one remembers its column.
class ModeBricksTile final : public ColorLayer {
public:
    using ColorLayer::ColorLayer;
    int column = 0;
};

/// A row of four bricks with one gap. Ice must be filled twice and stone three times.
class ModeBricksTileNode final : public Node {
public:
    enum Kind { plain = 1, stone = 2, ice = 3 };

    ModeBricksTileNode(Color color, int gap, BrickRows::Kind kind);
    /// A new lowest row of which only `column` is filled, once the brick arrives after `delay`.
    ModeBricksTileNode(Color color, int column, float delay);

    /// Fills the gap at `column` once the brick arrives after `delay`; the first fill of ice only cracks it.
    void showTile(int column, float delay);
    bool holds(int column) const { return std::ranges::find(filled, column) != filled.end(); }
    /// Every brick shown and counted, as when the stone row below it has cleared.
    void fillAll();

    std::array<ModeBricksTile*, 4> tiles{};
    std::vector<int> filled;
    Kind kind = plain;
    int stages = 1;
    int lastShown = -1;

private:
    void addTiles(Color color);
};

/// A stack of brick rows, each with one gap, sinks towards the bottom. Tap a column to shoot a brick up into it: it
/// fills the gap under the first row that has that brick, or all of them while the finger sweeps. A full row
/// clears and scores; the stack is lost when its lowest row sinks out of the window.
class ModeBricks118 final : public ActionMode {
public:
    static int columnOf(float x, float width);

    const std::vector<ModeBricksTileNode*>& rowList() const { return rows; }
    const BrickEnergy& energyBar() const { return energy; }
    float fallSpeed() const { return fall; }
    bool isSweeping() const { return sweeping; }
    bool isColumnReady(int column) const { return columnReady[column]; }
    float worldY(const ModeBricksTileNode& row) const;

private:
    void buildBoard() override;
    void infoGame();
    void addCandleProgress();
    void addNewTiles();

    void onTouchesBegan(const Touches& touches) override;
    void onTouchesMoved(const Touches& touches) override;
    void TilesUp(float x);
    void playStep(float dt);
    void tilesColNode();
    void land(ModeBricksTile& brick, bool madeRow);
    void deleteTiles();
    void clearRow(ModeBricksTileNode& row);
    void bombTile(int n);
    void bombEffect(Vec2 at);
    void crack(ModeBricksTileNode& row, const char* particles, const char* overlay);
    void centerNodeUp();
    void cherkCenterNodePos();
    void addEnergy();
    void cutEnergy();
    void rushEnergyLab();
    void refreshCandle(float fraction);
    void rushScore();
    void pointScored();

    void onHalt() override;
    Node* prepareResume() override;
    void revive();
    void onRun() override;
    int earnedDiamonds() const override;
    Move moveOnBoard() const override;

    Node* stack = nullptr;
    std::vector<ModeBricksTileNode*> rows;
    std::vector<ModeBricksTile*> launchQueue;
    std::array<bool, 4> columnReady{true, true, true, true};
    BrickRows generator;
    BrickEnergy energy;
    Sprite* energyBarSprite = nullptr;
    Label* multiplierLabel = nullptr;
    Color tileColor;
    bool sweeping = true;
    float sweepTimer = 0.8f;
    float fall = 180;
    float targetSpeed = 0;
    float rampTime = 0;
    bool continued = false;
};

} // namespace nivaro
