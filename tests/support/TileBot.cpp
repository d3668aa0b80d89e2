/*
 * Plays tile games from the board's own state: it asks the game for the next tile, taps it, and
 * steps a frame when there is none. Deliberate mistakes go to a point computed from where the
 * pieces lie. After a loss the helpers wait for the continue screen or the result and either pay
 * or let the offer lapse.
 */
#include "tests/support/TileBot.h"

#include "engine/core/FrameTime.h"
#include "engine/draw/Sprite.h"
#include "game/data/ModeBaseData.h"
#include "game/modes/framework/Relive.h"
#include "game/modes/tilelane/RaceTileMode.h"
#include "game/modes/tilelane/SteppingTileMode.h"
#include "game/result/GameOverSence.h"

namespace nivaro {
namespace {

/// The top of the window, where some games have a button.
constexpr float buttonRow = 120;

bool isTapDriven(const TileMode& game) {
    return dynamic_cast<const SteppingTileMode*>(&game) != nullptr;
}

/// How wide a margin would have to be for some piece to reach the point.
float clearance(const std::vector<Tile*>& pieces, Vec2 point) {
    float nearest = std::numeric_limits<float>::max();
    for (const Tile* piece : pieces) {
        const Rect cell{piece->position(), piece->cell};
        // The largest of the four edge distances is negative inside a piece. For a cell from 0 to
        // 160 both ways, the point (200, 80) gives 40 and (80, 80) gives -80. The smallest over
        // the pieces counts.
        nearest = std::min(
            nearest, std::max({cell.x - point.x, point.x - cell.right(), cell.y - point.y, point.y - cell.top()}));
    }
    return nearest;
}

} // namespace

std::string TileBot::skinPictureOn(const Tile& tile) {
    const auto* picture = tile.child<Sprite>(RaceTileMode::skinPictureTag);
    return picture ? picture->shownPicture() : "";
}

std::vector<Tile*> TileBot::tilesIn(const TileMode& game, TileState state) {
    std::vector<Tile*> found = game.tileField().pieces();
    std::erase_if(found, [&](const Tile* piece) { return !piece->is(state); });
    return found;
}

// A tile 200 long at a distance of 300 is at row 1.5.
float TileBot::rowOf(const TileMode& game, const Tile& tile) {
    const TileField& field = game.tileField();
    return field.distanceOf(tile) / field.grid.along(tile.cell);
}

void TileBot::tapTogether(std::initializer_list<Vec2> points) {
    int finger = 0;
    for (const Vec2 point : points)
        fingerDown(point, finger++);
    step();
    for (const Vec2 point : points)
        fingerUp(point, --finger);
}

void TileBot::playTiles(const TileMode& game, int taps) {
    for (int made = 0; made < taps; ++made) {
        // The tile is asked for again after the wait, since it may not have existed before.
        stepUntil([&] { return nextTile(game) != nullptr; }, 10);
        tapTile(game, *nextTile(game));
    }
}

void TileBot::playUntil(const TileMode& game, const std::function<bool()>& condition, double limitSeconds) {
    const auto lastFrame = director().frame() + static_cast<int>(limitSeconds * framesPerSecond);
    while (!condition()) {
        if (director().frame() > lastFrame)
            throw std::runtime_error("the bot played to its time limit, with a score of " + std::to_string(game.score));
        if (const Tile* tile = nextTile(game))
            tapTile(game, *tile);
        else
            step();
    }
}

void TileBot::playFor(const TileMode& game, double seconds) {
    const auto end = director().frame() + static_cast<int>(seconds * framesPerSecond);
    // The extra second puts the time limit past `end`, so that the condition stops the play and
    // not the exception.
    playUntil(
        game, [&] { return director().frame() >= end; }, seconds + 1);
}

Tile& TileBot::playUpTo(const TileMode& game, const std::function<bool(const Tile&)>& wanted) {
    // No frame runs between the condition's last check and the second lookup, so the piece is
    // still there to refer to.
    playUntil(game, [&] { return game.tileField().lowest(wanted) != nullptr; });
    return *game.tileField().lowest(wanted);
}

Vec2 TileBot::wrongPoint(const TileMode& game) {
    const TileField& field = game.tileField();
    const Grid& grid = field.grid;
    const float width = grid.across(grid.area);
    if (isTapDriven(game)) {
        // Needs a due tile. With a width of 640 and that tile centred at 160, the tap goes to 639,
        // the far edge of the other side.
        const bool tileIsLeft = grid.across(field.lowestDue()->centre()) < width / 2;
        return field.parent().toWorld(grid.point(tileIsLeft ? width - 1 : 1, 1.5f * grid.rowLength()));
    }
    const std::vector<Tile*> pieces = field.pieces();
    // Tries a lattice of points 12 apart, below the button row, and keeps the one with the widest
    // clearance; on a tie the earlier point stays.
    Vec2 farthest;
    for (float x = 2; x < grid.area.width; x += 12)
        for (float y = 2; y < grid.area.height - buttonRow; y += 12)
            if (clearance(pieces, {x, y}) > clearance(pieces, farthest))
                farthest = {x, y};
    return field.parent().toWorld(farthest);
}

void TileBot::tapWrong(const TileMode& game) {
    // `wrongPoint` takes its side from the lowest due tile in these games, so a tile is awaited
    // first.
    if (isTapDriven(game))
        stepUntil([&] { return nextTile(game) != nullptr; }, 10);
    tap(wrongPoint(game));
}

bool TileBot::continueIsOffered(double limitSeconds) {
    // Either screen ends the wait; if neither comes up in time, `stepUntil` throws.
    stepUntil([] { return find<Relive>() || find<GameOverSence>(); }, limitSeconds);
    return find<Relive>() != nullptr;
}

void TileBot::takeContinue() {
    constexpr int plenty = 500;
    ModeBaseData& player = ModeBaseData::GetInstance();
    // Only ever raises the balance: 30 becomes 500, while 800 stays.
    player.setCurCoinNum(std::max(player.getCurCoinNum(), plenty));
    waitFor<Relive>();
    stepSeconds(1);
    tapName("pay");
    stepUntil([] { return !find<Relive>(); }, 2);
    step(2);
}

// The reference leads into the shared player data, so copy the result before playing on if two
// runs are to be compared.
const gameOverParam& TileBot::awaitResult(double limitSeconds) {
    waitFor<GameOverSence>(limitSeconds);
    return ModeBaseData::GetInstance().lastGameOver;
}

} // namespace nivaro
