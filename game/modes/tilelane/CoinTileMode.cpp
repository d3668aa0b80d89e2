#include "game/modes/tilelane/CoinTileMode.h"

#include "engine/action/Actions.h"
#include "engine/audio/Audio.h"
#include "engine/draw/Sprite.h"
#include "engine/text/Label.h"
#include "game/audio/MusicManager.h"
#include "game/modes/framework/ScorePop.h"
#include "game/shell/Fonts.h"

#include <algorithm>
#include <cmath>

namespace nivaro {
namespace {

constexpr int coinTag = 666;

void addCoin(Tile& tile) {
    constexpr std::array scaleFromTwoLanes{1.5f, 1.2f, 1.0f, 0.9f, 0.8f};
    // The row may date from a time when the board had another number of lanes.
    const auto lanes = static_cast<int>(std::lround(windowSize().width / tile.width()));
    const float scale = scaleFromTwoLanes[std::clamp(lanes, 2, 6) - 2];
    tile.setState(CoinTileMode::withCoin);
    // The touch that collects it may go on to a tile, whose note must not wait.
    audio().preloadEffect("music/musicOther/getScore.mp3");
    tile.add<Sprite>({.at = tile.size().centre() - Vec2{0, 10}, .z = 2, .tag = coinTag, .scale = scale},
                     "image/universal/coin.png")
        .run(act::forever(act::thereAndBack(act::moveBy(0.5f, {0, 18}))));
}

void collectCoin(Tile& tile) {
    tile.setState(tiles::tapped);
    tile.removeChild(coinTag);
    tile.add<Label>({.at = tile.size().centre(), .z = 2, .color = Color{253, 149, 0}}, "+1", fonts::body, 50)
        .run(pop::floatAway(0.5f, 120));
    MusicManager::getInstance().getScoreSound();
}

} // namespace

Vec2 CoinTileMode::tapPointOf(const Tile& tile) const {
    return toWorld(tile.centre() + Vec2{0, scroll.touchMargin / 2});
}

Tap CoinTileMode::onPieceTouched(Tile& piece, Vec2) {
    if (piece.is(withCoin)) {
        collectCoin(piece);
        return Tap::passesOn;
    }
    if (piece.isDue()) {
        hit(piece);
        if (getRandomNumber(0, 2) == 0)
            addCoin(piece);
    }
    return Tap::taken;
}

} // namespace nivaro
