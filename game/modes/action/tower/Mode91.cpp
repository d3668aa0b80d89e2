/*
 * Runs a stacking game in which a slab sweeps over the tower and a tap sets it down. onTouchBegan
 * measures how far the slab is from its landing point, dropSlab sorts that into perfect, cut or
 * miss, and a slab that lands is replaced by a new block that becomes topBlock. createMoveSquare
 * then sends out the next slab with topBlock's lengths, so it has to run after the placing. Cuts
 * are kept on a stack, and a long run of perfect drops takes them off again to grow the slab back.
 */
#include "game/modes/action/tower/Mode91.h"

#include "engine/action/Actions.h"
#include "engine/animation/Armature.h"
#include "engine/core/Random.h"
#include "engine/draw/Sprite.h"
#include "game/audio/MusicManager.h"
#include "game/modes/framework/GameText.h"
#include "game/modes/framework/GestureHint.h"
#include "game/modes/framework/changeColorLayer.h"

#include <algorithm>
#include <cmath>

namespace nivaro {
namespace {

constexpr float perfectReach = 17;
/// A cut must leave at least this much of the slab.
constexpr float leastKept = 4;
/// A new slab starts this far behind the landing point and sweeps twice as far.
constexpr float slideReach = 420;
constexpr float slowestSweep = 1.5f;
constexpr float fastestSweep = 0.9f;
constexpr float sweepGain = 0.008571429f;
/// After this many drops the slab slides as slowly as at first.
constexpr int dropsPerSpeedCycle = 70;
/// From this perfect drop in a row on, each one grows the slab back.
constexpr int firstGrowingRun = 8;
constexpr int shortRunPoints = 2;
constexpr int longRunPoints = 5;
constexpr std::size_t keptBlocks = 18;
constexpr float fallDelay = 0.2f;
constexpr float fallFade = 0.3f;
constexpr float fallSeconds = 0.5f;
constexpr Vec2 fallDrop{0, -80};
constexpr float resultDelay = 0.5f;
constexpr float towerGlide = 0.5f;

constexpr int backdropTag = 107;
constexpr int frontPieceZ = 6;
constexpr int backPieceZ = 4;
constexpr int walkSteps = 10;
constexpr int mostStars = 10;
constexpr float starEvery = 0.2f;

/// The small start of the second sub-mode: a square slab with ten cuts to grow back.
constexpr float smallSide = 65;
constexpr int smallStartCuts = 10;

constexpr const char* haloFile = "image/Mode91Res/tpl_guangquan/tpl_guangquan.ExportJson";

} // namespace

// The sign of the offset plays no part here; dropAndCut uses it to choose the side. With a length
// of 100, an offset of -30 keeps 70 and cuts 30, while 97 would leave 3 and is a miss. The perfect
// test comes first, so a slab of 12 that is 10 off still lands whole.
SlabDrop dropSlab(float offset, float length) {
    const float overhang = std::abs(offset);
    if (overhang < perfectReach)
        return {.kind = SlabDrop::Kind::perfect, .kept = length};
    const float kept = length - overhang;
    if (kept < leastKept)
        return {.kind = SlabDrop::Kind::miss, .cut = length};
    return {.kind = SlabDrop::Kind::cut, .kept = kept, .cut = overhang};
}

// Gives the time of one sweep in one direction: 1.5 s at first, 1.2 s after 35 drops, about 0.91 s
// after 69, then 1.5 s again at 70.
float slideSeconds(int drops) {
    return std::clamp(slowestSweep - static_cast<float>(drops % dropsPerSpeedCycle) * sweepGain, fastestSweep,
                      slowestSweep);
}

void Mode91::initBaseModeStruct() {
    constexpr std::array boards{"com.quillmere.NV4_Mode91_1", "com.quillmere.NV4_Mode91_2",
                                "com.quillmere.NV4_Mode91_3"};
    scoreBoardId = forSubMode(boards);
    keepsTileColor = true;
}

void Mode91::addBackdrop() {
    backdrop = &add<changeColorLayer>({.z = 1, .tag = backdropTag}, changeColorLayer::Style::withBackdrop);
}

void Mode91::buildBoard() {
    armatureCache().add(haloFile);
    startPosition = winSize.at({0.5f, 0.6f});
    // The tower glides to this less half the height, so starting at half the height means no shift
    // yet.
    towerTargetY = winSize.height / 2;
    // Has to come before the first block, because addBlock and addPedestal paint with
    // currentColor. It also needs the backdrop that addBackdrop made.
    setChangeColor();
    tower = &add<Node>({.z = 2});
    topBlock = &addBlock(-1, -1, startPosition);
    addPedestal();
    if (modeID == 2)
        addSmallStart();
    addHint();
    createBgStar();
    schedule(&Mode91::createBgStar, starEvery);
}

// Blocks are children of the tower, so their positions stay comparable while the tower glides
// down.
Square3D& Mode91::addBlock(float right, float left, Vec2 at, int z) {
    const Color color = currentColor;
    return tower->add<Square3D>(
        {.at = at, .z = z},
        Square3D::Square3DData{
            .rightLength = right, .leftLength = left, .topColor = color, .leftColor = color, .rightColor = color});
}

void Mode91::addPedestal() {
    // Two more full slabs under the first, each sunk 2 points into the one above, and columns down to the ground.
    constexpr float pedestalScale = 3.5f;
    // The whole pedestal hangs on one node, so createMoveSquare can drop it in one go.
    baseNode = &tower->add<Node>();
    Vec2 lowest;
    for (int i = 1; i <= 2; ++i) {
        lowest = startPosition + Vec2{0, 2.0f * i - Square3D::getHeight() * i};
        baseNode->add<Square3D>(
            {.at = lowest, .z = blockZ - i},
            Square3D::Square3DData{.topColor = currentColor, .leftColor = currentColor, .rightColor = currentColor});
    }
    const Square3D::Square3DData& corners = topBlock->getSquare3DData();
    // One point into the slab above, so that no seam shows between them.
    const Vec2 hang{0, Square3D::getHeight() - 1};
    auto& left = baseNode->add<Sprite>(
        {.at = lowest + corners.leftCorner - hang, .anchor = anchor::topLeft, .color = currentColor},
        "image/Mode91Res/stack_basic0_L.png");
    left.setScaleY(pedestalScale);
    auto& seam = baseNode->add<Sprite>(
        {.at = left.position() + Vec2{left.width(), 0}, .anchor = anchor::topLeft, .z = -1, .color = currentColor},
        "image/Mode91Res/stack_basic5.png");
    seam.setScale(0.5f, pedestalScale);
    baseNode
        ->add<Sprite>({.at = lowest + corners.rightCorner - hang, .anchor = anchor::topRight, .color = currentColor},
                      "image/Mode91Res/stack_basic0_R.png")
        .setScaleY(pedestalScale);
}

void Mode91::addSmallStart() {
    // The full slab stops being topBlock here, so it must enter the history by hand;
    // createMoveSquare pushes only the current top.
    blocks.push_back(topBlock);
    setChangeColor();
    const float full = topBlock->fullLength();
    topBlock = &addBlock(smallSide, smallSide, landingPoint());
    // The ten cuts are shared between two axes, five each. If the full length were 265, the step
    // would be 40, and 65 + 5 * 40 leads back to 265.
    const float step = std::floor((full - smallSide) / 5);
    // The last pushed, on top of the history, grows the left length first.
    for (int i = smallStartCuts - 1; i >= 0; --i)
        cuts.push_back({.position = topBlock->position() - Vec2{0, Square3D::getHeight() * (i + 1)},
                        .amount = i % 2 == 1 ? Vec2{step, 0} : Vec2{0, step},
                        .rise = Square3D::getHeight()});
}

void Mode91::addHint() {
    showWrittenHint(winSize.at({0.5f, 0.75f}));
    addTitleText(*helpFinger, {.at = helpFinger->size().centre(), .tag = 101}, {"Tap To Build The Tower", 34},
                 {"一起来盖楼吧", 40});
}

bool Mode91::onTouchBegan(const Touch&) {
    if (!started) {
        start();
        musicManager->Mode91BeginMusic();
        helpFinger->dismiss();
        createMoveSquare();
        return true;
    }
    // No slab is sliding after a miss, so further taps change nothing.
    if (!movingBlock)
        return true;
    // The sweep has to stop before the offset is measured, and a missed slab would otherwise go on
    // sweeping while it falls.
    movingBlock->stopAllActions();
    ++dropCount;
    const float offset = slabOffset();
    const SlabDrop drop = dropSlab(offset, slabLength());
    if (drop.kind == SlabDrop::Kind::miss) {
        loseSlab(offset);
        return true;
    }
    if (drop.kind == SlabDrop::Kind::perfect)
        dropPerfectly();
    else
        dropAndCut(drop, offset);
    createMoveSquare();
    // The target is absolute, so a tap that breaks off an unfinished glide loses none of the
    // height still to go.
    tower->stopAllActions();
    tower->run(act::moveTo(towerGlide, {0, towerTargetY - winSize.height / 2}));
    return true;
}

// Negative while the slab is still behind the landing point, positive once it has passed it along
// slideAxis. The sign of x is enough to tell, as it is compared with that of the axis.
float Mode91::slabOffset() const {
    if (!movingBlock)
        return 0;
    const Vec2 apart = movingBlock->position() - landingPoint();
    const float distance = std::hypot(apart.x, apart.y);
    const bool atFront = slideAxis.x > 0 ? apart.x > 0 : apart.x < 0;
    return atFront ? distance : -distance;
}

// Read from topBlock, whose lengths the sliding slab shares, along the axis of the current slide.
float Mode91::slabLength() const {
    const auto& record = topBlock->getSquare3DData();
    return slideAxis.x > 0 ? record.rightLength : record.leftLength;
}

void Mode91::createMoveSquare() {
    slideTime = slideSeconds(dropCount);
    setChangeColor();
    const auto& record = topBlock->getSquare3DData();
    slideAxis = nextOnLeftAxis ? Square3D::leftAxis() : Square3D::rightAxis();
    movingBlock = &addBlock(record.rightLength, record.leftLength, landingPoint() - slideAxis * slideReach);
    const Vec2 sweep = slideAxis * (2 * slideReach);
    movingBlock->run(act::forever(act::sequence(act::moveBy(slideTime, sweep), act::moveBy(slideTime, -sweep))));
    nextOnLeftAxis = !nextOnLeftAxis;

    // The top joins the history only when a slab starts above it, so the block being built on is
    // the last entry.
    blocks.push_back(topBlock);
    if (blocks.size() <= keptBlocks)
        return;
    // The nineteenth entry pushes out the oldest block. The pedestal goes with the first one
    // removed, and the cleared pointer keeps that from happening twice.
    blocks.front()->remove();
    blocks.pop_front();
    if (baseNode)
        std::exchange(baseNode, nullptr)->remove();
}

// Snaps the slab onto the landing point, so small errors within perfectReach do not add up. The
// run is counted before it is tested, so the eighth perfect drop in a row is the first to earn
// five points and to grow the slab.
void Mode91::dropPerfectly() {
    topBlock->getScoreAct(1);
    ++comboCount;
    topBlock->addTiJiAct(comboCount);
    musicManager->Mode91PerfectMusic(comboCount);
    movingBlock->setPosition(landingPoint());
    const auto& slab = movingBlock->getSquare3DData();
    // The new block covers the whole top of this one, as a grown one covers the footprint before its cut.
    topBlock->hideTopFace();
    if (comboCount < firstGrowingRun) {
        rushScore(shortRunPoints, scorePoint());
        return placeOnTop(addBlock(slab.rightLength, slab.leftLength, movingBlock->position()));
    }
    topBlock->addPlistAct();
    rushScore(longRunPoints, scorePoint());
    if (cuts.empty())
        return placeOnTop(addBlock(slab.rightLength, slab.leftLength, movingBlock->position()));
    musicManager->Mode91RaseMusic();
    // The newest cut is undone first, because its position fits only the lengths the slab has now.
    // With lengths 100 and 80, a cut of {0, 30} gives 100 and 110. Only x is taken from the stored
    // position; the height comes from the current top plus the stored rise.
    const Cut cut = cuts.back();
    cuts.pop_back();
    const auto& record = topBlock->getSquare3DData();
    placeOnTop(addBlock(record.rightLength + cut.amount.x, record.leftLength + cut.amount.y,
                        {cut.position.x, topBlock->y() + cut.rise}));
}

// Takes the climb off the glide target, so the tower sinks by as much as it grew. The old topBlock
// is needed for that, so it is replaced last. The sliding slab is removed here, so callers must
// have read its lengths and position before.
void Mode91::placeOnTop(Square3D& block) {
    towerTargetY -= block.y() - topBlock->y();
    std::exchange(movingBlock, nullptr)->remove();
    topBlock = &block;
}

void Mode91::dropAndCut(const SlabDrop& drop, float offset) {
    musicManager->Mode91CutMusic();
    const bool onRight = slideAxis.x > 0;
    const auto& slab = movingBlock->getSquare3DData();
    const float other = onRight ? slab.leftLength : slab.rightLength;
    const auto lengths = [&](float alongAxis) { return onRight ? Vec2{alongAxis, other} : Vec2{other, alongAxis}; };
    const Vec2 kept = lengths(drop.kept);
    const Vec2 piece = lengths(drop.cut);
    const Vec2 landing = landingPoint();
    const bool atFront = offset > 0;
    // A position marks the end of a slab that lies backmost on the slide axis. With length 100 and
    // offset 30, the kept part runs from 30 to 100 and the piece from 100 to 130. With offset -30,
    // the piece runs from -30 to 0 and the kept part from 0 to 70.
    const Vec2 keptAt = atFront ? movingBlock->position() : landing;
    const Vec2 pieceAt = atFront ? landing + slideAxis * slabLength() : movingBlock->position();
    // At the front the kept part takes the sliding slab's height, and the rise makes up for that
    // shift when the cut is undone. With a slab height of 30, the top at 500 and the slab at 518,
    // the rise is 42, and 518 + 42 = 560 is two slab heights above 500.
    const float rise = atFront ? 2 * Square3D::getHeight() + topBlock->y() - movingBlock->y() : Square3D::getHeight();
    cuts.push_back(
        {.position = topBlock->position(), .amount = onRight ? Vec2{drop.cut, 0} : Vec2{0, drop.cut}, .rise = rise});
    comboCount = 0;
    rushScore(-1, scorePoint());
    fallAway(addBlock(piece.x, piece.y, pieceAt, atFront ? frontPieceZ : backPieceZ));
    placeOnTop(addBlock(kept.x, kept.y, keptAt));
}

// Both actions run together: the fade waits 0.2 s and takes 0.3 s, so it is done when the 0.5 s
// drop ends and removes the piece.
void Mode91::fallAway(Square3D& piece) {
    piece.run(act::sequence(act::delay(fallDelay),
                            act::call([](Node& node) { static_cast<Square3D&>(node).squareOut(fallFade); })));
    piece.run(act::sequence(act::moveBy(fallSeconds, fallDrop), act::removeSelf()));
}

// The slab itself falls, with no new piece made. One that stopped behind the landing point first
// moves to the back layer, as a piece cut off there does.
void Mode91::loseSlab(float offset) {
    CameraShockBig(2.5f);
    if (offset <= 0)
        movingBlock->setZ(backPieceZ);
    fallAway(*std::exchange(movingBlock, nullptr));
    lose(Loss::fall, resultDelay);
}

void Mode91::onFinalLoss(Loss) {
    armatureCache().remove(haloFile);
    shieldTouches(true);
}

int Mode91::earnedDiamonds() const {
    // A tenth of the score, rounded down, but at least 1 and at most 100: a score of 0 earns 1,
    // and 57 earns 5.
    return std::clamp(static_cast<int>(score * 0.1f), 1, 100);
}

Vec2 Mode91::scorePoint() const {
    return {winSize.width / 2, Square3D::getHeight() + 600};
}

// The colours: the slabs walk in ten steps from one scheme's colour to the next, and the backdrop tints itself to
// each new target's colours.

void Mode91::setChangeColor() {
    // Below zero no target has been chosen yet. The first block takes the scheme's own colour, and
    // the walk begins with the next call.
    if (paletteIndex < 0) {
        backdrop->changColor();
        currentColor = changeColorLayer::scheme(backdrop->currentIndex).role;
        aimAt(backdrop->blendTarget);
        return;
    }
    // After ten steps the colour is set to the target itself, so errors of the single steps cannot
    // pile up. This must come before aimAt, which measures from currentColor. The same call then
    // takes the first step towards the new target.
    if (colorStepCount >= walkSteps) {
        currentColor = changeColorLayer::scheme(paletteIndex).role;
        colorStepCount = 0;
        backdrop->currentIndex = paletteIndex;
        backdrop->changColor();
        aimAt(backdrop->currentIndex);
    }
    currentColor = walkColor(currentColor, colorStep);
    ++colorStepCount;
}

void Mode91::aimAt(int index) {
    paletteIndex = index;
    const Color target = changeColorLayer::scheme(index).role;
    // Going from 200 to 150 gives -5 a step. Dividing as float keeps small differences, such as 4
    // giving 0.4, from vanishing.
    colorStep = {static_cast<float>(target.r - currentColor.r) / walkSteps,
                 static_cast<float>(target.g - currentColor.g) / walkSteps,
                 static_cast<float>(target.b - currentColor.b) / walkSteps};
}

void Mode91::createBgStar() {
    if (halted)
        return unschedule(&Mode91::createBgStar);
    // Stars live 4 to 5 s and one is due every 0.2 s, so the limit is soon met; after that a new
    // one appears only when removeStar has freed a place.
    if (starCount >= mostStars)
        return;
    ++starCount;
    const int width = static_cast<int>(winSize.width);
    const int height = static_cast<int>(winSize.height);
    auto& star = backdrop->add<Sprite>({.at = Vec2(randomInt(20, width - 20), randomInt(height / 2, height)),
                                        .scale = 0,
                                        .color = colors::white,
                                        .opacity = 0},
                                       "image/universal/box03.png");
    const float seconds = static_cast<float>(randomInt(4, 5));
    // Dividing by the picture's width makes the star 8 to 12 points wide at its largest, whatever
    // the size of the picture.
    const float peak = static_cast<float>(randomInt(8, 12)) / star.width();
    star.run(act::spawn(act::moveBy(seconds, Vec2(randomInt(-30, 30), randomInt(-30, 30))),
                        act::sequence(act::scaleTo(seconds / 2, peak), act::scaleTo(seconds / 2, 0)),
                        act::rotateBy(seconds, static_cast<float>(randomInt(-200, 200))),
                        act::sequence(act::fadeTo(seconds / 2, 180), act::fadeTo(seconds / 2, 0),
                                      act::call([this](Node& node) { removeStar(node); }))));
}

void Mode91::removeStar(Node& star) {
    --starCount;
    star.remove();
}

Move Mode91::moveOnBoard() const {
    if (!isTouchEnabled())
        return {};
    // Where the tap falls does not matter, as onTouchBegan ignores the point.
    const Move tap{{winSize.at({0.5f, 0.3f})}};
    if (!started)
        return tap;
    if (!movingBlock)
        return {};
    // The bot looks only every few frames: it takes the look nearest the landing point, and settles for a small cut
    // only while the slab is long.
    const float sweepPerLook = framesPerMove * 2 * slideReach / (slideTime * 60);
    const float offset = std::abs(slabOffset());
    const bool isNearest = offset <= sweepPerLook / 2;
    const bool affordsCut = slabLength() - offset > 40;
    return offset < perfectReach || (isNearest && affordsCut) ? tap : Move{};
}

} // namespace nivaro
