/*
 * Turns a dial and shoots numbered needles up into it from a queue below, one for a tap.
 * onBallMoveActOne puts the next needle into flight, and actOneOverFunc fixes it to the dial when
 * it arrives, scores it and refills the queue. Meanwhile the scheduled checkGameIsOver tests the
 * flying needle against the stuck ones, drains the clock of the timed sub-mode and thins out a
 * crowded dial. A loss is noted in `lost` by one call and carried out by performLoss on the next.
 * After a continue, prepareResume takes the failed needle away and onRun sets the dial and the
 * checks going again.
 */
#include "game/modes/action/timing/Mode85.h"

#include "engine/action/Actions.h"
#include "engine/core/Random.h"
#include "engine/draw/ColorLayer.h"
#include "engine/draw/FrameCache.h"
#include "engine/draw/Sprite.h"
#include "engine/text/Label.h"
#include "game/audio/MusicManager.h"
#include "game/modes/framework/ColorManage.h"
#include "game/shell/Fonts.h"

#include <algorithm>
#include <cmath>

namespace nivaro {
namespace {

constexpr int dialCapacity = 18;
constexpr float shotTime = 0.1f;
constexpr float queueSpacing = 80;
constexpr float ballRadius = 20;
constexpr int startNeedles = 8;
constexpr int waitingNeedles = 10;
/// From the dial's centre up to it, and to the edge of the window from the balls' ring.
constexpr float dialRise = 180;
constexpr float lowDialRise = 130;
constexpr float ringInset = 65;
constexpr float dialFaceScale = 0.6f;
constexpr int dialZ = 8;

// Tags an action, while the tags below mark child nodes of a needle, so sharing 101 with stickTag
// mixes nothing up.
constexpr int flightTag = 101;
constexpr int stickTag = 101;
constexpr int markTag = 102;
constexpr int ballTag = 103;
constexpr int numberTag = 1001;

/// The timed sub-mode: a full bar lasts five seconds, each needle adds half a second.
constexpr int timedMode = 3;
constexpr int changingMode = 2;
constexpr float timeSeconds = 5;
constexpr float timePerHit = 0.5f;
constexpr Size timeBarSize{255, 12};
constexpr int speedChangeEvery = 5;
constexpr float lossBlink = 1;

float degreesOf(float radians) {
    return radians * 180 / std::numbers::pi_v<float>;
}

/// White figures read on dark balls, ink ones on pale balls.
Color figureColour(Color ball) {
    constexpr int paleAbove = 170;
    // Weighted brightness from 0 to 255: pure yellow gives 225 and takes ink figures, pure red
    // gives 76 and takes white ones.
    const int light = (ball.r * 299 + ball.g * 587 + ball.b * 114) / 1000;
    return light > paleAbove ? Color{35, 27, 51} : colors::white;
}

std::string numberText(int number) {
    return number < 0 ? std::string() : std::to_string(number);
}

} // namespace

bool needlesTouch(Vec2 flying, Vec2 stuck, Vec2 dialCentre, float radius, float reach) {
    return stuck.y < dialCentre.y - reach && (flying - stuck).length() < 2 * radius;
}

void Mode85::initBaseModeStruct() {
    playsOnAfterContinue = 0.0f;
    constexpr std::array boards{"com.quillmere.NV4_Mode85_1", "com.quillmere.NV4_Mode85_2",
                                "com.quillmere.NV4_Mode85_3"};
    scoreBoardId = forSubMode(boards);
}

void Mode85::buildBoard() {
    const float width = winSize.width;
    // Set before any needle is made, since createBall hangs the ball at this distance. A window
    // 640 wide gives 255; one 768 wide and 1024 high gives 269.
    stickLength = width / 2 - ringInset;
    playArea = &add<Node>();
    float rise = dialRise;
    if (winSize.height == 1024) {
        rise = lowDialRise;
        stickLength -= 50;
    }
    const Vec2 centre = winSize.centre() + Vec2{0, rise};
    // The dial is a bare node that turns its needles; the face and the score are its siblings, so
    // they stay upright.
    dial = &playArea->add<Node>({.at = centre});
    auto& face = playArea->add<Sprite>({.at = centre, .z = dialZ, .scale = dialFaceScale}, "image/universal/box01.png");
    face.setColor(colorManage->nextTileColor());
    dialScoreLabel = &playArea->add<Label>({.at = centre, .z = dialZ}, "0", fonts::rounded, 72);
    dialScoreLabel->setTextColor(figureColour(face.color()));

    frameCache().addSheet("image/spriteFrame/helpFingers.plist");
    initBallOnDial(startNeedles);
    queue = &playArea->add<Node>({.at = centre});
    for (int i = 0; i < waitingNeedles; ++i)
        addNeedleToPlay();
    queueTargetY = queue->y();
    if (modeID == timedMode)
        addTimeBar();
}

void Mode85::addTimeBar() {
    scoreBg->setVisible(false);
    clock = {.full = winSize.width / 10 * 9, .left = winSize.width / 10 * 9, .seconds = timeSeconds};
    const Vec2 at{20, winSize.height - 26};
    add<Sprite>({.at = at, .anchor = anchor::left, .z = 7, .opacity = 230}, "image/universal/numBgCandle.png");
    timeBar = &add<Sprite>({.at = at, .anchor = anchor::left, .z = 8}, "image/universal/numBgCandle2.png");
}

void Mode85::RealStart() {
    ActionMode::RealStart();
    scheduleOnce(&Mode85::gameStart, 0);
}

void Mode85::gameStart() {
    running = true;
    dialRotate(0);
    schedule(&Mode85::checkGameIsOver);
}

void Mode85::dialRotate(int direction) {
    turning = direction == 0 ? 1 : -1;
    dial->run(act::forever(act::rotateBy(1, rotationSpeed * turning)));
}

void Mode85::dialStopRotate() {
    dial->stopAllActions();
}

// A needle's origin is meant for the dial's centre and its ball hangs stickLength below, so
// turning the node swings the ball along the ring. It is made in playArea first and then adopted
// by the dial or the queue.
Node& Mode85::createBall(int number, float angle, Color colour) {
    auto& needle = playArea->add<Node>({.rotation = angle});
    needle.setCascadeOpacity(true);
    const Vec2 end{0, -stickLength};
    needle.add<ColorLayer>({.at = end - Vec2{1, 0}, .tag = stickTag}, colour, Size{2, stickLength});
    needle.add<Node>({.at = end, .z = 2, .tag = markTag});
    auto& ball = needle.add<Sprite>({.at = end, .z = 2, .tag = ballTag, .color = colour}, "image/universal/ball63.png");
    ballImageScale = 2 * ballRadius / ball.width();
    ball.setScale(ballImageScale);
    needle.add<Label>({.at = end, .z = 3, .tag = numberTag}, numberText(number), fonts::body, number > 99 ? 22 : 26)
        .setTextColor(figureColour(colour));
    return needle;
}

void Mode85::initBallOnDial(int count) {
    for (int i = 0; i < count; ++i) {
        Node& needle = createBall(-1, 360.0f / count * i, colorManage->nextTileColor());
        dial->adopt(needle, {.at = Vec2{}});
        dialNeedles.push_back({&needle, -1});
    }
}

void Mode85::addNeedleToPlay() {
    const int number = queueNeedles.empty() ? 1 : queueNeedles.back().number + 1;
    Node& needle = createBall(number, 0, colorManage->nextTileColor());
    needle.child(stickTag)->setVisible(false);
    // Places go down by 80 for each new needle while the queue node rises by 80 a shot, so the
    // first waiting ball comes to rest 80 below the ring's lowest point.
    const float y = (queueNeedles.empty() ? 0 : queueNeedles.back().node->y()) - queueSpacing;
    queue->adopt(needle, {.at = {0, y}});
    queueNeedles.push_back({&needle, number});
}

bool Mode85::onTouchBegan(const Touch&) {
    start();
    musicManager->autoPlayMusic();
    onBallMoveActOne();
    return true;
}

// Shoots the first needle that is not flying yet, so quick taps send several one after another. If
// all are in flight the tap shoots nothing.
void Mode85::onBallMoveActOne() {
    const auto next = std::ranges::find_if(queueNeedles, [](const Needle& n) { return !n.node->hasAction(flightTag); });
    if (next == queueNeedles.end())
        return;
    Node& needle = *next->node;
    // The needle moves to playArea at the same place on screen, because the queue's own rise would
    // otherwise add to its flight.
    playArea->adopt(needle, {.at = playArea->toLocal(needle.toWorld({}))});
    needle.run(
        act::sequence(act::moveTo(shotTime, dial->position()), act::call([this](Node& node) { actOneOverFunc(node); })),
        flightTag);
    // The target adds up from shot to shot, so a tap that cuts a rise short loses no height.
    queueTargetY += queueSpacing;
    queue->stopAllActions();
    queue->run(act::moveTo(shotTime, {queue->x(), queueTargetY}));
}

void Mode85::actOneOverFunc(Node& needle) {
    needle.child(stickTag)->setVisible(true);
    // A last test at the landing place, while the needle is still in the queue, where
    // checkGameIsOver looks for the flying one. No time is passed, so the clock does not drain.
    checkGameIsOver(0);
    if (lost)
        return;
    const auto entry = std::ranges::find(queueNeedles, &needle, &Needle::node);
    const int number = entry->number;
    queueNeedles.erase(entry);
    // Taking off the dial's angle keeps the needle hanging straight down at the moment it sticks:
    // with the dial at 130 it gets -130.
    dial->adopt(needle, {.at = Vec2{}, .rotation = -dial->rotation()});
    dialNeedles.push_back({&needle, number});
    rushScore();
    addNeedleToPlay();
    if (modeID == timedMode)
        addTouTime(timePerHit);
    if (modeID == changingMode)
        upDATA_DATA_STRUCT();
}

void Mode85::removeNeedleFromDial(std::size_t index) {
    Node* needle = dialNeedles[index].node;
    // Out of the list at once, so a flying needle can no longer meet this one while it fades for
    // 0.3 s.
    dialNeedles.erase(dialNeedles.begin() + static_cast<std::ptrdiff_t>(index));
    needle->run(act::sequence(act::fadeTo(0.3f, 0), act::removeSelf()));
}

Vec2 Mode85::ballPosition(const Needle& needle) const {
    return needle.node->child(markTag)->toWorld({});
}

void Mode85::checkGameIsOver(float seconds) {
    if (!running)
        return;
    if (lost)
        return performLoss();
    if (modeID == timedMode) {
        if (clock.left <= 0) {
            timedOut = lost = true;
            timeBar->setScaleY(0);
        } else {
            clock.drain(seconds);
            showTime();
        }
    }
    if (std::ssize(dialNeedles) >= dialCapacity)
        removeNeedleFromDial(static_cast<std::size_t>(randomInt(0, static_cast<int>(dialNeedles.size()) - 1)));
    if (queueNeedles.empty()) {
        lost = true;
        return;
    }
    // Needles are shot and land in queue order, so the front one is the flying needle that is
    // furthest on.
    const Needle& first = queueNeedles.front();
    if (!first.node->hasAction(flightTag))
        return;
    const Vec2 flying = ballPosition(first);
    const Vec2 centre = dial->toWorld({});
    for (const Needle& stuck : dialNeedles)
        if (needlesTouch(flying, ballPosition(stuck), centre, ballRadius, queueSpacing)) {
            dialStopRotate();
            lost = true;
            failedStick = first.node->child(stickTag);
            failedNeedle = first.node;
            return;
        }
}

void Mode85::performLoss() {
    running = false;
    dialStopRotate();
    unschedule(&Mode85::checkGameIsOver);
    CameraShockBig(2.5f);
    if (timedOut) {
        auto& band =
            add<ColorLayer>({.at = Vec2{0, winSize.height * 0.55f - 100}}, colors::black, Size{winSize.width, 200});
        band.setOpacity(180);
        band.add<Label>({.at = band.size().centre(), .color = colors::red}, isChinese ? "时间到!" : "TIME OUT!",
                        fonts::body, 100)
            .run(act::blink(lossBlink, 8));
        return endRun(lossBlink);
    }
    if (failedStick)
        failedStick->run(act::blink(lossBlink, 5));
    // The needle that failed stays where it met the other until a continue bursts it.
    if (failedNeedle) {
        // Without this a flight cut short would still end in actOneOverFunc.
        failedNeedle->stopAction(flightTag);
        std::erase_if(queueNeedles, [&](const Needle& n) { return n.node == failedNeedle; });
    }
    lose(Loss::crash, lossBlink);
}

// At scores of 5, 10, 15 and so on the dial gets a speed of 20 to 160 degrees a second and a
// freshly drawn way. A running turn keeps the values it was made with, so it is stopped and made
// anew.
void Mode85::upDATA_DATA_STRUCT() {
    if (score % speedChangeEvery != 0)
        return;
    rotationSpeed = static_cast<float>(randomInt(20, 160));
    dialStopRotate();
    dialRotate(randomInt(0, 1));
}

void Mode85::addTouTime(float seconds) {
    clock.add(seconds);
    showTime();
}

void Mode85::showTime() {
    // Each width is cut from the full picture, so that the bar can grow again after it has shrunk.
    // Half the time left shows 127.5 of 255.
    static const SpriteFrame fullBar = SpriteFrame::named("image/universal/numBgCandle2.png");
    timeBar->setFrame(fullBar.part({0, 0, clock.shownWidth(timeBarSize.width), timeBarSize.height}));
}

void Mode85::rushScore() {
    if (score > 99)
        dialScoreLabel->setFontSize(60);
    addScore();
    dialScoreLabel->setNumber(score);
    dialScoreLabel->stopAllActions();
    dialScoreLabel->run(act::sequence(act::scaleTo(0.15f, 1.2f), act::scaleTo(0.1f, 1)));
    markNewBest(dialScoreLabel->position());
}

void Mode85::funcOK() {
    shieldTouches(false);
    ActionMode::funcOK();
}

Node* Mode85::prepareResume() {
    if (failedNeedle) {
        // Read before the needle is removed, as the stick is its child.
        const Color colour = failedStick->color();
        monsterDieFunc(*this, toLocal(failedNeedle->child(markTag)->toWorld({})), 10, colour, 1);
        failedNeedle->remove();
        failedNeedle = failedStick = nullptr;
    }
    // The numbering goes on without a gap.
    for (Needle& waiting : queueNeedles) {
        // With needle 5 lost, the waiting 6, 7 and 8 become 5, 6 and 7.
        --waiting.number;
        waiting.node->child<Label>(numberTag)->setText(numberText(waiting.number));
    }
    lost = false;
    Node& next = *queueNeedles.front().node;
    bringBack(*next.child(ballTag), ballImageScale);
    roleOut(*next.child(numberTag), 1, {});
    return next.child(ballTag);
}

// After a continue the dial starts clockwise whatever way it turned before, with rotationSpeed
// unchanged.
void Mode85::onRun() {
    if (running || !dial)
        return;
    running = true;
    dialRotate(0);
    schedule(&Mode85::checkGameIsOver);
}

int Mode85::earnedDiamonds() const {
    constexpr std::array perDiamond{1.9f, 1.6f, 1.4f};
    // Rounded down and kept between 1 and 1000: a score of 20 at 1.6 gives 12, a score of 0 gives
    // 1.
    return std::clamp(static_cast<int>(static_cast<float>(score) / forSubMode(perDiamond)), 1, 1000);
}

// Adds the turn of the coming frames, at 60 a second, to each ball's present angle. At speed 60
// and 7 frames that is 7 degrees clockwise; a ball at 178 comes to 185, which std::remainder folds
// to -175.
std::vector<float> Mode85::anglesAtArrival(int frames) const {
    const float turn = rotationSpeed * turning * static_cast<float>(frames) / 60;
    const Vec2 centre = dial->toWorld({});
    std::vector<float> angles;
    for (const Needle& stuck : dialNeedles) {
        const Vec2 from = ballPosition(stuck) - centre;
        angles.push_back(std::remainder(degreesOf(std::atan2(-from.x, -from.y)) + turn, 360.0f));
    }
    return angles;
}

Move Mode85::moveOnBoard() const {
    // Two balls on the ring meet within about 9 degrees. The needle lands some six frames after the tap; a frame
    // either way is allowed for.
    constexpr float clearance = 10;
    constexpr std::array flightFrames{6, 7, 8};
    if (!isTouchEnabled() || !running || queueNeedles.empty() || queueNeedles.front().node->hasAction(flightTag))
        return {};
    const bool isClear = std::ranges::all_of(flightFrames, [&](int frames) {
        return std::ranges::all_of(anglesAtArrival(frames), [](float angle) { return std::abs(angle) >= clearance; });
    });
    return isClear ? Move{{winSize.at({0.5f, 0.2f})}} : Move{};
}

} // namespace nivaro
