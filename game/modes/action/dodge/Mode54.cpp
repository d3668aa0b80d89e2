/*
 * Runs a tapping game in which a ball flies back and forth between two walls, each tap sets its
 * upward speed, and coming too near a spike or sinking too low loses it. The first tap starts
 * play; from then on update moves the ball, turns it round at a wall, and only then tests for
 * spikes and coins. A bounce withdraws the spikes of the wall just hit and slides a random set
 * onto the opposite one. The ball's live and the mode's dead change together at a loss and at a
 * continue. The bot at the end flies possible courses ahead with the same speeds and reaches.
 */
#include "game/modes/action/dodge/Mode54.h"

#include "engine/action/Actions.h"
#include "engine/animation/ParticleSystem.h"
#include "engine/core/Clock.h"
#include "engine/core/FrameTime.h"
#include "engine/core/Random.h"
#include "engine/draw/FrameCache.h"
#include "engine/text/Label.h"
#include "game/audio/MusicManager.h"
#include "game/modes/action/boards/TapCourses.h"
#include "game/modes/framework/ColorManage.h"
#include "game/modes/framework/DiamondCreate.h"
#include "game/modes/framework/ScorePop.h"

#include <algorithm>
#include <cmath>
#include <fmt/format.h>

namespace nivaro {
namespace {

constexpr const char* pixel = "image/universal/pix1.png";
constexpr const char* spikePicture = "image/universal/spike.png";
constexpr Vec2 startVelocity{400, 0};
// Against a kick of 600 this pull lets the ball rise about 100 points, 600 * 600 / (2 * 1800), in
// a third of a second.
constexpr Vec2 gravity{0, -1800};
/// Points a second, upwards, at each tap.
constexpr float kickSpeed = 600;
constexpr float ballScale = 0.85f;
constexpr float bob = 25;
constexpr float spikeScale = 0.4f;
/// How far a side spike slides into the window, and half a spike's length at its scale.
constexpr float slide = 38.4f;
constexpr float spikeHalf = 19.2f;
constexpr float slideSeconds = 0.3f;
constexpr float floorTop = 125;
constexpr float ceilingDepth = 25;
constexpr float slotFoot = 250;
// Eight slots from slotFoot put the side spikes at heights 250, 350 and so on up to 950.
constexpr float slotStep = 100;
/// Within this of a spike's or a bar's place the ball is lost, and below this height.
constexpr float spikeReach = 40;
// Floor spikes stand 80 points apart at height 144.2, so midway between two of them the ball is a
// full 40 from both and would slip past spikeReach; this height ends the game there first.
constexpr float lowest = 150;
constexpr float coinReach = 50;
constexpr float coinSide = 150;
/// Opacity lost a second, and degrees turned a second, while the ball is dead.
constexpr float fadeSpeed = 80;
constexpr float spinSpeed = 1000;
/// The dead ball bounces off the frame while it is still this clear.
constexpr int bouncesAbove = 20;
// Turns the speed round and keeps 60 percent of it: a fall at 500 becomes a rise at 300.
constexpr float deadBounce = -0.6f;
// In this time a ball lost at full opacity fades by 120, to about 135, so it is still above
// bouncesAbove when the update stops.
constexpr float lossSeconds = 1.5f;
constexpr float shrinkSeconds = 0.15f;
constexpr float scoreBelowTop = 115;
// Below the frame's z, so that the floor strip covers the spikes that gradeArr leaves at the
// origin.
constexpr int spikeZ = 0;
constexpr int coinZ = 2;
constexpr int trailZ = 7;
constexpr int frameZ = 8;

} // namespace

Ball54::Ball54(std::string_view frame) : MovingSprite(frame) {
    velocity = startVelocity;
    acceleration = gravity;
}

void Ball54::step(float seconds) {
    move(seconds);
    if (live)
        return;
    // The opacity is kept as a float because a frame of 1/60 second takes off only 1.33; cutting
    // the stored value to a whole number each time would lose 2 a frame.
    fade = std::max(fade - fadeSpeed * seconds, 0.0f);
    setOpacity(static_cast<int>(fade));
    spin += spinSpeed * seconds;
    setRotation(spin);
}

void Mode54::initBaseModeStruct() {
    scoreBoardId = "com.quillmere.NV4_spike";
    olderBestKey = "bestNumMode54";
    thanks = {.key = "isThanksMode54"};
    // The ball shrinks away and comes back in the middle, flying.
    playsOnAfterContinue = shrinkSeconds + heroBackSeconds;
}

void Mode54::buildBoard() {
    // Set before drawUi, which gives this colour to the strips and their spikes; gradeArr uses it
    // later for the side spikes.
    wallColour = colorManage->currentTileColor;
    // A slot's centre lies half a spike outside the window, so a waiting spike is just out of
    // sight and a slide of 38.4 brings it wholly in.
    for (int k = 0; k < slotCount; ++k) {
        const float y = slotFoot + slotStep * static_cast<float>(k);
        rightSlots[static_cast<std::size_t>(k)] = {winSize.width + spikeHalf, y};
        leftSlots[static_cast<std::size_t>(k)] = {-spikeHalf, y};
    }
    drawUi();
    // Clear of the ceiling's spikes.
    scoreLabel->setY(winSize.height - scoreBelowTop);
    createBall();
    addCoin();
    frameCache().addSheet("image/spriteFrame/helpFingers.plist");
    showHint("helpFinger_Tower.png", {winSize.width / 2, winSize.height / 2 - 10});
}

// The floor strip is centred on the window's foot, so half of its 250 points shows, and the
// ceiling strip runs on above the top. Both join frameParts beside the spikes, so ballCollision
// and the bot also measure to their positions at the left edge.
void Mode54::drawUi() {
    auto& floor = add<Sprite>({.anchor = {0, 0.5f}, .z = frameZ, .color = wallColour}, pixel);
    floor.setScale(winSize.width, 2 * floorTop);
    auto& ceiling = add<Sprite>(
        {.at = {0, winSize.height - ceilingDepth}, .anchor = {0, 0}, .z = frameZ, .color = wallColour}, pixel);
    ceiling.setScale(winSize.width, 4 * ceilingDepth);
    frameParts = {&floor, &ceiling};
    for (int i = 0; i < 4; ++i)
        for (const float side : {-1.0f, 1.0f}) {
            // Offsets of 40, 120, 200 and 280 on either side of the middle make an even row of
            // eight spikes, 80 points apart.
            const float x = winSize.width / 2 + side * (40 + 80 * static_cast<float>(i));
            addFramePart({x, winSize.height - ceilingDepth - spikeHalf}, 90);
            addFramePart({x, floorTop + spikeHalf}, 270);
        }
}

Sprite& Mode54::addFramePart(Vec2 at, float rotation) {
    auto& spike = add<Sprite>({.at = at, .z = frameZ, .scale = spikeScale, .rotation = rotation, .color = wallColour},
                              spikePicture);
    frameParts.push_back(&spike);
    return spike;
}

void Mode54::createBall() {
    frameCache().addSheet("image/spriteFrame/Swings.plist");
    ballPicture = getRandomNumber(0, 4);
    ball = &add<Ball54>({.at = {winSize.width / 2, winSize.height / 2 + 90}, .z = frameZ, .scale = ballScale},
                        fmt::format("sBall_{}.png", ballPicture));
    ball->live = true;
    ball->add<Sprite>({.at = ball->size().at({0.75f, 0.6f}), .z = 2, .opacity = 150}, "ball_eye.png");
    // This bob lasts until the first tap, which stops the ball's actions so that they don't add to
    // the flight.
    ball->run(act::forever(act::sequence(act::moveBy(0.5f, {0, bob}), act::moveBy(0.5f, {0, -bob}))));
    addTrail(false);
}

// Overwrites the trail pointer and leaves the old system alone, so a caller that already has a
// trail must first stop it and set it to remove itself.
void Mode54::addTrail(bool relative) {
    trail = &add<ParticleSystem>(
        {.at = ball->position(), .z = trailZ, .scale = 0.8f},
        fmt::format("image/universal/ballParticle{}.plist", ballPicture + 1),
        ParticleOptions{.positions = relative ? ParticlePositions::Relative : ParticlePositions::Grouped});
}

void Mode54::addCoin() {
    for (Sprite* coin : std::exchange(coins, {}))
        coin->remove();
    seedRand31(static_cast<std::uint32_t>(wallClock().seconds()));
    // The side alternates with the count: the first coin lies on the right, the next on the left.
    // So coinsTaken must go up before this is called for a new coin.
    const float x = coinsTaken % 2 == 1 ? coinSide : winSize.width - coinSide;
    // In a window 1000 points high the remainder runs from 0 to 579 and the coin lies from 250 to
    // 829. The window must be higher than 420.
    const float y = slotFoot + static_cast<float>(rand31() % static_cast<int>(winSize.height - 420));
    auto& coin = add<Sprite>({.at = {x, y}, .z = coinZ, .tag = 1, .opacity = 0}, "image/universal/coin.png");
    coin.run(act::fadeIn(0.3f));
    coin.run(act::forever(act::thereAndBack(act::moveBy(0.5f, {0, bob}))));
    coins.push_back(&coin);
}

// Draws different numbers from 0 to 11 by throwing away repeats, so a count above slotRoom would
// loop for ever. The seed is the clock's whole second: two draws within one second give the same
// numbers.
std::vector<int> Mode54::shuffle(int count) {
    seedRand31(static_cast<std::uint32_t>(wallClock().seconds()));
    std::vector<int> numbers;
    while (std::ssize(numbers) < count) {
        const int number = rand31() % slotRoom;
        if (std::ranges::find(numbers, number) == numbers.end())
            numbers.push_back(number);
    }
    return numbers;
}

// Slides one spike in from each drawn slot. Numbers 8 to 11 have no place on the wall and their
// spikes go to the origin under the floor, so a wall often shows fewer than `count`. The resting
// place is stored at once, while the sprite is still on its way, for the bot to steer by.
void Mode54::gradeArr(std::vector<Spike>& spikes, const std::array<Vec2, slotRoom>& slots, float inward, int count) {
    for (const int number : shuffle(count)) {
        const Vec2 slot = slots[static_cast<std::size_t>(number)];
        auto& spike = add<Sprite>({.at = slot, .z = spikeZ, .scale = spikeScale, .color = wallColour}, spikePicture);
        spike.setFlippedX(inward < 0);
        spike.run(act::moveBy(slideSeconds, {inward, 0}));
        spikes.push_back({&spike, slot + Vec2{inward, 0}});
    }
}

// Each spike leaves the list only when its slide out ends, so until then it can still hit the
// ball. The callback keeps a reference to the list, which must therefore outlive the slide, and
// finds its entry by sprite because earlier removals shift the others.
void Mode54::hide(std::vector<Spike>& spikes, float outward) {
    for (Spike& spike : spikes) {
        spike.rest += Vec2{outward, 0};
        spike.sprite->run(act::sequence(act::moveBy(slideSeconds, {outward, 0}), act::call([&spikes](Node& node) {
                                            std::erase_if(spikes,
                                                          [&](const Spike& one) { return one.sprite == &node; });
                                            node.remove();
                                        })));
    }
}

bool Mode54::onTouchBegan(const Touch&) {
    if (dead)
        return false;
    musicManager->autoPlayMusic();
    if (std::exchange(waiting, false)) {
        gameRunCount();
        helpFinger->dismiss();
        ball->stopAllActions();
        start();
    }
    // The speed is set, not added to, so quick taps don't pile up and a tap in a fast fall lifts
    // as much as any other.
    ball->velocity.y = kickSpeed;
    // The spent tail stays where it was left until its last puff has gone.
    trail->stop();
    trail->setRemoveWhenFinished(true);
    addTrail(true);
    return true;
}

void Mode54::onRun() {
    scheduleUpdate();
    // At the first start nothing is dead and scheduling is enough; after a continue the spikes
    // held by gameIsOver move again and the ball gets a kick, so that it doesn't drop at once.
    if (!dead)
        return;
    holdSpikes(false);
    ball->live = true;
    dead = false;
    trail->setVisible(true);
    ball->velocity.y = kickSpeed;
}

void Mode54::update(float seconds) {
    ball->step(seconds);
    const float half = ball->width() / 2;
    if (ball->x() <= half) {
        // Put 5 points clear of the wall, so that the next frame doesn't find the ball there again
        // and turn it back into the wall.
        ball->setX(half + 5);
        bounceOffWall(true);
        ball->setRotation(0);
    } else if (ball->x() >= winSize.width - half) {
        ball->setX(winSize.width - half - 5);
        bounceOffWall(false);
        ball->setRotation(220);
    }
    if (!dead)
        trail->setPosition(ball->position());
    if (!ball->live && ball->opacity() > bouncesAbove) {
        if (ball->y() < floorTop + spikeHalf) {
            ball->velocity.y *= deadBounce;
            ball->setY(floorTop + spikeHalf + 15);
        } else if (ball->y() > winSize.height - ceilingDepth - spikeHalf) {
            ball->velocity.y *= deadBounce;
            ball->setY(winSize.height - ceilingDepth - spikeHalf - 5);
        }
        // Leaves out the tests below, so a ball that is falling dead takes no coin.
        return;
    }
    ballCollision();
    coinCollosion();
}

// `left` names the wall just hit. Its spikes go and the new ones come on the far wall, which gives
// the player the whole crossing to see them. A dead ball still swaps the spikes but neither scores
// nor sounds.
void Mode54::bounceOffWall(bool left) {
    ball->velocity.x = -ball->velocity.x;
    std::vector<Spike>& behind = left ? leftSpikes : rightSpikes;
    if (!behind.empty())
        hide(behind, left ? -slide : slide);
    if (left)
        gradeArr(rightSpikes, rightSlots, -slide, spikeCount);
    else
        gradeArr(leftSpikes, leftSlots, slide, spikeCount);
    if (ball->live) {
        ++wallHits;
        rushScore(-1, ball->worldBox().centre());
        scoreLabel->run(pop::mild());
    }
    // The cap at slotCount, 8, also keeps the count within the 12 numbers that shuffle can give.
    if (rand31() % 4 == 1 && spikeCount < slotCount)
        ++spikeCount;
    if (ball->live)
        musicManager->mergeSound();
}

// Measures between centres and to where a spike is now, not to where it will rest, so a spike
// still sliding counts at its present place.
void Mode54::ballCollision() {
    if (dead)
        return;
    const Vec2 at = ball->position();
    const auto near = [&](const Node* node) { return node->position().distanceTo(at) <= spikeReach; };
    const bool hit = std::ranges::any_of(leftSpikes, [&](const Spike& spike) { return near(spike.sprite); }) ||
                     std::ranges::any_of(rightSpikes, [&](const Spike& spike) { return near(spike.sprite); }) ||
                     std::ranges::any_of(frameParts, near);
    if (hit || at.y < lowest)
        gameIsOver();
}

void Mode54::coinCollosion() {
    for (Sprite* coin : coins)
        if (coin->position().distanceTo(ball->position()) <= coinReach) {
            musicManager->getScoreSound();
            coin->setTag(2);
        }
    // Taken coins are marked first and dealt with after the loop, because addCoin empties and
    // refills the list that the loop walks through.
    const auto taken = std::ranges::find_if(coins, [](const Sprite* coin) { return coin->tag() == 2; });
    if (taken == coins.end())
        return;
    ++coinsTaken;
    showCoinGain(*this, (*taken)->position(), 1);
    addCoin();
}

void Mode54::gameIsOver() {
    ball->live = false;
    ball->setColor({128, 128, 128});
    dead = true;
    CameraShockBig(2.5f);
    trail->setVisible(false);
    holdSpikes(true);
    lose(Loss::crash, lossSeconds);
    // The update goes on through the loss so that the ball is seen to fall, and stops when that
    // time is over.
    scheduleOnce("fallen", lossSeconds, [this] { unscheduleUpdate(); });
}

void Mode54::holdSpikes(bool on) {
    for (const std::vector<Spike>* spikes : {&leftSpikes, &rightSpikes})
        for (const Spike& spike : *spikes)
            spike.sprite->setPaused(on);
}

Node* Mode54::prepareResume() {
    // Read before the shrinking starts, since the scale is 0 by the time the ball is to come back.
    // The ball stays dead here; onRun revives it.
    const float size = ball->scale();
    ball->run(act::sequence(act::scaleTo(shrinkSeconds, 0), act::call([this, size](Node&) {
                                ball->setScale(size);
                                ball->setColor(colors::white);
                                ball->setPosition({winSize.width / 2, winSize.height / 2 + 90});
                                ball->setRotation(0);
                                addReliveAct(*this, 10, ball->position(), 0.5f);
                                roleOut(*ball, size, {});
                            })));
    return nullptr;
}

int Mode54::earnedDiamonds() const {
    // A game that the reward table leaves out still earns one.
    return std::max(1, DiamondCreate::GetInstance().getDiamondMun(gameID, modeID, 0, 0, coinsTaken, score, false));
}

// The bot. Until the ball meets the wall ahead, nothing unknown comes: the spikes there have slid in or are sliding to
// their places, and the floor and ceiling stand still. So the bot tries every way of tapping at its next chances until
// then, and taps now when the course that keeps widest of every spike, and then ends nearest the middle height, starts
// with a tap.

namespace {

/// Points that the bot likes to keep beyond a spike's reach; more than this counts no more.
constexpr float wideEnough = 14;
constexpr int afterTheWall = 8;

} // namespace

Move Mode54::moveOnBoard() const {
    if (!isTouchEnabled() || dead || resumePending)
        return {};
    if (waiting)
        return Move{{winSize.centre()}};
    std::vector<Vec2> dangers;
    for (const std::vector<Spike>* spikes : {&leftSpikes, &rightSpikes})
        for (const Spike& spike : *spikes) {
            // Both the present and the resting place count, so a course is kept clear of a sliding
            // spike at either end of its way.
            dangers.push_back(spike.sprite->position());
            dangers.push_back(spike.rest);
        }
    for (const Sprite* part : frameParts)
        dangers.push_back(part->position());
    const float half = ball->width() / 2;
    const float dt = 1.0f / framesPerSecond;
    const float vx = ball->velocity.x;
    const float wallX = vx > 0 ? winSize.width - half : half;
    // At 60 frames a second and a speed of 400, a wall 190 points off is 28.5 frames away, rounded
    // up to 29, and 8 more make 37. The speed across is only ever turned round, so it is never 0
    // here.
    const int toWall = static_cast<int>(std::ceil(std::abs(wallX - ball->x()) / (std::abs(vx) * dt))) + afterTheWall;

    struct Course {
        Vec2 at;
        float rise;
        float widest = wideEnough;
        bool tapsFirst = false;
    };
    // Flies one frame, speed before place, and reports whether the course survives. Its widest is
    // the least gap met so far, capped from the start at wideEnough, so courses with ample room
    // tie.
    const auto fly = [&](Course& course) {
        course.rise += gravity.y * dt;
        course.at += Vec2{vx, course.rise} * dt;
        if (course.at.y < lowest)
            return false;
        for (const Vec2 danger : dangers)
            course.widest = std::min(course.widest, danger.distanceTo(course.at) - spikeReach);
        return course.widest > 0;
    };
    std::vector<Course> courses{{ball->position(), ball->velocity.y}};
    for (int frame = 0; frame < toWall && !courses.empty(); frame += framesPerMove) {
        // Courses alike in height and speed share their future; the widest of them stays.
        const auto alike = [](const Course& course) {
            // Height and speed are enough to compare, as all courses share the same x in a given
            // frame. Heights 301 and 302 both give 100, and speeds 405 and 430 both give 10, so
            // such courses are alike.
            return std::pair{static_cast<int>(course.at.y / 3), static_cast<int>(course.rise / 40)};
        };
        courses = nextTapCourses(
            courses, frame == 0, kickSpeed, framesPerMove, [&](Course& course, int) { return fly(course); }, alike,
            [&](const Course& one, const Course& other) {
                return std::tuple{alike(one), -one.widest} < std::tuple{alike(other), -other.widest};
            });
    }
    // No course survives, so the bot merely taps when the ball is falling.
    if (courses.empty())
        return ball->velocity.y < 0 ? Move{{winSize.centre()}} : Move{};
    // With a window 1136 points high the upper bound is 950, the top slot, and the middle is 600.
    const float middle = (slotFoot + std::min(winSize.height - 150, slotFoot + slotStep * 7)) / 2;
    const auto best = std::ranges::max_element(courses, {}, [&](const Course& course) {
        return std::pair{course.widest, -std::abs(course.at.y - middle)};
    });
    return best->tapsFirst ? Move{{winSize.centre()}} : Move{};
}

} // namespace nivaro
