/*
 * Plays a hopping game in which the ball keeps its depth and the row of slabs comes to it. step
 * moves the slabs each frame and swaps a passed one for a new one at the far end, so cubes_ stays
 * ordered from nearest to farthest. calcCurSpped times a hop from the row's speed, and the hop's
 * last action calls checkLanding, which starts the next hop or hands over to fall. After a fall
 * funcOK sets waiting again for a new touch. addBackdrop has to come before buildBoard, since the
 * slabs take their colours from stations.
 */
#include "game/modes/action/stage3d/ModeHop123.h"

#include "engine/action/Actions.h"
#include "engine/action/Actions3D.h"
#include "engine/core/Random.h"
#include "engine/draw/ColorLayer.h"
#include "engine/draw/SceneCamera.h"
#include "engine/draw/Sprite.h"
#include "engine/draw/Sprite3D.h"
#include "engine/text/Label.h"
#include "game/audio/MusicManager.h"
#include "game/modes/action/boards/PerfectLabel.h"
#include "game/shell/Fonts.h"

#include <algorithm>
#include <cmath>

namespace nivaro {
namespace {

constexpr const char* cubeModel = "image/ModeHop123/cube02.c3b";
constexpr const char* ballPicture = "image/ModeHop123/spheretex.png";
constexpr const char* recordPicture = "image/thanks/thanks03.png";
constexpr unsigned backdropFlag = 4;
constexpr int landingMarkTag = 1;
constexpr int middleMarkTag = 2;
constexpr float ballZ = 50;
constexpr float middleX = 50;
constexpr float ballScale = 0.15f;
constexpr float shadowScale = 0.06f;
constexpr float cubeY = -2;
constexpr float cubeScaleZ = 1.2f;
/// The slab's top, half its 1.3 above its middle, where its marks lie.
constexpr float cubeTop = 0.67f;
constexpr float spacing = 30;
/// Where a slab has come past the ball and goes.
constexpr float recycleZ = 82;
constexpr float hopHeight = 10;
constexpr float fallSeconds = 0.5f;
/// Units of the ball's way across for each point that the finger slides.
constexpr float steerShare = 0.1f;
// Fades the slabs in as they come nearer: 255 from z 80 on, 201 at the ball's z of 50, and 0 from
// about -62 backwards.
int getOpacityByDistance(float z) {
    return std::clamp(static_cast<int>(255 - 1.8 * (80 - static_cast<double>(z))), 0, 255);
}

} // namespace

// The slab counts as 1 unit wider on either side. With a width of 10 centred at 50 the ball scores
// from 44 to 56, and scores 2 from 49.5 to 50.5. A slab narrower than 9 has no strip for 2 points.
int ModeHop123::landingPoints(float ballX, float cubeX, float width) {
    const float minX = cubeX - width / 2 - 1;
    const float maxX = cubeX + width / 2 + 1;
    if (ballX < minX || ballX > maxX)
        return 0;
    return ballX >= minX + 5.5f && ballX <= maxX - 5.5f ? 2 : 1;
}

// Below 10 points the speed passed in comes back unchanged, so step can feed speed_ through it
// each frame. From there it is 50 plus 0.8 a point: 66 at 30 points, and 90 from 60 points on.
float ModeHop123::speedAt(int score, float speed) {
    if (score < 10)
        return speed;
    return static_cast<float>(std::min(50 + (score - 10) * 0.8, 90.0));
}

float ModeHop123::footprint(const Sprite3D& cube) {
    return cube.mesh().bounds.size().x;
}

// Building

void ModeHop123::initBaseModeStruct() {
    // The touch after a continue is already the next hop.
    firstTouchOnlyResumes = false;
    whileUnderWay(&ModeHop123::step);
    whileUnderWay(&ModeHop123::createBgStar, 0.2f);
}

void ModeHop123::addBackdrop() {
    Stage3DMode::addBackdrop();
    addFlatCamera(backdropFlag, -2);
    stations.emplace(*this, winSize, backdropFlag, 10);
}

void ModeHop123::setChangeColor() {
    cubeColour_ = stations->step();
}

void ModeHop123::buildBoard() {
    setChangeColor();
    buildStage({.at = {middleX, 24, 90}, .target = {middleX, -4, ballZ}});
    worldCamera().run(act::rotateBy(1, Vec3{10, 0, 0}));
    addLight(Light::Kind::Ambient, {180, 180, 180}, 0.7f);
    addLight(Light::Kind::Directional, colors::white, 0.8f).setDirection({0.8f, -2, -1.5f});
    ball_ = &addModel({.model = "image/ModeHop123/sphere.c3b",
                       .picture = ballPicture,
                       .at = {middleX, 1, ballZ},
                       .scale = ballScale,
                       .color = anyOf(ballColours),
                       .order = 2});
    createAllCubes();
    shadow_ = &addShadow({middleX, -0.3f, ballZ + 0.5f}, shadowScale);
    shadow_->setZ(10);
    perfect = &addPerfectLabel(*this, {.z = 8});
    addStartHint();
}

void ModeHop123::addStartHint() {
    startHint =
        &add<Sprite>({.at = winSize.at({0.5f, 0.6f}), .z = 9, .color = colors::red}, "helpFinger_basicWhite.png");
    startHint->setCascadeOpacity(true);
    auto& caption = isChinese ? startHint->add<Label>({.tag = 101}, "左右滑动控制小球", fonts::chineseTitle, 34)
                              : startHint->add<Label>({.tag = 101}, "Lateral sliding the ball", fonts::bold, 30);
    caption.setPosition(Vec2{startHint->width(), startHint->height()} / 2);
}

void ModeHop123::createAllCubes() {
    // The first slab lies under the ball and the others follow 30 apart, down to z -100. The last
    // two start fully transparent.
    for (int i = 0; i < 6; ++i)
        createCube(false);
}

Sprite3D& ModeHop123::createCube(bool dropIn) {
    // a is -1, 0 or 1 and is doubled in 71 draws of 100, so the slab lies 0, 7 or 12 units to
    // either side: k of 2 gives 10 + 2. The offset counts from middleX, so the row can't wander
    // away.
    const int a = randomInt(-1, 1);
    const int k = rand31() % 100 <= 70 ? 2 * a : a;
    const float offset = static_cast<float>(5 * k + (k > 0 ? 2 : k < 0 ? -2 : 0));
    const float height = dropIn ? cubeY + 12 : cubeY;
    Vec3 at{middleX, height, ballZ};
    if (!cubes_.empty()) {
        setChangeColor();
        at = {middleX + offset, height, cubes_.back()->positionZ() - spacing};
    }
    Sprite3D& cube = addModel({.model = cubeModel, .picture = "image/universal/box64.png", .at = at});
    cube.setColor(cubeColour_);
    cube.setScaleZ(cubeScaleZ);
    cube.setOpacity(getOpacityByDistance(at.z));
    addDiAndZhongjian(cube);
    // The drop takes back the 12 units added to the height. Sliding waits until it ends, and the
    // slabs laid at the start, which don't drop, don't slide.
    if (dropIn)
        cube.run(act::sequence(act::backOut(act::moveBy(0.5f, Vec3{0, -12, 0})),
                               act::call([this](Node& node) { maybeStartSlide(node); })));
    cubes_.push_back(&cube);
    ++cubesMade;
    checkAddRecord(cube);
    return cube;
}

// Both marks are put on each slab, hidden, because checkLanding and showMiddleHint look them up by
// tag and use them without a test for null.
void ModeHop123::addDiAndZhongjian(Sprite3D& cube) {
    for (const auto& [tag, picture] :
         {std::pair{landingMarkTag, ballPicture}, {middleMarkTag, "image/ModeHop123/zhongjian.png"}}) {
        auto& mark = cube.add<Sprite>({.z = 10, .tag = tag, .visible = false}, picture);
        mark.setPosition3D({0, cubeTop, 0});
        mark.setRotation3D({90, 0, 0});
        mark.setCameraMask(worldFlag);
    }
    cube.child(landingMarkTag)->setScale(0.015f, 0.04f);
    cube.child(middleMarkTag)->setScale(0.07f);
}

void ModeHop123::checkAddRecord(Sprite3D& cube) {
    // The marker goes on the slab whose number equals the best score: with a best of 7, on the
    // seventh slab made.
    if (record || best == 0 || best != cubesMade)
        return;
    record = &cube.add<Sprite>({}, recordPicture);
    // Undoes the slab's own scale, which the child inherits. Lying flat, the picture's y runs
    // along the slab's z, hence 0.03 / 1.2 = 0.025.
    record->setScale(0.03f / cube.scaleX(), 0.03f / cubeScaleZ);
    record->setPosition3D({0, cubeTop + 0.02f, 0});
    record->setRotation3D({90, 0, 0});
    record->setCameraMask(worldFlag);
}

void ModeHop123::maybeStartSlide(Node& cube) {
    // From 30 points on, 3 draws in 10 set the slab sliding. One round, 10 units right and back
    // with the wait, takes 1 second.
    if (score < 30 || rand31() % 10 > 2)
        return;
    cube.run(act::forever(
        act::sequence(act::moveBy(0.4f, Vec3{10, 0, 0}), act::delay(0.2f), act::moveBy(0.4f, Vec3{-10, 0, 0}))));
}

// The hops

bool ModeHop123::onTouchBegan(const Touch& touch) {
    lastTouchX = touch.location.x;
    // During a hop a new touch only notes where the finger is. The rest serves both the first
    // start and a continue.
    if (!waiting)
        return true;
    waiting = false;
    hopping = true;
    start();
    resumeOnTouch();
    calcCurSpped();
    createBgStar();
    if (startHint) {
        startHint->run(act::fadeTo(0.5f, 0));
        startHint = nullptr;
    }
    return true;
}

void ModeHop123::onTouchMoved(const Touch& touch) {
    lastTouchX = touch.location.x;
    if (!hopping)
        return;
    const float dx = touch.delta().x;
    SceneCamera& camera = worldCamera();
    camera.setX(std::clamp(camera.x() + 0.04f * dx, 46.0f, 54.0f));
    ball_->setX(ball_->x() + steerShare * dx);
}

void ModeHop123::onHalt() {
    hopping = false;
}

void ModeHop123::step(float dt) {
    speed_ = speedAt(score, speed_);
    checkShadowScale();
    // i moves on only when the slab stays, since erasing one brings the next to the same index.
    for (std::size_t i = 0; i < cubes_.size();) {
        Sprite3D* cube = cubes_[i];
        cube->setPositionZ(cube->positionZ() + dt * speed_);
        cube->setOpacity(getOpacityByDistance(cube->positionZ()));
        if (record && record->parent() == cube)
            record->setOpacity(cube->opacity());
        if (cube->positionZ() < recycleZ) {
            ++i;
            continue;
        }
        // The marker leaves with its slab, so record and missed are cleared before the slab is
        // removed.
        if (record && record->parent() == cube)
            record = nullptr;
        if (missed == cube)
            missed = nullptr;
        cube->remove();
        cubes_.erase(cubes_.begin() + static_cast<std::ptrdiff_t>(i));
        // It joins the end of the row, and moves in this frame too.
        createCube(true);
    }
}

void ModeHop123::checkShadowScale() {
    const Vec3 at = ball_->position3D();
    shadow_->setX(at.x);
    shadow_->setVisible(std::ranges::any_of(cubes_, [&](const Sprite3D* cube) {
        const float half = footprint(*cube) / 2;
        return std::abs(at.x - cube->x()) <= half && std::abs(at.z - cube->positionZ()) <= half;
    }));
}

void ModeHop123::calcCurSpped() {
    const float z = ball_->positionZ();
    // The slabs lie nearest first, so this is the next one at least 10 units ahead. The slab just
    // landed on is only about 5 away and is passed over.
    const auto next = std::ranges::find_if(cubes_, [&](const Sprite3D* cube) { return cube->positionZ() <= z - 10; });
    if (next == cubes_.end())
        return;
    target = *next;
    // The hop ends when the slab's middle is still 5 units short of the ball. At speed 50 the
    // first hop, to a slab 30 away, takes 25 / 50 = 0.5 s.
    const float seconds = (std::abs(z - target->positionZ()) - 5) / speed_;
    ball_->stopAllActions();
    shadow_->stopAllActions();
    shadow_->run(act::sequence(act::scaleTo(seconds / 2, 0), act::scaleTo(seconds / 2, shadowScale)));
    // Up and down are equal, so a hop ends at the height where it began. Stopping the ball's
    // actions also stops the chain of hops.
    ball_->run(act::sequence(act::easeIn(act::moveBy(seconds / 2, Vec3{0, hopHeight, 0}), 0.6f),
                             act::easeOut(act::moveBy(seconds / 2, Vec3{0, -hopHeight, 0}), 0.7f),
                             act::call([this](Node&) { checkLanding(); })));
}

void ModeHop123::checkLanding() {
    Sprite3D* on = nullptr;
    float nearest = 1000;
    // Picks the slab nearest in depth alone and leaves the way across to landingPoints. With no
    // slab, on stays null and counts as a fall.
    for (Sprite3D* cube : cubes_) {
        if (const float apart = std::abs(cube->positionZ() - ball_->positionZ()); apart < nearest) {
            nearest = apart;
            on = cube;
        }
    }
    landed = on ? landingPoints(ball_->x(), on->x(), footprint(*on)) : 0;
    if (landed == 0)
        return fall(on);
    musicManager->autoPlayMusic();
    Node& mark = *on->child(landingMarkTag);
    mark.stopAllActions();
    mark.setVisible(true);
    mark.setOpacity(255);
    mark.setScale(0.045f, 0.07f);
    mark.run(act::fadeOut(0.8f));
    if (landed == 2) {
        musicManager->perfectScoreSound();
        popPerfect(*perfect, {winSize.width / 2, winSize.height - 200});
        showMiddleHint();
    }
    calcCurSpped();
    addScore(landed);
}

void ModeHop123::showMiddleHint() {
    for (Sprite3D* cube : cubes_) {
        Node& mark = *cube->child(middleMarkTag);
        // At high speed the next middle landing can come while the last flash still runs, so each
        // mark starts over.
        mark.stopAllActions();
        mark.setOpacity(0);
        mark.setVisible(true);
        mark.run(act::sequence(act::fadeIn(0.2f), act::fadeOut(0.2f), act::hide()));
    }
}

void ModeHop123::fall(Sprite3D* cube) {
    missed = cube;
    lose(Loss::fall, fallSeconds);
    if (missed)
        adjustCubePos();
    ball_->run(act::spawn(act::fadeOut(0.2f), act::moveBy(0.2f, Vec3{0, -20, 0}), act::scaleTo(0.2f, 0)));
    // funcOK turns the camera back by the same 25 degrees, so the two have to change together.
    worldCamera().run(act::rotateBy(0.3f, Vec3{-25, 0, 0}));
}

void ModeHop123::adjustCubePos() {
    // The row comes back until the missed slab stands where the ball is.
    missed->stopAllActions();
    // A slab at z 45 gives 5, and each slab moves by that amount, so the gaps stay.
    const float back = ballZ - missed->positionZ();
    for (Sprite3D* each : cubes_)
        each->run(act::moveBy(0.5f, Vec3{0, 0, back}));
}

void ModeHop123::createBgStar() {
    stations->addStar(winSize, 10);
}

// Continuing

void ModeHop123::funcOK() {
    ActionMode::funcOK();
    musicManager->reliveSound(4);
    waiting = true;
    ball_->stopAllActions();
    ball_->setPosition3D({middleX, 1, ballZ});
    ball_->run(act::spawn(act::fadeIn(0.2f), act::scaleTo(0.2f, ballScale)));
    shadow_->stopAllActions();
    shadow_->setVisible(true);
    shadow_->setScale(shadowScale);
    shadow_->setX(middleX);
    shadow_->setOpacity(0);
    shadow_->run(act::fadeTo(0.2f, 80));
    worldCamera().run(act::rotateBy(0.3f, Vec3{25, 0, 0}));
    if (missed)
        missed->run(act::moveTo(0.1f, Vec3{middleX, missed->y(), missed->positionZ()}));
}

// The bot

Move ModeHop123::moveOnBoard() const {
    const Vec2 middle = winSize.at({0.5f, 0.4f});
    if (!isTouchEnabled())
        return {};
    if (waiting)
        return {.points = {middle}, .holds = true};
    if (!hopping || !target)
        return {};
    // Slides the finger so that the ball comes down on the slab's middle line.
    const float x = lastTouchX + (target->x() - ball_->x()) / steerShare;
    // steerShare turns the distance across into finger points: a slab 7 units to the right asks
    // for 70 points. Within 20 points of the window's side there is no room for that, so it holds
    // the middle instead.
    if (x < 20 || x > winSize.width - 20)
        return {.points = {middle}, .holds = true};
    return {.points = {{x, middle.y}}, .holds = true, .slides = true};
}

} // namespace nivaro
