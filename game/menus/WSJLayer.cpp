/*
 * Lays out the Halloween menu on a single background picture: decorations, a button for each entry
 * of a fixed table, and a delayed burst of bats. Everything on the hill is a child of the
 * background, so its coordinates are relative to that picture, while the back button is placed by
 * the window.
 */
#include "game/menus/WSJLayer.h"

#include "engine/animation/ParticleSystem.h"
#include "engine/core/Clock.h"
#include "engine/core/Random.h"
#include "engine/draw/Sprite.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Button.h"
#include "game/audio/MusicManager.h"
#include "game/bridge/BridgeAd.h"
#include "game/festivals/FestivalMenu.h"
#include "game/menus/GameStart.h"
#include "game/shell/Swipe.h"

#include <array>
#include <fmt/core.h>

namespace nivaro {

namespace {

struct MODEDATA {
    int gameID;
    /// On the background picture.
    Vec2 position;
    const char* sign;
};

// Read twice: for placing the buttons and for choosing where the bats come out.
constexpr std::array<MODEDATA, 4> halloweenGames{{
    {400002017, {228, 348}, "Arcade"},
    {400002019, {239, 637}, "PumpkinHit"},
    {400002018, {497, 804}, "BrainDunk"},
    {400002020, {581, 520}, "MonsConnect"},
}};

constexpr int decorationZ = 10;

} // namespace

std::unique_ptr<Scene> WSJLayer::scene() {
    return Scene::with(std::make_unique<WSJLayer>());
}

WSJLayer::WSJLayer() : hill(add<Sprite>({.at = winSize.centre()}, "ui/WSJ/ModeselectBg.png")) {
    seedRand31(static_cast<std::uint32_t>(wallClock().seconds()));
    hill.add<Sprite>({.at = {345, 245}, .z = decorationZ}, "ui/WSJ/Mode_ZombieHand.png");
    hill.add<Sprite>({.at = {539, 397}, .z = decorationZ}, "ui/WSJ/Mode_Pumpkin.png");
    // Has no z of its own, unlike the hand and the pumpkin, which are raised above the signs.
    hill.add<Sprite>({.at = {562, 593}}, "ui/WSJ/Mode_Fire.png");
    addGames();
    scheduleOnce(&WSJLayer::releaseBats, 0.3f);

    add<Button>({.at = {20, winSize.height - 20}, .anchor = anchor::topLeft}, "ui/WSJ/Mode_BackBt.png").onTap([this] {
        goBack();
    });
    BridgeAd::hideAds();
    enableSwipeBack(*this);
}

void WSJLayer::addGames() {
    for (const MODEDATA& game : halloweenGames) {
        // The sign completes the file name, as in "ui/WSJ/Mode_Arcade_en.png".
        const std::string picture = fmt::format("ui/WSJ/Mode_{}_{}.png", game.sign, isChinese ? "cn" : "en");
        // Capturing the entry by reference is fine because the table is a constant that outlives
        // the layer.
        hill.add<Button>({.at = game.position}, picture).onTap([this, &game] {
            musicManager.playMusicRandom();
            tryToStart(game.gameID, 1, Slide::fromRight, Screen::halloweenGame);
        });
    }
}

void WSJLayer::releaseBats() {
    // One random sign serves all three particle parts, so they form a single cloud. It starts 100
    // below the sign: for Arcade, at (228, 248).
    const Vec2 source = randomItem(halloweenGames).position - Vec2{0, 100};
    for (const int part : {1, 2, 3})
        hill.add<ParticleSystem>({.at = source, .z = decorationZ + 1},
                                 fmt::format("ui/WSJ/bianfulizi/xj4_daoju_fuhuo_{}.plist", part));
}

void WSJLayer::goBack() {
    musicManager.playMusicRandom();
    leaveFestivalMenu();
}

} // namespace nivaro
