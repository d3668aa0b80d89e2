// What is not plain fruit: bombs, the two bananas, the pomegranate at the end of the minute, and the shakes.

#include "engine/action/Actions.h"
#include "engine/animation/ParticleSystem.h"
#include "engine/core/Random.h"
#include "engine/scene/Director.h"
#include "engine/text/BitmapLabel.h"
#include "game/audio/MusicManager.h"
#include "game/data/ModeBaseData.h"
#include "game/modes/action/slice/Mode64.h"
#include "game/modes/action/slice/Mode64Look.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace nivaro {

using namespace slice;
using namespace slice::look;

namespace {

constexpr int shakeTag = 7777;
constexpr int jitterTag = 1001;
constexpr int bossSwayTag = 1101;
constexpr float freezeSeconds = 10;
constexpr float fightSeconds = 4;
constexpr int darkestOverlay = 150;

Vec2 toward(float degrees) {
    const float radians = degrees * std::numbers::pi_v<float> / 180;
    return {std::cos(radians), std::sin(radians)};
}

float drawn(int low, int high) {
    return static_cast<float>(randomInt(low, high));
}

} // namespace

// Bombs

bool Mode64::onBombTouched(Box64& bomb) {
    stopFuse(bomb);
    if (!rules->hasLives)
        CameraShockBig(5, 2, 30);
    playMusicByFile(sound::explode);
    if (rules->hasLives) {
        gameOver = true;
        stopThrows();
        shieldTouches(true);
        unschedule(&Mode64::frameStep);
        fruitShockAni(2, 1);
        for (int j = 1; j <= 10; ++j)
            scheduleOnce(numbered("ray", j), 1 + 0.05f * static_cast<float>(j),
                         [this, angle = drawn(0, 360), at = bomb.position()] { createNight(angle, at); });
        bomb.setName("Mode_One_last");
        bomb.setZ(9);
        scheduleOnce(&Mode64::mode1DieAct, 1.7f);
        return false;
    }
    addBoxes();
    ModeBaseData::GetInstance().addPicInModesToVector(folder + "Fruits_10", false);
    auto& penalty = add<Sprite>({.at = bomb.position(), .z = whiteFlash->z() + 1, .scale = 0}, picture("Fruits_10"));
    penalty.run(act::sequence(popInAndOut(), act::call(labMoveEnd)));
    removeBox(bomb);
    rushScore(-10);
    deletaAllBox();
    return true;
}

void Mode64::stopFuse(Box64& bomb) {
    for (unsigned& id : bomb.fuseSounds)
        if (std::exchange(id, 0) != 0)
            musicManager->stopEffect(id);
}

void Mode64::deletaAllBox() {
    if (rules->hasSpecials && freezeOn) {
        freezeTime = 0;
        endFreeze();
    }
    for (Box64* box : fruits) {
        const int kind = box->tag();
        if (kind == tag::lastOfFrenzy || kind == tag::frenzyBanana || kind == tag::frozenBanana)
            addBoxes();
        else if (kind == tag::bomb)
            stopFuse(*box);
        box->remove();
    }
    fruits.clear();
    deletaAllSplitBox();
    whiteFlash->setOpacity(255);
    whiteFlash->run(act::sequence(act::delay(0.5f), act::fadeOut(1)));
}

void Mode64::deletaAllSplitBox() {
    for (BoxSplit* half : splits)
        half->remove();
    splits.clear();
}

void Mode64::createNight(float angle, Vec2 at) {
    ModeBaseData::GetInstance().addPicInModesToVector(folder + "Fruits_ZhaDanGuang", false);
    auto& ray = add<Sprite>({.at = at, .anchor = anchor::bottom, .z = 8, .rotation = 90 - angle},
                            picture("Fruits_ZhaDanGuang"));
    ray.setScale(1, 0.1f);
    ray.run(act::scaleTo(0.1f, drawn(8, 13) / 10, 3));
    bombRays.push_back(&ray);
}

void Mode64::mode1DieAct() {
    whiteFlash->setOpacity(0);
    whiteFlash->run(act::sequence(
        act::fadeTo(0.15f, 255), [this] { deleteNight(); }, act::delay(0.3f), [this] { changeShock(3, 2); },
        act::delay(0.4f), act::fadeOut(0.5f), [this] { CameraShockBig2(); }));
}

void Mode64::deleteNight() {
    for (Box64* box : fruits)
        box->setVisible(false);
    for (Node* ray : bombRays)
        ray->remove();
    bombRays.clear();
    deletaAllSplitBox();
    add<Sprite>({.at = winSize.centre(), .z = 12, .name = "GAME_OVER_ICON"}, word("Fruits_GameOver"));
}

void Mode64::CameraShockBig2() {
    if (Node* icon = child("GAME_OVER_ICON"))
        icon->run(
            act::sequence(act::delay(0.8f), act::scaleTo(0.1f, 1.3f), act::scaleTo(0.15f, 0), [this] { GameOver(); }));
}

// The bananas

void Mode64::throwSpecials() {
    if (!rules->hasSpecials)
        return;
    if (frenzySecond == elapsed) {
        frenzySecond = 0;
        throwBanana(5, tag::frenzyBanana);
        stopThrows();
    }
    if (const auto due = std::ranges::find(frozenSeconds, elapsed); due != frozenSeconds.end()) {
        frozenSeconds.erase(due);
        throwBanana(6, tag::frozenBanana);
    }
}

void Mode64::throwBanana(int kind, int tag) {
    const auto across = static_cast<float>(getRandomNumber(50, 200));
    if (Box64* banana = createBox({across, 1200}, {0, -1200}, kind, 1))
        launch(*banana, {winSize.width / 4, -50}, tag);
}

void Mode64::beginFreeze() {
    freezeOn = true;
    freezeTime = freezeSeconds;
    director().setTimeScale(0.5f);
    unschedule(&Mode64::rushGameTime);
    frost->stopAllActions();
    frost->setVisible(true);
    frost->setOpacity(255);
    frost->setScale(winSize.width / std::max(frost->width(), 1.0f), winSize.height / std::max(frost->height(), 1.0f));
    freezeLabel->stopAllActions();
    freezeLabel->setVisible(true);
    freezeLabel->setOpacity(255);
}

void Mode64::stepFreeze(float seconds) {
    if (!rules->hasSpecials || !freezeOn)
        return;
    if (freezeTime >= 0)
        freezeTime -= seconds;
    if (freezeTime <= 0)
        endFreeze();
}

void Mode64::endFreeze() {
    freezeOn = false;
    director().setTimeScale(1);
    schedule(&Mode64::rushGameTime, 1);
    BingdongVisibleFalse();
}

void Mode64::BingdongVisibleFalse() {
    frost->run(act::fadeTo(0.8f, 0));
    freezeLabel->run(act::fadeTo(0.8f, 0));
}

// The boss

void Mode64::bigBoxUp() {
    playMusicByFile(sound::timeUp);
    bossPhase = true;
    ModeBaseData::GetInstance().addPicInModesToVector(folder + "Fruits_shiliu_guang", false);
    ModeBaseData::GetInstance().addPicInModesToVector(folder + "Fruits_shiliu1", false);
    bossGlow = &add<Sprite>({.z = 9, .name = "bigBoxNight"}, picture("Fruits_shiliu_guang"));
    bossGlow->run(act::forever(act::sequence(act::scaleTo(1, 1.1f), act::scaleTo(1, 1), act::scaleTo(1, 0.9f))));
    boss = &add<Box64>({.z = 9, .tag = tag::boss, .scale = 0.7f}, picture("Fruits_shiliu1"));
    boss->setPosition({winSize.width / 2, -boss->height() / 2});
    boss->spinSpeed = 180;
    boss->velocity = {0, 1200};
    boss->acceleration = {0, -900};
    boss->baseScale = 0.7f;
    bossGlow->setPosition(boss->position());
    bossGlow->setRotation(boss->rotation());
}

void Mode64::stepBoss(float seconds) {
    if (!fightOn) {
        boss->step(seconds);
        bossGlow->setPosition(boss->position());
        bossGlow->setRotation(boss->rotation());
    } else if (fingerLifted && !burstByTime) {
        liftTimer += seconds;
        if (liftTimer > 1 && !burstDone)
            burstBoss();
    }
    if (boss->velocity.y < 0 && boss->y() < -100 && !gameOver) {
        gameOver = true;
        shieldTouches(true);
        scheduleOnce(&Mode64::GameOver, 0.05f);
    }
    if (swipes.fightTime > fightSeconds && !burstDone) {
        burstByTime = true;
        burstBoss();
    }
}

void Mode64::touchBoss(Vec2 point) {
    const Vec2 at = boss->position();
    const float distance = at.distanceTo(point);
    if (distance < 80 && !fightOn) {
        bossOverlay->setOpacity(20);
        bossGlow->stopAllActions();
        bossGlow->setVisible(false);
        fightOn = true;
        boss->run(act::sequence(act::moveTo(0.3f, {winSize.width / 2, winSize.height / 2 + 20}),
                                act::moveTo(0.1f, winSize.centre())));
        swipes.begin(point);
        run(act::scaleTo(0.5f, 1.5f));
    }
    if (!swipes.swipe(point, distance, winSize.width))
        return;
    const int hitsBefore = swipes.hits - 1;
    hitsNode->setVisible(true);
    hitsNode->setPosition(at);
    if (hitsBefore > 0)
        addDaoGuang(at);
    if (bossOverlay->opacity() < darkestOverlay)
        bossOverlay->setOpacity(std::min(bossOverlay->opacity() + 15, darkestOverlay));
    if (hitsBefore % 2 == 0 && hitsBefore != 0 && bossRays.size() <= 7)
        addBossCutNight(at);
    markNewBest(toLocal(boss->worldBox().centre()));
    rushScore(1);
    hitCount->setText(std::to_string(swipes.hits));
    hitsNode->run(act::sequence(act::scaleTo(0.02f, 1.2f), act::scaleTo(0.04f, 0.8f), act::scaleTo(0.02f, 1)));
    add<ParticleSystem>({.at = at, .z = boss->z() + 1, .scale = 1.2f}, folder + "xiguaParticle.plist");
    if (burstByTime) {
        setRotation(0);
        setPosition({0, 0});
    } else {
        boss->setScale(static_cast<float>(getRandomNumber(90, 110)) / 100 * 0.7f);
        run(act::spawn(act::rotateTo(0.1f, drawn(-15, 15)), act::moveTo(0.1f, {drawn(-20, 20), drawn(-20, 20)})),
            bossSwayTag);
    }
    boss->setRotation(drawn(-40, 40));
    playMusicByFile(getRandomNumber(1, 3) == 1 ? sound::splatter1 : sound::splatter2);
}

void Mode64::burstBoss() {
    burstDone = true;
    CameraShockBig3(6);
    setRotation(0);
    setPosition({0, 0});
    run(act::scaleTo(0.05f, 1));
    for (int added = 0; added < randomInt(9, 13); ++added)
        addStain(winSize.centre() + Vec2{drawn(-40, 40), drawn(-40, 40)}, drawn(10, 15) / 10);
    scheduleOnce(&Mode64::hideBigBox, 0.5f);
}

void Mode64::addStain(Vec2 at, float scale) {
    stains.push_back(&add<Sprite>({.at = at,
                                   .z = bossOverlay->z() + 1,
                                   .scale = scale,
                                   .rotation = drawn(0, 360),
                                   .opacity = randomInt(180, 255)},
                                  picture("Fruits_shiliuZhi")));
}

void Mode64::addBossCutNight(Vec2 point) {
    const float angle = drawn(0, 359);
    auto& ray =
        add<Sprite>({.at = point + toward(angle) * 10, .anchor = anchor::bottom, .z = 7, .rotation = 90 - angle},
                    picture("Fruits_shiliu_guang2"));
    ray.setScaleY(drawn(1, 4) / 10);
    bossRays.push_back(&ray);
}

void Mode64::hideBigBox() {
    unschedule(&Mode64::frameStep);
    hitCount->setScale(0.6f);
    hitCount->shift({swipes.hits < 10 ? -10.0f : 40.0f, -30});
    Node* hitsWord = hitsNode->child(102);
    hitsWord->setScale(0.6f);
    hitsWord->setPosition(hitCount->position() + Vec2{5, 0});
    hitBonus->setText(std::to_string(swipes.hits));
    hitBonus->setScale(1);
    hitBonus->setVisible(true);
    hitsNode->child(104)->setVisible(true);
    hitsNode->shift({-30, 100});
    hitsNode->setScale(0.1f);
    hitsNode->run(act::sequence(act::scaleTo(0.02f, 1.8f), act::scaleTo(0.02f, 1.2f), act::scaleTo(0.02f, 1.5f)));

    gameOver = true;
    playMusicByFile(sound::critical);
    for (Node* ray : bossRays)
        ray->remove();
    bossRays.clear();
    boss->setPosition(winSize.centre());
    boss->setVisible(false);
    add<ParticleSystem>({.at = boss->position(), .z = 8, .scale = 1.4f}, folder + "shiliuParticle.plist");

    piecesHolder = &add<Node>({.at = boss->position(), .z = 9, .scale = 0.7f, .rotation = 170});
    struct Piece {
        int number;
        Vec2 juice;
        float heading;
    };
    constexpr std::array order{Piece{7, {0.65f, 0.25f}, 350}, Piece{8, {0.65f, 0.65f}, 70},
                               Piece{6, {0.15f, 0.5f}, 190},  Piece{4, {0.75f, 0.75f}, 20},
                               Piece{2, {0.5f, 0.5f}, 240},   Piece{3, {0.75f, 0.25f}, 300},
                               Piece{5, {0.5f, 0.85f}, 120}};
    for (const Piece& each : order) {
        auto& piece = piecesHolder->add<Sprite>({.z = 9, .scale = boss->scale()},
                                                picture(numbered("Fruits_shiliu", each.number)));
        piece.add<ParticleSystem>({.at = piece.size().at(each.juice), .z = -1}, folder + "shiliuBombParticle.plist",
                                  ParticleOptions{.positions = ParticlePositions::Free});
        Action flight = act::sineOut(act::moveBy(1.5f, toward(each.heading) * (1.2f * winSize.height)));
        if (each.number == 8)
            flight = act::sequence(std::move(flight), [this] { shuiguozhiOut(); });
        piece.run(std::move(flight));
        pieces.push_back(&piece);
    }
    director().setTimeScale(0.2f);
    scheduleOnce(&Mode64::scheduleNormal, 0.1f);
    scheduleOnce(&Mode64::addShuiGuoZhi, 0.1f);
    CameraShockBig(5, 1.5f, 30);
}

void Mode64::addShuiGuoZhi() {
    schedule(&Mode64::addPieceFruit, 0.05f);
}

void Mode64::addPieceFruit() {
    // Under each piece as it flies: the holder stands at the middle of the window, turned and scaled.
    for (const Node* piece : pieces)
        addStain(toLocal(piecesHolder->toWorld(piece->position())), drawn(5, 11) / 10);
}

void Mode64::shuiguozhiOut() {
    unschedule(&Mode64::addPieceFruit);
    for (Node* stain : stains)
        stain->run(act::spawn(act::moveBy(5, {0, -drawn(100, 300)}),
                              act::sequence(
                                  act::delay(0.5f), [this] { modeTwoBgOut(); }, act::fadeOut(drawn(8, 10) / 10))));
    for (Node* part : hitsNode->children())
        part->run(act::fadeOut(0.5f));
    scheduleOnce(&Mode64::GameOver, 1.5f);
}

void Mode64::modeTwoBgOut() {
    bossOverlay->run(act::fadeTo(0.5f, 0));
}

// Shakes of the whole board

void Mode64::CameraShockBig(float strength, float timeFactor, float angle) {
    stopAction(shakeTag);
    setPosition({0, 0});
    const Vec2 along = toward(angle);
    const Vec2 across{along.x, 0};
    std::vector<Action> moves;
    const auto phase = [&](Vec2 way, float first, std::initializer_list<float> swings) {
        moves.push_back(act::moveBy(0.02f * timeFactor, way * (first * strength)));
        for (const float swing : swings)
            moves.push_back(act::moveBy(0.04f * timeFactor, way * (swing * strength)));
        moves.push_back(act::moveTo(0.02f * timeFactor, {0, 0}));
    };
    phase(along, 10, {-20, 19, -18, 17, -16, 15, -14, 13, -12, 11, -10});
    phase(across, 5, {-10, 9, -8, 7, -6, 5, -4, 3, -2});
    run(act::sequence(std::move(moves)), shakeTag);
}

void Mode64::fruitShockAni(float strength, float timeFactor) {
    setPosition({0, 0});
    // Out and back to a new random point each time, until the jitter is stopped.
    const auto jolt = [strength] {
        const auto offset = [] { return drawn(15, 20) * (randomInt(0, 1) == 0 ? -1.0f : 1.0f); };
        return Vec2{offset(), offset()} * strength;
    };
    auto target = std::make_shared<Vec2>();
    run(act::forever(act::sequence(act::call([target, jolt](Node&) { *target = jolt(); }),
                                   act::tween(0.08f * timeFactor,
                                              [target](Node& node, float progress) {
                                                  node.setPosition(*target * (1 - std::abs(2 * progress - 1)));
                                              }))),
        jitterTag);
}

void Mode64::changeShock(float strength, float timeFactor) {
    stopAction(jitterTag);
    setPosition({0, 0});
    CameraShockBig(strength, timeFactor, 30);
}

} // namespace nivaro
