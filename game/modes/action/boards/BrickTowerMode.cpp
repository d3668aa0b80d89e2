/*
 * Slides a brick above a tower and, at a tap, has fitBrick compare it with the top one. putBrickOn
 * acts on the answer: a perfect or cut brick is replaced by a still one that becomes top, and a
 * new sliding brick of that width follows, while a miss loses the game. Tower and sliding brick
 * both live in world, so their positions stay comparable when world and hills move down to keep
 * the top in view.
 */
#include "game/modes/action/boards/BrickTowerMode.h"

#include "engine/action/Actions.h"
#include "game/audio/MusicManager.h"
#include "game/modes/action/boards/Scenery.h"
#include "game/modes/framework/GameText.h"
#include "game/modes/framework/ScorePop.h"

#include <cmath>
#include <utility>

namespace nivaro {
namespace {

constexpr float groundLevel = 200;
constexpr Color baseColor{230, 165, 110};
constexpr Size baseSize{340, 26};
constexpr float brickHeight = 62;
constexpr float mortar = 5;
constexpr int brickZ = 5;
constexpr int bricksInView = 8;
/// More than the tallest window holds below the top of the tower, which the view keeps in place: those below them have
/// left the window for good.
constexpr std::size_t bricksKept = 24;

constexpr float perfectTolerance = 10;
/// A brick must rest on more than this.
constexpr float leastOverlap = 5;
/// Points a frame that each cut adds.
constexpr float speedStep = 0.5f;
constexpr float resultDelay = 0.6f;

} // namespace

// Both bricks have the same width, so the distance between their left edges is also what hangs
// over. On a tower at 200 that is 100 wide, a brick at 230 keeps 70 from 230 and loses 30 from
// 300; one at 170 keeps 70 from 200 and loses 30 from 170.
BrickFit fitBrick(float brickX, float towerX, float width) {
    const float overhang = std::abs(brickX - towerX);
    // Tested before the miss, so a narrow tower still takes a near hit: at width 12, a brick 8 off
    // overlaps by only 4 and is perfect.
    if (overhang <= perfectTolerance)
        return {.kind = BrickFit::Kind::perfect, .kept = {towerX, width}};
    if (width - overhang <= leastOverlap)
        return {.kind = BrickFit::Kind::miss, .lost = {brickX, width}};
    return {.kind = BrickFit::Kind::cut,
            .kept = {std::max(brickX, towerX), width - overhang},
            .lost = {brickX < towerX ? brickX : towerX + width, overhang}};
}

void BrickTowerMode::buildBoard() {
    hills = &addHills(*this, groundLevel);
    world = &add<Node>();
    world->add<GroundStrip>({.z = 9}).placeSurfaceAt(groundLevel);
    createBasicBricks();
    createBricks();
    // The brick slides before the first tap too.
    schedule(&BrickTowerMode::BrickMove);
    whileUnderWay(&BrickTowerMode::BrickMove);
    showHint("helpFinger_Tower.png", winSize.centre());

    Label& label = addTitleText(*world, {.z = 8, .opacity = 0}, {"PERFECT!", 45}, {"完美无瑕!", 45});
    label.setOutline({35, 27, 51}, 3);
    perfectLabel = &label;
    showAdsAgainSoon();
}

void BrickTowerMode::createBasicBricks() {
    const float middle = winSize.width / 2;
    for (int leg = 0; leg < 4; ++leg)
        world->add<Block>({.at = {middle - 135 + 80.0 * leg, groundLevel}, .z = brickZ}, baseColor,
                          Size{30, brickHeight});
    top = &world->add<Block>({.at = {middle - baseSize.width / 2, groundLevel + brickHeight}, .z = brickZ}, baseColor,
                             baseSize);
}

void BrickTowerMode::createBricks() {
    const Color color = anyFixedColor();
    const float x = getRandomNumber(0, 2) == 0 ? 0 : winSize.width - top->width();
    brick = &world->add<Block>({.at = {x, top->y() + top->height() + mortar}, .z = brickZ}, color,
                               Size{top->width(), brickHeight});
}

void BrickTowerMode::BrickMove() {
    brick->shift({speed, 0});
    // The turn comes after the step, so the brick may pass the edge by up to one step; the next,
    // equally long, brings it back.
    if (brick->x() < 0 || brick->x() > winSize.width - brick->width())
        speed = -speed;
}

bool BrickTowerMode::onTouchBegan(const Touch&) {
    if (!gameStarted) {
        helpFinger->dismiss();
        start();
    }
    putBrickOn();
    // towerBricks counts the base, so the view first moves with the eighth brick set down. It
    // moves by 67, the distance from one brick to the next.
    if (towerBricks > bricksInView)
        for (Node* node : {world, hills})
            node->run(act::sineOut(act::moveBy(0.3f, {0, -brickHeight - mortar})));
    return true;
}

void BrickTowerMode::putBrickOn() {
    const BrickFit fit = fitBrick(brick->x(), top->x(), top->width());
    switch (fit.kind) {
    case BrickFit::Kind::perfect:
        PerfectAni();
        return deleteAndCreate(fit.kept, 2);
    case BrickFit::Kind::cut:
        speed += std::copysign(speedStep, speed);
        // Reads the sliding brick and the old top, so it must run before deleteAndCreate replaces
        // both.
        BrickCut(fit.lost);
        return deleteAndCreate(fit.kept, 1);
    case BrickFit::Kind::miss:
        BrickCut(fit.lost);
        return miss();
    }
}

void BrickTowerMode::BrickCut(BrickFit::Span piece) {
    constexpr float seconds = 0.5f;
    const float tumble = piece.x > top->x() ? 45 : -45;
    world
        ->add<Block>({.at = {piece.x, brick->y()}, .z = brickZ, .opacity = 200}, brick->color(),
                     Size{piece.width, brickHeight})
        .run(act::sequence(act::delay(0.1f), act::spawn(pop::floatAway(seconds, -100), act::rotateBy(seconds, tumble)),
                           act::removeSelf()));
}

void BrickTowerMode::deleteAndCreate(BrickFit::Span kept, int points) {
    top = &world->add<Block>({.at = {kept.x, brick->y()}, .z = brickZ}, brick->color(), Size{kept.width, brickHeight});
    ++towerBricks;
    placed.push_back(top);
    // The base's legs and slab are not in placed, so only bricks set down later are removed here.
    if (placed.size() > bricksKept) {
        placed.front()->remove();
        placed.pop_front();
    }
    // Removed only now, since the still brick took its height and colour from it. createBricks
    // then measures from the new top.
    brick->remove();
    createBricks();
    musicManager->autoPlayMusic();
    scoreAt({winSize.width / 2, top->worldBox().centre().y}, points);
    scoreLabel->run(pop::score());
}

void BrickTowerMode::PerfectAni() {
    perfectLabel->stopAllActions();
    perfectLabel->setPosition(brick->position() + Vec2{brick->width() / 2, 0});
    perfectLabel->setOpacity(255);
    perfectLabel->run(act::fadeOut(1));
}

void BrickTowerMode::miss() {
    // top stays as it was, so after a continue prepareResume offers a brick of the same width
    // again.
    std::exchange(brick, nullptr)->remove();
    lose(Loss::wrongTap, resultDelay);
}

Node* BrickTowerMode::prepareResume() {
    createBricks();
    return brick;
}

} // namespace nivaro
