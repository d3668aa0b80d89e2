/*
 * Runs a game of throwing knives into a turning disc, level after level. createWithData empties
 * gameRoot and rebuilds disc, waiting knife and counter from a KnifeLevel. A tap gives the knife a
 * body and sends it up; from then on the names of the bodies it touches decide whether it sticks,
 * takes a coin or loses. The last knife to stick schedules lvClearEd, whose panel slides in and
 * calls nextLevel. infoData resets the flags and counters that gate a throw, and spinClock,
 * restarted with each disc, lets the bot forecast where a knife would land.
 */
#include "game/modes/action/physics/Mode160.h"

#include "engine/action/Actions.h"
#include "engine/animation/ParticleSystem.h"
#include "engine/draw/ColorLayer.h"
#include "engine/draw/Sprite.h"
#include "engine/io/Settings.h"
#include "engine/physics/PhysicsBody.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/text/Label.h"
#include "engine/ui/Button.h"
#include "game/audio/MusicManager.h"
#include "game/data/DataConfig.h"
#include "game/modes/action/boards/BackButton.h"
#include "game/modes/action/boards/BodyParts.h"
#include "game/modes/action/boards/FingerHint.h"
#include "game/modes/action/physics/Data160.h"
#include "game/modes/action/physics/NextLayer160.h"
#include "game/modes/action/physics/Node160.h"
#include "game/shell/Fonts.h"

#include <climits>
#include <cmath>
#include <numbers>
#include <utility>

namespace nivaro {
namespace {

// Settings key for the highest level number built so far, raised when a level is built, not when
// it is cleared.
constexpr const char* passKey = "MODE_160_PASS";
constexpr const char* knifePicture = "image/Mode160/KD_Knife_1.png";
constexpr std::array levelColours{Color{165, 48, 215}, Color{68, 229, 91}, Color{255, 66, 148}, Color{255, 136, 46},
                                  Color{13, 152, 234}};
constexpr Color paleInk{220, 220, 220};
constexpr Color backdrop{50, 50, 50};
constexpr float discHeight = 800;
constexpr float knifeHeight = 400;
constexpr float coinOffset = 35;
constexpr int discZ = 1;
constexpr int panelZ = 9;
/// A throw: up this far in this long.
constexpr Vec2 throwRise{0, 500};
// 500 points in 0.2 s is 2500 points a second, so the 267 points to the rim take about 0.107 s.
// The move would carry the knife on past the disc's centre, so whatever the knife meets has to
// stop it.
constexpr float throwSeconds = 0.2f;
// Slightly shorter than the flight, so a second knife can be thrown before the first has landed.
constexpr float cooldown = 0.1f;
constexpr float clearDelay = 0.2f;
/// From the knife's tip at rest to the rim, where it meets the disc: its box reaches 5 points above the tip.
constexpr float flightSeconds = (discHeight - knifeHeight - 128 - 5) / (throwRise.y / throwSeconds);
/// The knife's box, below its tip.
constexpr Size knifeBox{8, 30};
// Centred 10 below the tip, the 30-point-high box spans from 25 below it to 5 above; that is the 5
// subtracted in flightSeconds, so the two must change together.
constexpr Vec2 knifeBoxOffset{0, -10};
constexpr float lossSpin = 720;
constexpr int lossDrift = 350;
/// How close the bot lets a knife come to what it must miss, beside their own widths, in degrees.
constexpr float botMargin = 1.5f;
/// How long the bot waits for a coin to come round before it throws anyway.
constexpr float coinPatience = 1.5f;

float degreesOf(float radians) {
    return radians * 180 / std::numbers::pi_v<float>;
}

/// The bearing of a point of the disc, clockwise from its top.
float bearingOf(Vec2 onDisc) {
    // The arguments are swapped from the usual y, x so that the angle starts at the top and grows
    // clockwise: {1, 0} gives 90 and {0, -1} gives 180.
    return degreesOf(std::atan2(onDisc.x, onDisc.y));
}

// The smaller angle between two bearings, across the wrap as well: 350 and 10 differ by 340, which
// the remainder folds to -20, giving 20.
float apart(float a, float b) {
    return std::abs(std::remainder(a - b, 360.0f));
}

// Returns a reference, so a node without a body needs the static string to refer to.
const std::string& bodyName(const Node& node) {
    static const std::string none;
    const PhysicsBody* body = physicsBody(node);
    return body ? body->name() : none;
}

Action turn(float seconds, int degrees, int eases) {
    Action spin = act::rotateBy(seconds, static_cast<float>(degrees));
    if (eases != 0)
        return act::sineInOut(std::move(spin));
    return spin;
}

// Mode 1 repeats the first turn without a pause; any other mode alternates two turns, each
// followed by its own pause. The bot takes its forecast from KnifeLevel::turnAt, which has to
// describe this same motion.
Action spinProgram(const KnifeLevel& level) {
    Action first = turn(level.spinTime1, level.spinAngle1, level.spinEase1);
    if (level.spinMode == 1)
        return act::forever(std::move(first));
    return act::forever(act::sequence(std::move(first), act::delay(level.spinPause1),
                                      turn(level.spinTime2, level.spinAngle2, level.spinEase2),
                                      act::delay(level.spinPause2)));
}

void flash(Node& owner, Color tint) {
    Node* shadow = owner.child(Node160::shadowName);
    if (!shadow)
        return;
    // An earlier fade still running would go on lowering the opacity set below. The shadow of a
    // knife is created hidden, hence also the setVisible.
    shadow->stopAllActions();
    shadow->setVisible(true);
    shadow->setOpacity(255);
    shadow->setColor(tint);
    shadow->run(act::sequence(act::delay(0.05f), act::fadeOut(0.1f)));
}

} // namespace

// A knife arrives at the bottom, bearing 180 on the screen; taking away the disc's turn gives the
// bearing on the disc itself. With the disc at 90, the knife sits at bearing 90 with rotation -90,
// which the disc's own 90 cancels, so it still points straight up.
Mode160::Stuck Mode160::stuckPose(float discRotation) {
    const float bearing = 180 - discRotation;
    return {onDisc(bearing, stickRadius), bearing - 180};
}

// Building

void Mode160::initBaseModeStruct() {
    // Ten small steps a frame, so that a knife at 2500 points a second moves about 4 points a step.
    frame.world = {.gravity = {0, 0}, .startsAfter = 0.1f, .subSteps = 10, .subStep = 1.0f / 600};
    // Notes come from the knives that stick; the loss rule sounds, shakes and sets `isOver` itself.
    frame.song.playsOnTimer = false;
    frame.ending = {.setsOver = false, .sounds = false, .shakes = false, .delay = 0, .noContinue = true};
    frame.back.exists = false;
}

void Mode160::addBackdrop() {
    add<ColorLayer>({.z = -2, .name = "COLORLAYER"}, backdrop);
}

void Mode160::buildGame() {
    hideAds();
    // Zeroed before infoData, which adds levelCoins to diamondTotal.
    levelCoins = diamondTotal = 0;
    infoData();
    scoreBg->setVisible(false);
    scoreLabel->setTextColor(paleInk);
    scoreLabel->setVisible(false);
    levelLabel =
        &add<Label>({.at = {winSize.width - 15, scoreLabel->y() - 5}, .anchor = anchor::right, .color = paleInk},
                    "LV:0", fonts::rounded, 52);
    addButtons();
    // infoScene builds into this node and writes to levelLabel, so both must exist before it runs.
    // rootHome keeps the resting place that arrowColEffect returns to.
    gameRoot = &add<Node>({.at = {0, winSize.height == 1136 ? -100.0f : 0.0f}});
    rootHome = gameRoot->position();
    infoScene();
    addHint();
}

void Mode160::addButtons() {
    resetButton = &add<ResetButton>({}, ResetQuestion{.onYes = [this] { resetToFirstLevel(); }});
    resetButton->placeBeside(*scoreLabel);
    auto& tuning = add<Button>(
        {.at = {10, winSize.height * 0.5f}, .anchor = anchor::left, .z = panelZ, .color = Color{163, 163, 163}},
        BackButton::roundPicture);
    tuning.onPress([this] { openTuningPanel(); });
}

void Mode160::addHint() {
    helpFinger = &addFingerHint(*this, {.at = winSize.at({0.5f, 0.78f}), .z = 9},
                                {{{"Tap to throw a knife", 28}, {"点击屏幕扔出飞刀", 30}, {0, 20}},
                                 {{"Miss the stones and the knives", 28}, {"别碰到石头和飞刀", 30}, {0, -20}}},
                                fonts::body);
}

void Mode160::openTuningPanel() {
    // The panel is made once and later only moved back to the origin, so the values entered in it
    // last.
    if (!tuningPanel)
        tuningPanel = &add<Data160>({.z = panelZ}, [this] { createWithData(0); });
    else
        tuningPanel->setPosition({0, 0});
}

// A level

void Mode160::infoData() {
    // Banks the coins of the level just left. The exchange zeroes them, so the second call during
    // nextLevel, made through createWithData, adds nothing more.
    diamondTotal += std::exchange(levelCoins, 0);
    // Overwrites whatever level the caller had set, so a new number must be stored in the ladder
    // first. After a tuning build of level 0, this puts the stored level back.
    level = ladder.storedLevel();
    relivesLeft = 0;
    isOver = helpDismissed = levelClearing = false;
    currentKnife = nullptr;
    knivesThrown = 0;
    throwCooldown = 0;
    levelColour = anyOf(levelColours);
}

void Mode160::createWithData(int number) {
    level = number;
    levelLabel->setText("LV:" + std::to_string(number));
    if (settings().getInt(passKey, 0) < number) {
        newGround = true;
        settings().setInt(passKey, number);
    }
    // A number without a row in the table gets a default KnifeLevel. Level 0 uses the tuning
    // panel's values, or the tuning start if the panel has not been opened.
    if (number != 0) {
        const tagDataModeData160* row = DataConfig::getInstance().knifeLevels.find(number);
        values = row ? row->level : KnifeLevel{};
    } else
        values = tuningPanel ? tuningPanel->values : KnifeLevel::tuningStart();

    gameRoot->removeAllChildren();
    // Must come before createArrow: it clears the cooldown that would make createArrow return
    // early, and picks the colour that knife and disc share.
    infoData();
    createArrow();
    levelClearing = helpDismissed = false;
    const KnifeLevel::RimSlots slots = values.rimSlots();
    disc = &gameRoot->add<Node160>({.at = {winSize.width / 2, discHeight}, .z = discZ}, slots.stones, values.stoneScale,
                                   static_cast<float>(values.stoneInset), slots.coins, coinOffset, spinProgram(values),
                                   levelColour);
    // The clock starts with the new disc's spin program; landingBearing depends on the two running
    // together.
    spinClock = lastThrowAt = 0;
    knivesInLevel = values.knifeCount;
    knivesLeftLabel = &gameRoot->add<Label>({.at = disc->position(), .z = discZ, .opacity = 100},
                                            std::to_string(knivesInLevel), fonts::rounded, 110);
}

// Makes the waiting knife, its origin at the tip because the pictures hang from their top edge. It
// has no body yet; addArrowBody gives it one at the throw.
void Mode160::createArrow() {
    if (throwCooldown > 0)
        return;
    auto& knife = gameRoot->add<Node>({.at = {winSize.width / 2, knifeHeight}});
    knife.add<Sprite>({.anchor = anchor::top, .color = levelColour}, knifePicture);
    knife.add<Sprite>({.anchor = anchor::top, .name = Node160::shadowName, .visible = false}, knifePicture);
    knife.add<Sprite>({.anchor = anchor::top}, "image/Mode160/KD_Knife_1_1.png");
    currentKnife = &knife;
}

void Mode160::addArrowBody() {
    PhysicsBody& body = setPhysicsBody(*currentKnife, PhysicsBody::createBox(knifeBox, {}, knifeBoxOffset));
    setMasks(body, 17, 1, "ARROW");
}

// Play

bool Mode160::onTouchBegan(const Touch&) {
    if (isOver || levelClearing)
        return true;
    if (!std::exchange(helpDismissed, true))
        fadeFingerHint(*helpFinger);
    // The cooldown must be below zero, not just zero: a freshly built level starts at 0, so at
    // least one update has to pass before the first throw.
    if (throwCooldown >= 0 || knivesThrown >= knivesInLevel || !currentKnife)
        return true;
    addArrowBody();
    currentKnife->run(act::moveBy(throwSeconds, throwRise));
    currentKnife->setVisible(true);
    // The knife knows its place in the level, so that only the last one clears it.
    currentKnife->setTag(++knivesThrown);
    lastThrowAt = spinClock;
    // After the last knife no new one is made, so currentKnife goes on pointing at the thrown one;
    // stick checks for that.
    if (knivesThrown == knivesInLevel)
        return true;
    // Must run before the cooldown is set, or createArrow would return and the next line would
    // hide the knife in flight. The new knife stays hidden until a thrown one sticks.
    createArrow();
    currentKnife->setVisible(false);
    throwCooldown = cooldown;
    return true;
}

void Mode160::update(float seconds) {
    throwCooldown -= seconds;
    spinClock += seconds;
}

bool Mode160::onContactBegin(PhysicsContact& contact) {
    Node* a = contact.nodeA();
    Node* b = contact.nodeB();
    if (!a || !b)
        return true;
    // The two nodes can come in either order; after the swap, a is the flying knife if there is
    // one. Knives that have stuck or lost carry another name and are ignored here.
    if (bodyName(*b) == "ARROW")
        std::swap(a, b);
    if (bodyName(*a) != "ARROW")
        return true;
    const std::string& other = bodyName(*b);
    if (other == "BASE")
        stick(*a);
    else if (other == "DEATH") {
        hitObstacle(*a, *b);
        return false;
    } else if (other == "COIN") {
        b->remove();
        if (newGround)
            ++levelCoins;
        scoreLabel->setNumber(levelCoins);
    }
    return true;
}

// Turns a flying knife into a part of the disc. The tag test lets only the level's last knife
// schedule the clearing, and not if another knife has already lost the game.
void Mode160::stick(Node& knife) {
    musicManager->autoPlayMusic();
    if (knife.tag() == knivesInLevel && !isOver)
        scheduleOnce(&Mode160::lvClearEd, clearDelay);
    // Counts knives thrown, not stuck, so one still in the air is already taken off.
    knivesLeftLabel->setNumber(knivesInLevel - knivesThrown);
    knife.stopAllActions();
    // The pose is taken from the disc's rotation at the moment of contact, in the disc's own
    // coordinates, so the knife keeps its place on the screen when it changes parent.
    const Stuck pose = stuckPose(disc->rotation());
    disc->adopt(knife, {.at = pose.at, .rotation = pose.rotation});
    PhysicsBody& body = *physicsBody(knife);
    body.setVelocity({});
    // From now on this knife is an obstacle: the next one to touch it goes to hitObstacle.
    body.setName("DEATH");
    flash(knife, colors::white);
    if (currentKnife && currentKnife != &knife)
        currentKnife->run(act::after(0.1f, act::show()));
    arrowColEffect();
    auto& chips = gameRoot->add<ParticleSystem>({.at = disc->position() - Vec2{0, 128}, .z = discZ - 1, .scale = 0.7f},
                                                "image/Mode154/Dtb_ptc.plist");
    chips.setStartColor(levelColour);
    chips.setEndColor(levelColour);
}

void Mode160::hitObstacle(Node& knife, Node& obstacle) {
    musicManager->overSound();
    isOver = true;
    CameraShockBig(2.5f);
    knife.stopAllActions();
    // The new name keeps the falling knife from counting as a throw if it touches anything else.
    // The game over follows when the one-second fall ends, while isOver already blocks taps.
    physicsBody(knife)->setName("OVER");
    const float drift = static_cast<float>(getRandomNumber(-lossDrift, lossDrift + 1));
    knife.run(act::sequence(act::spawn(act::rotateBy(1, lossSpin), act::moveBy(1, {drift, -winSize.height / 1.5f})),
                            act::call([this](Node&) { gameOver(); })));
    flash(obstacle, colors::red);
}

void Mode160::arrowColEffect() {
    // A nudge cut off halfway would leave the root displaced, and quick hits would add up, so each
    // one starts again from rootHome.
    gameRoot->stopAllActions();
    gameRoot->setPosition(rootHome);
    gameRoot->run(act::sequence(act::moveBy(0.05f, {0, 7}), act::moveBy(0.05f, {0, -7})));
    Node* shadow = disc->child(Node160::shadowName);
    shadow->stopAllActions();
    shadow->setOpacity(75);
    shadow->run(act::fadeOut(0.05f));
}

void Mode160::lvClearEd() {
    // A second call while a clearing is under way does nothing.
    if (std::exchange(levelClearing, true))
        return;
    levelLabel->setVisible(false);
    const float y0 = winSize.height == 1136 ? 100.0f : 0.0f;
    auto& panel = add<NextLayer160>({.at = {winSize.width, y0}, .z = INT_MAX}, level, levelColour, [this] {
        if (currentKnife)
            currentKnife->setVisible(true);
        levelLabel->setVisible(true);
    });
    clearPanel = panel;
    // Slides 60 points too far and back, coming to rest at x 0. Only then is the next level built;
    // its knife and the level label stay hidden until the panel runs its callback.
    panel.run(act::sequence(act::sineIn(act::moveBy(0.3f, {-winSize.width - 60, 0})), act::moveBy(0.1f, {60, 0}),
                            act::call([this](Node&) {
                                nextLevel();
                                currentKnife->setVisible(false);
                            })));
}

void Mode160::nextLevel() {
    // Stored before infoData, which reads the level back from the ladder.
    ladder.storeLevel(++level);
    gameRoot->removeAllChildren();
    infoData();
    infoScene();
    gameRoot->setPosition(rootHome);
    levelClearing = false;
    // infoData has cleared this flag; setting it again keeps the next tap from fading the finger
    // hint a second time.
    helpDismissed = true;
    currentKnife->setVisible(true);
}

void Mode160::resetToFirstLevel() {
    diamondTotal = 0;
    // nextLevel raises this to 1 before storing it.
    level = 0;
    nextLevel();
}

void Mode160::GameOver() {
    // Coins of the level being played are still in levelCoins and are not part of this total.
    GameOverShow(diamondTotal, false, true);
}

// The bot

float Mode160::landingBearing() const {
    // Only the difference between two forecasts is used, added to the disc's real rotation. At
    // rotation 30 with 10 more degrees during the flight, the result is 140, by the same rule as
    // stuckPose.
    const float turnDuringFlight = values.turnAt(spinClock + flightSeconds) - values.turnAt(spinClock);
    return 180 - (disc->rotation() + turnDuringFlight);
}

// Any obstacle too near the landing bearing rules the throw out, even beside a coin. With a clear
// bearing, it waits for a coin until none are left or coinPatience has run out.
bool Mode160::isGoodThrow() const {
    const float bearing = landingBearing();
    bool coinLeft = false;
    bool nearCoin = false;
    for (const Node* part : disc->children()) {
        const std::string& name = bodyName(*part);
        const float partBearing = bearingOf(part->position());
        const float distance = part->position().length();
        if (name == "COIN") {
            coinLeft = true;
            nearCoin = nearCoin || apart(partBearing, bearing) < degreesOf(std::asin(part->width() / 3 / distance));
        } else if (name == "DEATH") {
            // A stone, or a stuck knife's box: both are kept clear of by half their width and half a knife's.
            const float halfWidth = (part->tag() > 0 ? knifeBox.width : part->width() * part->scale()) / 2;
            // For a stuck knife 120 from the centre this is (4 + 4) / 120, about 3.8 degrees, or
            // 5.3 with the margin. The limits keep the division off zero and the arcsine within
            // its range.
            const float reach = std::min(1.0f, (halfWidth + knifeBox.width / 2) / std::max(distance, 1.0f));
            if (apart(partBearing, bearing) < degreesOf(std::asin(reach)) + botMargin)
                return false;
        }
    }
    return nearCoin || !coinLeft || spinClock - lastThrowAt > coinPatience;
}

Move Mode160::moveOnBoard() const {
    if (!isTouchEnabled() || isOver || resetButton->isAsking())
        return {};
    // While the panel exists, the only move is its button, and none is offered until restingButton
    // returns one.
    if (clearPanel) {
        Node* next = clearPanel->restingButton();
        return next ? Move{{next->worldBox().centre()}} : Move{};
    }
    if (levelClearing)
        return {};
    // The same limits on cooldown and count as in onTouchBegan, so the bot does not tap when no
    // knife would fly. A throw ignores where the tap lands, so the centre will do.
    if (throwCooldown >= 0 || knivesThrown >= knivesInLevel || !isGoodThrow())
        return {};
    return {{winSize.centre()}};
}

} // namespace nivaro
