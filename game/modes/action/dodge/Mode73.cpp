#include "game/modes/action/dodge/Mode73.h"

#include "engine/action/Actions.h"
#include "engine/core/FrameTime.h"
#include "engine/draw/ColorLayer.h"
#include "engine/draw/FrameCache.h"
#include "game/audio/MusicManager.h"
#include "game/modes/action/boards/FadingTrail.h"
#include "game/modes/framework/ColorManage.h"
#include "game/modes/framework/DiamondCreate.h"
#include "game/modes/framework/GameText.h"
#include "game/modes/framework/ScorePop.h"

#include <fmt/format.h>

namespace nivaro {
namespace {

struct Variant {
    int columns;
    float fallTime;
    float minFallTime;
};

constexpr std::array variants{Variant{6, 3.5f, 1.5f}, Variant{8, 3.5f, 2.0f}, Variant{10, 3.5f, 2.2f}};
constexpr Color pieceColor{60, 60, 60, 250};
/// Of the window's height, where the barrier's foot lies.
constexpr float barrierHeight = 0.2f;
/// Below the top, where the first square waits, and below the window, where every square ends its fall.
constexpr float firstWait = 200;
constexpr float fallEnd = -200;
/// Square heights below the top that the last square must have fallen before the next one starts.
constexpr float spawnGap = 4;
/// Of a square's height, how far below the barrier's foot it can still meet a piece.
constexpr float reachBelow = 0.2f;
/// Seconds of a step of the trail, and of the barrier's shift.
constexpr float trailStep = 1;
constexpr float shiftSeconds = 0.08f;
/// The fall shortens by this share of the play since the last square.
constexpr float speedUpShare = 1.0f / 15;
constexpr float hitDelay = 0.8f;
constexpr int burstZ = 8;

} // namespace

void Mode73::initBaseModeStruct() {
    if (modeID >= 1 && modeID <= 5)
        scoreBoardId = numbered("com.quillmere.NV4_Mode73_", modeID);
    olderBestKey = numbered("bestNumMode73_", modeID);
    // A sub-mode beyond the three plays as the first.
    const Variant variant = forSubMode(variants, variants.front());
    columns = variant.columns;
    fallTime = variant.fallTime;
    minFallTime = variant.minFallTime;
    playsOnAfterContinue = 0;
}

void Mode73::buildBoard() {
    cellSize = winSize.width / static_cast<float>(columns);
    showHint("helpFinger_basic.png", winSize.at({0.5f, 0.6f}));
    hintLabel = &addTitleText(*helpFinger, {.at = helpFinger->size().centre()}, {"Tap To Move Barrier", 38},
                              {"点击屏幕 移开障碍", 38});
    createDownMoveSprite();
    createDiamonds();
    lastSquare->shift({0, -firstWait});
    whileUnderWay(&Mode73::fallStep);
}

void Mode73::createDownMoveSprite() {
    barrierRow = &add<ColorLayer>({.at = {-cellSize, barrierHeight * winSize.height}}, pieceColor.withAlpha(0),
                                  Size{winSize.width + cellSize, cellSize / 2});
    for (int i = 0; i <= columns / 2 + 1; ++i)
        barrierRow->add<ColorLayer>({.at = {2 * static_cast<float>(i) * cellSize, 0}}, pieceColor,
                                    Size{cellSize, cellSize / 2});
}

float Mode73::rowTop() const {
    return barrierRow->y() + barrierRow->height();
}

void Mode73::downSpriteMoveAct() {
    barrierRow->stopAllActions();
    barrierRow->run(act::moveTo(shiftSeconds, {piecesOnOdd ? 0 : -cellSize, barrierRow->y()}));
    piecesOnOdd = !piecesOnOdd;
}

void Mode73::createDiamonds() {
    const Color color = colorManage->nextTileColor();
    const int r = getRandomNumber(1, columns);
    auto& layer = add<ColorLayer>({.at = {static_cast<float>(r - 1) * cellSize, winSize.height},
                                   .name = fmt::format("diamondName_{}", spawnCount)},
                                  color, Size{cellSize, cellSize});
    auto& trail = layer.add<FadingTrail>({.z = -1}, color, layer.size(), Vec2{0, cellSize}, trailStep, color.a);
    squaresByNumber[spawnCount] = {&layer, &trail, r - 1};
    lastSquare = &layer;
}

void Mode73::resetDiamondActByName(const Square& square) {
    if (fallTime > minFallTime)
        fallTime -= static_cast<float>(framesSinceSpawn) / framesPerSecond * speedUpShare;
    framesSinceSpawn = 0;
    // Every square falls as far, the first from where it waited.
    const float distance = winSize.height - fallEnd;
    square.layer->run(act::sequence(act::moveBy(fallTime, {0, -distance}), act::removeSelf()));
}

void Mode73::fallStep() {
    ++framesSinceSpawn;
    if (spawnCount == 0) {
        resetDiamondActByName(squaresByNumber.at(0));
        spawnCount = 1;
    } else if (!lastSquare || lastSquare->y() < winSize.height - spawnGap * cellSize) {
        createDiamonds();
        resetDiamondActByName(squaresByNumber.at(spawnCount));
        ++spawnCount;
    }
    judge();
}

void Mode73::judge() {
    const float rowFoot = barrierRow->y();
    for (auto it = squaresByNumber.begin(); it != squaresByNumber.end();) {
        const auto [number, square] = *it;
        const float y = square.layer->y();
        const float h = square.layer->height();
        if (y > rowFoot - reachBelow * h && y < rowTop()) {
            if (isBlocked(square.column))
                return hit(number);
        } else if (y < rowFoot - h) {
            it = squaresByNumber.erase(it);
            rushScore(-1, square.layer->worldBox().centre() + Vec2{0, 150});
            scoreLabel->run(pop::score());
            continue;
        }
        ++it;
    }
}

void Mode73::hit(int number) {
    const Square square = squaresByNumber.at(number);
    squaresByNumber.erase(number);
    ColorLayer& layer = *square.layer;
    monsterDieFunc(*this, layer.position() + Vec2{layer.width() / 2, 0}, burstZ, layer.color(), 1);
    layer.setVisible(false);
    layer.stopAllActions();
    square.trail->hold(true);
    CameraShockBig(2);
    lose(Loss::crash, hitDelay);
}

void Mode73::holdSquares(bool on) {
    for (const auto& [number, square] : squaresByNumber) {
        square.layer->setPaused(on);
        square.trail->hold(on);
    }
}

void Mode73::onRun() {
    holdSquares(false);
    playSongOnTimer(true);
}

void Mode73::onHalt() {
    holdSquares(true);
    playSongOnTimer(false);
}

bool Mode73::onTouchBegan(const Touch&) {
    if (started) {
        downSpriteMoveAct();
        return true;
    }
    gameRunCount();
    helpFinger->dismiss();
    hintLabel->run(act::fadeOut(0.5f));
    start();
    return true;
}

int Mode73::earnedDiamonds() const {
    // A game that the reward table leaves out still earns one.
    return std::max(1, DiamondCreate::GetInstance().getDiamondMun(gameID, modeID, 0, score, 0, 0, false));
}

Move Mode73::moveOnBoard() const {
    if (!isTouchEnabled())
        return {};
    if (!started)
        return Move{{winSize.centre()}};
    // The lowest square still to pass, once it is near enough that no later square comes first.
    for (const auto& [number, square] : squaresByNumber) {
        const float y = square.layer->y();
        if (y < barrierRow->y() - reachBelow * square.layer->height())
            continue;
        const bool isNear = y < rowTop() + 2 * cellSize;
        return isNear && isBlocked(square.column) ? Move{{winSize.centre()}} : Move{};
    }
    return {};
}

} // namespace nivaro
