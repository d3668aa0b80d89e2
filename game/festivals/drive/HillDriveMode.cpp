/*
 * Runs a side-on driving game: a Box2D car with a motor on its rear wheel drives over endless
 * hills while the stage slides under it, so that the car keeps its place in the window. Wbody
 * builds the scene in order of need: stage, hills, car and world, terrain, roadside, controls.
 * After that update works frame by frame: terrain, physics step, pictures from bodies, scrolling,
 * then hiding snowflakes. The pedals set the motor speed and chain the engine sounds through
 * timers. `state` goes from 0 to 1 at the first pedal and to 2 at the end, and both endings pass
 * through halt, gameOver and showResult.
 */
#include "game/festivals/drive/HillDriveMode.h"

#include "engine/action/Actions.h"
#include "engine/animation/AnimationFiles.h"
#include "engine/animation/Armature.h"
#include "engine/animation/ParticleSystem.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/draw/ColorLayer.h"
#include "engine/draw/Sprite.h"
#include "engine/physics/Box2dHelper.h"
#include "engine/text/Label.h"
#include "engine/ui/Button.h"
#include "game/audio/MusicManager.h"
#include "game/festivals/SnowLayer.h"
#include "game/festivals/drive/HillRow.h"
#include "game/modes/action/boards/EndBanner.h"
#include "game/modes/action/boards/FingerHint.h"
#include "game/modes/framework/HelpPanel.h"
#include "game/shell/Fonts.h"

#include <cmath>

namespace nivaro {
namespace {

constexpr float degreesPerRadian = 57.29578f;
constexpr float wheelRadius = 0.84375f;
/// The chassis stays this far from the window's left edge.
constexpr float carFromLeft = 256;
constexpr float mountainWidth = HillRow::width;
constexpr float crashSeconds = 2;
// One above the front snow at z 10, so the flakes fall behind the controls.
constexpr int hudZ = 11;

// The user data of a body holds the address of the node that shows it. A body made without one
// gives null, which update skips.
Node* nodeOf(b2Body& body) {
    return reinterpret_cast<Node*>(body.GetUserData().pointer);
}

} // namespace

/// Ends the drive when the chassis meets the ground upside down.
class CarContactListener final : public b2ContactListener {
public:
    /// In every step in which the chassis touches the ground, not only the first.
    void PreSolve(b2Contact* contact, const b2Manifold* /*before*/) override {
        // The wheels are circles and the hull is a polygon, so a polygon against an edge is the
        // chassis, not a tyre. Which of the two fixtures comes first is not fixed, hence both
        // orders.
        const b2Shape::Type a = contact->GetFixtureA()->GetType();
        const b2Shape::Type b = contact->GetFixtureB()->GetType();
        const bool chassisOnGround =
            (a == b2Shape::e_polygon && b == b2Shape::e_edge) || (a == b2Shape::e_edge && b == b2Shape::e_polygon);
        if (!chassisOnGround || !car || !car->IsGamePlaying())
            return;
        // On its roof means within 60 degrees of 180, so between 120 and 240. An angle of -2.5
        // radians is about -143 degrees, becomes 217 and lies 37 from 180: the drive ends.
        float d = car->chassis().GetAngle() * degreesPerRadian;
        if (d < 0)
            d += 360;
        if (std::abs(d - 180) < 60)
            car->GameOverOnBroken();
    }

    // Null until Wbody has built everything the end of a drive touches; contacts before that are
    // ignored.
    HillDriveMode* car = nullptr;
};

// Set-up

HillDriveMode::HillDriveMode(HillTheme theme) : theme(theme) {}

// The terrain goes first, while the world it was given and the nodes it draws into still exist.
// The hill rows' cover functions test `ground` for null.
HillDriveMode::~HillDriveMode() {
    stopSounds();
    ground.reset();
}

// The counters are static and outlive a drive, so each new one has to clear them.
void HillDriveMode::initBaseModeStruct() {
    CarGameData::iPoint = 0;
    CarGameData::iWaterMelon = 0;
}

void HillDriveMode::Wbody() {
    for (int k = 1; k <= 3; ++k) {
        const std::string name = "xuejian4_lihe" + std::to_string(k);
        armatureCache().add(theme.file("effect/") + name + "/" + name + ".ExportJson");
    }
    if (background)
        background->setVisible(false);
    schedule(&HillDriveMode::playSong, musicManager->getPlaySpeed());
    score = 0;
    loadBest();
    // Back to front: sky at -3, back snow at -2, stage at 0, front snow at 10. The back flakes are
    // therefore painted before the hills and the ground, which is what lets hideBuriedFlakes drop
    // some.
    add<ColorLayer>({.z = -3}, theme.sky);
    backSnow = &add<SnowLayer>({.z = -2});
    backSnow->initData(2);
    stage = &add<Node>({.z = 0});
    // Both pairs of rows have z 0, so the order of adding is what puts the near ones over the far
    // ones. Indexes 0 and 1 are the near pair, 2 and 3 the far pair.
    addMountainFar();
    addMountainNear();
    for (int k = 0; k < 4; ++k)
        mountains[k]->setColor(k < 2 ? theme.nearMountains : theme.farMountains);
    // The ground hides the rows' feet, and the near rows the far ones' below their crests.
    const auto underGround = [this](float from, float to) {
        // The rows get this function before the terrain is made; until then minus infinity says
        // that nothing is hidden.
        return ground ? ground->coveredBelow(from, to) : -INFINITY;
    };
    for (int k = 0; k < 2; ++k)
        mountains[k]->setCover(underGround);
    for (int k = 2; k < 4; ++k)
        mountains[k]->setCover(
            [this, underGround](float from, float to) { return std::max(underGround(from, to), nearCover(from, to)); });
    buildCar();
    StartSmoke();
    StartShakeCar();
    // Needs the stage and the world that buildCar made. The callbacks read the car's members when
    // they are called, so the terrain holds no copy of the car's position or state.
    ground =
        std::make_unique<CarTerrain>(*stage, *world,
                                     DriveCar{.chassisAt =
                                                  [this] {
                                                      return Vec2{carBody->GetPosition().x, carBody->GetPosition().y};
                                                  },
                                              .isPlaying = [this] { return IsGamePlaying(); },
                                              .onFuel = [this](float fraction) { UpdateOilPercent(fraction); },
                                              .onEmptyTank = [this] { GameOverOnNoOil(); },
                                              .onFuelCan = [this] { hitCoin(); },
                                              .onGiftBox = [this] { hitLihe(); },
                                              .onPickup = [this] { musicManager->playEffect("music/Drive_Prop.mp3"); }},
                                     theme);
    auto roadside = makeRoadside(*stage, *ground);
    // Bodies are in metres and the terrain in points, hence the factor.
    roadside->addStart(ground->GetTerrainPosByX(carBody->GetPosition().x * pointsPerMetre));
    ground->setRoadside(std::move(roadside));
    listener->car = this;
    auto& snow = add<SnowLayer>({.z = 10});
    snow.initData(1);
    frontSnow = &snow;
    addHud();
    // The base mode's score display gives way to the distance label, which hangs on the hud and so
    // has to come after addHud.
    scoreLabel->setVisible(false);
    scoreBg->setVisible(false);
    if (helpPanel)
        helpPanel->setVisible(false);
    distanceLabel = &addDistanceLabel(*hud);
    scheduleOnce(&HillDriveMode::updateStartPlay, 1.0f);
    scheduleUpdate();
    setTouchEnabled(true);
}

void HillDriveMode::buildCar() {
    world = std::make_unique<b2World>(b2Vec2{0, -35});
    // Box2D calls PreSolve for awake bodies only. With sleeping off, a car lying still on its roof
    // goes on reporting its contact.
    world->SetAllowSleeping(false);
    hasOwnBodies = true;
    world->SetContinuousPhysics(true);
    listener = std::make_unique<CarContactListener>();
    world->SetContactListener(listener.get());

    auto& body = stage->add<Node>({.z = 5});
    // A child of the node that follows the chassis: update overwrites that node's position every
    // frame, while the shaking moves this picture inside it and leaves the physics alone.
    carPicture = &body.add<Sprite>({.at = Vec2{}, .anchor = {0.5f, 0.3f}}, theme.file("Car_Carbody.png"));
    b2BodyDef chassisDef;
    chassisDef.type = b2_dynamicBody;
    chassisDef.position = {0, 1.9f};
    chassisDef.userData.pointer = reinterpret_cast<uintptr_t>(&body);
    carBody = world->CreateBody(&chassisDef);
    const b2Vec2 corners[] = {{-2.0f, -0.8f}, {2.4f, -0.8f}, {2.4f, 0}, {1.2f, 1.2f}, {-1.0f, 1.2f}, {-2.0f, 0}};
    b2PolygonShape hull;
    hull.Set(corners, 6);
    b2FixtureDef hullFixture;
    hullFixture.shape = &hull;
    hullFixture.density = 0.1f;
    hullFixture.friction = 0.2f;
    carBody->CreateFixture(&hullFixture);

    const auto wheel = [&](float x) {
        auto& tyre = stage->add<Sprite>({.z = 6}, theme.file("Car_Tyre.png"));
        b2BodyDef def;
        def.type = b2_dynamicBody;
        def.position = {x, theme.wheelY};
        def.userData.pointer = reinterpret_cast<uintptr_t>(&tyre);
        b2Body* wheelBody = world->CreateBody(&def);
        b2CircleShape circle;
        circle.m_radius = wheelRadius;
        b2FixtureDef fixture;
        fixture.shape = &circle;
        fixture.density = 0.5f;
        fixture.friction = 0.9f;
        wheelBody->CreateFixture(&fixture);
        return wheelBody;
    };
    rearWheel = wheel(theme.rearWheelX);
    frontWheel = wheel(theme.frontWheelX);
    const auto joint = [&](b2Body* wheelBody, bool motor) {
        b2WheelJointDef def;
        // Initialize stores the wheel's present place as an anchor in the chassis's own space, so
        // chassis and wheels must stand in their built positions here. The axis is the chassis's
        // upright, along which the spring lets the wheel travel.
        def.Initialize(carBody, wheelBody, wheelBody->GetPosition(), {0, 1});
        setWheelSpring(def, 4, 0.7f);
        def.maxMotorTorque = 45;
        def.motorSpeed = 0;
        def.enableMotor = motor;
        return static_cast<b2WheelJoint*>(world->CreateJoint(&def));
    };
    // Rear-wheel drive: the front wheel rolls freely, and setMotor touches the rear joint alone.
    rearJoint = joint(rearWheel, true);
    frontJoint = joint(frontWheel, false);
    // Moved after the joints are made, so their anchors stay as built. Both wheels start at x 10
    // and the joints pull them apart: with the default theme the rear one towards 1 m behind the
    // chassis origin, the front one towards 1.5 m ahead.
    carBody->SetTransform({10, 17}, 0);
    rearWheel->SetTransform({10, 15.1f}, 0);
    frontWheel->SetTransform({10, 15.1f}, 0);
    setMotor(0);
}

Label& HillDriveMode::addDistanceLabel(Node& holder) {
    return holder.add<Label>({.at = {winSize.width / 2, winSize.height - 115}, .z = 7, .color = theme.scoreColor}, "0",
                             fonts::bold, 60);
}

void HillDriveMode::addHud() {
    hud = &add<Node>({.z = hudZ});
    helpFinger = &addFingerHint(*hud, {.at = winSize.at({0.5f, 0.65f}), .z = 9},
                                {{theme.hintEnglish, theme.hintChinese, {}}}, fonts::title());
    gas = &hud->add<Button>({.at = {winSize.width - 130, 200}}, theme.file(theme.gasPicture));
    gas->onTouch([this](TouchPhase phase, const Touch&) { SpeedupTouchEvent(phase); });
    brake = &hud->add<Button>({.at = {130, 200}}, theme.file(theme.brakePicture));
    brake->onTouch([this](TouchPhase phase, const Touch&) { SpeeddownTouchEvent(phase); });
    auto& gauge = hud->add<Sprite>({.at = {winSize.width / 2, winSize.height - 200}}, theme.file("Car_Oiltable.png"));
    // Anchored at its left edge, so that scaling x by the fuel fraction shortens the bar from the
    // right.
    fuelBar = &gauge.add<Sprite>({.at = {63, 18}, .anchor = {0, 0.5f}}, theme.file("Car_Oiltable_2.png"));
}

void HillDriveMode::addMountainFar() {
    for (int k = 2; k < 4; ++k)
        mountains[k] = &stage->add<HillRow>({.at = {k == 2 ? 0 : mountainWidth, 150}, .z = 0},
                                            theme.hills[static_cast<std::size_t>(randomInt(4, 6) - 1)]);
}

void HillDriveMode::addMountainNear() {
    // The near pair starts 200 to 300 points further left than the far pair, so the joins of the
    // two pairs do not fall on the same place.
    const float x = -static_cast<float>(randomInt(200, 300));
    for (int k = 0; k < 2; ++k)
        mountains[k] = &stage->add<HillRow>({.at = {k == 0 ? x : x + mountainWidth, 150}, .z = 0},
                                            theme.hills[static_cast<std::size_t>(randomInt(1, 3) - 1)]);
}

float HillDriveMode::nearCover(float from, float to) const {
    // Either row hides what lies below its crest wherever it reaches.
    return std::max(mountains[0]->lowestCrest(from, to), mountains[1]->lowestCrest(from, to));
}

// Works with the stage position of the frame before, as update moves the stage later. Once the
// wheels are off there is no motor to read and the rows stay put.
void HillDriveMode::updateMounatin() {
    if (!rearJoint)
        return;
    const float m = rearJoint->GetMotorSpeed();
    // Near pair first, then the far pair, which drifts back twice as fast against the car.
    for (int pair = 0; pair < 2; ++pair) {
        HillRow* a = mountains[2 * pair];
        HillRow* b = mountains[2 * pair + 1];
        if (m != 0) {
            // The gas has a negative motor speed and gives -1; the brake gives 0, so the rows then
            // stand still on the stage. The shift is per frame, not per second.
            const float k = m < 0 ? -1.0f : 0.0f;
            HillRow* lead = a->x() < b->x() ? a : b;
            HillRow* other = lead == a ? b : a;
            lead->setX(lead->x() + (pair == 0 ? 0.4f : 0.8f) * k);
            // Set from the left row rather than moved by itself, so that rounding cannot open a
            // gap between the two.
            other->setX(lead->x() + mountainWidth);
        }
        for (auto [one, partner] : {std::pair{a, b}, std::pair{b, a}}) {
            // The row's left edge in window space. With the gas down or no pedal, a row whose
            // right edge has passed the window's left side goes behind its partner, two widths on;
            // with the brake, one past the right side goes in front of it.
            const float left = one->x() + stage->x();
            if (m <= 0 && left + mountainWidth <= 0)
                one->setX(partner->x() + mountainWidth);
            else if (m > 0 && left >= winSize.width)
                one->setX(partner->x() - mountainWidth);
        }
    }
}

// Each frame

void HillDriveMode::update(float dt) {
    updateMounatin();
    if (Label* label = distanceLabel) {
        // One unit for every 200 points of road beyond 320: at 1000 points, 680 / 200 gives 3. The
        // score changes only when it grows, so rolling back costs nothing.
        const int s = static_cast<int>((carBody->GetPosition().x * pointsPerMetre - 320) / 200);
        if (s > score) {
            score = s;
            label->setText(std::to_string(score));
        }
    }
    if (state == 1) {
        secondsDriven += dt;
        if (secondsDriven > 1) {
            secondsDriven = 0;
            logInfo("point:{}", ++CarGameData::iPoint);
        }
    }
    // Before the step, so that the car is solved against the ground brought up to date for this
    // frame.
    ground->Update(dt);
    if (!world)
        return;
    // Two velocity and ten position iterations. PreSolve runs inside this call, so a crash may set
    // `state` to 2 here.
    world->Step(dt, 2, 10);
    for (b2Body* body = world->GetBodyList(); body; body = body->GetNext())
        if (Node* node = nodeOf(*body)) {
            node->setPosition({body->GetPosition().x * pointsPerMetre, body->GetPosition().y * pointsPerMetre});
            // Box2D counts radians counterclockwise, the node degrees clockwise: 0.5 radians
            // become about -28.6.
            node->setRotation(-degreesPerRadian * body->GetAngle());
        }
    // Puts the chassis at carFromLeft in the window: at 1000 points the stage goes to -744. The
    // terrain's offset and the flakes' test both depend on this new x, so they follow it.
    stage->setX(carFromLeft - pointsPerMetre * carBody->GetPosition().x);
    ground->SetOffset(stage->x());
    hideBuriedFlakes();
}

void HillDriveMode::hideBuriedFlakes() {
    // A flake falls and drifts a few points a frame, and the snow may move it after this.
    constexpr float spare = 12;
    for (Snow* flake : backSnow->flakes()) {
        float reach = 0;
        // Half the diagonal holds the picture however it is turned. A picture of 30 by 40 gives
        // 25; at a flake scale of 0.8 that is 20, and 32 with the spare.
        for (const Node* picture : flake->children())
            reach = std::max(
                reach, std::hypot(picture->width() * picture->scaleX(), picture->height() * picture->scaleY()) / 2);
        reach = reach * std::abs(flake->scale()) + spare;
        const float from = flake->x() - reach - stage->x(), to = flake->x() + reach - stage->x();
        // Each cover is the lowest over the flake's full width, so a single one is enough to hide
        // it and the highest decides. With a reach of 32 and a cover of 200, a flake is hidden
        // below y 168. Minus infinity leaves it visible.
        float cover = ground->coveredBelow(from, to);
        for (const HillRow* row : mountains)
            cover = std::max(cover, row->lowestCrest(from, to));
        flake->setVisible(!(flake->y() + reach < cover));
    }
}

// Pedals and sounds

void HillDriveMode::setMotor(float speed) {
    // Null once DestoryCar has taken the wheels off.
    if (rearJoint)
        rearJoint->SetMotorSpeed(speed);
}

void HillDriveMode::pedal(TouchPhase phase, bool isGas) {
    // The first touch of either pedal starts the drive and is then handled as a normal press.
    if (state == 0) {
        ChangeCarState(normal);
        state = 1;
    }
    if (state != 1 || phase == TouchPhase::Moved)
        return;
    if (phase == TouchPhase::Began) {
        gasHeld = isGas;
        // A negative speed turns the wheel clockwise, which drives the car to the right.
        setMotor(isGas ? gasSpeed : brakeSpeed);
        if (isGas)
            musicManager->playEffect("music/Drive_loop.mp3");
        if (helpFinger) {
            fadeFingerHint(static_cast<GestureHint&>(*helpFinger));
            helpFinger->run(act::sequence(act::delay(0.5f), act::removeSelf()));
            // Cleared at once, though the finger stays for another half second while it fades, so
            // that the next press does not fade it again.
            helpFinger = nullptr;
        }
        frontSnow->driftDirection = isGas ? 1 : -1;
        stopSounds();
        // Cancels the loops still waiting from an earlier press or release; otherwise they would
        // start over the new sound. The acceleration sound comes next, and its loop 4 seconds
        // later.
        unschedule(&HillDriveMode::updatePlayDrive);
        unschedule(&HillDriveMode::updatePlayEngine);
        scheduleOnce(&HillDriveMode::updatePlaySpeedUp, 0.01f);
        return;
    }
    gasHeld = false;
    // The motor stays enabled, so speed 0 does not let the wheel run free: it holds it back with
    // up to the joint's maximum torque.
    setMotor(0);
    if (!isGas)
        for (b2Body* wheelBody : {rearWheel, frontWheel})
            wheelBody->GetFixtureList()->SetFriction(0.9f);
    frontSnow->driftDirection = 0;
    stopSounds();
    unschedule(&HillDriveMode::updatePlayDrive);
    unschedule(&HillDriveMode::updatePlayEngine);
    scheduleOnce(&HillDriveMode::updatePlayEngine, 0);
}

void HillDriveMode::stopSounds() {
    for (unsigned* id : {&engineSound, &drivingSound, &accelerationSound}) {
        musicManager->stopEffect(*id);
        *id = 0;
    }
}

void HillDriveMode::updateStartPlay() {
    musicManager->DriveCarIgnition();
    scheduleOnce(&HillDriveMode::updatePlayEngine, 0.8f);
}

void HillDriveMode::updatePlayEngine() {
    // A loop started over a running one would play for ever.
    updateStopEngine();
    engineSound = musicManager->DriveCarEngine();
}

void HillDriveMode::updatePlayDrive() {
    updateStopDrive();
    drivingSound = musicManager->DriveCarAccelerateLoop();
}

void HillDriveMode::updatePlaySpeedUp() {
    accelerationSound = musicManager->DriveCarAccelerate();
    scheduleOnce(&HillDriveMode::updatePlayDrive, 4.0f);
}

void HillDriveMode::updateStopEngine() {
    // exchange passes on the old id and leaves 0, which stands for no sound, so an id is not
    // stopped a second time.
    musicManager->stopEffect(std::exchange(engineSound, 0));
}

void HillDriveMode::updateStopDrive() {
    musicManager->stopEffect(std::exchange(drivingSound, 0));
}

void HillDriveMode::playSong() {
    musicManager->autoPlayMusic();
}

// Fuel, pickups and effects

void HillDriveMode::UpdateOilPercent(float fraction) {
    fuelBar->setScale(fraction, 1);
    // The warning starts below a fifth; exactly 0.2 still counts as normal.
    ChangeCarState(fraction < 0.2f ? lowFuel : normal);
}

void HillDriveMode::ChangeCarState(CarState next) {
    // The fuel is reported again and again; without this return each report would start the
    // blinking anew.
    if (next == carState)
        return;
    if (next == lowFuel)
        StartShineNoOil();
    else
        StopShineNoOil();
    carState = next;
}

void HillDriveMode::hitLihe() {
    ++gifts;
    logInfo("water:{}", ++CarGameData::iWaterMelon);
    musicManager->playEffect("HolidayRes/music/Gift.mp3");
}

// Separate tags let the blinking stop while the shaking goes on, and the other way round.
constexpr int shineTag = 71;
constexpr int shakeTag = 72;

void HillDriveMode::StartShineNoOil() {
    carPicture->run(act::forever(act::sequence(act::tintTo(0.5f, {255, 128, 128}), act::tintTo(0.5f, colors::white))),
                    shineTag);
}

void HillDriveMode::StopShineNoOil() {
    carPicture->stopAction(shineTag);
    // The action may stop halfway through a tint, so the colour is put back by hand; StopShakeCar
    // does the same for the position.
    carPicture->setColor(colors::white);
}

void HillDriveMode::StartShakeCar() {
    carPicture->run(act::forever(act::sequence(act::moveBy(0.4f, {0, -10}), act::moveBy(0.4f, {0, 10}))), shakeTag);
}

void HillDriveMode::StopShakeCar() {
    carPicture->stopAction(shakeTag);
    carPicture->setPosition(Vec2{});
}

void HillDriveMode::StartSmoke() {
    // One smoke at a time. It is told not to remove itself when finished, so the pointer stays
    // good until StopSmoke clears it.
    if (!smoke)
        smoke = &carPicture->add<ParticleSystem>(
            {.at = {-2.6f, 0.5f}}, theme.file("car_yan.plist"),
            ParticleOptions{.positions = ParticlePositions::Relative, .removeWhenFinished = false});
}

void HillDriveMode::StopSmoke() {
    if (smoke)
        smoke->remove();
    smoke = nullptr;
}

// The end

void HillDriveMode::GameOverOnBroken() {
    // The roof touches the ground in many steps; halt sets `state` to 2, so only the first of them
    // ends the drive.
    if (state != 1)
        return;
    halt();
    musicManager->playEffect("HolidayRes/music/Drive_hit.mp3");
    gameOver(true);
}

void HillDriveMode::GameOverOnNoOil() {
    if (state != 1)
        return;
    for (b2Body* body : {carBody, rearWheel, frontWheel})
        body->SetLinearVelocity({0, 0});
    halt();
    // The controls stay visible and the result waits until the banner calls back.
    endBanner::show(*this, endWords::outOfFuel, [this] { gameOver(false); });
}

void HillDriveMode::halt() {
    state = 2;
    setMotor(0);
    StopShakeCar();
    StopSmoke();
    musicManager->overSound();
    unschedule(&HillDriveMode::updatePlayEngine);
    unschedule(&HillDriveMode::updatePlayDrive);
    // Left scheduled, playSong would ask for the music again after it has been ended.
    unschedule(&HillDriveMode::playSong);
}

void HillDriveMode::gameOver(bool broken) {
    stopSounds();
    frontSnow->driftDirection = 0;
    hud->setVisible(false);
    if (!broken)
        return showResult();
    // A crash is found inside the world's step, when Box2D does not allow joints to be destroyed,
    // so that waits for a timer. The loose wheels then have about 1.9 seconds to roll before the
    // result.
    scheduleOnce(&HillDriveMode::DestoryCar, 0.1f);
    scheduleOnce(&HillDriveMode::showResult, crashSeconds);
}

void HillDriveMode::showResult() {
    unscheduleAll();
    // One for every ten units of distance, which is 2000 points of road, and one for every two
    // gifts: five gifts add 2.
    GameOverShow(score / 10 + gifts / 2, true, false);
}

void HillDriveMode::DestoryCar() {
    for (b2WheelJoint** joint : {&rearJoint, &frontJoint})
        if (*joint)
            world->DestroyJoint(std::exchange(*joint, nullptr));
}

// The bot

Vec2 HillDriveMode::gasButton() const {
    return gas->worldBox().centre();
}

Vec2 HillDriveMode::brakeButton() const {
    return brake->worldBox().centre();
}

Move HillDriveMode::chooseMove() const {
    if (state == 2)
        return {};
    // Gas while the car sits level enough; the brake tips a rearing car forward again.
    const float tilt = carBody->GetAngle();
    // Radians, positive with the nose up. Above 0.6, about 34 degrees, it brakes; from there down
    // to 0.35, about 20 degrees, it lets go, as it does with the nose below -0.6. A tilt of 0.5
    // thus presses nothing, and 0.2 presses the gas.
    if (tilt > 0.6f)
        return {.points = {brakeButton()}, .holds = true};
    if (tilt > 0.35f || tilt < -0.6f)
        return {};
    return {.points = {gasButton()}, .holds = true};
}

} // namespace nivaro
