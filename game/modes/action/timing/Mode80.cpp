/*
 * Runs a cube step by step along one arm of a cross and judges each tap by the step it stands on.
 * The scheduled roleMove advances `index` and repaints the squares, and onTouchBegan reads that
 * same index to choose between hit and miss. A hit goes through resetActMove, which clears the
 * cross, shrinks the centre square and schedules roleMove again. With the ladder on, the last tap
 * of a level goes to completeLevel instead, which folds the cross and slides the board to the next
 * level. onHalt stops the steps but keeps the index, so that onRun can go on from it.
 */
#include "game/modes/action/timing/Mode80.h"

#include "engine/action/Actions.h"
#include "engine/core/Random.h"
#include "engine/draw/Sprite.h"
#include "engine/text/Label.h"
#include "game/audio/MusicManager.h"
#include "game/modes/action/boards/FingerHint.h"
#include "game/modes/framework/ColorManage.h"
#include "game/modes/framework/DiamondCreate.h"
#include "game/shell/Fonts.h"

#include <utility>

namespace nivaro {
namespace {

constexpr float squareShare = 0.85f;
constexpr int trailOpacity = 125;
/// Hundredths of a second, for the sub-modes whose cube changes its pace.
constexpr int quickestStep = 8;
constexpr int slowestStep = 25;
/// The centre square shrinks away before a new run, and before the cross collapses at a level's end.
constexpr float restartShrink = 0.2f;
constexpr float levelShrink = 0.3f;
/// The order in which the cross folds into its centre at a level's end, 0.1 s apart.
constexpr std::array<int, 7> collapseOrder{0, 1, 2, 6, 5, 4, 3};
constexpr float collapseGap = 0.1f;
constexpr float bigCounterFrom = 99;

} // namespace

int Mode80::getMaxNumber() {
    return LevelLadder(levelKey).storedLevel();
}

void Mode80::setMaxNumber(int level) {
    LevelLadder(levelKey).storeLevel(level);
}

void Mode80::initBaseModeStruct() {
    playsOnAfterContinue = 0.0f;
    hasLadder = modeID == 1;
    scoreBoardId = hasLadder ? "com.quillmere.NV4_Mode80_1" : "com.quillmere.NV4_Mode80_2";
}

// Building

void Mode80::buildBoard() {
    centre = winSize.centre();
    cell = winSize.width / CentreCross::cellsAcross;
    hasLadder ? void(stepSeconds = 0.1f) : drawStepTime();
    board = &add<Layer>();
    if (hasLadder)
        addLevelControls();
    const bool isTall = winSize.height != 1024;
    board->add<Sprite>({.at = centre, .color = colors::black, .opacity = 150},
                       isTall ? "image/ModeDash80/FuryBg_iphone.png" : "image/ModeDash80/FuryBg_ipad.png");
    addSquares();
    resetRolePosition();
    if (hasLadder) {
        counterLabel->setPosition(centre);
        upDATA_DATA_STRUCT();
    } else
        resetActMove(false);
    helpFinger = &addFingerHint(*this, {.at = {winSize.width / 2, 190}, .z = 9},
                                {{{"Tap When Cube Is Center", 32}, {"方块到中心时点击屏幕", 34}, {}}}, fonts::title());
}

void Mode80::addLevelControls() {
    ladder.addLabel(*this, scoreBg->position() - Vec2{0, 60}, 0);
    counterLabel = &board->add<Label>({.z = 2}, "0", fonts::rounded, 52);
    counterLabel->setTextColor({28, 40, 57});

    auto& reset = add<ResetButton>(
        {}, ResetQuestion{.onPress = true, .mayAsk = [this] { return !halted; }, .onYes = [this] { onYesReset(); }});
    reset.placeBeside(*scoreLabel).addCornerArea(*this, 100);
}

// Each line gets twelve squares on seven cells, because the way back has squares of its own: steps
// 5 and 7 both lie two cells past the centre, and steps 3 and 9 both lie on it.
void Mode80::addSquares() {
    for (int step = 0; step < CentreCross::steps; ++step) {
        const float along = static_cast<float>(CentreCross::offset(step)) * cell;
        squares[across][step] = &createLayerRole(centre + Vec2{along, 0});
        squares[upright][step] = &createLayerRole(centre - Vec2{0, along});
    }
}

Node& Mode80::createLayerRole(Vec2 at) {
    const Size size{cell * squareShare, cell * squareShare};
    auto& role = board->add<ColorLayer>({.opacity = 0}, colorManage->nextTileColor(), size);
    role.setPosition(at - size.centre());
    return role;
}

// Brings the squares back to hidden, full size and the current colour, which undoes the red of a
// miss, the fold of a level's end and the first colours from createLayerRole. It leaves `index`
// alone; a caller that wants a new run sets it to -1 itself.
void Mode80::resetRolePosition() {
    trail = nullptr;
    for (const Line on : {across, upright})
        for (int step = 0; step < CentreCross::steps; ++step) {
            Node& role = square(on, step);
            const float along = static_cast<float>(CentreCross::offset(step)) * cell;
            role.stopAllActions();
            role.setPosition(centre + (on == across ? Vec2{along, 0} : Vec2{0, -along}) - role.size().centre());
            role.setOpacity(0);
            role.setScale(1);
            role.setColor(colorManage->currentTileColor);
        }
}

// The cube

void Mode80::drawStepTime() {
    stepSeconds = static_cast<float>(randomInt(quickestStep, slowestStep)) / 100;
}

// Ends the present run of the cube and starts another. After a hit the centre square first shrinks
// for 0.2 s with the index at -1, so a tap in that pause counts as a miss.
void Mode80::resetActMove(bool afterHit) {
    index = -1;
    unschedule(&Mode80::roleMove);
    resetRolePosition();
    if (!afterHit)
        return roleMoveCall();
    Node& middle = square(across, 3);
    middle.setOpacity(255);
    middle.run(act::sequence(act::scaleTo(restartShrink, 0), [this] {
        if (!halted)
            roleMoveCall();
    }));
}

// A square goes from full opacity to the trail's 125 and then to hidden. With the index at 4, step
// 4 is full, step 3 is the trail and step 2 has just been hidden.
void Mode80::roleMove() {
    // A new run draws its start and its line. From step 0 the centre comes at step 3, from step 7
    // at step 9; the line stays the same until the next run.
    if (index < 0) {
        index = randomInt(0, 1) == 0 ? CentreCross::starts[1] : CentreCross::starts[0];
        line = randomInt(0, 1) == 1 ? upright : across;
    } else
        index = CentreCross::next(index);
    if (trail)
        trail->setOpacity(0);
    Node& cube = square(line, index);
    cube.setOpacity(255);
    cube.setScale(1);
    trail = &square(line, CentreCross::previous(index));
    trail->setOpacity(trailOpacity);
}

// Taps

bool Mode80::onTouchBegan(const Touch&) {
    // The first tap both starts the game and is judged, since the cube runs from the moment the
    // board is built.
    if (!started) {
        start();
        fadeFingerHint(*helpFinger);
    }
    checkIsFaild() ? miss() : hit();
    return true;
}

void Mode80::miss() {
    if (trail)
        trail->setOpacity(0);
    // With no cube on the line the outer end turns red. Raising the index to 0 also lets onRun
    // start the steps again after a continue, as it does nothing for -1.
    index = std::max(index, 0);
    Node& cube = square(line, index);
    cube.stopAllActions();
    cube.setOpacity(255);
    cube.setScale(1);
    cube.setColor(colors::red);
    cube.run(act::sequence(act::blink(0.5f, 5), act::show()));
    lose(Loss::wrongTap, 0.5f);
    CameraShockBig(2);
}

void Mode80::onHalt() {
    unschedule(&Mode80::roleMove);
    shieldTouches(true);
}

void Mode80::hit() {
    if (!hasLadder)
        drawStepTime();
    musicManager->autoPlayMusic();
    addScore();
    if (hasLadder) {
        counterLabel->setNumber(--hits);
        // Level 3 starts with hits at 3, so its third centre tap brings the count to 0 and ends
        // it.
        if (hits == 0)
            return completeLevel();
    }
    resetActMove(true);
}

// The squares are cleared but the index stays, so a cube missed on step 4 goes on with step 5.
Node* Mode80::prepareResume() {
    shieldTouches(false);
    resetRolePosition();
    return &square(across, 3);
}

void Mode80::onRun() {
    // At the start this keeps the pace of a cube that runs already; after a continue the cube goes on from where the
    // tap missed it.
    if (index >= 0)
        roleMoveCall();
}

int Mode80::earnedDiamonds() const {
    return scoreShare(score, 1.6, 100, 1);
}

// The ladder

void Mode80::upDATA_DATA_STRUCT() {
    // Reads the stored level, so a change of level has to be stored first, as completeLevel and
    // onYesReset do.
    levelNumber = getMaxNumber();
    hits = levelNumber;
    counterLabel->setNumber(levelNumber);
    if (levelNumber > bigCounterFrom)
        counterLabel->setFontSize(130);
    ladder.showLevel(levelNumber);
    resetActMove(false);
}

void Mode80::completeLevel() {
    index = -1;
    unschedule(&Mode80::roleMove);
    resetRolePosition();
    shieldTouches(true);
    musicManager->autoPlayMusic();
    musicManager->teleportSound();
    // Stored before the animation, so the new level is kept even if the player leaves while the
    // board still moves.
    setMaxNumber(levelNumber + 1);

    Node& middle = square(across, 3);
    middle.setOpacity(255);
    middle.run(act::sequence(act::scaleTo(levelShrink, 0), [this] { sucessAni(0); }));
    showSquare();
}

// Steps 0 to 6 cover the whole cross; 7 to 11 lie on the same cells and stay hidden.
void Mode80::showSquare() {
    for (const Line on : {across, upright})
        for (int step = 0; step <= 6; ++step) {
            square(on, step).setScale(1);
            square(on, step).run(act::fadeTo(0.05f, 255));
        }
}

// Folds one cell of each line into the centre and schedules the next pair 0.1 s later. The upright
// step 6 starts at 0.3 s and its sequence lasts 0.35 s, so the slide begins at about 0.65 s, while
// the last cells still shrink.
void Mode80::sucessAni(std::size_t nth) {
    const int step = collapseOrder[nth];
    for (const Line on : {across, upright}) {
        Node& role = square(on, step);
        const Vec2 home = role.position();
        Action fold =
            act::sequence(act::place(home), act::moveTo(0.1f, centre - role.size().centre()), act::scaleTo(0.15f, 0));
        // The last of the outer cells sends the board away.
        if (step == 6 && on == upright)
            fold = act::sequence(std::move(fold), act::delay(0.1f), [this] { onCircleMove(); });
        role.run(std::move(fold));
    }
    if (nth + 1 < collapseOrder.size())
        scheduleOnce("collapse", collapseGap, [this, nth] { sucessAni(nth + 1); });
}

void Mode80::onCircleMove() {
    // The board is held by its lower left corner, so its middle goes to minus its width.
    LevelLadder::slide(
        *board, {.outX = -1.5f * winSize.width, .inX = winSize.width / 2}, [this] { onCircleMoveEnd(); },
        [this] { onSucessEnd(); });
}

void Mode80::onCircleMoveEnd() {
    upDATA_DATA_STRUCT();
    resetRolePosition();
}

void Mode80::onSucessEnd() {
    shieldTouches(false);
    roleMoveCall();
    ladder.announce(levelNumber);
}

void Mode80::onYesReset() {
    setMaxNumber(1);
    upDATA_DATA_STRUCT();
}

Move Mode80::moveOnBoard() const {
    // A touch is handled before the next step, so what stands now is what the tap meets.
    const bool isDue = CentreCross::isCentre(index) && isScheduled(&Mode80::roleMove);
    return takesTaps() && isDue ? Move{{winSize.centre()}} : Move{};
}

} // namespace nivaro
