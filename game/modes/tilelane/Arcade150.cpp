/*
 * Dresses the arcade board in pictures: a background for the window's width, a random skin on a
 * tile, and particle bursts where a target is hit. The rules of play stay with ArcadeBoard, to
 * which the setup, the build and the touches are passed on. Skins are found again by their name
 * when a tile is tapped.
 */
#include "game/modes/tilelane/Arcade150.h"

#include "engine/animation/ParticleSystem.h"
#include "engine/draw/Sprite.h"
#include "engine/scene/Scene.h"
#include "game/modes/framework/ModeFactory.h"

#include <fmt/core.h>

namespace nivaro {
namespace {

constexpr Color startBandColor{87, 62, 144};
constexpr int tappedOpacity = 60;
constexpr int phoneWidth = 640;
constexpr const char* skinName = "SP";

// Three of these form a triangle around the middle of a block. On one of 160 by 240 they sit at
// (80, 170), (30, 70) and (130, 70).
struct Burst {
    const char* file;
    Vec2 offset;
};
/// From the middle of the tapped block.
constexpr std::array bursts{Burst{"image/Whack/xuejianlizi/xj4_daoju_fuhuo_1.plist", {0, 50}},
                            Burst{"image/Whack/xuejianlizi/xj4_daoju_fuhuo_2.plist", {-50, -50}},
                            Burst{"image/Whack/xuejianlizi/xj4_daoju_fuhuo_3.plist", {50, -50}}};
constexpr float burstScale = 1.5f;

} // namespace

std::unique_ptr<Scene> Arcade150::scene(int gameID, int modeID) {
    return ModeBase::scene(makeMode<Arcade150>, gameID, modeID);
}

std::string Arcade150::pictureSize() const {
    // A width of exactly 640 picks the phone pictures; any other width gets the larger set's name.
    return winSize.width == phoneWidth ? "iph5" : "ipad";
}

void Arcade150::initBaseModeStruct() {
    scoreBoardId = "com.quillmere.NV4_arcade";
    olderBestKey = "bestNumArcade150";
    board = {.startBandColor = startBandColor, .startHint = StartHint::fingerOverBoard};
    // Comes after the assignment above, which replaces the whole board struct and would wipe out
    // what the base had set in it.
    ArcadeBoard::initBaseModeStruct();
}

void Arcade150::Wbody() {
    add<Sprite>({.at = winSize.centre(), .z = -1}, fmt::format("image/Whack/xuejian_{}.png", pictureSize()));
    ArcadeBoard::Wbody();
}

void Arcade150::addSkin(Tile& tile) {
    const std::string picture = fmt::format("image/Whack/xuejian_{}_{}.png", getRandomNumber(1, 5), pictureSize());
    // The name lets markTapped find the skin among the tile's children.
    tile.add<Sprite>({.at = tile.size().centre(), .name = skinName}, picture);
}

void Arcade150::markTapped(Tile& tile) {
    tile.setState(tiles::tapped);
    // A tile without a skin changes its state and nothing else.
    if (Node* skin = tile.child(skinName))
        skin->setOpacity(tappedOpacity);
}

Tap Arcade150::onPieceTouched(Tile& piece, Vec2 point) {
    // The bursts are decoration for targets. They are children of the piece and so move with it,
    // while the outcome of the tap comes from ArcadeBoard for any role.
    if (piece.role() == TileRole::target)
        for (const Burst& burst : bursts)
            piece.add<ParticleSystem>({.at = piece.size().centre() + burst.offset, .z = 2, .scale = burstScale},
                                      burst.file);
    return ArcadeBoard::onPieceTouched(piece, point);
}

} // namespace nivaro
