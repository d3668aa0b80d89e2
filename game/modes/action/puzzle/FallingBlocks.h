#pragma once

#include "engine/core/Color.h"

#include <array>
#include <string>
#include <vector>

namespace nivaro {

class Settings;

/// The rules of the falling-block puzzle, free of nodes: a board ten columns wide, the nineteen oriented four-cell
/// shapes, the falling piece with its landing row, the queue of three, full rows and their removal, points, goal and
/// level, and the unfinished game kept in the settings between visits. Time is counted in frames.
class FallingBlocks {
public:
    static constexpr int columns = 10;
    static constexpr int maxRows = 20;
    static constexpr int queueLength = 3;
    static constexpr int shapeCount = 19;
    /// A resting piece locks when the frame counter has reached this, 31 frames after its last step.
    static constexpr int lockFrames = 30;
    /// Frames between steps, less one, while the finger drags the piece down.
    static constexpr int softDropThreshold = 3;
    /// A hard drop sets the counter this high, so that the piece locks on the next frame.
    static constexpr int dropCounter = 100;
    static constexpr int topLevel = 11;
    static constexpr int topLevelGoal = 55;
    /// The columns where new pieces start, both included.
    static constexpr int firstStartColumn = 3;
    static constexpr int lastStartColumn = 5;
    static constexpr Color emptyColor{53, 53, 53};

    struct Cell {
        int x = 0; ///< Column, 0 at the left.
        int y = 0; ///< Row, 0 at the bottom.
        bool operator==(const Cell&) const = default;
        Cell operator+(Cell other) const { return {x + other.x, y + other.y}; }
    };

    struct Shape {
        /// Offsets from the anchor, in the order in which they are tested and shown.
        std::vector<Cell> cells;
        /// The type after one rotation, the same for a shape that does not turn.
        int next = 0;
        /// What that rotation adds to the anchor.
        Cell move;
        Color color;
        int minDx = 0;
        int maxDx = 0;
        int minDy = 0;
        int maxDy = 0;
    };
    /// Types 1 to 19; any other is a single cell that does not turn.
    static Shape shapeOf(int type);
    /// Any of the nineteen, each as likely, from the engine's shared generator.
    static int drawType();

    struct Square {
        bool filled = false;
        Color color = emptyColor;
    };

    enum class PieceState {
        none,
        /// Falling or resting: the moves reach it.
        falling,
        /// Locked into the board, waiting hidden while its full rows go.
        locked,
        /// Hidden by a continue, never to lock, while the top rows go.
        hidden,
    };

    struct Piece {
        int type = -1;
        Cell anchor;
        PieceState state = PieceState::none;
    };

    /// What one frame did, for the screen to show.
    struct Frame {
        bool fell = false;
        /// The piece reached above the top as it came to rest.
        bool lossDue = false;
        bool locked = false;
        /// Emptied at the lock; they leave after the pause.
        std::vector<int> fullRows;
        bool newPiece = false;
    };

    struct LevelData {
        int goal = 5;
        int threshold = 40;
        float factor = 1;
    };
    static LevelData getLevelData(int level);

    explicit FallingBlocks(int rows);

    int rows() const { return rowCount; }
    bool isOnBoard(Cell cell) const;
    /// A cell off the board reads as empty.
    const Square& at(Cell cell) const;
    /// One more than the row of the column's highest filled cell.
    int height(int column) const { return heights[column]; }
    void fill(Cell cell, Color color);
    /// Empties the board and starts score, goal and level afresh; the queue is left as it is.
    void clearBoard();

    // The falling piece.

    const Piece& piece() const { return current; }
    const Shape& pieceShape() const { return currentShape; }
    /// The anchor that the piece would land on, in its own column.
    Cell shadow() const { return {current.anchor.x, landing}; }
    /// Makes the piece of that type the falling one at the anchor.
    void place(int type, Cell anchor);
    /// Whether these cells, in the columns and at row 0 or above, fit at the anchor; cells above the top always fit.
    bool checkCanChangeFuncThree(const std::vector<Cell>& cells, Cell anchor) const;
    /// The landing row of the falling piece as it stands.
    int getShadowPostion() const;
    /// Whether the moves reach the piece: only from its start to its lock.
    bool takesMoves() const { return current.state == PieceState::falling; }
    bool monsterChangePositionX(int dx);
    /// Turns the piece once, kicked sideways where it must be; a resting piece waits its lock delay afresh.
    bool rotate();
    /// Puts the piece on its landing row, to lock on the next frame.
    bool drop();
    /// The cells just above the piece's highest cell in each of its columns, as offsets from the anchor.
    std::vector<Cell> getMonsterParticlePosition() const;
    /// Whether the piece about to lock ends the game.
    bool endsGame() const;
    /// The frame's step: falling, the lock delay, the lock and a new piece from the queue.
    Frame step(bool softDrop);

    // Full rows.

    /// The rows that the lock or a continue has emptied and that wait to leave.
    const std::vector<int>& rowsToRemove() const { return toRemove; }
    bool isRemoving() const {
        return current.state == PieceState::locked || current.state == PieceState::hidden || !toRemove.empty();
    }
    /// After the pause: the rows' points, when they earn any.
    int scoreRemoval();
    /// Takes the lowest waiting row out, and the rows above it down; false once none is left and the waiting piece
    /// has gone.
    bool removeNextRow();
    /// The loss forgiven: the four top rows go without points, and the piece that reached them is never locked.
    void clearTopRows();
    /// Whatever is pending, at once: the points and the rows.
    void finishRemoval();

    // Points, goal and level.

    int score = 0;
    int goal = 5;
    int level = 1;
    int fallThreshold = 40;
    int frameCounter = 0;
    /// The points of the waiting rows, lowering the goal.
    int getScoreByVec();
    /// 0 starts afresh; any other adds, and the level rises when the goal is met.
    void rushScore(int points);
    bool isTopLevel() const { return level >= topLevel; }

    // The queue.

    std::array<int, queueLength> queue{};
    /// Types for the queue, drawing each -1; with `squareFirst` the first is the square.
    void fillQueue(std::array<int, queueLength> types, bool squareFirst = false);

    // The kept game: the same for every sub-mode.

    /// The board, score, goal and level.
    void saveAllData(Settings& store) const;
    /// The queue and the falling piece.
    void saveDownLayerData(Settings& store) const;
    /// A finished game: nothing left to resume.
    void forget(Settings& store) const;
    /// The board, queue, falling piece and score as they were left. A stored piece off the board starts again as a
    /// new one.
    void restore(const Settings& store);
    static std::string cellKey(Cell cell);
    static std::string slotKey(int slot);

private:
    void updateHeight(int column);
    void lock();
    void startNextPiece();
    int rotationShift(const Shape& next, Cell target, int direction) const;

    int rowCount;
    std::array<std::array<Square, maxRows>, columns> squares{};
    std::array<int, columns> heights{};
    Piece current;
    Shape currentShape;
    int landing = 0;
    std::vector<int> toRemove;
    bool scorePending = true;
};

} // namespace nivaro
