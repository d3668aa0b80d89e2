/*
 * Changes the looks and states of tiles for effects that games share. Strikes and teleports pass
 * through the `changing` state, and a delayed action then gives the tile its next one.
 * strikeTilesInView is the common first part of a strike, and freezeTilesInView builds on it with
 * ice. Covers are children that ride with their tile, while bursts and signs go to its parent.
 */
#include "game/modes/tilelane/TileEffects.h"

#include "engine/action/Actions.h"
#include "engine/animation/AnimationFiles.h"
#include "engine/animation/ParticleSystem.h"
#include "engine/draw/Sprite.h"
#include "game/audio/MusicManager.h"
#include "game/modes/framework/ModeBase.h"
#include "game/modes/framework/ScorePop.h"

namespace nivaro {
namespace {

constexpr const char* shardsFile = "bombParticleIce.plist";
constexpr Size phoneTile{160, 284};
constexpr float strikeSeconds = 0.15f;

} // namespace

// Width and height scale separately: a tile of 80 by 142 gives 0.5 for both, one of 160 by 142
// squashes only the height.
Sprite& addTileCover(Tile& tile, std::string_view picture, int tag) {
    auto& cover = tile.add<Sprite>({.at = tile.size().centre(), .z = 1, .tag = tag}, picture);
    cover.setScale(tile.width() / phoneTile.width, tile.height() / phoneTile.height);
    return cover;
}

void burstAt(const Tile& tile, std::string_view particles) {
    tile.parent()->add<ParticleSystem>({.at = tile.centre(), .z = 11, .scale = 2}, particles);
}

std::vector<Tile*> strikeTilesInView(ModeBase& mode, const TileField& field, const std::function<void(Tile&)>& settle) {
    const std::vector<Tile*> struck = field.targetsBetween(field.grid.rowLength(), field.grid.along(field.grid.area));
    for (Tile* tile : struck) {
        // From here until `settle` runs the tile is not due, so a scrolling board does not count
        // it as missed.
        tile->setState(tiles::changing);
        tile->setZ(aboveLinesZ);
        tile->run(act::after(strikeSeconds, [tile, settle] { settle(*tile); }));
    }
    if (!struck.empty())
        mode.scheduleOnce("BiankuangCameraShock", strikeSeconds, [&mode] { mode.CameraShockBig(); });
    return struck;
}

void crashDown(Node& picture) {
    // The size to end at is read before the scale is overwritten, so a picture must have its final
    // scale before this call.
    const Vec2 rest{picture.scaleX(), picture.scaleY()};
    picture.setScale(12);
    picture.run(act::sequence(act::easeIn(act::scaleTo(0.1f, 1.2f * rest.x, 1.2f * rest.y), 2),
                              act::scaleTo(0.1f, rest.x, rest.y)));
}

void teleport(Tile& tile, std::function<int(int)> pickLane) {
    const auto ResetX = [&tile, pickLane = std::move(pickLane)] {
        // Rounds because x need not be an exact multiple: 319.9 / 160 gives lane 2, where cutting
        // off would give 1.
        const int lane = pickLane(static_cast<int>(std::lround(tile.x() / tile.width())));
        tile.setX(static_cast<float>(lane) * tile.width());
        // The tile is due again while still tiny, before it grows back.
        tile.setState(tiles::waiting);
        MusicManager::getInstance().teleportSound();
    };
    tile.setState(tiles::changing);
    tile.run(act::sequence(act::scaleTo(0.12f, 1.2f), act::scaleTo(0.1f, 0.01f), ResetX, act::scaleTo(0.1f, 1.35f),
                           act::scaleTo(0.15f, 1)));
}

void addPenaltyMark(TileField& field, Vec2 touch, int z) {
    constexpr TileState mark{3, TileRole::spent};
    // Without a cell at the touch, the mark goes one row length up in the touched lane.
    const std::optional<Rect> cell = field.cellAt(touch);
    field.addTile(field.grid.laneAt(touch), cell ? cell->y : field.grid.rowLength(), colors::wrongTap, mark, z)
        .run(act::blink(1, 5));
}

Node& RedTag(const Tile& missed, int z) {
    const Vec2 at{missed.centre().x, missed.y() + missed.height() + 160};
    auto& sign = missed.parent()->add<Sprite>({.at = at, .z = z, .scale = 0.1f}, "image/universal/dropped.png");
    sign.run(pop::penalty());
    return sign;
}

Sprite& ice::addBlock(Tile& tile) {
    // Read now, so that the note of the tap that breaks it need not wait.
    animationFiles().particles(shardsFile);
    return addTileCover(tile, "image/universal/IceBlock.png", blockTag);
}

void ice::freeze(Tile& tile) {
    tile.setState(frozen);
    tile.setZ(aboveLinesZ);
    addBlock(tile);
}

void ice::freezeTilesInView(ModeBase& mode, const TileField& field) {
    const auto SetNewTag = [](Tile& tile) {
        tile.setState(frozen);
        MusicManager::getInstance().newBestSound();
    };
    // The block is there at once, but its tile turns `frozen` only after strikeSeconds.
    for (Tile* tile : strikeTilesInView(mode, field, SetNewTag))
        crashDown(addBlock(*tile));
}

void ice::shatter(const Tile& tile) {
    burstAt(tile, shardsFile);
}

void ice::thaw(Tile& tile) {
    // Takes the skin away along with the block.
    tile.removeAllChildren();
    tile.setState(tiles::waiting);
    shatter(tile);
    MusicManager::getInstance().brokenSound();
}

void bomb::plant(Tile& tile, float scale) {
    // The tag is the same 9 as that of ice::frozen and only the role differs, so compare whole
    // states, not tags.
    tile.setState(armed);
    tile.setColor(colors::red);
    tile.removeSkin();
    tile.add<Sprite>({.at = tile.size().centre(), .z = 1, .tag = 10, .scale = scale, .opacity = 50},
                     "image/universal/sp_bomb.png");
}

} // namespace nivaro
