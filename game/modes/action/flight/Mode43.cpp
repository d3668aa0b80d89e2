/*
 * Flies a tapped ball through a scrolling row of bobbing rings, each drawn over an unseen pair of
 * pillars. `rings` runs from left to right: new pairs join at its right end and old ones drop off
 * its left. Scoring first counts the rings passed, then tests the ball against the pillars, which
 * either costs points or sets `rimHit`, the flag behind `hasCrashed`. `culprit` indexes the pair
 * at fault so that a continue can take it out of play. The bot looks ahead with the same pillar
 * boxes as the collision test.
 */
#include "game/modes/action/flight/Mode43.h"

#include "engine/action/Actions.h"
#include "engine/text/Label.h"
#include "game/audio/MusicManager.h"
#include "game/shell/Fonts.h"

#include <algorithm>
#include <cmath>

namespace nivaro {
namespace {

constexpr float ringScale = 0.74f;
constexpr int ringBackZ = 7;
constexpr int ringFrontZ = 10;
/// A ring scores when the ball passes it nearer than this to its centre.
constexpr float ringReach = 121.36f;
/// Frames of a bob each way, and how far it goes.
constexpr int bobFrames = 48;
constexpr float bobHeight = 50;
constexpr int mostPillars = 10;
constexpr float pairSpacing = 440;
constexpr int penalty = 5;
constexpr Color penaltyColor{0, 77, 233};
constexpr float burstReach = 120;

} // namespace

// The bob is a triangle wave of 96 frames, 48 out and 48 back: at frame 60 the smaller of 60 and
// 36 counts, so the edge is 36/48 of `bobWay` from rest, 37.5 points of 50. A pair that has
// stopped bobbing keeps its phase however far ahead the question is.
float RingPair::gapTop(int framesAhead) const {
    const int phase = (bobFrame + (bobs ? framesAhead : 0)) % (2 * bobFrames);
    return restingTop + bobWay * static_cast<float>(std::min(phase, 2 * bobFrames - phase)) / bobFrames;
}

Rect RingPair::pillar(Pillar which, int framesAhead, float speed) const {
    const float top = gapTop(framesAhead);
    const float left = x - speed * static_cast<float>(framesAhead);
    return {left, which == upper ? top : top - gap - pillarHeight, pillarWidth, pillarHeight};
}

bool RingPair::isNearRing(float ballY) const {
    return std::abs(ballY - ringCentre().y) < ringReach;
}

// The rim is the 40 points of each pillar next to the gap, judged by the ball's middle, not its
// edges. With the gap's top at 800, a ball that meets the upper pillar hits its rim while its
// middle is at 840 or lower.
std::vector<RingPair::Hit> RingPair::hits(const Rect& ball) const {
    std::vector<Hit> found;
    if (hidden)
        return found;
    const float middle = ball.centre().y;
    for (const auto which : {upper, lower}) {
        const Rect box = pillar(which);
        if (box.intersects(ball))
            found.push_back({which, which == upper ? middle <= box.y + rim : middle >= box.top() - rim});
    }
    return found;
}

void RingPair::place() {
    back->setPosition(ringCentre());
    front->setPosition(ringCentre());
}

void Mode43::initBaseModeStruct() {
    scoreBoardId = "com.quillmere.NV4_circle";
    olderBestKey = "bestNumMode43";
    thanks = {.key = "isThanksMode43"};
    // A pair is made whenever there are few enough.
    pillars = {.gap = RingPair::gap, .interval = 0, .groundZ = 14, .showsGround = false};
    // The tap that sets the run going again after a continue also hops.
    firstTouchOnlyResumes = false;
}

void Mode43::buildBoard() {
    PillarFlightMode::buildBoard();
    penaltyLabel = &add<Label>({.at = winSize.at({0.5f, 0.8f}), .z = 9, .color = penaltyColor}, "-5", fonts::bold, 110);
    penaltyLabel->setOpacity(0);
}

// The limit counts pillars, two to a pair: at five pairs 10 is not above 10, so a sixth is made;
// at six the call does nothing.
void Mode43::CreateZhuzi() {
    if (2 * static_cast<int>(rings.size()) > mostPillars)
        return;
    RingPair pair;
    pair.x = rings.empty() ? 1.4f * winSize.width : rings.back().x + pairSpacing;
    // In whole points, from 76 below to 268 above.
    const int lift = (getRandomNumber(0, 10) * 960 - 1920) / 25;
    pair.restingTop = 0.6f * winSize.height + static_cast<float>(lift);
    pair.bobWay = pair.restingTop > winSize.height / 2 + RingPair::gap ? -bobHeight : bobHeight;
    pair.back = &add<Sprite>({.z = ringBackZ, .scale = ringScale}, "image/ModeCircle43/circle1.png");
    pair.front = &add<Sprite>({.z = ringFrontZ, .scale = ringScale}, "image/ModeCircle43/circle1_2.png");
    pair.place();
    rings.push_back(pair);
}

void Mode43::AutoMoved() {
    for (RingPair& pair : rings) {
        pair.x -= scrollSpeed();
        if (pair.bobs)
            ++pair.bobFrame;
        pair.place();
    }
    // The front pair is the leftmost, so checking it is enough. Each erase moves the indices down
    // by one and `culprit` must follow: 2 becomes 1, while 0, the pair just dropped, becomes none.
    while (!rings.empty() && rings.front().x <= -winSize.width / 4) {
        rings.front().back->remove();
        rings.front().front->remove();
        rings.erase(rings.begin());
        if (culprit)
            culprit = *culprit > 0 ? std::optional(*culprit - 1) : std::nullopt;
    }
}

void Mode43::Score() {
    countRings();
    testPillars();
}

void Mode43::countRings() {
    for (RingPair& pair : rings) {
        if (pair.ringCounted || pair.ringCentre().x >= ball_->x())
            continue;
        // Set on a miss too, so that a ring is judged once, in the first frame that finds its
        // middle left of the ball.
        pair.ringCounted = true;
        if (pair.isNearRing(ball_->y())) {
            scoreAt(ball_->worldBox().centre());
            musicManager->coinSound();
        }
    }
}

void Mode43::testPillars() {
    for (std::size_t i = 0; i < rings.size(); ++i)
        for (const RingPair::Hit hit : rings[i].hits(ball_->boundingBox())) {
            if (hit.atRim) {
                // Even at a pillar that has cost points already.
                culprit = i;
                rimHit = true;
                return;
            }
            // The ball can overlap a pillar for many frames; the flag makes each pillar cost its
            // points once.
            if (!rings[i].penalized[hit.pillar])
                penalize(rings[i], hit.pillar);
        }
}

void Mode43::penalize(RingPair& pair, RingPair::Pillar which) {
    pair.penalized[which] = true;
    addScore(-penalty);
    musicManager->dropSound();
    penaltyLabel->stopAllActions();
    penaltyLabel->setOpacity(255);
    penaltyLabel->setScale(1.3f);
    penaltyLabel->run(
        act::sequence(act::scaleTo(0.1f, 0.8f), act::scaleTo(0.15f, 1), act::delay(0.2f), act::fadeOut(0.2f)));
    scheduleOnce(&Mode43::BiankuangCameraShock, 0.1f);
}

void Mode43::onHalt() {
    // The pairs on the board bob no more, a continue included.
    for (RingPair& pair : rings)
        pair.bobs = false;
}

void Mode43::onLanded() {
    ball_->setVisible(false);
    if (score < 0)
        addScore(-score);
}

Node* Mode43::prepareResume() {
    // Left set, it would keep `hasCrashed` true after the continue.
    rimHit = false;
    if (culprit) {
        RingPair& pair = rings[*culprit];
        pair.hidden = true;
        pair.back->setVisible(false);
        pair.front->setVisible(false);
        const Vec2 centre = toWorld(pair.ringCentre());
        for (const float way : {burstReach, -burstReach})
            monsterDieFunc(*this, toLocal(centre + Vec2{0, way}), 10, colors::red, 1);
        culprit.reset();
    }
    ball_->setPosition(home);
    flight_.launch(0);
    bob();
    bringBack(*ball_, ballScale);
    return ball_;
}

// A depth-first search: it plays one move without a tap, failing if the ball sinks too low or
// meets a pillar where that will then stand, and then tries the next move left alone before trying
// it with a hop. Reaching frame 100 counts as survival. Hops are tried only once the last one is
// spent, which keeps the branches few. `ball` and `flight` are copies, so a failed branch leaves
// nothing behind.
bool Mode43::fliesOn(Rect ball, Flight flight, int frame) const {
    constexpr int horizon = 100;
    constexpr float lowest = 130;
    // A hop has slowed to this after twelve frames, which makes five taps a second.
    constexpr float spentRise = 3;
    for (int i = 0; i < framesPerMove; ++i) {
        const int ahead = frame + i + 1;
        const Rect spot = ball.expanded(3);
        const auto isInTheWay = [&](const RingPair& pair) {
            return !pair.hidden && (pair.pillar(RingPair::upper, ahead, scrollSpeed()).intersects(spot) ||
                                    pair.pillar(RingPair::lower, ahead, scrollSpeed()).intersects(spot));
        };
        if (ball.y < lowest || std::ranges::any_of(rings, isInTheWay))
            return false;
        // `y` is the box's lower edge, so this stops the ball's middle at the top of the screen.
        ball.y = std::min(ball.y + flight.step(), winSize.height - ball.height / 2);
    }
    frame += framesPerMove;
    if (frame >= horizon || fliesOn(ball, flight, frame))
        return true;
    if (flight.riseSpeed > spentRise)
        return false;
    flight.launch(flapSpeed);
    return fliesOn(ball, flight, frame);
}

Move Mode43::moveOnBoard() const {
    const bool wanted = isUnderWay() ? !fliesOn(ball().boundingBox(), flight(), 0) : isTouchEnabled();
    return wanted ? Move{{winSize.at({0.5f, 0.2f})}} : Move{};
}

} // namespace nivaro
