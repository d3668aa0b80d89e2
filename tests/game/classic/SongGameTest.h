#pragma once

#include "game/classic/MainGame.h"
#include "tests/support/GameTest.h"

#include <algorithm>

namespace nivaro {

/// A fixture with a player for the classic song game, who knows only what is on the board.
class SongGameTest : public GameTest {
protected:
    /// The oldest row that can be seen and is still to be played.
    static TileBase& nextRow(const MainGame& game) {
        return **std::ranges::find(game.rows(), false, &TileBase::hiddenRow);
    }

    static Vec2 spotOn(const Tiles& tile) { return tile.toWorld({0, 100}); }

    /// In the row, two lanes from its tile.
    static Vec2 spotBeside(const Tiles& tile) {
        const float half = windowSize().width / 2;
        return spotOn(tile) + Vec2{spotOn(tile).x < half ? half : -half, 0};
    }

    /// Plays the next row as it reaches the start row's place, holding a long tile to its end. Answers that row's id.
    int playRow(const MainGame& game) {
        const auto isDue = [&] { return !game.rows().empty() && !allHidden(game) && hasArrived(nextRow(game)); };
        stepUntil([&] { return game.isOver() || isDue(); });
        if (game.isOver())
            return 0;

        const TileBase& row = nextRow(game);
        const Tiles& tile = row.firstTile();
        if (tile.kind == SongTileKind::big) {
            constexpr int framesBetweenBeats = 14;
            while (tile.tapsLeft > 0 && !game.isOver()) {
                tap(spotOn(tile));
                step(framesBetweenBeats);
            }
            return row.tag();
        }

        for (int finger = 0; finger < row.tileCount(); ++finger)
            fingerDown(spotOn(*row.tiles[finger]), finger);
        step();
        if (tile.kind == SongTileKind::held)
            stepUntil([&] { return game.isOver() || tile.child("lab"); });
        for (int finger = 0; finger < row.tileCount(); ++finger)
            fingerUp({}, finger);
        step();
        return row.tag();
    }

private:
    static bool allHidden(const MainGame& game) { return std::ranges::all_of(game.rows(), &TileBase::hiddenRow); }
    static bool hasArrived(const TileBase& row) { return row.bottom() <= windowSize().height / 4; }
};

} // namespace nivaro
