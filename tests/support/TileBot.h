#pragma once

#include "apps/drive/Bot.h"
#include "game/data/GameOverParam.h"
#include "game/modes/tilelane/ScrollingTileMode.h"
#include "tests/support/GameTest.h"

namespace nivaro {

/// The fixture of the tile games: a player who reads the board and taps with real touches.
///
///     auto& game = openBoard<Mode2>(10003);
///     playTiles(game, 12);
///     tapWrong(game);
///     takeContinue();
class TileBot : public GameTest {
public:
    /// Opens the game and waits until it takes touches.
    template <class Mode = TileMode>
    Mode& openBoard(int game, int subMode = 1) {
        Mode& mode = openGame<Mode>(game, subMode);
        stepUntil([&] { return mode.isTouchEnabled(); });
        return mode;
    }
    ScrollingTileMode& openScroller(int game, int subMode = 1) { return openBoard<ScrollingTileMode>(game, subMode); }

    // The board

    /// The pieces in that state, oldest first.
    static std::vector<Tile*> tilesIn(const TileMode& game, TileState state);
    static Tile* nextTile(const TileMode& game) { return game.nextTile(); }
    /// The picture a race's skin gives the tile, or nothing.
    static std::string skinPictureOn(const Tile& tile);
    /// How far a piece is from the edge where the rows leave, in rows.
    static float rowOf(const TileMode& game, const Tile& tile);
    static int laneOf(const Tile& tile) { return static_cast<int>(tile.centre().x / tile.width()); }

    // Playing

    void tapTile(const TileMode& game, const Tile& tile) { tap(game.tapPointOf(tile)); }
    /// All in one event, in this order.
    void tapTogether(std::initializer_list<Vec2> points);
    /// Taps that many times, each time on the next tile as soon as it is within reach.
    void playTiles(const TileMode& game, int taps);
    /// Plays without a fault until the condition holds, which it asks before every tap and every idle frame.
    void playUntil(const TileMode& game, const std::function<bool()>& condition, double limitSeconds = 60);
    void playFor(const TileMode& game, double seconds);
    /// Plays until a piece that satisfies `wanted` is on the board.
    Tile& playUpTo(const TileMode& game, const std::function<bool(const Tile&)>& wanted);
    /// The window point at which a tap is surest to be wrong.
    static Vec2 wrongPoint(const TileMode& game);
    void tapWrong(const TileMode& game);

    // After a loss

    /// Steps until the continue screen or the result is up; true for the continue screen.
    bool continueIsOffered(double limitSeconds = 30);
    /// Waits for the continue screen, pays, adding diamonds if need be, and waits until the game is back.
    void takeContinue();
    /// Lets any continue offer run out, and answers what the result screen was given.
    const gameOverParam& awaitResult(double limitSeconds = 30);
};

} // namespace nivaro
