/*
 * Runs a catching game on one board or two, where balls hop across three points and a block has to
 * meet their landings. Each board keeps its own loop: it plans a ball, waits out the delay,
 * creates the ball and plans again, while a created ball repeats hop, landing, squash and check
 * until it leaves. Touches move the block, and the ball's steps compare it with the point just
 * reached. Both boards report points and a loss to the shared mode, whose over state ends their
 * loops. Wbody has to run before gameStart, since the loops use its nodes.
 */
#include "game/modes/action/catch/Mode84.h"

#include "engine/action/Actions.h"
#include "engine/animation/Armature.h"
#include "engine/core/Random.h"
#include "engine/draw/Sprite.h"
#include "game/audio/MusicManager.h"
#include "game/data/ModeBaseData.h"
#include "game/modes/action/boards/FingerHint.h"
#include "game/modes/action/boards/Scenery.h"
#include "game/modes/framework/ColorManage.h"
#include "game/modes/framework/DiamondCreate.h"
#include "game/shell/Fonts.h"

namespace nivaro {
namespace {

constexpr const char* burstFile = "action/trios_tx/trios_tx.ExportJson";
constexpr const char* ballPicture = "image/universal/ball63";
constexpr float blockHeight = 25;
constexpr float ballScale = 0.6f;
/// The share of its height that a ball keeps at the bottom of its squash.
constexpr float squashedHeight = 0.6f;
/// Points beyond the window's edges from which a ball drops in.
constexpr float entryMargin = 60;
// The hop out ends this far beyond the window's edge, and the ball is removed there.
constexpr float offBoardMargin = 100;
constexpr float childLandingHeight = 600;
constexpr float lossDelay = 0.5f;
/// Seconds of the block's blink at a catch.
constexpr float catchBlink = 0.04f;

} // namespace

// A board

CatchBoard::CatchBoard(Mode84& mode, Setup setup) : mode(mode), setup(setup) {}

void CatchBoard::Wbody() {
    const Size window = windowSize();
    playLayer = &add<Node>();
    blockNode = &playLayer->add<Node>({.at = getPositionByType(block)});
    const Color color = mode.getRoleColor();
    // The block hangs below its node, so its top edge lies at the landing height, and it spans the
    // third of the window centred on its point.
    blockNode->add<Block>({.at = {-window.width / 6, -blockHeight}}, color, Size{window.width / 3, blockHeight});
    if (setup.isMain)
        armature = &blockNode->add<Armature>({.z = 1, .color = color}, "trios_tx");
}

// The three points are the centres of the window's thirds: at a width of 900 they lie at 150, 450
// and 750. A number outside 0 to 4 gives the origin.
Vec2 CatchBoard::getPositionByType(int point) const {
    const Size window = windowSize();
    const float y = setup.landingHeight;
    if (point == CatchPlan::fromLeft)
        return {-offBoardMargin, y};
    if (point == CatchPlan::fromRight)
        return {window.width + offBoardMargin, y};
    if (point >= 1 && point <= 3)
        return {window.width * static_cast<float>(2 * point - 1) / 6, y};
    return {};
}

void CatchBoard::setPositionByType(int point) {
    if (point >= 1 && point <= 3)
        block = point;
    blockNode->setPosition(getPositionByType(block));
}

void CatchBoard::gameStart() {
    schedule(&CatchBoard::updataTime);
    schedule(&CatchBoard::updateGameIsOver);
    MonserOut();
}

void CatchBoard::updataTime(float dt) {
    gameClock += dt;
    // The present tolerance is handed back in because it has to stand until a step is passed. The
    // seconds come from the main board's clock, even for the upper board.
    planner.tolerance = catchTolerance(setup.narrowsWithTime ? mode.getCurrentNum() : mode.score, planner.tolerance);
}

// Balls

void CatchBoard::MonserOut() {
    if (mode.isOver())
        return;
    // Has to come first: it sets the delay waited below and the jump, side and landings that
    // createMonster copies into the ball. Those fields hold a single coming ball, so the next plan
    // waits until this one is created.
    getTime();
    run(act::sequence(
        act::delay(delay), [this] { createMonster(); }, [this] { MonserOut(); }));
}

void CatchBoard::getTime() {
    // A draw of 7 gives hops of 2 seconds, and a draw of 8 on the next line a wait of 1 second.
    jump = static_cast<float>(randomInt(6, 8)) / 3.5f;
    delay = static_cast<float>(randomInt(5, 24)) * 0.125f;
    // The first ball of an empty board comes at once.
    if (ballTable.empty())
        delay = 0;
    nextSide = randomInt(0, 1) == 1 ? CatchPlan::fromRight : CatchPlan::fromLeft;
    // The planner may lengthen the delay, even the zero of an empty board, so the landings kept
    // here match the wait that is run.
    landings = planner.plan(gameClock, delay, jump, nextSide);
}

void CatchBoard::createMonster() {
    const float startX = nextSide == CatchPlan::fromLeft ? -entryMargin : windowSize().width + entryMargin;
    const float startY =
        static_cast<float>(randomInt(300, 450)) + blockNode->y() + static_cast<float>(randomInt(-20, 20));
    // The anchor at the foot keeps the ball standing on the block while its height is squashed.
    auto& ball = playLayer->add<Sprite>(
        {.at = {startX, startY}, .anchor = {0.5f, 0}, .scale = ballScale, .color = mode.getMonsterColor()},
        std::string(ballPicture) + ".png");
    // A point equal to the side marks the drop in. On the upper board the miss starts set, and
    // updateGameIsOver has to clear it while the block stands at the ball's point.
    ballTable[&ball] = {.node = &ball,
                        .jump = jump,
                        .side = nextSide,
                        .point = nextSide,
                        .height = randomInt(300, 450),
                        .landings = landings,
                        .pendingMiss = !setup.isMain};
    monsetMove(ball);
}

bool CatchBoard::isOnBoard(const NodeData& data) {
    return data.point != (data.side == CatchPlan::fromLeft ? CatchPlan::fromRight : CatchPlan::fromLeft);
}

void CatchBoard::monsetMove(Node& ball) {
    if (mode.isOver())
        return;
    const NodeData& data = ballTable.at(&ball);
    if (!isOnBoard(data)) {
        // The entry goes before the node, so that no later walk over the table meets a removed
        // ball. The reference to its data is dead from here on.
        ballTable.erase(&ball);
        return ball.remove();
    }
    const int way = data.side == CatchPlan::fromLeft ? 1 : -1;
    const bool dropsIn = data.point == data.side;
    // With a jump of 2 seconds the first landing comes after 1 second and the second at 3.08, two
    // squash halves of 0.04 lying between them.
    const float seconds = dropsIn ? 0.5f * data.jump : data.jump;
    const auto height = static_cast<float>(dropsIn ? randomInt(20, 40) : data.height);
    const float squash = planner.squash;
    ball.run(act::sequence(
        act::jumpTo(seconds, getPositionByType(data.point + way), height, 1), [this, &ball] { setCanCheck(ball); },
        act::scaleTo(squash, ballScale, ballScale * squashedHeight), act::scaleTo(squash, ballScale, ballScale),
        [this, &ball] { checkGameIsOver(ball); }, [this, &ball] { monsetMove(ball); }));
}

void CatchBoard::setCanCheck(Node& ball) {
    NodeData& data = ballTable.at(&ball);
    // The point moves on before anything is compared, so a leaving ball reaches 0 or 4 here and
    // returns without being marked as squashing.
    data.point += data.side == CatchPlan::fromLeft ? 1 : -1;
    if (data.point < 1 || data.point > 3)
        return;
    data.squashing = true;
    if (data.point != block) {
        data.pendingMiss = true;
        return;
    }
    // Landings are indexed by point, not by order of arrival: a ball from the right uses entry 2
    // first.
    planner.erase(data.point, data.landings[static_cast<std::size_t>(data.point - 1)]);
    mode.rushScore();
    // A blink cut short can leave the block hidden, so it is shown again before the new one
    // starts.
    blockNode->stopAllActions();
    blockNode->setVisible(true);
    blockNode->run(act::blink(catchBlink, 1));
}

void CatchBoard::checkGameIsOver(Node& ball) {
    NodeData& data = ballTable.at(&ball);
    const bool landed = data.squashing;
    data.squashing = false;
    // On the main board a block that arrives during the squash saves the ball, though it scores nothing.
    const bool saved = !data.pendingMiss || (setup.isMain && data.point == block);
    if (!saved) {
        // A miss after the game has ended, as when the other board lost first, reports no second
        // loss.
        if (!mode.isOver())
            lose(ball);
        return;
    }
    // A ball that has hopped off also gets this far, with no landing behind it: it has the sound
    // but no burst.
    if (armature && landed)
        armature->play(0, Looping::Once);
    mode.getCurMusic().autoPlayMusic();
}

void CatchBoard::lose(Node& ball) {
    // Only this board's balls stop here; those of the other finish their hop and end in
    // monsetMove. The blink is started after this loop, which would otherwise stop it.
    for (auto& [node, data] : ballTable)
        node->stopAllActions();
    unschedule(&CatchBoard::updateGameIsOver);
    mode.boardLost();
    ball.run(act::blink(0.3f, 5));
}

void CatchBoard::updateGameIsOver() {
    // The block clears a miss by standing at the point the ball last reached, during the squash or
    // the hop after it.
    for (auto& [node, data] : ballTable)
        if (isOnBoard(data) && data.point == block)
            data.pendingMiss = false;
}

std::optional<int> CatchBoard::pointDue() const {
    std::optional<int> due;
    float soonest = 0;
    for (const auto& [node, data] : ballTable) {
        if (data.squashing)
            return data.point;
        const int next = data.point + (data.side == CatchPlan::fromLeft ? 1 : -1);
        if (next < 1 || next > 3)
            continue;
        const float time = data.landings[static_cast<std::size_t>(next - 1)];
        // Of two landings due at the same time, the first one found in the table is kept.
        if (!due || time < soonest) {
            due = next;
            soonest = time;
        }
    }
    return due;
}

// The upper board

Mode84Child::Mode84Child(Mode84& mode)
    : CatchBoard(mode, {.landingHeight = childLandingHeight, .isMain = false, .narrowsWithTime = true}) {}

bool Mode84Child::init() {
    Wbody();
    // It stays for the whole game, to show that the lower half steers the lower board.
    add<GestureHint>({.at = windowSize().at({0.5f, 0.18f})}, "helpFinger_Tower.png");
    return true;
}

// The game

void Mode84::initBaseModeStruct() {
    scoreBoardId = modeID == 1   ? "com.quillmere.NV4_Mode84_1"
                   : modeID == 2 ? "com.quillmere.NV4_Mode84_2"
                                 : "com.quillmere.NV4_Mode84_3";
}

void Mode84::buildBoard() {
    // The burst has to be in the cache before Wbody builds the armature from it.
    armatureCache().add(burstFile);
    ModeBaseData::GetInstance().addPicInModesToVector(ballPicture, false);
    mainBoard = &add<CatchBoard>({}, *this, CatchBoard::Setup{.landingHeight = modeID == 1 ? 400.0f : 150.0f});
    mainBoard->Wbody();
    helpFinger =
        &addFingerHint(*this, {.at = winSize.at({0.5f, 0.65f}), .z = 9},
                       {{{"Place Block to Catch The Ball", 27}, {"放置挡板 接住小球", 34}, {}}}, fonts::title());
    keepBelowHelp(*helpFinger);
    if (modeID != 1) {
        child = &add<Mode84Child>({}, *this);
        child->init();
    }
}

bool Mode84::onTouchBegan(const Touch& touch) {
    // The first touch only starts the game: it moves no block, so both begin at point 1.
    if (!started) {
        musicManager->autoPlayMusic();
        start();
        fadeFingerHint(*helpFinger);
        scheduleOnce("gameStart", 0, [this] {
            mainBoard->gameStart();
            if (child)
                child->gameStart();
        });
        return true;
    }
    if (isOver())
        return true;
    const Vec2 at = touch.location;
    // At a width of 900, x = 299 gives point 1, 300 gives 2 and 600 gives 3.
    const int point = at.x < winSize.width / 3 ? 1 : at.x < 2 * winSize.width / 3 ? 2 : 3;
    if (!child || at.y < winSize.height / 2)
        mainBoard->setPositionByType(point);
    else
        child->setPositionByType(point);
    return true;
}

void Mode84::rushScore() {
    addScore(1);
}

Color Mode84::getMonsterColor() const {
    return colorManage->currentTileColor;
}

void Mode84::boardLost() {
    lose(Loss::missedTile, lossDelay);
}

void Mode84::onFinalLoss(Loss) {
    armatureCache().remove(burstFile);
}

int Mode84::earnedDiamonds() const {
    // A diamond for 1.6 points.
    return scoreShare(score, 0.625, 100, 1);
}

Move Mode84::moveOnBoard() const {
    if (!isTouchEnabled())
        return {};
    if (!started)
        return {{winSize.centre()}};
    Move move;
    const auto steer = [&](const CatchBoard& board, float y) {
        const std::optional<int> due = board.pointDue();
        if (due && *due != board.blockPoint())
            move.points.push_back({board.getPositionByType(*due).x, y});
    };
    // These heights fall in the halves that onTouchBegan tests. A block already in place adds no
    // touch, so the move holds from none to two.
    steer(*mainBoard, winSize.height * (child ? 0.25f : 0.3f));
    if (child)
        steer(*child, winSize.height * 0.75f);
    return move;
}

} // namespace nivaro
