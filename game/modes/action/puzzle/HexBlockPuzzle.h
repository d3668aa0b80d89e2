#pragma once

#include "engine/core/Color.h"
#include "engine/core/Geometry.h"
#include "game/modes/action/puzzle/HexBoard.h"

#include <array>
#include <string_view>
#include <vector>

namespace nivaro {

class Settings;

/// One of the 25 tray shapes of the hexagon puzzle: four cells, or the single cell of kind 25.
struct HexShape {
    /// The scale of the one-unit hit picture, so the touch area at scale 1.
    Vec2 hitSize;
    /// Where each cell is drawn in the shape at scale 1, the first being the one the board takes as anchor.
    std::vector<Vec2> offsets;
    /// The board directions leading from the anchor's cell to each further cell.
    std::vector<int> walk;
};

/// A hexagon of 61 cells in rows of 5 to 9, with a tray of three shapes. Lines full along any of the three axes
/// clear; one point for every cell placed and every cell cleared; the game ends when no shape fits.
class HexBlockPuzzle {
public:
    static constexpr int cellCount = HexBoard::cellCount;
    static constexpr int kindCount = 25;
    static constexpr int singleCellKind = 25;
    static constexpr int colorCount = 10;
    static constexpr int traySize = 3;
    /// Tray shapes dealt after a placement take only the first colours.
    static constexpr int refillColors = 5;
    /// How near a free cell the first cell of a held shape must be, in units.
    static constexpr float dropReach = 22.5f;
    /// Seconds between the cells of a clearing wave.
    static constexpr float waveStep = 0.04f;
    static constexpr float diamondsPerPoint = 0.3f;
    static constexpr int diamondCap = 300;

    enum Direction { right, lowerRight, lowerLeft, left, upperLeft, upperRight };

    /// Colour 0 is a free cell's; 1 to 10 are the blocks'.
    static const std::array<Color, colorCount + 1> colors;
    /// Kinds 1 to 25; any other has no cells.
    static const HexShape& shape(int kind);
    /// The data file's board, or the grid of `regularBoard` when the file's cell table is damaged.
    static const HexBoard& board();
    /// Rows of 5 to 9 cells numbered along the rows from the top, 61 apart in a row and 53 between rows, the centre
    /// cell at the origin: the grid the line clearing counts on.
    static HexBoard regularBoard();
    /// The cell next to `cell` that way, or -1 past the board's edge.
    static int neighbour(int cell, int direction);
    /// The cell's centre from the centre cell's.
    static Vec2 cellCentre(int cell);

    struct TrayShape {
        int kind = singleCellKind;
        int color = 1;
        constexpr bool operator==(const TrayShape&) const = default;
    };
    struct Cleared {
        int cell;
        /// After this many seconds the cell's block starts shrinking away.
        float delay;
    };
    struct Placement {
        int points = 0;
        std::vector<Cleared> cleared;
    };

    /// An empty board and a random tray.
    HexBlockPuzzle();

    const std::vector<TrayShape>& tray() const { return tray_; }
    int score() const { return score_; }
    bool isOccupied(int cell) const { return occupied[cell]; }
    int colorIndexAt(int cell) const { return colorIndex[cell]; }

    /// The cells the slot's shape would fill with its first cell at `firstCell` (from the centre cell): from the
    /// first free cell in id order within reach, along its walk; none when a step leaves the board or meets a block.
    std::vector<int> judgmentCanPutDown(int slot, Vec2 firstCell) const;
    /// Fills the cells that `judgmentCanPutDown` gave, clears the lines they complete, and moves the tray up with a
    /// new shape at its end.
    Placement place(int slot, const std::vector<int>& cells);
    /// What laying these free cells would score, their own and those they clear, without laying them.
    int pointsFor(const std::vector<int>& cells) const;
    /// The cells the slot's shape fills with its first cell on `anchor`; none when it does not fit there.
    std::vector<int> cellsAt(int slot, int anchor) const;
    /// Whether any tray shape fits somewhere.
    bool judgmentOutcome() const;
    /// A new tray, the single cell first, on the same board and score.
    void resurrection();
    int diamonds() const;

    /// Writes the board, the tray and the score, and marks them kept.
    void save(Settings& settings) const;
    /// Drops the kept game.
    static void clearSaved(Settings& settings);
    /// The kept game, or a new one when none is kept or what is kept is damaged or foreign.
    static HexBlockPuzzle restore(const Settings& settings);

private:
    std::vector<int> walkFrom(int anchor, const HexShape& shape) const;
    bool fitsAt(int anchor, const HexShape& shape) const;
    /// Marks every cell of the line, when it is full, for its direction and the opposite one.
    void loopCell(int start, int count, int direction, std::vector<bool>& markers) const;
    Placement judgmentEliminate(const std::vector<int>& placed);
    static TrayShape drawShape(int colors);

    std::array<bool, cellCount> occupied{};
    std::array<int, cellCount> colorIndex{};
    std::vector<TrayShape> tray_;
    int score_ = 0;
};

} // namespace nivaro
