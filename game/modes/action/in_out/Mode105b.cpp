#include "game/modes/action/in_out/Mode105b.h"

#include "game/audio/MusicManager.h"
#include "game/modes/action/boards/PlayEffects.h"
#include "game/modes/framework/changeColorLayer.h"

#include <utility>

namespace nivaro {
namespace {

constexpr float lossDelay = 0.5f;
constexpr int colourEvery = 8;
constexpr float tabletHeight = 1024;
constexpr float tabletScale = 0.82f;

} // namespace

void Mode105b::addBackdrop() {
    auto& colourLayer = add<changeColorLayer>({}, changeColorLayer::Style::withBackdrop);
    colourLayer.changColor();
    rushColours = {.backdrop = &colourLayer, .every = colourEvery};
}

void Mode105b::buildBoard() {
    hideScore();
    // The shared score counts the jumps of both players, but neither sees it or a new best.
    newBestShown = true;
    halves.emplace(*this, 0);
    halves->addDivider(2);
    // The rings shrink to fit the shorter halves of a tablet; the blocks and balls keep their size.
    const float scale = winSize.height == tabletHeight ? tabletScale : 1;
    const InOutRing::Measures measures{.innerRadius = 140 * scale,
                                       .outerRadius = 238 * scale,
                                       .ringScale = scale,
                                       .hitDistance = 5,
                                       .hitsInPassing = true};
    for (const Half half : {Half::lower, Half::upper})
        rings[index(half)].emplace((*halves)[half], winSize.at({0.5f, 0.25f}), measures);
    whileUnderWay(&Mode105b::turn);
}

bool Mode105b::onTouchBegan(const Touch& touch) {
    musicManager->autoPlayMusic();
    // Both rings turn from the first tap of either player.
    start();
    const Half half = halves->halfOf(touch);
    if (!std::exchange(ready[index(half)], true))
        return true;
    rushScore(-1, ring(half).ball().worldBox().centre());
    rings[index(half)]->jump();
    return true;
}

void Mode105b::turn(float seconds) {
    // The lower ring goes first, so that when both balls would be hit at once only the lower player loses.
    for (const Half half : {Half::lower, Half::upper})
        if (rings[index(half)]->step(seconds))
            return hit(half);
    for (auto& ring : rings)
        ring->updateMonsterPosition();
}

void Mode105b::hit(Half half) {
    InOutRing& hitRing = *rings[index(half)];
    Sprite& ball = hitRing.ball();
    ball.setVisible(false);
    playBoomPartical((*halves)[half], ball.position(), ball.color(), 1.25f);
    hitRing.crossOver();
    CameraShockBig(2.5f);
    halves->lose(half);
    lose(Loss::crash, lossDelay);
}

void Mode105b::GameOver() {
    GameOverForBattle(halves->upperWon(), halves->lowerWon());
}

Move Mode105b::moveOnBoard() const {
    Move move;
    if (!isTouchEnabled() || halves->winner())
        return move;
    for (const Half half : {Half::lower, Half::upper})
        if (!isReady(half) || ring(half).isJumpDue())
            move.points.push_back((*halves)[half].toWorld(winSize.at({0.5f, 0.25f})));
    return move;
}

} // namespace nivaro
