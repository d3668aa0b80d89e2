// The volley of the brick breaker: the drag that aims with its preview, the launch, the flights and their contacts,
// the landings, and the +1 balls that come back to the launch point.

#include "engine/action/Actions.h"
#include "engine/animation/ParticleSystem.h"
#include "engine/text/BitmapLabel.h"
#include "engine/ui/Layout.h"
#include "game/data/Mode113DataManager.h"
#include "game/modes/action/bricks/Mode113.h"
#include "game/modes/action/bricks/Mode113MusicManager.h"
#include "game/shell/FrameAction.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace nivaro {
namespace {

// Metres per second at 100 points a metre, so a ball flies at 1000 points a second and launchGap
// leaves 60 points between two balls.
constexpr float metresPerSecond = 10;
constexpr float launchGap = 0.06f;
/// Points a second of balls and +1 pictures that roll to the launch point.
constexpr float gatherSpeed = 1500;
constexpr float bonusFallSpeed = 1000;
constexpr int bonusFallTag = 999;
constexpr int previewSteps = 60;
constexpr float countLift = 30;
constexpr float segmentLength = 30;
constexpr int segmentZ = 90;
constexpr float radiansPerDegree = 0.017453292f;
constexpr Color bonusColor{95, 236, 0};
constexpr float bonusLift = 80;

Vec2 points(b2Vec2 metres) {
    return Vec2{metres.x, metres.y} * bricks::pixelsPerMetre;
}

void setVelocity(b2Body& body, b2Vec2 velocity) {
    body.SetLinearVelocity(velocity);
    if (velocity.LengthSquared() > 0)
        body.SetAwake(true);
}

/// Moves a unit, body and all, at a steady speed.
Action glide(Vec2 from, Vec2 to, float seconds) {
    // placeAt moves the body as well, so picture and body stay together during the roll. The cast
    // holds only for units, so no other node may run this action.
    return act::tween(seconds, [from, to](Node& node, float done) {
        static_cast<Mode113BaseUnit&>(node).placeAt(from + (to - from) * done);
    });
}

} // namespace

// Aiming

bool Mode113::onTouchBegan(const Touch& touch) {
    // Until the first ball and the probe are made, and while a block sits on the bottom line, a drag has nothing to
    // aim.
    const float boardTop = Mode113DataManager::getInstance().boardBottom + bricks::boardHeight;
    if (aimingFinger || m_balls.empty() || !m_probe || lossPending || touch.location.y > boardTop)
        return false;
    start();
    aimingFinger = touch.id;
    // With no angle remembered, the first valid move counts as a change and gets its preview, even
    // at the angle of the drag before.
    m_aimAngle.reset();
    m_aimLine->setSize({aimFrameSize.width, winSize.height - m_rowStep});
    m_aimLine->setPosition(launchPoint());
    if (m_aimPreview)
        clearVector();
    if (m_bounceSegment)
        m_bounceSegment->setVisible(false);
    return true;
}

void Mode113::onTouchMoved(const Touch& touch) {
    if (touch.id != aimingFinger)
        return;
    if (child(guideTag))
        ++m_guideTouches;
    const std::optional<int> aim = bricks::aimForDrag(touch.start, touch.location);
    if (!aim)
        return m_aimLine->setVisible(false);
    m_aimLine->setRotation(static_cast<float>(*aim));
    m_aimLine->setVisible(true);
    // The aim is in whole degrees and a preview costs 60 world steps, so one runs only when the
    // degree changes. The angle runs clockwise from straight up, hence the sine for x: 30 degrees
    // gives (5, 8.66) metres a second.
    if (m_aimPreview && aim != m_aimAngle) {
        m_aimAngle = aim;
        const float radians = static_cast<float>(*aim) * radiansPerDegree;
        setVelocity(*m_probe->m_body, metresPerSecond * b2Vec2(std::sin(radians), std::cos(radians)));
        m_aimDirty = true;
        m_aiming = true;
    }
}

void Mode113::onTouchEnded(const Touch& touch) {
    if (touch.id != aimingFinger)
        return;
    aimingFinger.reset();
    m_aimDirty = false;
    m_aiming = false;
    // A drag of 25 points or less cancels the shot. The direction is read back from the line's
    // rotation, so the volley leaves along the angle last drawn. While touchPanelOn is down, a
    // drag can aim but not launch.
    if (touch.start.distanceTo(touch.location) > 25 && touchPanelOn) {
        const float radians = m_aimLine->rotation() * radiansPerDegree;
        m_launchDirection = {std::sin(radians), std::cos(radians)};
        touchPanelOn = false;
        launchBall();
    }
    if (m_aimPreview)
        clearVector();
    if (m_bounceSegment)
        m_bounceSegment->setVisible(false);
    m_aimLine->setVisible(false);
}

bool Mode113::showsBounce() const {
    return m_bounceSegment && m_bounceSegment->isVisible();
}

bool Mode113::showsAimLine() const {
    return m_aimLine->isVisible();
}

void Mode113::clearVector() {
    if (!m_probe)
        return;
    setVelocity(*m_probe->m_body, {0, 0});
    if (!m_balls.empty())
        m_probe->placeAt(launchPoint());
}

// Flies the probe through the real world, 60 steps within one tick, and notes where it stands
// after each. At 60 ticks a second a step is about 16.7 points, so the path covers at most some
// 1000 points.
void Mode113::previewAim(float seconds) {
    m_aimDirty = false;
    const Vec2 launch = launchPoint();
    m_probe->placeAt(launch);
    std::vector<Vec2> path;
    for (int i = 0; i < previewSteps; ++i) {
        m_world->Step(seconds, 8, 3);
        path.push_back(points(m_probe->m_body->GetPosition()));
    }
    const bricks::AimReach reach = bricks::readAimPath(launch, path, m_previewBounceLimit);
    // The bounce segment takes its heading from the point after the bounce. Among 60 points, index
    // 59 has none, so nothing is drawn.
    if (static_cast<std::size_t>(reach.index) + 1 >= path.size())
        return;
    if (!m_bounceSegment) {
        m_bounceSegment = &add<Layout>({.anchor = {0.5f, 0}, .z = segmentZ});
        m_bounceSegment->setClipping(true);
        auto& frames = m_bounceSegment->add<FrameAction>({.anchor = {0, 0}, .color = aimColor});
        frames.addFrameFiles(aimFrames, aimFrameCount);
        frames.play(aimFrames, 0.05f, true);
        m_bounceSegment->setSize({frames.getContentSize().width, segmentLength});
    }
    m_bounceSegment->setVisible(true);
    m_bounceSegment->setPosition(path[reach.index]);
    m_bounceSegment->setRotation(static_cast<float>(bricks::SumAngle(path[reach.index], path[reach.index + 1])));
    m_aimLine->setSize({aimFrameSize.width, reach.length});
}

// The volley

Mode113BaseUnit& Mode113::createBall() {
    auto& ball = add(Place{.z = 5}, Mode113BaseUnit::create(eUnitType::ball, m_ballSkin));
    ball.addEffectParticle();
    m_balls.push_back(&ball);
    return ball;
}

// The +1 balls of the last volley become real balls only here, hidden at the launch point until
// their turn. The label has counted them already: 5 balls and 2 pick-ups read x7 after
// checkBallEffect, and 7 balls now leave.
void Mode113::launchBall() {
    const Vec2 launch = launchPoint();
    for (int i = 0; i < m_extraBalls; ++i) {
        Mode113BaseUnit& ball = createBall();
        ball.setVisible(false);
        ball.placeAt(launch);
    }
    m_extraBalls = 0;
    m_gatheredCount = 0;
    m_allLanded = false;
    m_landedBalls.clear();
    m_bodiesToRemove.clear();
    m_nudgeBalls.clear();
    launchBall(0);
}

// Sends one ball and books the next, so the last of 10 leaves after 0.54 seconds. An index past
// the last ball ends the chain. Without m_movingStatus, BeginContact would not take the ball's
// floor contact for a landing.
void Mode113::launchBall(std::size_t index) {
    if (index >= m_balls.size())
        return m_ballCountLabel->setVisible(false);
    Mode113BaseUnit& ball = *m_balls[index];
    ball.m_movingStatus = true;
    ball.setVisible(true);
    setVelocity(*ball.m_body, metresPerSecond * b2Vec2(m_launchDirection.x, m_launchDirection.y));
    --m_ballCountShown;
    updateBallNumberText();
    scheduleOnce("launch", launchGap, [this, index] { launchBall(index + 1); });
}

// Contacts raised in the step only fill queues, because Box2D forbids creating and destroying
// bodies while it steps; the queues are worked off afterwards. A preview takes the place of the
// normal step.
void Mode113::tick(float seconds) {
    if (m_aimDirty)
        previewAim(seconds);
    else if (lossPending)
        return;
    else
        m_world->Step(seconds, 8, 3);

    // The body leads its picture here, so placeAt must not write back to the body. A ball rolling
    // to the pile is left out, because its action leads and the body follows.
    for (b2Body* body = m_world->GetBodyList(); body; body = body->GetNext())
        if (Mode113BaseUnit* unit = Mode113Box2dHelper::unitOf(body);
            unit && body->GetType() == b2_dynamicBody && !unit->m_launchMoving)
            unit->placeAt(points(body->GetPosition()), false);

    for (b2Body* body : std::exchange(m_bodiesToRemove, {}))
        removeUnitByBody(body);

    // The first ball to land marks the pile, and there is one whenever this queue is filled. The
    // others roll to it level with the floor: 750 points take half a second.
    if (!m_gatheringBalls.empty()) {
        const Vec2 pile = m_landedBalls.front()->position();
        for (Mode113BaseUnit* ball : std::exchange(m_gatheringBalls, {})) {
            const Vec2 from{ball->x(), pile.y};
            ball->stopAllActions();
            ball->run(act::sequence(glide(from, pile, from.distanceTo(pile) / gatherSpeed), [this, ball] {
                ball->m_launchMoving = false;
                ball->setVisible(false);
                // The first ball stays put, so with 8 balls the seventh arrival ends the volley.
                // Balls still in flight count in the total, so early arrivals cannot end it.
                if (++m_gatheredCount == static_cast<int>(m_balls.size()) - 1) {
                    checkBallEffect();
                    m_allLanded = false;
                }
            }));
        }
    }
    // A lone ball has no others rolling to it, so this flag ends its volley, outside the step.
    if (m_allLanded) {
        m_allLanded = false;
        checkBallEffect();
    }
    for (Mode113BaseUnit* ball : std::exchange(m_nudgeBalls, {}))
        ball->adjustBalance();
}

void Mode113::BeginContact(b2Contact* contact) {
    b2Body* a = contact->GetFixtureA()->GetBody();
    b2Body* b = contact->GetFixtureB()->GetBody();
    // Box2D reports no contact between two static bodies, so at least one of the pair can move.
    b2Body* mover = a->GetType() != b2_staticBody ? a : b;
    b2Body* other = mover == a ? b : a;
    Mode113BaseUnit* ball = Mode113Box2dHelper::unitOf(mover);
    if (!ball)
        return;
    const bool isProbe = m_probe && mover == m_probe->m_body;
    if (other == m_floor) {
        if (m_aimPreview && isProbe) {
            setVelocity(*mover, {0, 0});
            m_aimDirty = false;
            return;
        }
        // A resting ball touches the floor too. Only one in flight can land, and clearing the flag
        // makes it land once.
        if (!ball->m_movingStatus)
            return;
        ball->m_movingStatus = false;
        if (std::ranges::find(m_landedBalls, ball) == m_landedBalls.end())
            ballLauchEnt(ball);
        return;
    }
    // While a finger aims, the probe bounces off blocks without lowering their numbers.
    if (m_aimPreview && m_aiming && isProbe)
        return;
    ball->m_contactStatus = true;
    if (other == m_walls || isProbe) {
        // isBalance stands first because it also stores the push that adjustBalance applies after
        // the step.
        if (ball->isBalance() && ball->m_movingStatus && std::ranges::find(m_nudgeBalls, ball) == m_nudgeBalls.end())
            m_nudgeBalls.push_back(ball);
        return;
    }
    Mode113BaseUnit* unit = Mode113Box2dHelper::unitOf(other);
    // A unit in touch takes no second hit until EndContact clears its flag, even from another
    // ball.
    if (!unit || unit->m_contactStatus)
        return;
    unit->m_contactStatus = true;
    if (unit->isBlock()) {
        if (unit->updateText(level(), true)) {
            createDisappearAni(unit->m_unitType, unit->position(), unit->color(), true);
            Mode113MusicManager::getInstance().playGlass();
        }
        // The block stays in the world until the step is over, so the search keeps its body from
        // being queued for removal twice.
        if (unit->count.number == 0 && std::ranges::find(m_bodiesToRemove, other) == m_bodiesToRemove.end()) {
            m_bodiesToRemove.push_back(other);
            createDisappearAni(unit->m_unitType, unit->position(), unit->color(), false);
        }
        Mode113MusicManager::getInstance().playCollide();
    } else if (unit->m_unitType == eUnitType::extraBall) {
        if (std::ranges::find(m_bodiesToRemove, other) != m_bodiesToRemove.end())
            return;
        m_bodiesToRemove.push_back(other);
        ++m_extraBalls;
        createDisappearAni(eUnitType::extraBall, unit->position(), unit->color(), false);
        Mode113MusicManager::getInstance().playColorChange();
    }
}

// Lets both sides be hit again. Box2D also calls this from DestroyBody for contacts still
// touching, so a unit must not be freed before its body goes.
void Mode113::EndContact(b2Contact* contact) {
    b2Body* a = contact->GetFixtureA()->GetBody();
    b2Body* b = contact->GetFixtureB()->GetBody();
    b2Body* mover = a->GetType() != b2_staticBody ? a : b;
    b2Body* other = mover == a ? b : a;
    if (Mode113BaseUnit* ball = Mode113Box2dHelper::unitOf(mover))
        ball->m_contactStatus = false;
    if (other != m_floor && other != m_walls)
        if (Mode113BaseUnit* unit = Mode113Box2dHelper::unitOf(other))
            unit->m_contactStatus = false;
}

// Runs inside a contact, so it only notes the landing. m_launchMoving goes up at once, so that the
// same tick's copying of positions already skips the ball.
void Mode113::ballLauchEnt(Mode113BaseUnit* ball) {
    m_landedBalls.push_back(ball);
    ball->m_contactStatus = true;
    setVelocity(*ball->m_body, {0, 0});
    if (m_landedBalls.size() == m_balls.size() && m_balls.size() == 1)
        m_allLanded = true;
    if (m_landedBalls.size() > 1) {
        m_gatheringBalls.push_back(ball);
        ball->m_launchMoving = true;
    }
}

// Ends the volley and moves on to addUnit, at once if no +1 was collected, otherwise when the last
// +1 picture arrives. Each count in m_extraBalls has one picture, so 5 balls and 2 pick-ups climb
// from x5 to the total of 7.
void Mode113::checkBallEffect() {
    m_ballCountShown = static_cast<int>(m_balls.size());
    updateBallNumberText();
    setBallNumberTextPosition(launchPoint());
    m_ballCountLabel->setVisible(true);
    if (m_bonusSprites.empty() || m_landedBalls.empty())
        return addUnit();
    const Vec2 pile = m_landedBalls.front()->position();
    const int total = static_cast<int>(m_balls.size()) + m_extraBalls;
    for (Sprite* bonus : std::exchange(m_bonusSprites, {})) {
        // A picture still falling is cut short and goes straight to the pile.
        bonus->stopAllActions();
        bonus->run(act::sequence(act::moveTo(std::abs(bonus->x() - pile.x) / gatherSpeed, pile), [this, bonus, total] {
            ++m_ballCountShown;
            updateBallNumberText();
            bonus->remove();
            if (m_ballCountShown == total) {
                addLabelAdd("+" + std::to_string(m_extraBalls), bonusColor, launchPoint() + Vec2{0, bonusLift});
                addUnit();
            }
        }));
    }
}

void Mode113::createDisappearAni(eUnitType kind, Vec2 position, Color color, bool shatter) {
    if (shatter || kind == eUnitType::triangle || kind == eUnitType::square) {
        add<ParticleSystem>({.at = position, .z = 6},
                            shatter ? "image/Mode113Korva/effect/endless_suilie.plist"
                                    : "image/Mode113Korva/effect/endless_siwang.plist",
                            ParticleOptions{.color = color});
        return;
    }
    if (kind != eUnitType::extraBall)
        return;
    const auto& data = Mode113DataManager::getInstance();
    auto& bonus = m_unitLayer->add<Sprite>({.at = position, .z = 6}, "image/Mode113Korva/unit/KRV_Jiangli.png");
    if (bonus.width() > 0)
        bonus.setScale(ballWidth() / bonus.width());
    // The picture comes to rest where a ball would, half a ball's width above the floor line. A
    // fall of 500 points takes half a second.
    const Vec2 rest{position.x, data.boardBottom + ballWidth() / 2};
    bonus.run(act::sequence(act::moveTo((position.y - rest.y) / bonusFallSpeed, rest),
                            [&bonus] {
                                bonus.setZ(1);
                                bonus.setPicture("image/Mode113Korva/ball/KRV_Jiangli2.png");
                                bonus.setScale(1);
                            }),
              bonusFallTag);
    m_bonusSprites.push_back(&bonus);
}

void Mode113::updateBallNumberText() {
    m_ballCountLabel->setText("x" + std::to_string(m_ballCountShown));
    // A label 120 wide at scale 0.5 needs 30 on each side of its middle, which therefore stops 30
    // short of the right edge.
    const float half = m_ballCountLabel->width() * m_ballCountLabel->scale() / 2;
    if (m_ballCountLabel->x() + half > winSize.width)
        m_ballCountLabel->setX(winSize.width - half);
}

void Mode113::setBallNumberTextPosition(Vec2 point) {
    m_ballCountLabel->setPosition(point + Vec2{0, countLift});
}

} // namespace nivaro
