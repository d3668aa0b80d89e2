/*
 * Runs a basketball game in which a swipe throws a ball at a hoop that may start to move. The
 * touch handlers turn a swipe into a direction and throwBall() launches the ball, whose own
 * update() takes it from ready through rising to falling. Contacts count only in that last state,
 * and lead through calcGetPoint() to the score. `style` decides the flow: in style 2 a clock runs
 * and a new ball appears with each throw, while otherwise the next ball comes when the last one
 * has faded. moveOnBoard() repeats the flight in its own loop, so a change to the throw must be
 * made there too.
 */
#include "game/modes/action/physics/Mode106.h"

#include "engine/action/Actions.h"
#include "engine/core/Random.h"
#include "engine/draw/ColorLayer.h"
#include "engine/draw/Sprite.h"
#include "engine/io/Settings.h"
#include "engine/physics/PhysicsBody.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/text/Label.h"
#include "game/audio/MusicManager.h"
#include "game/modes/action/boards/BackButton.h"
#include "game/modes/action/boards/BodyParts.h"
#include "game/modes/action/boards/FingerHint.h"
#include "game/modes/action/boards/PerfectLabel.h"
#include "game/modes/framework/DiamondCreate.h"
#include "game/shell/Fonts.h"

#include <fmt/core.h>

#include <cmath>
#include <numbers>

namespace nivaro {
namespace {

constexpr Vec2 gravity{0, -4000};
constexpr float throwSpeed = 3500;
constexpr float throwDamping = 2.1f;
// At shrinkRate, going from a scale of 1 down to this takes (1 - 0.65) / 0.35 = 1 second.
constexpr float smallestShrink = 0.65f;
/// Of the scale, a second.
constexpr float shrinkRate = 0.35f;
constexpr float fallSpeedUp = 1.02f;
constexpr float startClock = 20;
// Tags under which running actions are found again: the spin is stopped at the rim, a flight
// suspends the hoop's slide, and a fade marks a label as busy.
constexpr int spinTag = 101, flightTag = 1, fadeTag = 110;
constexpr int shadowTag = 215;
constexpr float shadowDrop = 87;
constexpr Size edgeSize{10, 13};
constexpr PhysicsMaterial ballMaterial{.density = 0, .restitution = 0.7f, .friction = 0.4f};
constexpr PhysicsMaterial rimMaterial{.density = 0, .restitution = 0.9f, .friction = 0.5f};
/// Points a frame of a sliding hoop, and how near the sides it turns.
constexpr float slideStep = 2;
constexpr float sideMargin = 100;

// BallFrameNode::update() compares the hoop's height with this exactly, so the hoop has to be
// placed by the same formula. A window of 640 x 960 gives (320, 740).
Vec2 homeOf(Size window) {
    return {window.width / 2, 0.75f * window.height + 20};
}

} // namespace

// The rules of a throw

std::optional<Vec2> Mode106::throwDirection(Vec2 from, Vec2 to) {
    // The swipe must rise by more than 20 points; level, downward and tiny ones throw nothing.
    if (to.y - from.y <= 20)
        return {};
    const Vec2 swipe = to - from;
    // Half of the turn from the swipe to upright, clockwise positive.
    const float half = std::atan2(swipe.x, swipe.y) / 2;
    // The result is normalised below, so the length of the swipe does not matter. A swipe of (100,
    // 100) leans 45 degrees, and the throw leans 22.5, about (0.38, 0.92).
    Vec2 end = from + Vec2{swipe.length() * std::sin(half), swipe.length() * std::cos(half)};
    if (from.x <= to.x && end.x < from.x)
        end.x = from.x;
    return (end - from).normalized();
}

std::string Mode106::clockText(float seconds) {
    // Both parts are cut off, not rounded: 7.25 gives 7:25". The seconds must not be negative,
    // which update() ensures by stopping the clock at 0.
    return fmt::format("{}:{:02}\"", static_cast<int>(seconds), static_cast<int>(seconds * 100) % 100);
}

// The ball

Mode106::Ball::Ball(Mode106& game) : Sprite(picture), game(game) {
    auto& body = setPhysicsBody(*this, PhysicsBody::createCircle(width() / 2, ballMaterial));
    setMasks(body, ballCategory, 32);
    // Without gravity the ball hangs at its starting place until throwBall() turns it on.
    body.setGravityEnable(false);
    scheduleUpdate();
}

void Mode106::Ball::update(float dt) {
    PhysicsBody& body = *physicsBody(*this);
    if (game.isOverNow() || state == ready)
        return;
    const Size window = game.winSize;
    if (state == rising) {
        shrink = std::max(smallestShrink, shrink - shrinkRate * dt);
        setScale(shrink);
        // No upward speed left means the top of the flight. From here the ball takes collision
        // mask 1 instead of 32, and z 1 puts it behind the rim, which stands at 2, and in front of
        // the backboard at 0.
        if (body.velocity().y <= 0) {
            state = falling;
            body.setCollisionBitmask(1);
            setZ(1);
        }
    }
    // Applied once per update and not scaled by dt. In a window 960 high it starts at a height of
    // 640.
    if (state == falling && y() <= 0.75f * window.height - 80)
        body.setVelocity({body.velocity().x, body.velocity().y * fallSpeedUp});
    // It starts below the middle, so only a falling ball can drop below it.
    if (state == falling && !belowHalf && y() < window.height / 2) {
        // The ball goes on falling while it fades, so the flag keeps this block from running
        // again.
        belowHalf = true;
        if (game.style == 1 && scoredSensors == 1)
            game.gameOver();
        run(act::sequence(
            act::fadeOut(0.2f),
            [this] {
                if (onRemoved)
                    onRemoved();
            },
            act::removeSelf()));
    }
}

// The hoop

Mode106::BallFrameNode::BallFrameNode(Node& layer, bool withBackboard, int sensorCategory) {
    rim = &add<Sprite>({.at = {0, -71}, .anchor = {0.5f, 0}}, "image/Mode106Res/k_03.png");
    // Two small bodies at the ends of the rim leave the middle open for the ball to fall through
    // to the sensor.
    for (const float x : {10.0f, rim->width() - 10}) {
        auto& edge = rim->add<Node>({.at = {x, 7}});
        auto& body = setPhysicsBody(edge, PhysicsBody::createEdgeBox(edgeSize, rimMaterial, 1));
        setMasks(body, {.category = rimCategory, .collision = 1, .still = true});
    }
    auto& sensor = rim->add<Node>({.at = {rim->width() / 2, 0}});
    // The box hangs 50 points below its node, so it sits 71 + 50 = 121 below the hoop's position,
    // the height that moveOnBoard() aims for.
    auto& body = setPhysicsBody(sensor, PhysicsBody::createEdgeBox(edgeSize, {}, 1, {0, -50}));
    setMasks(body, {.category = static_cast<std::uint32_t>(sensorCategory), .collision = 64, .still = true});
    if (withBackboard)
        backboard = &layer.add<Sprite>({.z = 0}, "image/Mode106Res/woodBg.png");
    // The boards belong to the layer and not to the hoop, so that they get their own z. In return
    // follow() has to move them and removeSelf() has to remove them.
    front = &layer.add<Sprite>({.z = 0}, "image/Mode106Res/wood1.png");
}

void Mode106::BallFrameNode::follow() {
    if (backboard)
        backboard->setPosition(position() + Vec2{0, 28});
    front->setPosition(position());
}

void Mode106::BallFrameNode::startMove(MOVE_MODE mode) {
    // The game calls this on each update once its condition holds, so a hoop already moving must
    // ignore it.
    if (moveMode != stand)
        return;
    moveMode = mode;
    stopRequested = false;
    direction = 1;
    flyNext = mode == slideAndFly;
    scheduleUpdate();
}

void Mode106::BallFrameNode::update(float) {
    follow();
    const Size window = windowSize();
    const float home = homeOf(window).y;
    // In a window 640 wide this holds at multiples of 320, and as the hoop keeps between 100 and
    // 540, that means the middle. Steps of 2 from either margin land on it exactly.
    const bool atCentre = static_cast<int>(x()) % (static_cast<int>(window.width) / 2) == 0;
    // A stop waits for the middle, so the hoop comes to rest at home. A hoop that also flies
    // crosses the middle below home height, which the second test rules out.
    if (stopRequested && atCentre && (moveMode != slideAndFly || y() == home)) {
        moveMode = stand;
        unscheduleUpdate();
        return;
    }
    // The running flight sets the position. Only the boards need to follow, which was done above.
    if (hasAction(flightTag))
        return;
    setX(x() + (direction == 1 ? slideStep : -slideStep));
    follow();
    // Tested after the step, so a hoop that has just landed on a margin has already moved 2 points
    // inward and does not turn or fly again at once.
    const bool atRight = x() >= window.width - sideMargin, atLeft = x() <= sideMargin;
    if (moveMode == slide || (!atRight && !atLeft))
        return atRight ? void(direction = 0) : atLeft ? void(direction = 1) : void();
    // Sliding and flying: each side is left in turn by a flight across and by a turn.
    if (atRight)
        flyNext ? flyTo(sideMargin, false, 1) : void(direction = 0);
    else
        flyNext ? void(direction = 1) : flyTo(window.width - sideMargin, true, 0);
}

void Mode106::BallFrameNode::flyTo(float toX, bool next, int then) {
    // Start and end share one height, which brings the hoop back level with home. The dip of the
    // curve lies between them.
    const Vec2 to{toX, y()};
    // flyNext and direction change on landing, not at take-off, so they describe the slide that
    // follows.
    run(act::sequence(act::bezierTo(4, position(), {windowSize().width / 2, y() - 150}, to),
                      [this, next, then] {
                          flyNext = next;
                          direction = then;
                      }),
        flightTag);
}

void Mode106::BallFrameNode::removeSelf() {
    unscheduleUpdate();
    if (backboard)
        backboard->remove();
    front->remove();
    // Comes last, because the boards are reached through this node's members.
    remove();
}

// Building

void Mode106::initBaseModeStruct() {
    playsOnAfterContinue = heroBackSeconds;
    frame.world.gravity = gravity;
    frame.song.playsOnTimer = false;
    frame.ending = {.once = true, .delay = 0.5f};
    frame.back = {
        .below = 6, .tint = {60, 60, 60}, .opacity = 153, .tip = localized("Back To Main Page?", "返回主界面?")};
}

void Mode106::buildGame() {
    createCloud();
    add<ColorLayer>({.opacity = 100}, Color{180, 180, 180}, Size{winSize.width, 300});
    settings().setInt("GAMEMODE", modeID == 2 ? 2 : 1);
    // Style 2 belongs to modeID 2 alone; any other modeID plays style 1.
    style = settings().getInt("GAMEMODE", 1);
    initMode106(style, false);
    addHint();
    if (modeID == 1)
        perfectLabel = &addPerfectLabel(*this, {.z = 8});
    // PerFectAniB() draws from these five labels without a null check, so it may be called only
    // under the same condition.
    if (modeID == 2) {
        const float w = winSize.width, h = winSize.height;
        const std::array<Vec2, 5> places{{{w / 4, h / 2 + 30},
                                          {w / 2, h / 2 + 30},
                                          {3 * w / 4, h / 2 + 30},
                                          {w / 3, h / 2 - 30},
                                          {2 * w / 3, h / 2 - 30}}};
        for (std::size_t label = 0; label < places.size(); ++label)
            perfectLabels[label] = &addPerfectLabel(*this, {.at = places[label], .z = 8}, 42);
    }
}

void Mode106::initMode106(int playStyle, bool reset) {
    if (reset) {
        hoops->removeSelf();
        // Between a throw and the next ball both pointers are null outside style 2.
        for (Node* old : {static_cast<Node*>(ball), static_cast<Node*>(shadow)})
            if (old)
                old->remove();
    }
    addBallFrame(true, homeOf(winSize), sensorCategory);
    if (playStyle == 2)
        addTimeLabel();
    addNewBall();
}

void Mode106::addBallFrame(bool withBackboard, Vec2 at, int category) {
    hoops = &add<BallFrameNode>({.at = at, .z = 2}, *this, withBackboard, category);
    // Places the boards at once, since a standing hoop has no scheduled update to do it.
    hoops->follow();
}

void Mode106::addTimeLabel() {
    clock = startClock;
    scoreLabel->setText(clockText(startClock));
    // The clock is wider than a score, and keeps clear of the window's edge.
    scoreLabel->setAnchor(anchor::right);
    scoreLabel->setX(winSize.width - 20);
}

void Mode106::addHint() {
    const HintLine line = modeID == 2 ? HintLine{{"Slide As Fast As You Can", 30}, {"使出洪荒之力尽快投吧", 34}, {}}
                                      : HintLine{{"Slide To Throw Basketball", 30}, {"滑动屏幕 开始投篮", 34}, {}};
    helpFinger = &addFingerHint(*this, {.at = winSize.centre(), .z = 9}, {line}, fonts::title());
}

void Mode106::addNewBall() {
    ball = &add<Ball>({.at = {winSize.width / 2, 200}, .z = 3, .opacity = 0}, *this);
    ball->run(act::fadeIn(0.1f));
    // In style 2 throwBall() has already supplied the next ball, and adding one here would make
    // two.
    if (style != 2)
        ball->onRemoved = [this] { addNewBall(); };
    shadow = &add<Sprite>({.at = ball->position() - Vec2{0, shadowDrop}, .z = 0, .tag = shadowTag},
                          "image/Mode106Res/Shadow.png");
    // A ball can fade out after the run has ended. Its successor stays hidden until restore()
    // shows it.
    if (isOver) {
        ball->setVisible(false);
        shadow->setVisible(false);
    }
}

// Throwing

bool Mode106::onTouchBegan(const Touch& touch) {
    if (halted)
        return false;
    touchStart = toLocal(touch.location);
    return true;
}

void Mode106::onTouchEnded(const Touch& touch) {
    if (halted)
        return;
    const std::optional<Vec2> direction = throwDirection(touchStart, toLocal(touch.location));
    // A swipe while the last ball is still in the air finds no ball to throw and is dropped.
    if (direction && ball && ball->state == Ball::ready)
        throwBall(*direction);
}

void Mode106::throwBall(Vec2 direction) {
    PhysicsBody& body = *physicsBody(*ball);
    ball->state = Ball::rising;
    // The speed is the same for every throw; the swipe decides only the direction.
    body.setVelocity(direction * throwSpeed);
    body.setLinearDamping(throwDamping);
    body.setGravityEnable(true);
    // 10 to 29 degrees in each 0.05 s, so 200 to 580 degrees a second, either way round.
    const float spin = static_cast<float>(10 + rand31() % 20) * (rand31() % 2 == 1 ? -1 : 1);
    ball->run(act::forever(act::rotateBy(0.05f, spin)), spinTag);
    thrown = ball;
    // The pointer is emptied before the old shadow removes itself, so nothing reaches for it
    // later. addNewBall() sets a new one together with the ball.
    if (Node* old = std::exchange(shadow, nullptr))
        old->run(act::sequence(act::scaleTo(0.2f, 0), act::removeSelf()));
    if (!started)
        gameStart();
    if (style == 2)
        addNewBall();
    else
        ball = nullptr;
}

void Mode106::gameStart() {
    clock = startClock;
    // An earlier result may have asked the hoop to stop, and the request would hold it as soon as
    // it starts to move.
    hoops->stopRequested = false;
    start();
}

void Mode106::update(float dt) {
    if (!started || halted)
        return;
    rimSoundTimer += dt;
    if (style == 1 && score > 9)
        hoops->startMove(BallFrameNode::slide);
    if (style != 2)
        return;
    // The clock stands still while the player is asked about leaving.
    if (!backButton->isAsking()) {
        clock -= dt;
        if (clock <= 0) {
            clock = 0;
            gameOver();
        }
        scoreLabel->setText(clockText(clock));
    }
    // The hoop starts moving at five points or after 20 - 15 = 5 seconds, whichever comes first.
    if (score > 4 || clock <= 15)
        hoops->startMove(BallFrameNode::slideAndFly);
}

bool Mode106::onContactBegin(PhysicsContact& contact) {
    Node* a = contact.nodeA();
    Node* b = contact.nodeB();
    if (!a || !b)
        return true;
    // The two bodies come in either order. If neither is the ball, the cast below gives null and
    // the contact is passed over.
    const bool aIsBall = contact.bodyA().categoryBitmask() == ballCategory;
    auto* scorer = dynamic_cast<Ball*>(aIsBall ? a : b);
    const std::uint32_t other = (aIsBall ? contact.bodyB() : contact.bodyA()).categoryBitmask();
    // A ball on its way up must not score or count as touching the rim.
    if (!scorer || scorer->state != Ball::falling)
        return true;
    if (other == rimCategory) {
        scorer->rimTouched = true;
        musicManager->mode106col(rimSoundTimer);
        scorer->stopAction(spinTag);
    } else if (other == sensorCategory && scoresIn(scorer->scoredSensors))
        calcGetPoint(*scorer, sensorCategory);
    return true;
}

// Scoring

void Mode106::calcGetPoint(Ball& scorer, int category) {
    // Recorded before the points are given, so that scoresIn() sees it at the ball's next sensor
    // contact.
    scorer.scoredSensors |= category;
    addPointLabel(basketPoints(scorer.rimTouched), scorer);
    musicManager->autoPlayMusic();
}

void Mode106::addPointLabel(int points, Ball& scorer) {
    // Sub-mode 2 shows its clock in the score label, and the others beyond 2 show nothing there.
    if (modeID == 1)
        addScore(points);
    else
        score += points;
    if (points == 2 && modeID == 1) {
        musicManager->perfectScoreSound();
        popPerfect(*perfectLabel, winSize.centre());
    } else if (points == 2 && modeID == 2)
        PerFectAniB();
    markNewBest(toLocal(scorer.worldBox().centre()));
}

void Mode106::PerFectAniB() {
    if (halted)
        return;
    // Labels that are not fading go first, so quick baskets show in different places. With all
    // five busy, one of them is cut short and starts over.
    std::vector<Label*> idle;
    for (Label* label : perfectLabels)
        if (!label->hasAction(fadeTag))
            idle.push_back(label);
    Label& label =
        idle.empty() ? *perfectLabels[randomInt(0, 4)] : *idle[randomInt(0, static_cast<int>(idle.size()) - 1)];
    label.stopAllActions();
    // Between 5/9 and full size.
    label.setScale(static_cast<float>(randomInt(5, 9)) / 9);
    label.setOpacity(255);
    label.run(act::fadeTo(1, 0), fadeTag);
}

// The loss, the continue and the result

void Mode106::onHalt() {
    shieldTouches(true);
}

void Mode106::showTimeOut() {
    for (Label* label : perfectLabels)
        if (label)
            label->setVisible(false);
    auto& band = add<ColorLayer>({.opacity = 180}, colors::black, Size{winSize.width, 200});
    // The band is 200 high and centred at 0.55 of the window: in one 960 high it covers 428 to
    // 628.
    band.setPosition({0, 0.55f * winSize.height - 100});
    auto& words = band.add<Label>({.at = {winSize.width / 2, 100}}, localized("TIME OUT!", "时间到!"), "Arial", 100);
    words.setTextColor(colors::red);
    words.run(act::blink(1, 8));
}

void Mode106::GameOver() {
    // The banner of a game without a continue comes with the end of the loss, and shows for a second first.
    if (modeID != 1 && !bannerShown) {
        // Set before scheduling, so the second call, a second later, passes this block and reaches
        // the result.
        bannerShown = true;
        showTimeOut();
        return scheduleOnce("result", 1, [this] { GameOver(); });
    }
    hoops->stopRequested = true;
    PhysicsBoard::GameOver();
}

Node* Mode106::restore() {
    shieldTouches(false);
    // Ball and shadow are set and emptied together, so once there is a ball the shadow can be used
    // as well.
    if (!ball)
        addNewBall();
    ball->setVisible(true);
    shadow->setVisible(true);
    roleOut(*ball, 1, {});
    return ball;
}

int Mode106::earnedDiamonds() const {
    return scoreShare(score, modeID == 1 ? 0.3 : 0.1, 100, score < 0 ? 1 : 0);
}

Move Mode106::moveOnBoard() const {
    // A new ball takes 0.1 s to fade in, and a hoop in flight follows a curve that the straight
    // forecast below does not cover.
    if (!isTouchEnabled() || !ball || ball->state != Ball::ready || ball->opacity() < 255 ||
        hoops->hasAction(flightTag))
        return {};
    // Tries throws from the left to the right, and takes the one whose ball comes down nearest the hoop.
    const Vec2 hoop = hoops->position();
    const float rimHeight = hoop.y - 71 - 50;
    // Points a second: 2 a frame at 60 frames make 120, negative to the left.
    const float hoopSpeed = hoops->moveMode == BallFrameNode::stand ? 0 : (hoops->direction == 1 ? 2 : -2) * 60.0f;
    std::optional<std::pair<float, float>> best;
    // 101 throws, half a degree apart. On a tie the one further left stays.
    for (float lean = -25; lean <= 25; lean += 0.5f) {
        const float angle = lean * std::numbers::pi_v<float> / 180;
        Vec2 at = ball->position();
        Vec2 speed = Vec2{std::sin(angle), std::cos(angle)} * throwSpeed;
        float seconds = 0;
        bool falls = false;
        // Gives up after 180 frames, 3 seconds of flight.
        for (int frame = 0; frame < 180 && !(falls && at.y < rimHeight); ++frame) {
            for (int step = 0; step < frameRules().world.subSteps; ++step) {
                const float dt = frameRules().world.subStep;
                // Speeds up by gravity first and is then divided by the damping, in the physics
                // world's own substeps.
                speed = (speed + gravity * dt) / (1 + dt * throwDamping);
                at += speed * dt;
            }
            seconds += 1.0f / 60;
            falls = falls || speed.y <= 0;
            // The same speed-up per frame as in Ball::update(), without which the forecast would
            // come down too late.
            if (falls && at.y <= 0.75f * winSize.height - 80)
                speed.y *= fallSpeedUp;
        }
        const float miss = std::abs(at.x - (hoop.x + hoopSpeed * seconds));
        const float edge = hoop.x + hoopSpeed * seconds;
        // The hoop would have turned before getting there, so its forecast place is wrong and the
        // throw is skipped.
        if (edge < sideMargin || edge > winSize.width - sideMargin)
            continue;
        if (!best || miss < best->second)
            best = {{lean, miss}};
    }
    // A miss of more than 30 points is not worth throwing; a moving hoop may offer a better one
    // later.
    if (!best || best->second > 30)
        return {};
    // The throw leans half as far as the swipe.
    const float swipeAngle = 2 * best->first * std::numbers::pi_v<float> / 180;
    const Vec2 from = toWorld(ball->position() - Vec2{0, 60});
    return {.points = {from}, .swipe = Vec2{std::sin(swipeAngle), std::cos(swipeAngle)} * 120};
}

} // namespace nivaro
