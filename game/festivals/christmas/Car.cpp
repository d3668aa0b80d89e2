#include "game/festivals/christmas/Car.h"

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
#include "game/festivals/drive/CarTerrain.h"
#include "game/modes/action/boards/EndBanner.h"
#include "game/modes/action/boards/FingerHint.h"
#include "game/modes/framework/HelpPanel.h"
#include "game/shell/Fonts.h"

#include <cmath>

namespace nivaro {
namespace {

constexpr const char* folder = "HolidayRes/Christmas/DriveCar/";
constexpr float degreesPerRadian = 57.29578f;
constexpr float wheelRadius = 0.84375f;
/// The chassis stays this far from the window's left edge.
constexpr float carFromLeft = 256;
constexpr float mountainWidth = 768;
constexpr float crashSeconds = 2;
constexpr int hudZ = 11;

std::string file(const char* name) {
    return std::string(folder) + name;
}

Node* nodeOf(b2Body& body) {
    return reinterpret_cast<Node*>(body.GetUserData().pointer);
}

} // namespace

/// Ends the drive when the chassis meets the ground upside down.
class CarContactListener final : public b2ContactListener {
public:
    void BeginContact(b2Contact* contact) override {
        const b2Shape::Type a = contact->GetFixtureA()->GetType();
        const b2Shape::Type b = contact->GetFixtureB()->GetType();
        const bool chassisOnGround =
            (a == b2Shape::e_polygon && b == b2Shape::e_edge) || (a == b2Shape::e_edge && b == b2Shape::e_polygon);
        if (!chassisOnGround || !car || !car->IsGamePlaying())
            return;
        float d = car->chassis().GetAngle() * degreesPerRadian;
        if (d < 0)
            d += 360;
        if (std::abs(d - 180) < 60)
            car->GameOverOnBroken();
    }
    void EndContact(b2Contact*) override {}

    Car* car = nullptr;
};

/// The Christmas roadside: trees, plants, ornaments and gifts in the snow.
class ChristmasRoadside final : public Roadside {
public:
    ChristmasRoadside(Node& stage, const CarTerrain& terrain) : stage(&stage), terrain(&terrain) {}

    void addStart(Vec2 g) override {
        if (g == Vec2{})
            return;
        const float w = windowSize().width;
        for (int i = randomInt(2, 4); i > 0; --i)
            farTrees.push_back(&add({g.x + randomInt(-100, 600), g.y}, "Car_shu6.png", 0, anchor::centre));
        for (int i = randomInt(2, 5); i > 0; --i) {
            const int k = randomInt(1, 4);
            Sprite& tree = add({g.x + randomInt(0, int(w)), g.y - randomInt(20, 40)}, numbered("Car_shu", k), 0);
            tree.setScale(0.8f + 0.4f * randomReal());
            if (k == 4)
                tree.setOpacity(randomInt(200, 255));
            trees.push_back(&tree);
        }
        if (rand31() % 100 <= 40) {
            if (rand31() % 100 <= 20)
                plantRow(g);
            else
                for (int i = randomInt(3, 6); i > 0; --i)
                    decorate(plantAt({g.x + randomInt(0, int(w)), 0}, g, randomInt(1, 6)));
        }
        if (rand31() % 100 <= 50)
            ornament(g, randomInt(0, int(w)));
        if (rand31() % 100 <= 65)
            giftHeap(g, randomInt(0, int(w)));
        if (rand31() % 100 <= 80)
            for (int i = randomInt(3, 6); i > 0; --i)
                smallGifts(g, randomInt(0, int(w)));
    }

    void addAhead(float front) override {
        if (farTrees.size() < 4 && rand31() % 100 <= 10) {
            const float p = front + randomReal() * randomInt(50, 100);
            const Vec2 g = terrain->GetTerrainPosByX(p);
            if (g != Vec2{} && (farTrees.empty() || p - farTrees.back()->x() > 150))
                farTrees.push_back(&add(g, "Car_shu6.png", 0, anchor::centre));
        }
        if (trees.size() < 4 && rand31() % 100 <= 10) {
            const float p = front + randomReal() * randomInt(150, 300);
            const Vec2 g = terrain->GetTerrainPosByX(p);
            if (g != Vec2{} && (trees.empty() || p - trees.back()->x() > 150)) {
                const int k = rand31() % 100 <= 80 ? randomInt(3, 4) : randomInt(1, 2);
                Sprite& tree = add({g.x, g.y - 20}, numbered("Car_shu", k), 0);
                tree.setScale(0.8f, 1.2f);
                if (k == 4)
                    tree.setOpacity(randomInt(200, 255));
                trees.push_back(&tree);
            }
        }
        if (decorations.size() <= 30 && rand31() % 100 <= 50) {
            const Vec2 g = terrain->GetTerrainPosByX(front + randomReal() * randomInt(150, 300));
            if (g == Vec2{})
                return;
            if (rand31() % 100 <= 40) {
                if (rand31() % 100 <= 20) {
                    plantRow(g);
                } else {
                    int k = rand31() % 100 <= 70 ? randomInt(1, 3) : randomInt(4, 5);
                    if (rand31() % 100 <= 10)
                        k = 6;
                    const float x = g.x + randomInt(-50, 50);
                    if (k == 6 && x - lastBigPlant <= 150)
                        k = randomInt(1, 5);
                    else if (k == 6)
                        lastBigPlant = x;
                    Sprite& plant = plantAt({x, 0}, g, k);
                    if (k <= 3)
                        plant.setRotation(randomInt(-30, 30));
                    decorate(plant);
                }
            }
            if (rand31() % 100 <= 20)
                ornament(g, randomInt(-50, 50)).setRotation(randomInt(-30, 30));
            if (rand31() % 100 <= 65)
                giftHeap(g, randomInt(-50, 50));
            if (rand31() % 100 <= 80)
                smallGifts(g, randomInt(-50, 50));
        }
    }

    void removeBehind(float cameraX) override {
        for (std::vector<Sprite*>* list : {&farTrees, &trees, &decorations})
            std::erase_if(*list, [&](Sprite* sprite) {
                if (sprite->x() + cameraX > -150)
                    return false;
                sprite->remove();
                return true;
            });
    }

private:
    Sprite& add(Vec2 at, const std::string& name, int z, Vec2 anchor = anchor::bottom) {
        return stage->add<Sprite>({.at = at, .anchor = anchor, .z = z}, file(name.c_str()));
    }
    static std::string numbered(const char* stem, int k) { return stem + std::to_string(k) + ".png"; }
    /// Somewhere down the snow below the ground point.
    static float below(Vec2 g) { return g.y - static_cast<float>(randomInt(50, std::max(50, int(g.y) - 50))); }
    void decorate(Sprite& sprite) { decorations.push_back(&sprite); }

    Sprite& plantAt(Vec2 at, Vec2 g, int k) { return add({at.x, below(g)}, numbered("Car_zhiwu_0", k), 8); }

    void plantRow(Vec2 g) {
        float x = g.x + randomInt(-50, 50);
        bool hasBig = false;
        for (int i = randomInt(3, 6); i > 0; --i) {
            const int r = rand31() % 100;
            int k = r <= 30 ? 4 : r <= 80 ? 5 : 6;
            if (k == 6 && (hasBig || x - lastBigPlant <= 150))
                k = randomInt(4, 5);
            if (k == 6) {
                hasBig = true;
                lastBigPlant = x;
            }
            decorate(plantAt({x, 0}, g, k));
            x += randomInt(20, 50);
        }
    }

    Sprite& ornament(Vec2 g, int dx) {
        const int k = randomInt(1, 3);
        const float e = k == 1 ? g.y - below(g) : static_cast<float>(randomInt(50, 100) * k);
        Sprite& ornament = add({g.x + dx, g.y - e}, numbered("Car_zhuangshi_0", k), 8);
        decorate(ornament);
        return ornament;
    }

    // The heaps stand in the snow like the other gifts, where they can be seen.
    void giftHeap(Vec2 g, int dx) { decorate(add({g.x + dx, below(g)}, "Car_liwuhe1.png", 8)); }

    void smallGifts(Vec2 g, int dx) {
        Sprite& gifts = add({g.x + dx, below(g)}, "Car_liwuhe2.png", 7);
        gifts.setScale(0.5f + 0.5f * randomReal());
        decorate(gifts);
    }

    Node* stage;
    const CarTerrain* terrain;
    std::vector<Sprite*> farTrees, trees, decorations;
    float lastBigPlant = 0;
};

// Set-up

Car::Car() = default;

Car::~Car() {
    stopSounds();
    ground.reset();
}

void Car::initBaseModeStruct() {
    CarGameData::iPoint = 0;
    CarGameData::iWaterMelon = 0;
}

void Car::Wbody() {
    for (int k = 1; k <= 3; ++k) {
        const std::string name = "xuejian4_lihe" + std::to_string(k);
        armatureCache().add(file("effect/") + name + "/" + name + ".ExportJson");
    }
    if (background)
        background->setVisible(false);
    schedule(&Car::playSong, musicManager->getPlaySpeed());
    score = 0;
    loadBest();
    add<ColorLayer>({.z = -3}, Color{129, 184, 236, 255});
    add<SnowLayer>({.z = -2}).initData(2);
    stage = &add<Node>({.z = 0});
    addMountainFar();
    addMountainNear();
    buildCar();
    StartSmoke();
    StartShakeCar();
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
                                     HillTheme{.folder = folder, .band = {187, 209, 220}, .snow = colors::white});
    auto roadside = std::make_unique<ChristmasRoadside>(*stage, *ground);
    roadside->addStart(ground->GetTerrainPosByX(carBody->GetPosition().x * pointsPerMetre));
    ground->setRoadside(std::move(roadside));
    listener->car = this;
    auto& snow = add<SnowLayer>({.z = 10});
    snow.initData(1);
    frontSnow = &snow;
    addHud();
    scoreLabel->setVisible(false);
    scoreBg->setVisible(false);
    if (helpPanel)
        helpPanel->setVisible(false);
    addTopButton(hud);
    resetCallback = [this] { onAgainGame(); };
    scheduleOnce(&Car::updateStartPlay, 1.0f);
    scheduleUpdate();
    setTouchEnabled(true);
}

void Car::buildCar() {
    world = std::make_unique<b2World>(b2Vec2{0, -35});
    world->SetAllowSleeping(false);
    world->SetContinuousPhysics(true);
    listener = std::make_unique<CarContactListener>();
    world->SetContactListener(listener.get());

    auto& body = stage->add<Node>({.z = 5});
    carPicture = &body.add<Sprite>({.at = Vec2{}, .anchor = {0.5f, 0.3f}}, file("Car_Carbody.png"));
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
        auto& tyre = stage->add<Sprite>({.z = 6}, file("Car_Tyre.png"));
        b2BodyDef def;
        def.type = b2_dynamicBody;
        def.position = {x, 0.64375f};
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
    rearWheel = wheel(-1.0f);
    frontWheel = wheel(1.5f);
    const auto joint = [&](b2Body* wheelBody, bool motor) {
        b2WheelJointDef def;
        def.Initialize(carBody, wheelBody, wheelBody->GetPosition(), {0, 1});
        setWheelSpring(def, 4, 0.7f);
        def.maxMotorTorque = 45;
        def.motorSpeed = 0;
        def.enableMotor = motor;
        return static_cast<b2WheelJoint*>(world->CreateJoint(&def));
    };
    rearJoint = joint(rearWheel, true);
    frontJoint = joint(frontWheel, false);
    carBody->SetTransform({10, 17}, 0);
    rearWheel->SetTransform({10, 15.1f}, 0);
    frontWheel->SetTransform({10, 15.1f}, 0);
    setMotor(0);
}

void Car::addHud() {
    hud = &add<Node>({.z = hudZ});
    helpFinger =
        &addFingerHint(*hud, {.at = winSize.at({0.5f, 0.65f}), .z = 9},
                       {{{"Help Santa to drive his car", 29}, {"帮圣诞老人开小车吧", 32}, {}}}, fonts::title());
    gas = &hud->add<Button>({.at = {winSize.width - 130, 200}}, file("Car_Forward.png"));
    gas->onTouch([this](TouchPhase phase, const Touch&) { SpeedupTouchEvent(phase); });
    brake = &hud->add<Button>({.at = {130, 200}}, file("Car_Brake.png"));
    brake->onTouch([this](TouchPhase phase, const Touch&) { SpeeddownTouchEvent(phase); });
    auto& gauge = hud->add<Sprite>({.at = {winSize.width / 2, winSize.height - 200}}, file("Car_Oiltable.png"));
    fuelBar = &gauge.add<Sprite>({.at = {63, 18}, .anchor = {0, 0.5f}}, file("Car_Oiltable_2.png"));
}

void Car::addMountainFar() {
    mountains[2] = &stage->add<Sprite>({.at = {0, 150}, .anchor = anchor::bottomLeft, .z = 0},
                                       file(("Car_shan" + std::to_string(randomInt(4, 6)) + ".png").c_str()));
    mountains[3] = &stage->add<Sprite>({.at = {mountainWidth, 150}, .anchor = anchor::bottomLeft, .z = 0},
                                       file(("Car_shan" + std::to_string(randomInt(4, 6)) + ".png").c_str()));
}

void Car::addMountainNear() {
    const float x = -static_cast<float>(randomInt(200, 300));
    mountains[0] = &stage->add<Sprite>({.at = {x, 150}, .anchor = anchor::bottomLeft, .z = 0},
                                       file(("Car_shan" + std::to_string(randomInt(1, 3)) + ".png").c_str()));
    mountains[1] = &stage->add<Sprite>({.at = {x + mountainWidth, 150}, .anchor = anchor::bottomLeft, .z = 0},
                                       file(("Car_shan" + std::to_string(randomInt(1, 3)) + ".png").c_str()));
}

void Car::updateMounatin() {
    if (!rearJoint)
        return;
    const float m = rearJoint->GetMotorSpeed();
    // Near pair first, then the far pair, which drifts back twice as fast against the car.
    for (int pair = 0; pair < 2; ++pair) {
        Sprite* a = mountains[2 * pair];
        Sprite* b = mountains[2 * pair + 1];
        if (m != 0) {
            const float k = m < 0 ? -1.0f : 0.0f;
            Sprite* lead = a->x() < b->x() ? a : b;
            Sprite* other = lead == a ? b : a;
            lead->setX(lead->x() + (pair == 0 ? 0.4f : 0.8f) * k);
            other->setX(lead->x() + mountainWidth);
        }
        for (auto [one, partner] : {std::pair{a, b}, std::pair{b, a}}) {
            const float left = one->x() + stage->x();
            if (m <= 0 && left + mountainWidth <= 0)
                one->setX(partner->x() + mountainWidth);
            else if (m > 0 && left >= winSize.width)
                one->setX(partner->x() - mountainWidth);
        }
    }
}

// Each frame

void Car::update(float dt) {
    updateMounatin();
    if (Label* label = topScoreLabel()) {
        label->setVisible(true);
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
    ground->Update(dt);
    if (!world)
        return;
    world->Step(dt, 2, 10);
    for (b2Body* body = world->GetBodyList(); body; body = body->GetNext())
        if (Node* node = nodeOf(*body)) {
            node->setPosition({body->GetPosition().x * pointsPerMetre, body->GetPosition().y * pointsPerMetre});
            node->setRotation(-degreesPerRadian * body->GetAngle());
        }
    stage->setX(carFromLeft - pointsPerMetre * carBody->GetPosition().x);
    ground->SetOffset(stage->x());
}

// Pedals and sounds

void Car::setMotor(float speed) {
    if (rearJoint)
        rearJoint->SetMotorSpeed(speed);
}

void Car::pedal(TouchPhase phase, bool isGas) {
    if (state == 0) {
        ChangeCarState(normal);
        state = 1;
    }
    if (state != 1 || phase == TouchPhase::Moved)
        return;
    if (phase == TouchPhase::Began) {
        gasHeld = isGas;
        setMotor(isGas ? gasSpeed : brakeSpeed);
        if (isGas)
            musicManager->playEffect("music/Drive_loop.mp3");
        if (helpFinger) {
            fadeFingerHint(static_cast<GestureHint&>(*helpFinger));
            helpFinger->run(act::sequence(act::delay(0.5f), act::removeSelf()));
            helpFinger = nullptr;
        }
        frontSnow->driftDirection = isGas ? 1 : -1;
        stopSounds();
        unschedule(&Car::updatePlayDrive);
        unschedule(&Car::updatePlayEngine);
        scheduleOnce(&Car::updatePlaySpeedUp, 0.01f);
        return;
    }
    gasHeld = false;
    setMotor(0);
    if (!isGas)
        for (b2Body* wheelBody : {rearWheel, frontWheel})
            wheelBody->GetFixtureList()->SetFriction(0.9f);
    frontSnow->driftDirection = 0;
    stopSounds();
    unschedule(&Car::updatePlayDrive);
    unschedule(&Car::updatePlayEngine);
    scheduleOnce(&Car::updatePlayEngine, 0);
}

void Car::stopSounds() {
    for (unsigned* id : {&engineSound, &drivingSound, &accelerationSound}) {
        musicManager->stopEffect(*id);
        *id = 0;
    }
}

void Car::updateStartPlay() {
    musicManager->DriveCarIgnition();
    scheduleOnce(&Car::updatePlayEngine, 0.8f);
}

void Car::updatePlayEngine() {
    // A loop started over a running one would play for ever.
    updateStopEngine();
    engineSound = musicManager->DriveCarEngine();
}

void Car::updatePlayDrive() {
    updateStopDrive();
    drivingSound = musicManager->DriveCarAccelerateLoop();
}

void Car::updatePlaySpeedUp() {
    accelerationSound = musicManager->DriveCarAccelerate();
    scheduleOnce(&Car::updatePlayDrive, 4.0f);
}

void Car::updateStopEngine() {
    musicManager->stopEffect(std::exchange(engineSound, 0));
}

void Car::updateStopDrive() {
    musicManager->stopEffect(std::exchange(drivingSound, 0));
}

void Car::playSong() {
    musicManager->autoPlayMusic();
}

// Fuel, pickups and effects

void Car::UpdateOilPercent(float fraction) {
    fuelBar->setScale(fraction, 1);
    ChangeCarState(fraction < 0.2f ? lowFuel : normal);
}

void Car::ChangeCarState(CarState next) {
    if (next == carState)
        return;
    if (next == lowFuel)
        StartShineNoOil();
    else
        StopShineNoOil();
    carState = next;
}

void Car::hitLihe() {
    ++gifts;
    logInfo("water:{}", ++CarGameData::iWaterMelon);
    musicManager->playEffect("HolidayRes/music/Gift.mp3");
}

constexpr int shineTag = 71;
constexpr int shakeTag = 72;

void Car::StartShineNoOil() {
    carPicture->run(act::forever(act::sequence(act::tintTo(0.5f, {255, 128, 128}), act::tintTo(0.5f, colors::white))),
                    shineTag);
}

void Car::StopShineNoOil() {
    carPicture->stopAction(shineTag);
    carPicture->setColor(colors::white);
}

void Car::StartShakeCar() {
    carPicture->run(act::forever(act::sequence(act::moveBy(0.4f, {0, -10}), act::moveBy(0.4f, {0, 10}))), shakeTag);
}

void Car::StopShakeCar() {
    carPicture->stopAction(shakeTag);
    carPicture->setPosition(Vec2{});
}

void Car::StartSmoke() {
    if (!smoke)
        smoke = &carPicture->add<ParticleSystem>(
            {.at = {-2.6f, 0.5f}}, file("car_yan.plist"),
            ParticleOptions{.positions = ParticlePositions::Relative, .removeWhenFinished = false});
}

void Car::StopSmoke() {
    if (smoke)
        smoke->remove();
    smoke = nullptr;
}

// The end

void Car::GameOverOnBroken() {
    if (state != 1)
        return;
    halt();
    musicManager->playEffect("HolidayRes/music/Drive_hit.mp3");
    gameOver(true);
}

void Car::GameOverOnNoOil() {
    if (state != 1)
        return;
    for (b2Body* body : {carBody, rearWheel, frontWheel})
        body->SetLinearVelocity({0, 0});
    halt();
    endBanner::show(*this, endWords::outOfFuel, [this] { gameOver(false); });
}

void Car::halt() {
    state = 2;
    setMotor(0);
    StopShakeCar();
    StopSmoke();
    musicManager->overSound();
    unschedule(&Car::updatePlayEngine);
    unschedule(&Car::updatePlayDrive);
    unschedule(&Car::playSong);
}

void Car::gameOver(bool broken) {
    stopSounds();
    frontSnow->driftDirection = 0;
    hud->setVisible(false);
    if (!broken)
        return showResult();
    scheduleOnce(&Car::DestoryCar, 0.1f);
    scheduleOnce(&Car::showResult, crashSeconds);
}

void Car::showResult() {
    unscheduleAll();
    GameOverShow(score / 10 + gifts / 2, true, false);
}

void Car::DestoryCar() {
    for (b2WheelJoint** joint : {&rearJoint, &frontJoint})
        if (*joint)
            world->DestroyJoint(std::exchange(*joint, nullptr));
}

// The bot

Vec2 Car::gasButton() const {
    return gas->worldBox().centre();
}

Vec2 Car::brakeButton() const {
    return brake->worldBox().centre();
}

Move Car::chooseMove() const {
    if (state == 2)
        return {};
    // Gas while the car sits level enough; the brake tips a rearing car forward again.
    const float tilt = carBody->GetAngle();
    if (tilt > 0.6f)
        return {.points = {brakeButton()}, .holds = true};
    if (tilt > 0.35f || tilt < -0.6f)
        return {};
    return {.points = {gasButton()}, .holds = true};
}

} // namespace nivaro
