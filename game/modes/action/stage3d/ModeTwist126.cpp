/*
 * Runs a game of hops on a column of bricks that slides toward a ball of fixed depth. Each brick
 * hangs from a holder on the axis, so turning all holders by the same 45 degrees brings another
 * brick under the ball. The brick list, ordered from near to far, ties play together: the frame
 * update slides and trims it, a tap turns it and starts a hop, and the hop's end scores and
 * appends a brick. Support is worked out afresh from depth and slot. The backdrop must exist
 * before the board is built, since bricks take their colours from it.
 */
#include "game/modes/action/stage3d/ModeTwist126.h"

#include "engine/action/Actions.h"
#include "engine/action/Actions3D.h"
#include "engine/animation/Armature.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/draw/ColorLayer.h"
#include "engine/draw/SceneCamera.h"
#include "engine/draw/Shader.h"
#include "engine/draw/Sprite.h"
#include "engine/draw/Sprite3D.h"
#include "engine/text/Label.h"
#include "game/audio/MusicManager.h"
#include "game/modes/action/boards/FingerHint.h"
#include "game/shell/Fonts.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace nivaro {
namespace {

constexpr const char* brickModel = "image/ModeHop123/cube02.c3b";
constexpr const char* pictureOfBalls = "image/ModeHop123/spheretex.png";
constexpr unsigned backdropFlag = 8;
constexpr unsigned overlayFlag = 4;
constexpr float axisX = 50;
constexpr float ballZ = 50;
constexpr Vec3 ballAt{axisX, -1.1f, ballZ};
/// The lane runner's ball, 2.7 across its middle, at the size that rests on a brick.
constexpr float ballScale = 0.18f;
constexpr float shadowScale = 0.016f;
constexpr Vec3 eye{axisX, 4, 66};
constexpr Vec3 lookAt{axisX, 1, ballZ};
constexpr int firstBricks = 15;
constexpr Vec3 firstHolder{axisX, 2.5f, 43};
// With the axis at y 2.5, a brick at the bottom has its centre at y -2, just under the ball at
// -1.1.
constexpr float brickRadius = 4.5f;
constexpr float brickStartRadius = 20;
constexpr float brickGap = 0.2f;
/// The slab is 10 by 1.3 by 10: 2.5 across round the column, 0.85 thick, and as long along it as its share of 18.
constexpr Vec3 brickScale{0.25f, 0.65f, 1.8f};
constexpr std::array<float, 2> lengthShares{0.44f, 0.22f};
constexpr float leaveZ = 65;
constexpr float turnDegrees = 45;
constexpr float turnSeconds = 0.2f;
// Half a hop. Up and down take 0.3 seconds together, longer than the column's turn of 0.2, so the
// bricks stand still again when the ball lands.
constexpr float hopSeconds = 0.15f;
constexpr float fallSeconds = 0.5f;
constexpr float fogStart = 10;
constexpr float fogEnd = 80;
/// Just under full, so that the fog fades a far brick into the backdrop, not into black.
constexpr int brickOpacity = 254;
constexpr int maxStars = 10;
constexpr int bottom = 1;

// Slots run from 1 to 8; 0 would read before the table. Each tilt cancels the holder's turn that
// brings that slot to the bottom: slot 2 is tilted by -45 and lies level once its holder stands at
// 45.
float rotationOfSlot(int slot) {
    constexpr std::array<float, 8> degrees{0, -45, -90, -135, 180, 135, 90, 45};
    return degrees[slot - 1];
}

} // namespace

// Takes the holder's whole 45-degree steps off the slot. The large multiple of 8 keeps the sum
// positive when the turns add up in one direction. Slot 2 at 45 degrees gives 1, the bottom; slot
// 8 at 0 degrees gives 0, so 0 stands for slot 8 here. A part of a step is cut toward zero, which
// is why support is not tested during a hop.
int TwistBrick::bottomSlot(int slot, float rotation) {
    const int steps = static_cast<int>(rotation) / 45;
    return (slot - steps + 800000) % 8;
}

bool TwistBrick::isAtBottom() const {
    return bottomSlot(slot, holder->rotation()) == bottom;
}

bool TwistBrick::covers(float z) const {
    return z >= holder->positionZ() - length / 2 && z <= holder->positionZ() + length / 2;
}

// Building

void ModeTwist126::initBaseModeStruct() {
    // The touch after a continue starts the column, as the first of a game does.
    firstTouchOnlyResumes = false;
    whileUnderWay(&ModeTwist126::update);
    whileUnderWay(&ModeTwist126::createBgStar, 0.2f);
}

void ModeTwist126::addBackdrop() {
    Stage3DMode::addBackdrop();
    auto& camera = addFlatCamera(backdropFlag, -3);
    camera.setPosition3D({winSize.width / 2, winSize.height / 2, camera.positionZ()});
    camera.lookAt({winSize.width / 2, winSize.height / 2, 0});
    stations.emplace(*this, winSize, backdropFlag, 10);
    scoreLabel->setCameraMask(1);
}

void ModeTwist126::buildBoard() {
    buildStage({.at = eye, .target = lookAt, .depth = -2});
    // Shares the world camera's view but has a later depth, so that what carries the overlay flag
    // can be shown over the bricks. The revived ball and its glow use it.
    overlayCamera =
        &world().add<SceneCamera>({}, SceneCamera::Perspective{60, winSize.width / winSize.height, 1, 1000});
    overlayCamera->setCameraFlag(overlayFlag);
    overlayCamera->setDepth(-1);
    overlayCamera->setPosition3D(eye);
    overlayCamera->lookAt(lookAt);
    addLight(Light::Kind::Ambient, {180, 180, 180}, 0.9f).setPosition3D({50, 50, 50});
    auto& lamp = addLight(Light::Kind::Point, colors::white, 0.7f);
    lamp.setPosition3D({50, 5, 55});
    lamp.setRange(15000);
    fogProgram = Shader::load("image/Shader/fogLength.vert", "image/Shader/fogLength.frag");
    ball_ = &addModel({.model = "image/ModeFinalShift127/qiu_10.obj",
                       .picture = pictureOfBalls,
                       .at = ballAt,
                       .scale = ballScale,
                       .color = anyOf(ballColours),
                       .order = 2});
    ballShadow = &addShadow({axisX, -1.58f, ballZ - 0.5f}, shadowScale);
    // Has to come before the first brick: createCircle paints with the stored colour and then
    // fetches the one for the next brick.
    brickColor = stations->step();
    for (int i = 0; i < firstBricks; ++i)
        createCircle(static_cast<float>(i * 0.1));
    cameraDistance = std::abs(ball_->positionZ() - eye.z);
    arcBallCenter = ball_->position3D();
    addStartHint();
}

void ModeTwist126::addStartHint() {
    helpHint = &addFingerHint(*this, {.at = winSize.at({0.5f, 0.8f}), .z = 9},
                              {{{"Tap to Jump onto Next Brick", 27}, {"看准时机 点击屏幕", 30}, {0, 20}},
                               {{"Do Not Fall Down", 28}, {"以跳到下一个平台", 30}, {0, -20}}},
                              fonts::title());
}

// Adds one brick at the far end of the column and lets it fly in after `delay` seconds. With an
// empty list it places the long starting slab, at once and at full length. If the model can't be
// made, the holder is taken away again and the list stays as it was.
void ModeTwist126::createCircle(float delay) {
    auto& holder = world().add<Node>({});
    holder.setCameraMask(worldFlag);
    // The tag is how update finds the brick under its holder.
    SpriteFog3D* made = SpriteFog3D::createSpriteFog3D(holder, {.tag = 1}, brickModel, pictureOfBalls);
    if (!made) {
        holder.remove();
        return;
    }
    SpriteFog3D& brick = *made;
    brick.setCameraMask(worldFlag);
    brick.setColor(brickColor);
    // A state of its own, which leaves with the brick.
    auto state = std::make_shared<Shader>(fogProgram ? *fogProgram : Shader{});
    FogStates::setColor(*state, "u_fogColor", getMixColor());
    state->uniforms["u_fogStart"] = {fogStart};
    state->uniforms["u_fogEnd"] = {fogEnd};
    state->integers["u_fogEquation"] = 0;
    brick.setShader(std::move(state));
    TwistBrick record{.holder = &holder};
    if (bricks_.empty()) {
        brick.setScale(brickScale.x, brickScale.y, brickScale.z);
        brick.setPosition3D({0, -brickRadius, 0});
        brick.setOpacity(brickOpacity);
        holder.setPosition3D(firstHolder);
        record.length = brick.box3D().size().z;
    } else {
        const TwistBrick& last = bricks_.back();
        record.turnedUp = (rand31() & 1) == 0;
        // Steps one slot up or down and wraps within 1 to 8: from 8 up, (8 + 1 + 7) % 8 + 1 is 1;
        // from 1 down, (1 - 1 + 7) % 8 + 1 is 8.
        record.slot = (last.slot + (record.turnedUp ? 1 : -1) + 7) % 8 + 1;
        record.serial = last.serial + 1;
        brick.setRotation(rotationOfSlot(record.slot));
        const float a = static_cast<float>((record.slot - 1) * 45) * std::numbers::pi_v<float> / 180;
        // The resting place on the circle round the axis, with slot 1 straight below. Slot 2 has
        // an angle of 45 degrees and lands at about (3.18, -3.18).
        const Vec3 rest{brickRadius * std::sin(a), -brickRadius * std::cos(a), 0};
        brick.setScale(brickScale.x, brickScale.y, brickScale.z * lengthShares[rand31() & 1]);
        // The column may have turned many times already. Without the same rotation, the new
        // brick's slot would not line up with those before it.
        holder.setRotation(last.holder->rotation());
        brick.setPosition3D(rest * (brickStartRadius / brickRadius));
        brick.setOpacity(0);
        brick.run(act::sequence(act::delay(delay), act::spawn(act::fadeTo(1, brickOpacity), act::moveTo(1, rest))));
        // Read after the scale is set, as the spacing below and every later test of cover rely on
        // the scaled length, about 7.92 or 3.96.
        record.length = brick.box3D().size().z;
        // Half of each length plus the gap separates the centres. Behind the first slab, at 43 and
        // 18 long, a brick of 7.92 goes to 43 - 9 - 3.96 - 0.2 = 29.84.
        holder.setPosition3D(last.holder->position3D() - Vec3{0, 0, last.length / 2 + record.length / 2 + brickGap});
    }
    bricks_.push_back(record);
    brickColor = stations->step();
    checkAddRecord(brick, 0, 0);
}

// Halving each channel before adding keeps the sum at 254 or less, so the whole division by 255 at
// the end gives 0.
Color ModeTwist126::getMixColor() const {
    const Color c1 = stations->layer().color();
    const Color c2 = stations->strip().color();
    const Color m{c1.r / 2 + c2.r / 2, c1.g / 2 + c2.g / 2, c1.b / 2 + c2.b / 2};
    logDebug("r : {} g : {}   b : {}", m.r, m.g, m.b);
    // Each share of 255 is taken whole, so the fog is clear: far bricks fade into the backdrop.
    return {m.r / 255, m.g / 255, m.b / 255, 0};
}

// Play

bool ModeTwist126::onTouchBegan(const Touch&) {
    if (dead)
        return true;
    if (helpHint) {
        fadeFingerHint(*helpHint);
        helpHint = nullptr;
    }
    // A tap during a hop is kept, and land spends one for each landing that finds a brick.
    if (ball_->actionCount() > 0) {
        ++queuedTaps_;
        return true;
    }
    musicManager->autoPlayMusic();
    if (scrolling) {
        jump();
        return true;
    }
    // Set before createBgStar, which adds nothing while the column stands still.
    scrolling = true;
    // Taps counted in the fall or while the ball came back would hop it by itself and drop it.
    queuedTaps_ = 0;
    start();
    resumeOnTouch();
    createBgStar();
    return true;
}

void ModeTwist126::onTouchMoved(const Touch&) {
    const Vec3 at = worldCamera().position3D();
    logDebug("x : {}  y : {}   z : {}", at.x, at.y, at.z);
}

// Moves the column by a fixed step for each frame, whatever time has passed, and tests for support
// only after all bricks have moved. After an erase the index stays, because the next brick has
// slid into its place.
void ModeTwist126::update(float) {
    const Color mix = getMixColor();
    for (std::size_t i = 0; i < bricks_.size();) {
        Node& holder = *bricks_[i].holder;
        holder.setPositionZ(holder.positionZ() + scrollStep);
        // A holder that is still turning or sliding stays until its action ends. At this depth
        // even the starting slab, 9 to each side, has its far end at 56, well past the ball at 50.
        if (holder.positionZ() >= leaveZ && holder.actionCount() == 0) {
            holder.remove();
            bricks_.erase(bricks_.begin() + static_cast<std::ptrdiff_t>(i));
            continue;
        }
        if (auto* brick = dynamic_cast<Sprite3D*>(holder.child(1)); brick && brick->shader()) {
            FogStates::setColor(*brick->shader(), "u_fogColor", mix);
            // Wholly nearer than the fog, it needs no blending, and it is the largest on the screen.
            if (holder.positionZ() - bricks_[i].length / 2 >= eye.z - fogStart)
                brick->setOpacity(255);
        }
        ++i;
    }
    checkGameOver(false);
}

// Turns the column toward the brick after the one under the ball: one built a slot up needs +45
// degrees, one built a slot back needs -45. With no brick below, or none after it, the column
// turns by +45 and the target stays the same.
void ModeTwist126::jump() {
    float turn = turnDegrees;
    const float z = ball_->positionZ();
    if (const auto on =
            std::ranges::find_if(bricks_, [&](const TwistBrick& b) { return b.covers(z) && b.isAtBottom(); });
        on != bricks_.end() && on + 1 != bricks_.end()) {
        // Kept as a serial, not an index, since update erases bricks from the list; relive looks
        // the brick up by it.
        targetSerial = (on + 1)->serial;
        turn = (on + 1)->turnedUp ? turnDegrees : -turnDegrees;
    }
    for (const TwistBrick& brick : bricks_)
        brick.holder->run(act::rotateBy(turnSeconds, turn));
    ballShadow->setVisible(false);
    ball_->run(act::sequence(act::easeIn(act::moveBy(hopSeconds, Vec3{0, 1, 0}), 0.6f),
                             act::easeOut(act::moveBy(hopSeconds, Vec3{0, -1, 0}), 0.7f),
                             act::call([this](Node&) { land(); })));
}

// Runs as the last step of the hop. A brick is added for every landing, even a missed one, so
// hopping doesn't use up the column. After a miss the waiting taps are not spent.
void ModeTwist126::land() {
    ballShadow->setVisible(true);
    checkScore();
    createCircle(0);
    if (checkGameOver(true))
        return;
    if (queuedTaps_ > 0) {
        --queuedTaps_;
        jump();
    }
}

void ModeTwist126::checkScore() {
    const float z = ball_->positionZ();
    // The gap between bricks means that at most one covers the ball's depth, so a landing scores
    // once at most.
    for (const TwistBrick& brick : bricks_)
        if (brick.covers(z) && brick.isAtBottom())
            addScore();
    if (!isNewBestDue())
        return;
    newBestShown = true;
    auto& marker =
        world().add<Sprite>({.scale = 0.000001f, .color = Color{255, 133, 0}}, "image/universal/best003.png");
    marker.setCameraMask(worldFlag);
    marker.setPosition3D(ball_->position3D());
    marker.run(act::sequence(act::spawn(act::moveBy(0.15f, Vec2{-1, 1}), act::scaleTo(0.2f, 0.013f)),
                             act::scaleTo(0.1f, 0.01f), act::delay(0.8f), act::fadeOut(0.3f), act::removeSelf()));
}

// Returns true when no brick at the bottom covers the ball. With `landing` set it only reports
// this, and a later update ends the run. That flag also passes over the hop test, as land is
// called from inside the hop's own action.
bool ModeTwist126::checkGameOver(bool landing) {
    if (!landing && ball_->actionCount() > 0) {
        logDebug("正在跳");
        return false;
    }
    const float z = ball_->positionZ();
    for (std::size_t i = 0; i < bricks_.size(); ++i) {
        const TwistBrick& brick = bricks_[i];
        const float half = brick.length / 2;
        logDebug("i : {}  max : {}   min : {}   ball : {}", i, brick.holder->positionZ() + half,
                 brick.holder->positionZ() - half, z);
        if (!brick.covers(z)) {
            logDebug("buzai -----------------");
            continue;
        }
        logDebug("index : {}  rotation : {}   rrrrr : {}", i, brick.holder->rotation(),
                 TwistBrick::bottomSlot(brick.slot, brick.holder->rotation()));
        if (brick.isAtBottom()) {
            logDebug("在里面");
            return false;
        }
        logDebug("不在里面 ");
    }
    if (landing)
        return true;
    lose(Loss::fall, fallSeconds);
    ballShadow->setVisible(false);
    // With the column stopped, the first tap after a continue sets it going again instead of
    // hopping.
    scrolling = false;
    dead = true;
    ball_->run(
        act::spawn(act::fadeOut(fallSeconds), act::moveBy(fallSeconds, Vec3{0, -5, 0}), act::scaleTo(fallSeconds, 0)));
    shakeCamera(0.2f, {0, 1, 0});
    return true;
}

void ModeTwist126::createBgStar() {
    if (scrolling)
        stations->addStar(winSize, maxStars);
}

// Continuing

void ModeTwist126::funcOK() {
    ActionMode::funcOK();
    relive();
}

// Slides the column so that the brick last aimed for lies under the ball again, then brings the
// ball and its shadow back. If that brick has left the list, the column stays where it is.
void ModeTwist126::relive() {
    removeChild(101);
    const auto target = std::ranges::find(bricks_, targetSerial, &TwistBrick::serial);
    // Puts the target's far end 3 units beyond the ball, at 47. Even the shortest brick, 3.96
    // long, then reaches to 50.96 and covers the ball at 50.
    const float d =
        target == bricks_.end() ? 0 : target->holder->positionZ() - target->length / 2 + 3 - ball_->positionZ();
    for (const TwistBrick& brick : bricks_)
        brick.holder->run(act::moveBy(1, Vec3{0, 0, -d}));
    dead = false;
    ball_->stopAllActions();
    // Undoes the fall, which took the ball down by 5; its depth never changed.
    ball_->setPosition3D(ball_->position3D() + Vec3{0, 5, 0});
    ball_->setOpacity(0);
    ball_->run(act::sequence(act::delay(0.5f), act::spawn(act::fadeIn(0.3f), act::scaleTo(0.3f, ballScale),
                                                          act::call([this](Node&) { addReliveGlow(); }))));
    // Returns the ball from the overlay camera to the world's. The wait also keeps an action on
    // the ball for 1.5 seconds, so no tap can start the column before its slide of 1 second is
    // over.
    ball_->run(act::sequence(act::delay(1.5f), act::call([](Node& ball) { ball.setCameraMask(worldFlag); })));
    ballShadow->setVisible(true);
    // Read before it is cleared, so that the fade ends at the shadow's own opacity.
    const int o = ballShadow->opacity();
    ballShadow->setOpacity(0);
    ballShadow->setScale(0);
    ballShadow->run(act::sequence(act::delay(0.5f), act::spawn(act::fadeTo(0.3f, o), act::scaleTo(0.3f, shadowScale))));
}

void ModeTwist126::addReliveGlow() {
    musicManager->reliveSound(4);
    ball_->setCameraMask(overlayFlag);
    // Both cameras must stand at the same place, or the ball would jump on the screen when it
    // changes camera.
    overlayCamera->setPosition3D(worldCamera().position3D());
    auto& glow = world().add<Armature>({.scale = 0.005f, .color = Color{255, 198, 0}}, "fuhuoguang");
    glow.setCameraMask(overlayFlag);
    glow.setPosition3D(ball_->position3D());
    glow.play(0);
    glow.removeOnComplete();
}

// The camera's arc ball

float ModeTwist126::projectToSphere(float r, float x, float y) {
    const float d = std::sqrt(x * x + y * y);
    if (d < r * 0.70710678f)
        return std::sqrt(r * r - d * d);
    // Beyond r / √2 the height follows a hyperbola that meets the sphere without a step: for r = 1
    // both give 0.707 at d = 0.707, and at d = 2 it is 0.25. With r above 0, d can't be 0 here.
    const float t = r / 1.41421356f;
    return t * t / d;
}

// Lifts both points onto the ball in its present orientation and takes the axis at right angles to
// them. Equal points give a zero axis and a zero angle.
void ModeTwist126::calculateArcBall(Vec3& axis, float& angle, float p1x, float p1y, float p2x, float p2y) const {
    const Vec3 up = arcBallRotation.turn({0, 1, 0});
    const Vec3 side = arcBallRotation.turn({1, 0, 0});
    const Vec3 look = arcBallRotation.turn({0, 0, -1});
    const Vec3 p1 = side * p1x + up * p1y - look * projectToSphere(arcBallRadius, p1x, p1y);
    const Vec3 p2 = side * p2x + up * p2y - look * projectToSphere(arcBallRadius, p2x, p2y);
    const Vec3 normal = p2.cross(p1);
    const float size = std::sqrt(normal.dot(normal));
    axis = size > 0 ? normal / size : Vec3{};
    const Vec3 apart = p2 - p1;
    // Half the angle between two points on the sphere, in radians: points 90 degrees apart at
    // radius 1 are 1.414 apart and give 45 degrees. The clamp covers points off the sphere that
    // lie more than a diameter apart.
    angle = std::asin(std::clamp(std::sqrt(apart.dot(apart)) / (2 * arcBallRadius), -1.0f, 1.0f));
}

void ModeTwist126::updateCameraTransform() {
    SceneCamera& camera = worldCamera();
    // Unturned, this is 4 above the centre and 16 in front of it, at (50, 2.9, 66).
    camera.setPosition3D(arcBallCenter + arcBallRotation.apply(Vec3{0, 4, cameraDistance}));
    camera.setRotation3D(Matrix::anglesOf(arcBallRotation));
}

// The bot

Move ModeTwist126::moveOnBoard() const {
    // Waits while a tap would be ignored or merely queued.
    if (dead || !isTouchEnabled() || ball_->actionCount() > 0)
        return {};
    if (!scrolling)
        return {{winSize.centre()}};
    const float z = ball_->positionZ();
    const auto on = std::ranges::find_if(bricks_, [&](const TwistBrick& b) { return b.covers(z) && b.isAtBottom(); });
    if (on == bricks_.end() || on + 1 == bricks_.end())
        return {};
    // The ball comes down 18 frames after the tap, which arrives a frame later; it aims a little into the next brick.
    constexpr float frames = 20;
    constexpr float margin = 0.4f;
    const TwistBrick& next = *(on + 1);
    // Where the next brick's near end will be at touchdown, 20 × 0.16 = 3.2 nearer. For a ball at
    // 50 the tap comes once that end has reached 47.2.
    const float landsAt = next.holder->positionZ() + next.length / 2 + frames * scrollStep;
    // The last chance: if the present brick's far end will reach the ball within two frames, it
    // taps whatever the margin.
    const float runsOut = on->holder->positionZ() - on->length / 2 + 2 * scrollStep;
    return landsAt >= z + margin || runsOut >= z ? Move{{winSize.centre()}} : Move{};
}

} // namespace nivaro
