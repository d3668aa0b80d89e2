/*
 * Runs a three-lane dodging game in which the runner keeps one height while red blocks and the
 * side strips move down past it. buildBoard sets out two one-block rows and registers AutoMoved
 * and Tick to run while the game is under way. AutoMoved scrolls the strips, scores, tests for a
 * hit, then advances the rows and replaces those that have left the bottom. Swipes change only the
 * runner's x, through moveToLane, gated by canMove and touchArmed. hitTile links a crash to a
 * continue: AutoMoved records the block and funcOK hides it.
 */
#include "game/modes/action/rows/Mode16.h"

#include "engine/action/Actions.h"
#include "engine/draw/ColorLayer.h"
#include "engine/draw/Sprite.h"
#include "game/modes/framework/ColorManage.h"
#include "game/modes/framework/DiamondCreate.h"
#include "game/modes/framework/HelpPanel.h"

#include <algorithm>
#include <cmath>

namespace nivaro {
namespace {

constexpr float runnerY = 110;
/// Points by which the hit test forgives an overlap, across and along.
constexpr float hitMargin = 100;
/// Points a frame.
constexpr float startSpeed = 15;
constexpr float topSpeed = 33;
constexpr float speedUp = 0.002f;
/// Points between two move events that make a swipe.
constexpr float swipeStep = 10;
constexpr float laneSeconds = 0.08f;
constexpr int blockZ = 1;
// Above blockZ, so the side strips and the lane lines are drawn over the blocks and the runner.
constexpr int groundZ = 6;
constexpr Color blockColor{255, 0, 0};
/// Block heights from one to the next.
constexpr float blockSpacing = 4;

} // namespace

void Mode16::initBaseModeStruct() {
    scoreBoardId = "com.quillmere.NV4_running";
    olderBestKey = "bestNumMode16";
    // Play may start 2.8 s after the panel came, as it has left.
    thanks = {.key = "isThanksMode16"};
    // A continue sets the blocks going again at once.
    firstTouchOnlyResumes = false;
}

void Mode16::buildBoard() {
    // Both sizes must be set before laneX or CreateTiles is used below. A 640 by 960 winSize gives
    // lanes (640 - 140) / 3 = 166.7 wide and tiles (960 - 100) / 4 = 215 high.
    laneWidth = (winSize.width - 2 * trackLeft) / 3;
    tileHeight = (winSize.height - 100) / 4;
    addGround();
    const Color lineColor = colors::black;
    for (const int lane : {1, 2})
        add<ColorLayer>({.at = {laneX(lane), 0}, .z = groundZ, .opacity = ColorManage::lineAlpha}, lineColor,
                        Size{static_cast<float>(ColorManage::lineWidth), 14 * winSize.height});
    runner = &add<ColorLayer>({.at = {laneX(1), runnerY}, .z = blockZ}, colorManage->currentTileColor,
                              Size{laneWidth, tileHeight});
    blocks = {*this, blockZ, {.speed = startSpeed, .speedUp = speedUp, .topSpeed = topSpeed}};
    // The first block is never in the middle lane, where the runner starts.
    CreateTiles(getRandomNumber(0, 2) == 0 ? 0 : 2, 100 + 2 * tileHeight);
    // Four tile heights above the first block, the same distance that blockSpacing keeps when
    // AutoMoved replaces a row.
    CreateTiles(getRandomNumber(0, 3), 100 + 6 * tileHeight);
    const float middle = runnerY + tileHeight / 2;
    arrows = {&add<Sprite>({.at = {laneX(1) + laneWidth + 90, middle}, .z = 33, .scale = 0.85f},
                           "image/universal/jiantouR.png"),
              &add<Sprite>({.at = {laneX(1) - 90, middle}, .z = 33, .scale = 0.85f}, "image/universal/jiantouL.png")};
    whileUnderWay(&Mode16::AutoMoved);
    whileUnderWay(&Mode16::Tick);
}

void Mode16::addGround() {
    const char* pictures[] = {"image/ModeRunning16/groudL.png", "image/ModeRunning16/groudR.png"};
    for (const int side : {0, 1}) {
        auto& strip = add<Sprite>(
            {.at = {side == 0 ? 0 : winSize.width, 0}, .anchor = {side == 0 ? 0.0f : 1.0f, 0}, .z = groundZ},
            pictures[side]);
        // A copy above it, so that the strip scrolls without a gap.
        strip.add<Sprite>({.at = {0, strip.height()}, .anchor = Vec2{}}, pictures[side]);
        ground[side] = &strip;
    }
}

// The lane is stored only as the block's x inside its row, while the row's node carries the
// height. AutoMoved and moveOnBoard rely on the block being the row's first child.
void Mode16::CreateTiles(int lane, float y) {
    blocks.add(y).node->add<ColorLayer>({.at = {laneX(lane), 0}}, blockColor, Size{laneWidth, tileHeight});
}

// Touches

bool Mode16::onTouchBegan(const Touch&) {
    start();
    return true;
}

void Mode16::onStart() {
    if (helpPanel && helpPanel->isVisible())
        helpPanel->run(act::fadeOut(0.3f));
    for (Sprite* arrow : arrows)
        arrow->run(act::fadeOut(0.3f));
}

int Mode16::runnerLane() const {
    const float x = runner->x();
    if (x < laneX(1))
        return 0;
    return x < laneX(2) ? 1 : 2;
}

void Mode16::onTouchMoved(const Touch& touch) {
    const float dx = touch.location.x - touch.previous.x;
    // The distance is taken between two consecutive move events, so a drag in steps under 10
    // points never counts, however far it goes. touchArmed stays false until the finger lifts,
    // which limits one touch to one lane.
    if (!canMove || !touchArmed || std::abs(dx) < swipeStep)
        return;
    const float x = runner->x();
    if (dx > 0 && x < laneX(2))
        moveToLane(x < laneX(1) ? 1 : 2);
    else if (dx < 0 && x > laneX(0))
        moveToLane(x > laneX(1) ? 1 : 0);
    // The wait equals the length of the slide, so the next swipe is accepted as the runner
    // arrives. It is also scheduled when an outer lane left nothing to do, where canMove is
    // already true.
    scheduleOnce("setMoveFlagTrue", laneSeconds, [this] { canMove = true; });
}

void Mode16::moveToLane(int lane) {
    canMove = false;
    touchArmed = false;
    runner->run(act::moveTo(laneSeconds, {laneX(lane), runnerY}));
}

// Each frame

void Mode16::Tick(float) {
    runner->setX(std::clamp(runner->x(), laneX(0), laneX(2)));
}

void Mode16::AutoMoved(float) {
    for (Sprite* strip : ground) {
        strip->shift({0, -blocks.pace.speed});
        // The strip carries its copy as a child, so after a full height the copy stands where the
        // strip began and the jump back to 0 shows the same picture.
        if (strip->y() <= -strip->height())
            strip->setY(0);
    }
    for (ScrolledRow& row : blocks.rows) {
        auto& block = *row.node->children().front();
        const Vec2 at = row.node->position() + block.position();
        // The passed flag makes each row score once, although it stays below the runner for many
        // more frames.
        if (!row.passed && at.y < runner->y()) {
            row.passed = true;
            rushScore(-1, runner->worldBox().centre());
        }
        const float dx = std::trunc(at.x - runner->x());
        const float dy = std::trunc(at.y - runner->y());
        // A hit needs both distances under the tile size less 100. With tiles 166.7 by 215, that
        // is under 66.7 points across and under 115 along, so a block one full lane away never
        // hits. A hidden block is skipped, which lets the runner through after a continue.
        if (!halted && block.isVisible() && std::abs(dx) < laneWidth - hitMargin &&
            std::abs(dy) < tileHeight - hitMargin) {
            hitTile = static_cast<ColorLayer*>(&block);
            hitTile->run(act::blink(1.2f, 8));
            lose(Loss::crash, 1.3f);
            scheduleOnce("underOffer", 1.45f, [this] {
                if (reliveOffered)
                    hitTile->stopAllActions();
            });
        }
    }
    blocks.advance();
    // Replacement waits until the loop over the rows has ended, since it changes that container.
    while (!blocks.empty() && blocks.first().y() <= -tileHeight) {
        // Read before the row is retired, because the new block is placed from it. With two rows 4
        // tile heights apart, 8 above the old one is 4 above the row that remains.
        const float y = blocks.first().y();
        blocks.retire([](const ScrolledRow&) { return true; }, 1);
        CreateTiles(getRandomNumber(0, 3), y + 2 * blockSpacing * tileHeight);
    }
}

// The continue and the end

void Mode16::funcOK() {
    ActionMode::funcOK();
    hitTile->stopAllActions();
    // Hiding the block takes it out of the hit test; otherwise the runner, still overlapping it,
    // would crash again at once.
    hitTile->setVisible(false);
    monsterDieFunc(*this, toLocal(hitTile->worldBox().centre()), 10, blockColor, 2);
    touchArmed = true;
    resumeOnTouch();
}

int Mode16::earnedDiamonds() const {
    // The formula gives at least one, also to a game with no reward row.
    return std::max(ModeBase::earnedDiamonds(), 1);
}

// The bot steps aside, a lane at a time, from a block that will soon meet the runner.

Move Mode16::moveOnBoard() const {
    if (!isTouchEnabled() || halted)
        return {};
    const Vec2 middle{winSize.width / 2, winSize.height / 2};
    if (!started)
        return Move{{middle}};
    if (!canMove || runner->actionCount() > 0)
        return {};
    // The hit distance plus what the block covers in three bot moves. At speed 15 and a tile
    // height of 215 this is 115 + 45 * framesPerMove.
    const float reach = tileHeight - hitMargin + blocks.pace.speed * 3 * framesPerMove;
    const int lane = runnerLane();
    for (const ScrolledRow& row : blocks.rows) {
        const Node& block = *row.node->children().front();
        const float ahead = row.y() - runner->y();
        // Inverts laneX; rounding absorbs float error, so a block at trackLeft + 2 * laneWidth
        // gives 2.
        const int blockLane = static_cast<int>(std::lround((block.x() - trackLeft) / laneWidth));
        if (blockLane != lane || !block.isVisible() || ahead > reach || ahead < hitMargin - tileHeight)
            continue;
        // 30 points clears the swipe threshold of 10. The left lane steps right, while the middle
        // and right lanes step left.
        return Move{.points = {middle}, .swipe = {lane == 0 ? 3 * swipeStep : -3 * swipeStep, 0}};
    }
    return {};
}

} // namespace nivaro
