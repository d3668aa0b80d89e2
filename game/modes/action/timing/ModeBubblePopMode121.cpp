/*
 * Plays a catching game in which the role travels by itself and a tap catches a bubble that it
 * overlaps at that moment. groups holds at most one group, since it is cleared before a new one is
 * made. setPathTo leads the role round a half circle and then straight through the group's centre,
 * and moveRole carries this out frame by frame while update shrinks the bubbles and drags the tail
 * along. Catching the last bubble brings a new group and a new path. A tap that catches nothing,
 * or a group that has shrunk away, ends in checkRelive.
 */
#include "game/modes/action/timing/ModeBubblePopMode121.h"

#include "engine/action/Actions.h"
#include "engine/animation/Armature.h"
#include "engine/core/Clock.h"
#include "engine/core/Random.h"
#include "engine/draw/Sprite.h"
#include "game/audio/MusicManager.h"
#include "game/modes/action/boards/FingerHint.h"
#include "game/modes/framework/HelpPanel.h"
#include "game/modes/framework/changeColorLayer.h"
#include "game/shell/Fonts.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

namespace nivaro {
namespace {

constexpr const char* ballPicture = "image/universal/bigBallWhite.png";
constexpr const char* corePicture = "image/universal/ball63.png";
constexpr Color coreColour{46, 47, 56};
constexpr std::array<Color, 8> palette{{{119, 199, 255},
                                        {96, 85, 239},
                                        {237, 81, 213},
                                        {154, 255, 119},
                                        {255, 250, 119},
                                        {255, 189, 119},
                                        {212, 67, 77},
                                        {255, 138, 119}}};
constexpr int roleZ = 6;
constexpr int tailZ = 5;
constexpr int bubbleZ = 3;
// Marks the growth action, by which update tells a bubble that is still growing from one that may
// shrink.
constexpr int growTag = 1;
constexpr float growSeconds = 0.1f;
constexpr int bubbleOpacity = 127;
/// The inner bubble's width, in the outer one's own points.
constexpr float innerWidth = 152;
/// Scale lost by a bubble each frame once it has grown.
constexpr float shrinkStep = 0.005f;
constexpr float bubbleSpacing = 160;
/// How far the first bubble may stand from the role, by the size of its group.
constexpr std::array<float, 3> leastReach{200, 360, 430};
constexpr float mostReach = 500;
/// Draws of the first bubble's place before the nearest one is taken.
constexpr int placeTries = 100;
constexpr float topSpeed = 20;
constexpr std::size_t trackLength = 101;
constexpr float trackTurn = 0.31415927f;
/// Only nearer bubbles draw the role after a catch.
constexpr float pullReach = 1000;
/// The hint stands this far below the help while the help shows.
constexpr float belowHelp = 60;

// Measured clockwise from straight up, hence x before y: up gives 0 and right gives half of pi.
// placeOnOrbit uses sine for x and cosine for y to match.
float roleAngleOf(Vec2 direction) {
    const Vec2 unit = direction.normalized();
    return std::atan2(unit.x, unit.y);
}

/// Turned anticlockwise about `centre`.
Vec2 turnedAbout(Vec2 point, Vec2 centre, float degrees) {
    return centre + (point - centre).rotated(degrees * 0.017453292f);
}

Vec2 randomUnit() {
    const float a = randomReal();
    const float b = randomReal();
    return Vec2{2 * a - 1, 2 * b - 1}.normalized();
}

} // namespace

// Takes the first drawn place whose distance lies within the range, both ends included. Failing
// that, it returns the one that missed by least: for 200 to 500, a place at 530 misses by 30 and
// beats one at 150, which misses by 50. With no tries the result is a default Vec2.
Vec2 drawBubblePlace(Vec2 from, float least, float most, int tries, const std::function<Vec2()>& draw) {
    Vec2 nearest;
    float nearestMiss = std::numeric_limits<float>::infinity();
    for (int i = 0; i < tries; ++i) {
        const Vec2 place = draw();
        const float reach = from.distanceTo(place);
        const float miss = reach <= least ? least - reach : reach >= most ? reach - most : 0;
        if (miss == 0)
            return place;
        if (miss < nearestMiss) {
            nearestMiss = miss;
            nearest = place;
        }
    }
    return nearest;
}

// Half of both drawn widths, so the reach falls as the bubble shrinks and a late tap needs a
// closer pass.
float ModeBubblePopMode121::catchReach(const Node& bubble) const {
    return bubble.boundingBox().width / 2 + role_->boundingBox().width / 2;
}

void ModeBubblePopMode121::initBaseModeStruct() {
    armatureCache().add("image/ModeBubblePopMode121/Bubble_Poppers_tx/Bubble_Poppers_tx.ExportJson");
    // rand31 decides the group's size, its side and whether a lone bubble glides; colours and
    // places come from randomInt.
    seedRand31(static_cast<std::uint32_t>(wallClock().seconds()));
}

void ModeBubblePopMode121::addBackdrop() {
    colourLayer = &add<changeColorLayer>({}, changeColorLayer::Style::withBackdrop);
    colourLayer->changColor();
}

void ModeBubblePopMode121::buildBoard() {
    role_ = &add<Sprite>({.at = winSize.centre(), .z = roleZ}, ballPicture);
    role_->setScale(roleWidth / role_->width());
    role_->add<Sprite>({.at = role_->size().centre(), .tag = 1, .color = coreColour}, corePicture);
    createNewBubble();
    helpFinger = &addFingerHint(
        *this, {.at = winSize.at({0.5f, 0.65f}), .z = 9},
        {{{"Tap to Catch the Bubbles \n When Getting Closer", 28}, {"小蝌蚪，找妈妈！", 34}, {}}}, fonts::title());
    if (helpPanel && helpPanel->isVisible())
        helpFinger->setY(std::min(helpFinger->y(), helpPanel->y() - belowHelp));
    whileUnderWay(&ModeBubblePopMode121::update);
    whileUnderWay(&ModeBubblePopMode121::moveRole);
}

// Bubbles

void ModeBubblePopMode121::createNewBubble() {
    const int draw = rand31() % 100;
    // A draw of 0 to 30 gives a larger group, 31 times in 100: two bubbles at scores from 15 to
    // 24, three from 25 on. Pairs no longer come once the score reaches 25.
    const int count = score >= 25 && draw <= 30 ? 3 : score >= 15 && draw <= 30 ? 2 : 1;
    const Color colour = palette[static_cast<std::size_t>(randomInt(0, palette.size() - 1))];
    BUBBLE_DATA group;
    Sprite& first = createBubble(colour);
    const int highest = static_cast<int>(winSize.height) - 100;
    group.centre = drawBubblePlace(role_->position(), leastReach[count - 1], mostReach, placeTries, [highest] {
        return Vec2{static_cast<float>(randomInt(100, 540)), static_cast<float>(randomInt(200, highest))};
    });
    first.setPosition(group.centre);
    group.angle = rand31() % 2 == 0 ? -30.0f : 30.0f;
    group.bubbles.push_back(&first);
    // About half of the lone bubbles start 30 to 50 points off and glide into place. The path is
    // laid to group.centre, where the glide ends, so it needs no correction.
    if (count == 1 && rand31() % 100 <= 50) {
        first.shift(randomUnit() * static_cast<float>(randomInt(30, 50)));
        first.run(act::moveTo(0.4f + 0.3f * randomReal(), group.centre));
    }
    // setPathTo turns the role's place about the centre by the same angle, so way points back
    // along the coming straight run. The extra bubbles stand 160 and 320 points out on that line,
    // and the role meets them before the first one. This holds as long as the role does not move
    // before setPathTo is called.
    const Vec2 way = (turnedAbout(role_->position(), group.centre, group.angle) - group.centre).normalized();
    for (int i = 1; i < count; ++i) {
        Sprite& next = createBubble(colour);
        next.setPosition(group.centre + way * (bubbleSpacing * static_cast<float>(i)));
        group.bubbles.push_back(&next);
    }
    groups.push_back(std::move(group));
}

Sprite& ModeBubblePopMode121::createBubble(Color colour) {
    auto& bubble = add<Sprite>({.z = bubbleZ, .color = colour, .opacity = bubbleOpacity}, ballPicture);
    // Lets the bubble's opacity apply to the inner one too.
    bubble.setCascadeOpacity(true);
    bubble.add<Sprite>({.at = bubble.size().centre(), .scale = innerWidth / bubble.width(), .color = colour},
                       ballPicture);
    bubble.setScale(0);
    bubble.run(act::scaleTo(growSeconds, 1), growTag);
    return bubble;
}

// The role's way

void ModeBubblePopMode121::setPathTo(const BUBBLE_DATA& group) {
    // The half circle has the line from start to turned as its diameter, and the straight run
    // follows from turned to the centre. At 400 points from the centre and 30 degrees, that line
    // is about 207 long, the radius about 103.5, and the run again 400, because turning keeps the
    // distance.
    const Vec2 start = role_->position();
    const Vec2 turned = turnedAbout(start, group.centre, group.angle);
    radius = start.distanceTo(turned) / 2;
    orbitCentre = start + (turned - start).normalized() * radius;
    angle = roleAngleOf(turned - start);
    // Tries a place a little way round in the falling direction. If that is nearer to the group,
    // the role turns the other way, so that it swings out before it comes in.
    const float back = angle - trackTurn;
    const Vec2 test = orbitCentre - Vec2{std::sin(back), std::cos(back)} * radius;
    turningUp = test.distanceTo(group.centre) < start.distanceTo(group.centre);
    // Half a turn from the start is the far end of the diameter, which is turned.
    targetAngle = static_cast<float>(angle + (turningUp ? std::numbers::pi : -std::numbers::pi));
    stopAtTarget = true;
    motion = Motion::turning;
}

// Lays a full circle with the role and the point at opposite ends of a diameter. With stopAtTarget
// off the role keeps circling and passes the point once a turn until something else sets its path.
// turningUp keeps its last value.
void ModeBubblePopMode121::circleThrough(Vec2 point) {
    stopAtTarget = false;
    radius = role_->position().distanceTo(point) / 2;
    orbitCentre = point + (role_->position() - point).normalized() * radius;
    angle = roleAngleOf(point - role_->position());
    motion = Motion::turning;
}

// The angle points from the role's place towards the orbit's centre at the start, hence the minus:
// at 0 the role is straight below the centre, and a growing angle carries it clockwise.
void ModeBubblePopMode121::placeOnOrbit() const {
    role_->setPosition(orbitCentre - Vec2{std::sin(angle), std::cos(angle)} * radius);
}

void ModeBubblePopMode121::moveRole() {
    if (motion == Motion::turning)
        roleRotate();
    else if (motion == Motion::running)
        roleLine();
}

void ModeBubblePopMode121::roleRotate() {
    // Dividing by the radius keeps the speed along the rim the same on small and large circles: 10
    // points a frame on a radius of 100 is 0.1 radians. A radius of 0 leaves the role where it is.
    const float step = radius > 0 ? speed_ / radius : 0;
    angle += turningUp ? step : -step;
    const bool reached = stopAtTarget && (turningUp ? angle > targetAngle : angle < targetAngle);
    // Removes the overshoot of the last step, so that the straight run begins exactly at the end
    // of the half circle.
    if (reached)
        angle = targetAngle;
    placeOnOrbit();
    if (reached && !groups.empty()) {
        runDirection = (groups.front().centre - role_->position()).normalized();
        motion = Motion::running;
    }
}

void ModeBubblePopMode121::roleLine() {
    if (groups.empty())
        return;
    const Vec2 goal = groups.front().centre;
    const Vec2 next = role_->position() + runDirection * speed_;
    const Vec2 towards = (goal - next).normalized();
    role_->setPosition(next);
    // Once the role is beyond the goal, the direction towards it flips and no longer matches
    // runDirection. The small tolerance absorbs rounding on the way in.
    const bool passed =
        std::abs(towards.x - runDirection.x) >= 0.001f && std::abs(towards.y - runDirection.y) >= 0.001f;
    // Waits until the role is a full diameter past the goal, so the circle back through it is
    // about as wide as the half circle before. The role must already stand at next, since
    // circleThrough reads its position.
    if (passed && next.distanceTo(goal) >= 2 * radius)
        circleThrough(goal);
}

// Each frame

void ModeBubblePopMode121::update(float dt) {
    // Counted in points a frame: it gains 1 in five seconds and stops at 20.
    speed_ = std::min(speed_ + dt / 5, topSpeed);
    track.push_back(role_->position());
    if (track.size() > trackLength)
        track.erase(track.begin());
    const int count = static_cast<int>(track.size());
    // Picks how many frames each tail piece lags. On a full track of 101, spacing 5 gives the
    // places 96, 92 and 88, four frames apart; spacing 4 gives 97, 94 and 91, which keeps a fast
    // tail from stretching. While the track is short, max holds the rear pieces at its oldest
    // place.
    const int spacing = speed_ >= 15 ? 4 : 5;
    for (int i = 0; i < static_cast<int>(tail_.size()); ++i)
        tail_[static_cast<std::size_t>(i)]->setPosition(
            track[static_cast<std::size_t>(std::max(0, count - spacing * (i + 1) + i))]);

    if (groups.empty())
        return;
    auto& bubbles = groups.front().bubbles;
    // A growing bubble is skipped, as its action is still setting the scale. After that it takes
    // about 200 frames to vanish from full size. The sprite leaves the scene before its pointer is
    // dropped from the list.
    std::erase_if(bubbles, [](Sprite* bubble) {
        if (bubble->hasAction(growTag))
            return false;
        bubble->setScale(bubble->scale() - shrinkStep);
        if (bubble->scale() > 0)
            return false;
        bubble->remove();
        return true;
    });
    if (bubbles.empty())
        checkRelive();
}

// Taps

bool ModeBubblePopMode121::onTouchBegan(const Touch&) {
    if (!started) {
        fadeFingerHint(*helpFinger);
        start();
        return true;
    }
    if (const auto caught = caughtBubble())
        return catchBubble(*caught), true;
    // A group whose bubbles have shrunk away is still in the list, so it is replaced before
    // checkRelive.
    if (!groups.empty() && groups.front().bubbles.empty()) {
        groups.clear();
        createNewBubble();
    }
    checkRelive();
    return true;
}

// Gives the first overlapping bubble in order of creation, not the nearest, and gives it as an
// index because catchBubble erases by position.
std::optional<std::size_t> ModeBubblePopMode121::caughtBubble() const {
    if (groups.empty())
        return {};
    const auto& bubbles = groups.front().bubbles;
    for (std::size_t i = 0; i < bubbles.size(); ++i)
        if (bubbles[i]->position().distanceTo(role_->position()) <= catchReach(*bubbles[i]))
            return i;
    return {};
}

void ModeBubblePopMode121::catchBubble(std::size_t index) {
    BUBBLE_DATA& group = groups.front();
    Sprite* bubble = group.bubbles[index];
    // The burst copies the bubble's place and colour, so it must come before the removal.
    addBombEffect(*bubble);
    bubble->remove();
    group.bubbles.erase(group.bubbles.begin() + static_cast<std::ptrdiff_t>(index));
    // Runs before scoreAt and so sizes the tail by the score as it stood before this catch.
    rushTail();
    scoreAt(role_->worldBox().centre());
    if (group.bubbles.empty()) {
        // group refers into groups and is gone after this line, so nothing below may use it on
        // this branch.
        groups.clear();
        createNewBubble();
        return setPathTo(groups.front());
    }
    const auto& left = group.bubbles;
    // While the bubble at the centre is left, the present path still leads through it and stays.
    // The exact comparison works because in a larger group that bubble was placed with
    // group.centre itself and does not glide. Otherwise the role circles through the nearest one
    // left.
    if (std::ranges::any_of(left, [&](const Sprite* other) { return other->position() == group.centre; }))
        return;
    const Sprite* nearest = nullptr;
    float nearestReach = pullReach;
    for (const Sprite* other : left)
        if (const float reach = other->position().distanceTo(role_->position()); reach < nearestReach) {
            nearest = other;
            nearestReach = reach;
        }
    if (nearest)
        circleThrough(nearest->position());
}

void ModeBubblePopMode121::rushTail() {
    const int step = score % 10;
    if (step != 0 && !tail_.empty()) {
        // Each further piece makes the rear one 5 percent smaller. With three pieces and a score
        // of 23 its scale is 0.3 times 0.85, or 0.255. At a multiple of ten a new piece joins at
        // scale 0 and grows from there.
        const float taper = std::max(0.0f, 1 - 0.05f * static_cast<float>(tail_.size()));
        tail_.back()->setScale(static_cast<float>(step) * 0.1f * taper);
    } else if (step == 0 && static_cast<int>(tail_.size()) < mostTailPieces) {
        Vec2 at = track.empty() ? role_->position() : track.front();
        tail_.push_back(&add<Sprite>({.at = at, .z = tailZ, .scale = 0}, corePicture));
    }
}

void ModeBubblePopMode121::addBombEffect(const Sprite& bubble) {
    auto& burst = add<Armature>({.at = bubble.position(), .z = bubble.z() - 1, .color = bubble.color(), .opacity = 125},
                                "Bubble_Poppers_tx");
    // The burst removes itself when its animation ends, so nobody needs to keep hold of it.
    burst.setOnComplete([&burst] { burst.remove(); });
    burst.play(0);
}

// The run

void ModeBubblePopMode121::onStart() {
    schedule("background", 5, [this] { colourLayer->changColor(); });
}

void ModeBubblePopMode121::onRun() {
    playSongOnTimer(true);
    // buildBoard and prepareResume make a group without leading the role to it, so the path is
    // laid here.
    if (!groups.empty())
        setPathTo(groups.front());
}

void ModeBubblePopMode121::onHalt() {
    motion = Motion::still;
    playSongOnTimer(false);
    doOverAction();
    clearBubbles();
}

void ModeBubblePopMode121::clearBubbles() {
    // Takes the sprites away but leaves the emptied groups in the list; prepareResume clears them.
    for (BUBBLE_DATA& group : groups) {
        for (Sprite* bubble : group.bubbles)
            bubble->remove();
        group.bubbles.clear();
    }
}

void ModeBubblePopMode121::doOverAction() {
    CameraShockBig(2.5f);
    // Eight steps of 0.05 s swing the scale by 0.1 either way, so the role breaks up after 0.4 s,
    // at 0.1 below its starting scale.
    const float size = role_->scale();
    std::vector<Action> wobble;
    for (int i = 0; i < 8; ++i)
        wobble.push_back(act::scaleTo(0.05f, size + (i % 2 == 0 ? 0.1f : -0.1f)));
    wobble.push_back(act::call([this](Node&) { breakUp(); }));
    role_->run(act::sequence(std::move(wobble)));
}

void ModeBubblePopMode121::breakUp() {
    // The role and its tail are hidden, not removed, because a continue shows them again. What
    // flies apart is a set of throwaway sprites, with the white ball and the dark core going
    // opposite ways.
    role_->setVisible(false);
    const Vec2 at = role_->position();
    auto& white = add<Sprite>({.at = at, .z = tailZ}, ballPicture);
    white.setScale(roleWidth / white.width());
    auto& dark = add<Sprite>({.at = at, .z = roleZ, .color = coreColour}, corePicture);
    const Vec2 way = randomUnit();
    white.run(
        act::sequence(act::spawn(act::sineIn(act::moveTo(0.3f, at + way * static_cast<float>(randomInt(600, 800)))),
                                 act::scaleTo(0.3f, 0.5f)),
                      act::removeSelf()));
    dark.run(
        act::sequence(act::spawn(act::sineIn(act::moveTo(0.3f, at - way * static_cast<float>(randomInt(600, 800)))),
                                 act::scaleTo(0.3f, 0.5f)),
                      act::removeSelf()));

    const auto fly = [&](const Place& place) {
        auto& shard = add<Sprite>(place, corePicture);
        shard.setPosition(place.at ? *place.at : at);
        shard.run(act::sequence(
            act::spawn(act::sineIn(act::moveTo(0.3f, at + randomUnit() * static_cast<float>(randomInt(600, 800)))),
                       act::scaleTo(0.3f, 0.5f)),
            act::removeSelf()));
    };
    for (Sprite* piece : tail_)
        piece->setVisible(false);
    // A short tail would give too few shards, so five of rising size start from the role instead;
    // from six pieces on, one starts at each piece.
    if (tail_.size() < 6)
        for (int i = 1; i <= 5; ++i)
            fly({.at = at, .z = tailZ, .scale = 0.1f * static_cast<float>(i)});
    else
        for (const Sprite* piece : tail_)
            fly({.at = piece->position(), .z = piece->z(), .scale = piece->scale()});
}

Node* ModeBubblePopMode121::prepareResume() {
    for (Sprite* piece : tail_) {
        // The size is read before the scale goes to 0, so that each piece grows back to what
        // rushTail gave it.
        const float size = piece->scale();
        piece->setScale(0);
        piece->setVisible(true);
        piece->run(act::scaleTo(0.1f, size));
    }
    musicManager->reliveSound(4);
    addReliveAct(*this, 10, role_->position(), 0.55f);
    // Drops what may be left of the wobble, whose last step would hide the role again. The target
    // scale below comes from roleWidth because the wobble has altered the present one.
    role_->stopAllActions();
    role_->setVisible(true);
    role_->run(act::scaleTo(0.1f, roleWidth / role_->width()));
    groups.clear();
    createNewBubble();
    return role_;
}

// The bot

Move ModeBubblePopMode121::moveOnBoard() const {
    if (!isTouchEnabled())
        return {};
    if (!started)
        return Move{{winSize.centre()}};
    if (groups.empty() || !isUnderWay())
        return {};
    // Sure of a catch by the time the touch arrives.
    const float margin = 2 * speed_;
    for (const Sprite* bubble : groups.front().bubbles)
        if (bubble->position().distanceTo(role_->position()) <= catchReach(*bubble) - margin)
            return Move{{winSize.centre()}};
    return {};
}

} // namespace nivaro
