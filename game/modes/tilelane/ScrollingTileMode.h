#pragma once

#include "game/modes/tilelane/TileMode.h"

#include <limits>

namespace nivaro {

/// How a board scrolls and what a touch reaches. Speeds are points a frame.
struct ScrollRules {
    float speed = 15;
    /// Added after each frame in which the speed is not above `maxSpeed`.
    float speedStep = 0.005f;
    float maxSpeed = std::numeric_limits<float>::infinity();
    /// The last step ends at `maxSpeed`, not just above it.
    bool stopsAtMaxSpeed = false;
    /// Points by which a piece's hit area reaches beyond it on each side.
    float touchMargin = 100;
    /// Above and below, where that is different.
    std::optional<float> verticalMargin;
    /// How far beyond the edge a piece has left the board, where that is not its own length.
    std::optional<float> leaveDepth;
    /// A continue lets the player off the tiles that are nearer the edge than this. A missed tile rests at 0.
    float forgiveBelow = 0;

    /// The margin and the top speed that suit a number of lanes.
    static ScrollRules forLanes(int lanes, float speed, float speedStep = 0.005f);
};

/// What a touch on a piece leads to.
enum class Tap {
    /// The pieces after it are tried too, but the touch can no longer be a wrong tap.
    passesOn,
    taken,
    /// There is nothing to touch here: no more pieces are tried, and this one does not save the touch.
    empty
};

/// Rows that scroll by themselves from the first hit on, faster and faster. Every tile must be tapped before it
/// leaves, in any order, and a touch that is near no piece loses too.
class ScrollingTileMode : public TileMode {
public:
    ScrollingTileMode();

    float speed() const { return scrollSpeed; }

protected:
    void Wbody() override;
    void addLines() override { field.addLaneLines(board.linesZ); }
    Tile& addStartBand() override;

    void judgeTouch(Vec2 point) override;
    /// Hands the touch to the pieces near it, oldest first; false when there were none.
    bool touchPieces(Vec2 point);
    /// A touch within the margin of a piece. A target is hit, and all others let it pass while the game lasts.
    virtual Tap onPieceTouched(Tile& piece, Vec2 point);

    /// One frame of the scroll.
    virtual void AutoMoved();
    virtual void speedUp();
    /// A piece has left that asked nothing more of the player. It goes, and if it led its row a new one comes.
    virtual void retire(Tile& piece);
    /// Where the row comes that replaces the one of this piece.
    virtual float nextRowDistance(const Tile& leaving) const;
    /// A tile has left that was still due. The board slides back to show it, and the run is lost.
    virtual void missTile(Tile& tile);

    Tile* prepareResume() override;
    /// Whether the piece is so near the edge that a continue lets the player off it.
    bool isForgiven(const Tile& piece) const;
    /// Lets the player off a tile after a continue.
    virtual void forgive(Tile& tile) { markTapped(tile); }

    ScrollRules scroll;
    float scrollSpeed = 0;

private:
    void dress(Tile& tile) override;
    bool hasLeft(const Tile& piece) const;
};

} // namespace nivaro
