/*
 * Plays rounds in which a held touch grows a stick and its release decides at once, through judge,
 * whether the ball will cross. The laying of the stick, the walk and the sounds then follow on
 * timers set at that moment. After a crossing, ResetCamera slides the whole scene left by the
 * distance walked, and RemovePreGround drops the old platform and calls CreateTiles for the next.
 * A miss leads through BallMovingGameOver and ballDown to the loss. `canTouch` and `groundReady`
 * together gate a new stick, and `platforms` holds the ball's platform first and the next one
 * after it.
 */
#include "game/modes/action/timing/Mode41.h"

#include "engine/action/Actions.h"
#include "engine/core/Clock.h"
#include "engine/core/Random.h"
#include "engine/draw/ColorLayer.h"
#include "engine/draw/FrameCache.h"
#include "engine/draw/Sprite.h"
#include "engine/draw/TextureCache.h"
#include "engine/text/Label.h"
#include "game/audio/MusicManager.h"
#include "game/modes/action/boards/PerfectLabel.h"
#include "game/modes/framework/GameText.h"
#include "game/modes/framework/ScorePop.h"

#include <fmt/core.h>

#include <algorithm>
#include <array>
#include <cmath>

namespace nivaro {
namespace {

constexpr const char* stickPicture = "image/ModeStick41/stick.png";
// The distance from the resting ball to the platform's right edge, where the stick has its foot.
constexpr float stickOffset = 25;
constexpr float tolerance = 10;
constexpr Size perfectMark{20, 8};
constexpr float maxWidth = 200;
constexpr float minWidth = 30;
// In sub-mode 2 the next platform begins this far from the window's right side. The first one is
// 300 wide and so reaches exactly to that side.
constexpr float fixedGapMargin = 300;
constexpr float shrinkFloor = 30;
constexpr float shrinkFactor = 0.9f;
constexpr float hangHeight = 300;
constexpr float restingScale = 0.01f;
/// What a frame of holding adds to the stick, as a share of its picture's width.
constexpr double growthPerFrame = 0.01;
constexpr float slideSeconds = 0.2f;
// Shorter than `walkAfter`, so the stick lies flat before the ball sets off.
constexpr float layDownSeconds = 0.25f;
constexpr float soundAfter = 0.2f;
constexpr float walkAfter = 0.3f;
constexpr float walkSeconds = 0.5f;
constexpr float dropSeconds = 0.2f;
constexpr float growSoundEvery = 0.08f;
constexpr int markTag = 41;
constexpr int platformZ = 1;

constexpr std::array<const char*, 4> boardIds{"com.quillmere.NV4_stick", "com.quillmere.NV4_stick_2",
                                              "com.quillmere.NV4_stick_3", "com.quillmere.NV4_stick_4"};

} // namespace

// The rules

Mode41::Judgement Mode41::judge(float length, float gap, float width) {
    // For a gap of 200 and a platform of 100, lengths from 190 to 310 hold, 240 to 260 are
    // perfect, 195 is laid at 200 and 305 at 300. The perfect range is tested before the edges and
    // keeps its own length, so the stick isn't adjusted there.
    if (length < gap - tolerance || length > gap + width + tolerance)
        return {Landing::miss, length};
    const float middle = gap + width * 0.5f;
    if (length >= middle - perfectMark.width * 0.5f && length <= middle + perfectMark.width * 0.5f)
        return {Landing::perfect, length};
    if (length < gap)
        return {Landing::land, gap};
    if (length > gap + width)
        return {Landing::land, gap + width};
    return {Landing::land, length};
}

std::pair<float, float> Mode41::randomGround(float windowWidth, int draw) {
    const float first = windowWidth * 0.15f + 25;
    // The gap takes one of 16 even steps from 20 up to what still leaves room for a platform of
    // 200. In a window 640 wide the first platform ends at 121, so the gap runs from 20 to 319,
    // and 121 + 319 + 200 is just 640.
    const float gap = (windowWidth - maxWidth - first - 20) * static_cast<float>(draw % 16) / 15 + 20;
    // The sixths run from 0 to 5, so the width goes from 30 to about 171.7 and doesn't reach
    // `maxWidth`.
    const float width = minWidth + (maxWidth - minWidth) * static_cast<float>(draw % 6) / 6;
    return {gap, width};
}

float Mode41::stickLength() const {
    // Follows `stickScale`, not the sprite's own scale, so it keeps the released length while
    // StickPutDown stretches or shortens the picture.
    return stick->width() * stickScale;
}

// Building

void Mode41::initBaseModeStruct() {
    // The clamp keeps the index inside the four names whatever the sub-mode's number is.
    scoreBoardId = boardIds[std::clamp(modeID, 1, 4) - 1];
    olderBestKey = fmt::format("bestNumMode41_{}", modeID);
    // After a continue the ball pops back, and the next touch already grows a stick.
    playsOnAfterContinue = heroBackSeconds;
}

void Mode41::buildBoard() {
    const float w = winSize.width, h = winSize.height;
    fixedGaps = modeID == 2;
    invisibleStick = modeID == 3;
    hangingStick = modeID == 4;
    platformHeight = h * 0.35f;
    // The sizes and sub-mode flags have to be set before the tiles are made, since both tile
    // methods read them.
    firstWidth = w * 0.15f + 25;
    ballX = w * 0.15f;
    frameCache().addSheet("image/spriteFrame/Swings.plist");
    // The anchor is the middle of the left end, so scaling lengthens the stick away from its foot.
    // Turned by -90 it stands upright, and turning it to 0 lays it to the right.
    stick = &add<Sprite>(
        {.at = {firstWidth, platformHeight}, .anchor = {0, 0.5f}, .z = 9, .rotation = -90, .visible = false},
        stickPicture);
    stick->setScaleX(restingScale);
    ball = &add<Sprite>({.at = {ballX, platformHeight}, .anchor = {0.5f, 0}, .z = 8, .scale = 0.5f},
                        fmt::format("sBall_{}.png", getRandomNumber(0, 4)));
    CreateBasicTiles();
    CreateTiles();
    perfectLabel = &addPerfectLabel(*this, {.z = 8});
    plusLabel =
        &add<Label>({.at = {w * 0.5f, h * 0.2f}, .z = 9, .color = colors::black, .opacity = 0}, "+1", "Arial", 35);
    GestureHint& hint = showWrittenHint({w / 2, h * 0.7f});
    addTitleText(hint, {.at = hint.size().centre(), .tag = 101}, {"Hold to grow the stick", 27},
                 {"按住屏幕 让棍子变长", 30});
}

void Mode41::CreateBasicTiles() {
    // This platform takes the first place in `platforms`, the one of the platform under the ball.
    platforms.push_back(&add<ColorLayer>({.z = platformZ}, colors::black, Size{firstWidth, platformHeight}));
}

void Mode41::CreateTiles() {
    if (fixedGaps) {
        // The gap stays the same in each round of sub-mode 2; the platform's shrinking width makes
        // it harder.
        gapWidth = winSize.width - fixedGapMargin - firstWidth;
        nextWidth = shrinkWidth;
    } else {
        // Both draws follow a reseed from the clock's whole seconds, so platforms of the same second are alike.
        const auto draw = [] {
            seedRand31(static_cast<std::uint32_t>(wallClock().seconds()));
            return rand31();
        };
        const int r1 = draw(), r2 = draw();
        gapWidth = randomGround(winSize.width, r1).first;
        nextWidth = randomGround(winSize.width, r2).second;
    }
    // It starts beyond the right side and slides in. The gap and width are already the final ones,
    // so judging needs no look at the sprite.
    auto& platform = add<ColorLayer>({.at = {winSize.width * 1.5f, 0}, .z = platformZ}, colors::black,
                                     Size{nextWidth, platformHeight});
    // The tag lets ResetCamera find and remove the mark once the ball has crossed.
    platform.add<ColorLayer>(
        {.at = {nextWidth * 0.5f - perfectMark.width / 2, platformHeight - perfectMark.height}, .z = 1, .tag = markTag},
        colors::red, perfectMark);
    platforms.push_back(&platform);
    platform.run(act::sineOut(act::moveTo(slideSeconds, {firstWidth + gapWidth, 0})));
    scheduleOnce(&Mode41::setGroundReadyTrue, slideSeconds);
    // The new width counts from the next platform on. The check comes before the multiplication,
    // so the widths 300, 270, 243 and so on end at about 29.5, a little under the floor.
    if (shrinkWidth > shrinkFloor)
        shrinkWidth *= shrinkFactor;
}

void Mode41::setGroundReadyTrue() {
    // The platform has arrived, and touches open a moment later through setCanTouchBegin.
    // takesTouch needs both flags.
    groundReady = true;
    scheduleOnce(&Mode41::setCanTouchBegin, 0.02f);
}

void Mode41::setCanTouchBegin() {
    canTouch = true;
}

// Growing and laying the stick

bool Mode41::onTouchBegan(const Touch&) {
    if (!canTouch)
        return true;
    start();
    if (helpFinger)
        helpFinger->dismiss();
    touching = true;
    canTouch = false;
    // A touch before the first platform has slid in starts the round but grows no stick.
    // setCanTouchBegin opens the board again after the slide.
    if (!groundReady) {
        growing = false;
        return true;
    }
    if (invisibleStick)
        stick->setOpacity(0);
    growing = true;
    groundReady = false;
    stick->setVisible(true);
    stick->setRotation(-90);
    // In sub-mode 4 the stick grows lying flat, 300 points above its place, and is later lowered
    // instead of turned.
    if (hangingStick) {
        stick->setRotation(0);
        stick->shift({0, hangHeight});
    }
    schedule(&Mode41::StickGrow);
    schedule("growSound", growSoundEvery, [this] { musicManager->stickUpSound(); });
    return true;
}

void Mode41::StickGrow() {
    // Scale 1 is the picture's full width. From 0.01 the stick gets there in about 99 frames and
    // then stays, even if the finger is still down.
    if (stickScale >= 1)
        return;
    stickScale = static_cast<float>(static_cast<double>(stickScale) + growthPerFrame);
    stick->setScaleX(stickScale);
}

void Mode41::onTouchEnded(const Touch&) {
    if (!touching)
        return;
    touching = false;
    // Brings back the stick that sub-mode 3 hid, so the player sees it being laid.
    stick->setOpacity(255);
    if (!growing)
        return;
    growing = false;
    unschedule(&Mode41::StickGrow);
    unschedule("growSound");
    // Taken once, so the verdict and the timers below work with the same length.
    const float length = stickLength();
    const Judgement judgement = judge(length, gapWidth, nextWidth);
    switch (judgement.landing) {
    case Landing::miss:
        scheduleOnce("putDown", soundAfter, [this] { musicManager->putDownSound(); });
        scheduleOnce("walk", walkAfter, [this, length] { BallMovingGameOver(length); });
        // A miss is laid at its true length, since the ball has to walk to where it really ends.
        StickPutDown(false, length);
        return;
    case Landing::perfect:
        // Replaces the sound of laying down and comes before the ball starts to walk.
        scheduleOnce("perfect", soundAfter, [this, length] { perfect(length); });
        break;
    case Landing::land:
        scheduleOnce("putDown", soundAfter, [this] { musicManager->putDownSound(); });
        break;
    }
    // A length of 195 before a gap of 200 is stretched to 200 while the stick comes down.
    StickPutDown(judgement.laidLength != length, judgement.laidLength);
    scheduleOnce("walk", walkAfter, [this] { BallMoving(gapWidth + nextWidth); });
}

void Mode41::StickPutDown(bool adjust, float length) {
    // The stick of sub-mode 4 already lies flat and comes straight down by the height it was
    // lifted. The other sub-modes turn it about its foot.
    Action lay = hangingStick ? act::moveBy(layDownSeconds, {0, -hangHeight}) : act::rotateTo(layDownSeconds, 0);
    // The length changes during the same quarter of a second, so the correction is hidden in the
    // movement.
    if (adjust)
        lay = act::spawn(std::move(lay), act::scaleTo(layDownSeconds, length / stick->width(), 1));
    stick->run(act::sineIn(std::move(lay)));
}

// Crossing

void Mode41::BallMoving(float distance) {
    // A walk over the gap and the whole platform ends 25 points before the far edge, the same
    // distance the ball keeps when resting.
    ball->run(act::sequence(act::moveBy(walkSeconds, {distance, 0}),
                            act::call([this, distance](Node&) { ResetCamera(distance); })));
}

void Mode41::addPoint() {
    scoreAt(ball->worldBox().centre());
    scoreLabel->stopAllActions();
    scoreLabel->run(pop::score());
}

void Mode41::ResetCamera(float distance) {
    musicManager->buttonSound();
    musicManager->getScoreSound();
    addPoint();
    // Ball, stick and platforms go back by the distance just walked. The ball is then at `ballX`
    // again and the new platform's right edge is at `firstWidth`, which the next round's sums
    // depend on.
    for (Node* node : std::initializer_list<Node*>{ball, stick})
        node->run(act::moveBy(slideSeconds, {-distance, 0}));
    for (ColorLayer* platform : platforms)
        platform->run(act::moveBy(slideSeconds, {-distance, 0}));
    // The second platform is the one just reached, and its mark no longer counts.
    if (platforms.size() > 1)
        platforms[1]->removeChild(markTag);
    // Waits as long as the slide lasts, so the old platform is out of the way before it is
    // removed.
    scheduleOnce(&Mode41::RemovePreGround, slideSeconds);
}

void Mode41::RemovePreGround() {
    // The node leaves the scene before its pointer leaves the list. The platform under the ball
    // then moves up to first place, and CreateTiles adds the new one behind it.
    platforms.front()->remove();
    platforms.erase(platforms.begin());
    // The stored scale and the sprite's are reset together; StickGrow continues from the stored
    // one.
    stickScale = restingScale;
    stick->stopAllActions();
    // The ball may still be on the last point of its slide back to its resting place.
    stick->setPosition({ballX + stickOffset, platformHeight});
    stick->setScaleX(restingScale);
    stick->setVisible(false);
    CreateTiles();
}

// Gives its point while the stick is being laid. ResetCamera adds the usual one after the walk,
// which makes two for a perfect.
void Mode41::perfect(float length) {
    musicManager->perfectScoreSound();
    popPerfect(*perfectLabel, {winSize.width * 0.5f, winSize.height - 200});
    addScoreAni(length);
    addPoint();
}

void Mode41::addScoreAni(float length) {
    // An earlier float may still be running and would move or fade the label after it is shown
    // again.
    plusLabel->stopAllActions();
    plusLabel->setPosition({ballX + length + 15, platformHeight + 20});
    plusLabel->setOpacity(255);
    plusLabel->run(pop::floatAway(0.5f, 80));
}

// Falling and continuing

void Mode41::BallMovingGameOver(float length) {
    ball->run(
        act::sequence(act::moveBy(walkSeconds, {length + stickOffset, 0}), act::call([this](Node&) { ballDown(); })));
}

void Mode41::ballDown() {
    ball->run(act::moveBy(dropSeconds, {0, -platformHeight}));
    // From lying flat, another quarter turn lets the stick hang down from its foot.
    stick->run(act::rotateBy(0.15f, 90));
    scheduleOnce("fallen", dropSeconds, [this] {
        lose(Loss::fall);
        // Ball and stick are put away shortly after the loss. The ball already waits, unseen, at
        // its resting place when prepareResume brings it back.
        scheduleOnce("ballBack", 0.15f, [this] {
            ball->stopAllActions();
            ball->setPosition({ballX, platformHeight});
            ball->setVisible(false);
            stick->setVisible(false);
        });
    });
}

Node* Mode41::prepareResume() {
    addReliveAct(*this, 10, toLocal(ball->worldBox().centre()), 0.5f);
    roleOut(*ball, ball->scale(), [this] {
        // The touch of the failed try cleared both this and `canTouch`. No platform is made on a
        // continue, so the timers that normally set them don't run and the same gap is tried
        // again.
        groundReady = true;
        setTouchEnabled(true);
        canTouch = true;
        stickScale = restingScale;
        stick->stopAllActions();
        stick->setRotation(-90);
        // A failed stick is left hanging from its foot, and its scale is that of the last try.
        // Place, turn and length all go back to the start of a stick.
        stick->setPosition({ballX + stickOffset, platformHeight});
        stick->setScaleX(restingScale);
    });
    return ball;
}

int Mode41::earnedDiamonds() const {
    return std::max(ActionMode::earnedDiamonds(), 1);
}

// The bot

Move Mode41::moveOnBoard() const {
    const Vec2 finger = winSize.centre();
    if (growing) {
        // It lets go when the stick is nearer the platform's middle now than it would be at its next look.
        const float aim = gapWidth + nextWidth * 0.5f;
        const float next = stickLength() + static_cast<float>(framesPerMove * growthPerFrame) * stick->width();
        // With the middle at 250, a stick of 246 now and 256 at the next look is 4 off against 6,
        // so it lets go now. A tie also lets go.
        if (std::abs(stickLength() - aim) <= std::abs(next - aim))
            return {.points = {finger}};
        return {.points = {finger}, .holds = true, .slides = true};
    }
    // A press while either flag is off would grow no stick, so the bot waits for both.
    if (!takesTouch() || !isTouchEnabled())
        return {};
    return {.points = {finger}, .holds = true};
}

} // namespace nivaro
