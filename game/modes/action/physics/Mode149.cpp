/*
 * Runs a one-tap ball game against a clock, with a basket that changes sides after a goal.
 * buildGame sets up the state, floor, ball and first basket; after that a tap sets the ball's
 * velocity, update runs the timers and the contact callbacks judge goals. A falling ball that
 * meets the top sensor and then the bottom one in time reaches goals, which pays, refills the
 * clock and has changeBasket flip the throw and swap the baskets. topPassed, ringTouched and
 * passWindow carry a pass between callbacks, while rightBasket and leftBasket tell update and the
 * bot what is in play.
 */
#include "game/modes/action/physics/Mode149.h"

#include "engine/action/Actions.h"
#include "engine/animation/ParticleSystem.h"
#include "engine/draw/ColorLayer.h"
#include "engine/draw/Progress.h"
#include "engine/draw/Sprite.h"
#include "engine/io/Language.h"
#include "engine/physics/PhysicsBody.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/scene/Scene.h"
#include "engine/text/BitmapLabel.h"
#include "engine/text/Label.h"
#include "game/audio/MusicManager.h"
#include "game/modes/action/boards/BackButton.h"
#include "game/modes/action/boards/BodyParts.h"
#include "game/modes/framework/GameText.h"
#include "game/modes/framework/ModeFactory.h"
#include "game/modes/framework/ScorePop.h"
#include "game/shell/Fonts.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace nivaro {
namespace {

constexpr const char* folder = "image/Mode149/";
constexpr const char* sounds = "music/musicOther/Mode149/";
constexpr float gravity = -3500;
// Both the height of the floor's body and the line on which the shadow lies, so the two move
// together.
constexpr float floorTop = 170;
constexpr float startSeconds = 8;
constexpr float limitStep = 0.2f;
/// Seconds after the top sensor within which the bottom one makes a goal.
constexpr float passSeconds = 1;
constexpr float ceilingAbove = 300;
constexpr int maxStreak = 4;
// In the picture's own points, midway between the two SIDE pieces at x 5 and 115.
constexpr Vec2 ringMiddle{60, 212};
constexpr float basketInset = 75;
// A new basket starts this far outside the window and slides by this plus basketInset: from -200
// by 275 to 75 on the left.
constexpr float basketOutside = 200;
constexpr int basketZ = 3;

std::string inFolder(std::string_view name) {
    return std::string(folder) + std::string(name);
}

// Places are in the basket picture's own points. onContactBegin sorts contacts by these names, so
// a renamed piece stops counting there.
constexpr std::array<BoxPart, 7> basketPieces{{
    {"BOARD", {125, 300}, {10, 150}, 1, 1},
    {"SIDE", {5, 212}, {10, 10}, 3, 1},
    {"SIDE", {115, 212}, {10, 10}, 3, 1},
    {"", {5, 160}, {10, 30}, 3, 1},
    {"", {115, 160}, {10, 30}, 3, 1},
    {"UP", {58, 235}, {10, 10}, 9, 128},
    {"DOWN", {58, 135}, {10, 10}, 5, 128},
}};

// Indexed by the swishes in a row, less one. The second number is the step, which also picks the
// KONGXIN sound file in goals.
constexpr std::array<GoalPay, 3> swishPays{{
    {2, 1, "GOOD!!", "真棒", {76, 194, 255}},
    {4, 2, "PERFECT!!", "太帅了", {255, 164, 83}},
    {4, 3, "AWESOME!!", "完美无暇", {226, 62, 62}},
}};

// The ball may be either body of a contact, so both names are tested.
bool either(PhysicsContact& contact, std::string_view name) {
    return contact.bodyA().name() == name || contact.bodyB().name() == name;
}

} // namespace

// A basket

Basket149::Basket149(bool hot) {
    picture = &add<Sprite>({.name = "SP"}, inFolder(hot ? "wsj_5.png" : "wsj_11.png"));
    const std::vector<Node*> pieces = addBoxParts(*picture, basketPieces);
    upSensor = partNamed(pieces, "UP");
    downSensor = partNamed(pieces, "DOWN");
}

void Basket149::switchPicture(bool swish) {
    if (switched)
        return;
    switched = true;
    picture->setPicture(inFolder(swish ? "wsj_5.png" : "wsj_11.png"));
}

// Goes through the picture's transform, so it also holds for a mirrored left basket and for one
// still sliding.
Vec2 Basket149::ringCentre() const {
    return picture->toWorld(ringMiddle);
}

// The rules

GoalPay Mode149::payFor(bool swish, int streak) {
    // A default GoalPay is the plain goal: one point and step 0.
    if (!swish)
        return {};
    // From the third swish in a row on, each pays as the third.
    return swishPays[static_cast<std::size_t>(std::clamp(streak + 1, 1, 3) - 1)];
}

// The limit shrinks by 0.2 a goal, 8 to 7.8 to 7.6, until it stays at 2.5 or 3 seconds. It never
// nears zero, which refreshProgress relies on when it divides by it.
float Mode149::nextTimeLimit(float limit, bool isPhone) {
    return std::max(limit - limitStep, isPhone ? 2.5f : 3.0f);
}

// Building

std::unique_ptr<Scene> Mode149::scene(int gameID, int modeID) {
    return ModeBase::scene(makeMode<Mode149>, gameID, modeID);
}

void Mode149::initBaseModeStruct() {
    frame.world = {.gravity = {0, gravity}, .updatesWhileOver = true, .stepsWhileOver = true};
    frame.ending = {.pointsPerDiamond = 15, .noContinue = true};
    frame.back.exists = false;
}

void Mode149::infoData() {
    firstGoalMade = ringTouched = false;
    throwVelocity = {300, 1200};
    spin = -10;
    topPassed = streak = 0;
    passWindow = 0;
    secondsLeft = secondsLimit = startSeconds;
    relivesLeft = 0;
}

void Mode149::buildGame() {
    infoData();
    addBackButton();
    addTimeBar();
    addScenery();
    // The two score labels share one place, and goals writes the score to both.
    const Vec2 scoreAt{scoreLabel->x(), winSize.height - 150};
    ownScore = &add<BitmapLabel>({.at = scoreAt, .z = scoreLabel->z()}, "0", "ui/WSJ/WSJ_shuzi.fnt");
    scoreLabel->setTextColor(colors::white);
    scoreLabel->setOpacity(153);
    scoreLabel->setPosition(scoreAt);
    scoreLabel->setScale(1.3f);
    hideScore();
    createFloor();
    createBall();
    // The first basket stands on the right, to match the rightward throw that infoData sets.
    addBasket(false, {winSize.width - basketInset, 0.5f * winSize.height}, false);
    GestureHint& hint = showWrittenHint(winSize.at({0.5f, 0.78f}));
    addTitleText(hint, {.at = hint.size().centre() + Vec2{0, 20}, .tag = 101}, {"Tap to jump", 28}, {"点击屏幕", 30});
    addTitleText(hint, {.at = hint.size().centre() - Vec2{0, 20}, .tag = 102}, {"Throw the Brain in", 27},
                 {"把脑子投进去", 30});
}

void Mode149::addBackButton() {
    const float y = (scoreBg ? scoreBg->y() : winSize.height - 50) - 6;
    add<BackButton>({.at = {20, y}, .anchor = {0, 0.5f}, .z = 9, .opacity = 153},
                    BackButton::Ask{.onPress = true, .onYes = [] { BackButton::leaveTo(Screen::halloweenMenu); }},
                    "image/ConnectGame/fanhui.png");
}

void Mode149::addTimeBar() {
    auto& holder =
        add<Sprite>({.at = {0.5f * winSize.width, winSize.height - 50}, .z = 9, .opacity = 153}, inFolder("wsj_9.png"));
    timeBar = &holder.add<BarProgress>({.at = holder.size().centre()}, inFolder("wsj_8.png"));
    // The bar is pinned at its left edge and changes in width alone, so it empties towards the
    // left.
    timeBar->setMidpoint({0, 0.5f});
    timeBar->setChangeRate({1, 0});
    timeBar->setPercentage(100);
    holder.add<Sprite>({.at = holder.size().centre(), .z = 9}, inFolder("wsj_7.png"));
}

// The three layers lie at z 0, 2 and 5, so the ball and baskets at 3 pass in front of the second
// and behind the third.
void Mode149::addScenery() {
    const char* size = winSize.width == 640 ? "iph5" : "ipad";
    for (const auto& [number, z] : {std::pair{1, 0}, {2, 2}, {3, 5}})
        add<Sprite>({.at = {winSize.width, 0}, .anchor = {1, 0}, .z = z},
                    inFolder("wsj_" + std::to_string(number) + "_" + size + ".png"));
}

void Mode149::createFloor() {
    // Unseen, and half a window wider than the window on both sides, so the ball still has ground
    // under it while it crosses an edge.
    auto& floor = add<ColorLayer>({.at = {-0.5f * winSize.width, 0}, .opacity = 0}, colors::white,
                                  Size{2 * winSize.width, floorTop});
    auto& body = setPhysicsBody(floor, PhysicsBody::createBox(floor.size(), {.restitution = 1}));
    body.setDynamic(false);
    setMasks(body, 1, 1, "FLOOR");
}

void Mode149::createBall() {
    ball = &add<Sprite>({.at = {winSize.width / 3, 220}, .z = 3, .name = "BALL"}, inFolder("wsj_4.png"));
    auto& body = setPhysicsBody(*ball, PhysicsBody::createCircle(ball->width() / 2));
    setMasks(body, 17, 1, "BALL");
    body.setAngularDamping(0.2f);
    // The trail is a sibling of the ball, not its child, so it does not turn with the spin; update
    // copies the position over.
    trail = &add<Node>({.z = 2, .scale = 3, .visible = false});
    for (const char* number : {"02", "03", "04"})
        trail->add<ParticleSystem>({}, inFolder("toulanlizi/xinmoshituowei-") + number + ".plist",
                                   ParticleOptions{.positions = ParticlePositions::Free});
    shadow = &add<Sprite>({.at = {ball->x(), floorTop}, .z = 2}, inFolder("qiuyingzi.png"));
}

Basket149& Mode149::addBasket(bool hot, Vec2 at, bool onLeft) {
    auto& basket = add<Basket149>({.at = at, .z = basketZ}, hot);
    // A reference to the side's own pointer: the back picture is made once for a side, then reused
    // by later baskets there.
    Sprite*& back = onLeft ? leftBack : rightBack;
    if (!back)
        back = &add<Sprite>({.z = 0, .visible = false}, inFolder("wsj_6.png"));
    if (onLeft) {
        basket.setScale(-1, 1);
        back->setScale(-1, 1);
    }
    (onLeft ? leftBasket : rightBasket) = &basket;
    return basket;
}

// Playing

bool Mode149::onTouchBegan(const Touch&) {
    // With no time left taps are refused, so the ball must come down, and the floor contact ends
    // the game.
    if (isOver || secondsLeft <= 0)
        return false;
    start();
    PhysicsBody& body = *physicsBody(*ball);
    // The velocity is replaced, not added to, so a tap gives the same jump however fast the ball
    // was falling. dropsIn counts on this when it weighs a tap.
    body.setVelocity(throwVelocity);
    body.setAngularVelocity(spin);
    return true;
}

void Mode149::update(float dt) {
    const float half = ball->width() / 2;
    // The ball leaves fully on one side before it enters on the other, so it travels round a loop
    // of the window's width plus its own. dropsIn wraps by the same span.
    if (ball->x() > winSize.width + half)
        ball->setX(-half);
    else if (ball->x() < -half)
        ball->setX(winSize.width + half);
    if (ball->y() > winSize.height + ceilingAbove)
        ball->setY(winSize.height + ceilingAbove);
    refreshShadow();

    passWindow -= dt;
    // With no pass under way this clears the flags on each update, so a ring touch well before the
    // top sensor does not spoil a swish.
    if (passWindow < 0) {
        topPassed = 0;
        ringTouched = false;
    }
    // The back pictures are separate nodes at a lower z, so they are moved here to follow their
    // baskets, and hidden when the side has none.
    for (auto [back, basket] : {std::pair{rightBack, rightBasket}, {leftBack, leftBasket}}) {
        if (!back)
            continue;
        back->setVisible(basket != nullptr);
        if (basket)
            back->setPosition(basket->position());
    }
    // The clock stands still at 8 seconds until the first goal.
    if (firstGoalMade) {
        secondsLeft = std::max(0.0f, secondsLeft - dt);
        refreshProgress();
    }
    trail->setVisible(streak >= 1);
    trail->setPosition(ball->position());
}

void Mode149::refreshShadow() {
    shadow->setX(ball->x());
    const float reach = winSize.height - shadow->y();
    // Full size with the ball at floor level, shrinking to half when the ball is midway between
    // floor and window top, and no smaller above that.
    shadow->setScale(std::clamp((winSize.height - ball->y()) / reach, 0.5f, 1.0f));
}

void Mode149::refreshProgress() {
    if (!isOver)
        timeBar->setPercentage(secondsLeft * 100 / secondsLimit);
}

bool Mode149::onContactBegin(PhysicsContact& contact) {
    if (either(contact, "SIDE") || either(contact, "BOARD")) {
        // Only a ring end spoils a swish; the backboard does not.
        if (either(contact, "SIDE"))
            ringTouched = true;
        MusicManager::getInstance().playEffect(std::string(sounds) + "NOSCORE.mp3");
    } else if (either(contact, "UP")) {
        // Opens the pass: the bottom sensor must follow before update has counted passWindow below
        // zero.
        topPassed = 1;
        passWindow = passSeconds;
    } else if (either(contact, "DOWN") && topPassed == 1 && physicsBody(*ball)->velocity().y < 0) {
        // Reached only with the ball falling, so one thrown up through the net from below does not
        // score.
        goals(!ringTouched);
    }
    return true;
}

bool Mode149::onContactPreSlove(PhysicsContact& contact) {
    // The clock alone does not end the game: a ball still in the air at zero can score, and goals
    // then refills the time. The isOver test keeps later bounces from ending it twice.
    if (!isOver && secondsLeft <= 0 && either(contact, "FLOOR"))
        gameOver();
    return true;
}

void Mode149::goals(bool swish) {
    // The first goal only starts the clock at the full 8 seconds; the second is the first to
    // shorten it, to 7.8.
    if (firstGoalMade) {
        secondsLimit = nextTimeLimit(secondsLimit, winSize.width == 640);
        secondsLeft = secondsLimit;
    }
    firstGoalMade = true;
    // Must come before streak changes, since payFor wants the swishes before this one. A third
    // swish in a row reads streak 2, pays 4 at step 3, and leaves streak at 3.
    const GoalPay pay = payFor(swish, streak);
    streak = swish ? std::min(streak + 1, maxStreak) : 0;
    score += pay.points;
    if (pay.step == 0) {
        MusicManager::getInstance().playEffect(std::string(sounds) + "SCORE.mp3");
    } else {
        auto& word = add<Label>({.z = 9, .color = pay.colour}, localized(pay.english, pay.chinese), fonts::title(), 42);
        PerfectAni(word);
        MusicManager::getInstance().playEffect(std::string(sounds) + "KONGXIN" + std::to_string(pay.step) + ".mp3");
    }
    scoreLabel->setNumber(score);
    ownScore->setNumber(score);
    // Closes the pass, or meeting the bottom sensor again within the same second would pay twice.
    topPassed = 0;
    ringTouched = false;
    changeBasket(swish);
}

void Mode149::changeBasket(bool swish) {
    // A basket with actions is still sliding in or already due to leave, so it is not replaced
    // again; the goal has been paid by then all the same.
    const bool fromRight = rightBasket && rightBasket->actionCount() == 0;
    Basket149* leaving = fromRight ? rightBasket : leftBasket;
    if (!leaving || leaving->actionCount() > 0)
        return;
    leaving->switchPicture(swish);
    // After a goal on the right the next basket comes in on the left, so throw and spin turn
    // leftward: -300 across and +10.
    const float side = fromRight ? -1 : 1;
    throwVelocity = {300 * side, 1200};
    spin = -10 * side;
    const int low = static_cast<int>(winSize.height / 2), high = static_cast<int>(2 * winSize.height / 3);
    const int y = getRandomNumber(low, high + 1);
    const float enterX = fromRight ? -basketOutside : winSize.width + basketOutside;
    const float slide = basketOutside + basketInset;
    // The new basket is added before the old one slides out. The old one's pointer is cleared just
    // before removal, because update and the bot read it.
    leaving->run(act::sequence(
        act::delay(0.5f),
        [this, fromRight, swish, enterX, y, side, slide] {
            addBasket(swish, {enterX, static_cast<float>(y)}, fromRight).run(act::moveBy(0.3f, {-side * slide, 0}));
        },
        act::moveBy(0.2f, {-side * basketOutside, 0}),
        [this, fromRight] { (fromRight ? rightBasket : leftBasket) = nullptr; }, act::removeSelf()));
}

void Mode149::PerfectAni(Label& label) {
    label.setPosition({0.5f * winSize.width, 2 * winSize.height / 3});
    label.setScale(0.1f);
    label.setOpacity(255);
    label.run(act::sequence(pop::score(), pop::holdAndShrink(), act::removeSelf()));
}

// The bot

bool Mode149::dropsIn(Vec2 at, Vec2 velocity) const {
    const Basket149* target = basket();
    if (!target)
        return false;
    // Solves the flight for the moment the ball falls through the ring's height. A tap's 1200
    // upward against 3500 of gravity lifts it about 206 points, so a ring 300 above gives a
    // negative lift and no crossing.
    const Vec2 ring = target->ringCentre();
    const float span = winSize.width + ball->width();
    const float g = -gravity;
    // When the ball's middle comes down through the ring's height, if it gets that high.
    const float lift = velocity.y * velocity.y - 2 * g * (ring.y - at.y);
    if (lift < 0)
        return false;
    // The later of the two crossings, the one on the way down. It is not positive when the ball is
    // already falling below the ring.
    const float seconds = (velocity.y + std::sqrt(lift)) / g;
    if (seconds <= 0)
        return false;
    const float x = at.x + velocity.x * seconds + ball->width() / 2;
    // Takes the shortest way round the wrapping window, so a throw that leaves on one side can
    // still match a ring near the other.
    const float across = std::remainder(x - (ring.x + ball->width() / 2), span);
    return std::abs(across) < 14;
}

Move Mode149::moveOnBoard() const {
    if (isOver || secondsLeft <= 0 || !basket() || basket()->actionCount() > 0)
        return {};
    const PhysicsBody& body = *physicsBody(*ball);
    const Vec2 at = ball->position();
    // A flight that will already drop in is left alone, since a tap would overwrite its velocity.
    if (dropsIn(at, body.velocity()))
        return {};
    // Besides a tap that would score, one is made to regain height when the ball falls more than
    // 60 points below the ring.
    const bool tap = dropsIn(at, throwVelocity) || (body.velocity().y < 0 && at.y < basket()->ringCentre().y - 60);
    return tap ? Move{{{winSize.width / 2, winSize.height / 3}}} : Move{};
}

} // namespace nivaro
