#include "apps/drive/Bot.h"

#include "apps/drive/ActionMoves.h"
#include "apps/drive/Harness.h"
#include "apps/drive/Inspection.h"
#include "engine/scene/Director.h"
#include "game/classic/MainGame.h"
#include "game/modes/action/boards/BrickTowerMode.h"
#include "game/modes/action/boards/PillarFlightMode.h"
#include "game/modes/action/boards/PlatformJumpMode.h"
#include "game/modes/action/boards/RoadCrossingMode.h"
#include "game/modes/action/boards/SquareLane.h"
#include "game/modes/action/puzzle/Mode27.h"
#include "game/modes/action/puzzle/PatternGrid.h"
#include "game/modes/action/reflex/Mode7.h"
#include "game/modes/tilelane/SteppingTileMode.h"

#include <algorithm>
#include <optional>

namespace nivaro {
namespace {

/// The lower ones are the monkey's and the script's.
constexpr int firstFinger = 2;
/// In rows from the edge: a board that steps has brought its next tile this near.
constexpr float steppingReach = 1.5f;

bool isAtHand(const TileField& field, const Tile& tile) {
    return field.distanceOf(tile) < steppingReach * field.grid.along(tile.cell);
}

Move moveIn(const TileMode& board) {
    const Tile* tile = Bot::nextTile(board);
    return tile ? Move{{board.tapPointOf(*tile)}} : Move{};
}

Move moveIn(const Mode7& duel) {
    Move move;
    for (const TileField* field : {&duel.lower.field, &duel.upper.field})
        if (const Tile* tile = field->lowestDue(); tile && duel.isTouchEnabled() && isAtHand(*field, *tile))
            move.points.push_back(tile->worldBox().centre());
    return move;
}

Move moveIn(const Mode27& align) {
    if (!align.isTouchEnabled())
        return {};
    const PatternGrid& grid = *align.fixedGrid;
    for (int row = 0; row < PatternGrid::rows; ++row)
        if (const int offset = align.fallingGrid->pattern()[row] - grid.pattern()[row])
            return {{grid.toWorld(grid.size().at({0.5f, (row + 0.5f) / PatternGrid::rows}))},
                    {offset > 0 ? 60 : -60, 0}};
    return align.gameStarted ? Move{} : Move{{windowSize().centre()}};
}

Move moveIn(const MainGame& song) {
    const auto row = std::ranges::find(song.rows(), false, &TileBase::hiddenRow);
    if (song.isOver() || row == song.rows().end() || (*row)->bottom() > windowSize().height / 4)
        return {};
    Move move{.holds = (*row)->firstTile().kind == SongTileKind::held};
    for (const Tiles* tile : (*row)->tiles)
        move.points.push_back(tile->toWorld({0, 100}));
    return move;
}

template <class Game>
std::optional<Move> moveIfItIs(const Node* node) {
    const auto* game = dynamic_cast<const Game*>(node);
    return game ? std::optional(moveIn(*game)) : std::nullopt;
}

Move chooseMove() {
    for (const Node* node : visibleNodes())
        for (const auto ask : {moveIfItIs<TileMode>, moveIfItIs<Mode7>, moveIfItIs<Mode27>, moveIfItIs<MainGame>,
                               moveIfItIs<BrickTowerMode>, moveIfItIs<PillarFlightMode>, moveIfItIs<PlatformJumpMode>,
                               moveIfItIs<RoadCrossingMode>, moveIfItIs<SquareLane>})
            if (const std::optional<Move> move = ask(node))
                return *move;
    return {};
}

} // namespace

Tile* Bot::nextTile(const TileMode& board) {
    const TileField& field = board.tileField();
    const auto isInWindow = [&](const Tile& tile) { return Rect{{}, windowSize()}.contains(board.tapPointOf(tile)); };
    Tile* tile = field.lowestDue();
    if (!board.isTouchEnabled())
        return nullptr;
    if (!tile || !isInWindow(*tile))
        // With nothing to play in sight, a touch on a finished tile sets a continued game going.
        return board.resumePending
                   ? field.lowest([&](const Tile& done) { return done.is(tiles::tapped) && isInWindow(done); })
                   : nullptr;
    if (dynamic_cast<const SteppingTileMode*>(&board))
        return isAtHand(field, *tile) ? tile : nullptr;
    // Like a person, it lets a moving tile come down the board.
    return !board.isUnderWay() || field.distanceOf(*tile) < 0.3f * field.grid.along(field.grid.area) ? tile : nullptr;
}

int Bot::play(int frames) {
    int moves = 0;
    for (int frame = 0; frame < frames; ++frame) {
        if (move())
            ++moves;
        game.step();
    }
    return moves;
}

bool Bot::move() {
    return director().frame() % framesPerMove == 0 && makeMove();
}

bool Bot::makeMove() {
    const Move move = chooseMove();
    if (move.tilt)
        game.tilt(*move.tilt, 0, -1);
    if (move.points.empty())
        return move.tilt.has_value();
    liftFingers();
    fingers = move.points;
    for (int finger = 0; finger < std::ssize(fingers); ++finger) {
        game.fingerDown(fingers[finger], firstFinger + finger);
        if (move.swipe != Vec2())
            game.fingerMove(fingers[finger] += move.swipe, firstFinger + finger);
    }
    if (!move.holds)
        liftFingers();
    return true;
}

void Bot::liftFingers() {
    for (int finger = 0; finger < std::ssize(fingers); ++finger)
        game.fingerUp(fingers[finger], firstFinger + finger);
    fingers.clear();
}

} // namespace nivaro
