/*
 * Plays a one-tap shooting game in which a ball low in the window is launched at a second ball
 * swinging above it. Both balls, the tail and the clouds hang in field and use its coordinates,
 * while the spikes and the band stay fixed in the window. createMonster sets ready, a tap clears
 * it, and while it is clear playStep measures the distance between the balls. A hit scrolls field
 * down until the ball is back at its start height and brings the next target. If the flight runs
 * out first, ballBreakAct sets broken, which the next playStep turns into a loss.
 */
#include "game/modes/action/timing/Mode96.h"

#include "engine/action/Actions.h"
#include "engine/core/Random.h"
#include "engine/draw/ColorLayer.h"
#include "engine/draw/Sprite.h"
#include "game/audio/MusicManager.h"
#include "game/modes/action/boards/FingerHint.h"
#include "game/modes/action/boards/PerfectLabel.h"
#include "game/modes/action/boards/PlayEffects.h"
#include "game/modes/action/boards/TintedBurst.h"
#include "game/modes/framework/DiamondCreate.h"
#include "game/modes/framework/changeColorLayer.h"
#include "game/shell/Fonts.h"

#include <numbers>

namespace nivaro {
namespace {

constexpr const char* ballPicture = "image/universal/bigBallWhite.png";
constexpr float ballScale = 0.4f;
constexpr float monsterScale = 0.6f;
constexpr float startHeight = 300;
/// Points a second at which the field scrolls the ball back to its start height.
constexpr float scrollSpeed = 1500;
// Shared by the shot and by aimOffset, which derives the ball's speed from it, so the bot's aim
// follows a change here.
constexpr float flightSeconds = 0.5f;
constexpr int starsAtMost = 10;
constexpr float bandHeight = 100;
constexpr Color spikeColor{50, 50, 50};
constexpr int cloudOpacity = 15;
constexpr int streakTag = 101;
/// The swing's clock is also advanced in the frame that the swing begins in, where the swing stands at its start.
constexpr float frameSeconds = 1.0f / 60;

} // namespace

void Mode96::initBaseModeStruct() {
    playsOnAfterContinue = heroBackSeconds;
    constexpr std::array boards{"com.quillmere.NV4_Mode96_1", "com.quillmere.NV4_Mode96_2",
                                "com.quillmere.NV4_Mode96_3"};
    scoreBoardId = forSubMode(boards);
}

// Repeats in numbers the two eased moves that runReversAction gives the monster: out along a
// cosine curve for one leg, back along its mirror for the next. From 60 with a reach of 520 and a
// leg of 1.2 s, it gives 320 at 0.6 s, 580 at 1.2 s and 320 again at 1.8 s.
float Mode96::Swing::xAfter(float seconds) const {
    const float into = std::fmod(clock + seconds, 2 * legSeconds);
    const auto eased = [this](float t) { return (1 - std::cos(std::numbers::pi_v<float> * t / legSeconds)) / 2; };
    return into < legSeconds ? from + reach * eased(into) : from + reach * (1 - eased(into - legSeconds));
}

// Building

void Mode96::buildBoard() {
    scoreLabel->setTextColor({248, 243, 231});
    ballStart = {winSize.width / 2, startHeight};
    colors = &add<changeColorLayer>({.tag = 107}, changeColorLayer::Style::plain);
    colors->blendSteps = 3;
    colors->blendStep = 0;
    colors->changColor();

    field = &add<Node>();
    createClouds();
    addSpikes();
    add<ColorLayer>({}, spikeColor, Size{winSize.width, bandHeight});
    ball = &field->add<Sprite>({.at = ballStart, .z = 2, .scale = ballScale, .color = colors::white}, ballPicture);
    helpFinger = &addFingerHint(*this, {.at = winSize.centre(), .z = 9},
                                {{{"Hit the ball", 28}, {"点击打碎小球", 38}, {}}}, fonts::title());

    createBgStar();
    schedule("stars", 0.2f, [this] { createBgStar(); });
    createMonster();
    burst = &field->add<TintedBurst>();
    perfectLabel = &addPerfectLabel(*this, {.z = 8});
    // Anchored by its top edge, so that the tail hangs below the ball's centre and grows
    // downwards.
    streak =
        &field->add<Sprite>({.at = ball->position(), .anchor = {0.5f, 1}}, "image/ModeBoomDots96/ball_tail001.png");
    hideStreak();
    whileUnderWay(&Mode96::playStep);
    schedule("swing", 0, [this](float seconds) { swing.clock += seconds; });
}

void Mode96::createClouds() {
    // Slot 0 gets the highest cloud and slot 6 the lowest. moveClouds relies on this order to find
    // the top cloud one slot after the lowest, modulo 7.
    for (int n = 7; n >= 1; --n)
        clouds[7 - n] = &field->add<Sprite>(
            {.at = {winSize.width / 2, n * winSize.height / 4 + 60}, .z = -1, .opacity = cloudOpacity},
            "image/ModeBoomDots96/boomBg001.png");
    lowestCloud = 6;
}

void Mode96::addSpikes() {
    auto addSpike = [this](float x, float y, float rotation) -> Sprite& {
        return add<Sprite>(
            {.at = {x, y}, .anchor = {0, 0.5f}, .scale = 0.5f, .rotation = rotation, .color = spikeColor},
            "image/universal/spike.png");
    };
    // Rows of spikes side by side from the middle outwards, their points down from the top and up from the band.
    for (const auto& [y, rotation] : {std::pair{winSize.height, 90.0f}, std::pair{bandHeight, -90.0f}}) {
        // The middle spike also gives the step: after a quarter turn its height lies across the
        // window, halved by the 0.5 scale. In a window 640 wide, i runs from 1 to 5, which makes
        // 11 spikes a row.
        const float spacing = addSpike(winSize.width / 2, y, rotation).height() / 2;
        for (int i = 1; i < winSize.width / 160 + 2; ++i)
            for (const float side : {1.0f, -1.0f})
                addSpike(winSize.width / 2 + side * static_cast<float>(i) * spacing, y, rotation);
    }
}

// Replaces the target. Heights are measured from the ball and not from the window, because hit
// calls this before the field has scrolled: once the ball is back at 300, the entry point lies 120
// above the window's top and the swing 260 to 480 above the ball.
void Mode96::createMonster() {
    if (monster) {
        monster->stopAllActions();
        monster->remove();
    }
    swinging = false;
    const Color color = colors->getChangeRolrColor();
    if (colors->blendStep >= colors->blendSteps) {
        colors->tintDuration = 5;
        colors->changColor();
    }
    const Vec2 from{ball->x() + static_cast<float>(randomInt(-300, 300)),
                    ball->y() + winSize.height - startHeight + 120};
    monster = &field->add<Sprite>({.at = from, .scale = monsterScale, .color = color}, ballPicture);
    const float targetY = ball->y() + static_cast<float>(randomInt(260, 480));
    const Vec2 target{flightTarget(from.x, winSize.width), targetY};
    monster->run(act::sequence(
        act::sineOut(act::bezierTo(0.65f, from + Vec2{0, 100}, {from.x, from.y - (from.y - targetY) * 0.85f}, target)),
        [this] { runReversAction(); }));
    // The sum of both radii at their drawn scales, so a hit counts when the rims touch.
    hitDistance = (monster->width() * monsterScale + ball->width() * ballScale) / 2;
    // Set before the flight in has ended, so the newcomer can already be shot at.
    ready = true;
}

// Starts the endless swing where the flight in ended. In a window 640 wide, a monster at 60 first
// goes 520 to the right, to 580, and then back; one at 580 starts leftwards. A leg takes 0.8 to
// 1.2 s, or 1.2 s while the score is 0.
void Mode96::runReversAction() {
    const float leg = legSeconds(score, randomInt(8, 12));
    const Vec2 first{monster->x() < winSize.width / 2 ? winSize.width - 2 * sideMargin : 2 * sideMargin - winSize.width,
                     0};
    monster->run(
        act::forever(act::sequence(act::sineInOut(act::moveBy(leg, first)), act::sineInOut(act::moveBy(leg, -first)))));
    // These values must match the moves above, since xAfter predicts the monster's place from them
    // alone.
    swing = {.from = monster->x(), .reach = first.x, .legSeconds = leg, .clock = -frameSeconds};
    swinging = true;
}

// Adds one twinkling star unless ten are alive. Stars are children of colors, so they do not
// scroll with the field. The count drops just before a star removes itself, which makes room for
// another.
void Mode96::createBgStar() {
    if (broken)
        return unschedule("stars");
    if (starCount >= starsAtMost)
        return;
    ++starCount;
    const Vec2 at{
        static_cast<float>(randomInt(20, static_cast<int>(winSize.width) - 20)),
        static_cast<float>(randomInt(static_cast<int>(winSize.height / 2), static_cast<int>(winSize.height)))};
    auto& star =
        colors->add<Sprite>({.at = at, .scale = 0, .color = colors::white, .opacity = 0}, "image/universal/box03.png");
    const float seconds = static_cast<float>(randomInt(4, 5));
    const Vec2 drift{static_cast<float>(randomInt(-30, 30)), static_cast<float>(randomInt(-30, 30))};
    star.run(act::moveBy(seconds, drift));
    star.run(act::sequence(act::scaleTo(seconds / 2, static_cast<float>(randomInt(8, 12)) / star.width()),
                           act::scaleTo(seconds / 2, 0)));
    star.run(act::rotateBy(seconds, static_cast<float>(randomInt(-200, 200))));
    star.run(act::sequence(
        act::fadeTo(seconds / 2, 180), act::fadeTo(seconds / 2, 0), [this] { --starCount; }, act::removeSelf()));
}

// Play

bool Mode96::onTouchBegan(const Touch&) {
    // The first tap starts the run and shoots as well; where it lands plays no part.
    if (!started) {
        start();
        fadeFingerHint(*helpFinger);
    }
    if (broken || !ready)
        return true;
    musicManager->autoPlayMusic();
    ready = false;
    streak->setPosition(ball->position());
    showStreak();
    // The move leads from the start height to the window's top, where the spikes are. hit stops
    // the ball's actions, so ballBreakAct is reached just by a shot that missed.
    ball->run(act::sequence(act::moveBy(flightSeconds, {0, winSize.height - startHeight}), [this] { ballBreakAct(); }));
    return true;
}

void Mode96::playStep() {
    if (broken) {
        CameraShockBig(2.5f);
        return lose(Loss::crash, 0.3f);
    }
    if (!ready) {
        streak->setPosition(ball->position());
        if (ball->position().distanceTo(monster->position()) <= hitDistance)
            hit();
    }
    moveClouds();
}

// The points, the bursts and the scroll read the old monster and the place where the ball stopped,
// so createMonster, which removes that monster, has to come last.
void Mode96::hit() {
    hideStreak();
    ball->stopAllActions();
    const int points = hitPoints(ball->x() - monster->x());
    if (points == 2)
        musicManager->mode96CollisionPerfect();
    else
        musicManager->mode96Collision();
    scoreAt(ball->worldBox().centre(), points);
    if (points == 2)
        popPerfect(*perfectLabel, {winSize.width / 2, winSize.height - 200});

    // The ball stays where it hit and the field moves down instead. field->y() is minus the height
    // scrolled so far, so the sum is the distance still to go: a ball stopped at 1350 has risen
    // 1050, and with the field at -600 the remaining 450 points take 0.3 s.
    const Vec2 rise = ball->position() - ballStart;
    field->stopAllActions();
    field->run(act::moveTo((rise.y + field->y()) / scrollSpeed, -rise));
    burst->burstAt(monster->position(), monster->color());
    playBoomPartical(*field, monster->position(), monster->color(), 1.25f, 3);
    createMonster();
}

// Recycles the clouds as an endless column: one that has sunk below the window goes on top of the
// highest, and the slot before it becomes the lowest.
void Mode96::moveClouds() {
    Sprite& cloud = *clouds[lowestCloud];
    if (field->toWorld(cloud.position()).y >= -cloud.height())
        return;
    cloud.setPosition({winSize.width / 2, clouds[(lowestCloud + 1) % 7]->y() + winSize.height / 4 + 60});
    lowestCloud = lowestCloud == 0 ? 6 : lowestCloud - 1;
}

void Mode96::ballBreakAct() {
    hideStreak();
    ball->setVisible(false);
    burst->burstAt(ball->position(), ball->color());
    playBoomPartical(*field, ball->position(), ball->color(), 1.25f, 3);
    broken = true;
}

void Mode96::showStreak() {
    streak->setVisible(true);
    if (streak->scaleY() < 1 && !streak->hasAction(streakTag))
        streak->run(act::scaleTo(streak->height() / 1100, 1, 1), streakTag);
}

// Returns the height to 0 and drops the growth action, so that showStreak can grow the tail afresh
// on the next shot.
void Mode96::hideStreak() {
    streak->stopAllActions();
    streak->setVisible(false);
    streak->setScale(1, 0);
}

// The loss and the continue

void Mode96::onHalt() {
    shieldTouches(true);
}

Node* Mode96::prepareResume() {
    // Back at its start height in the window, wherever the field has scrolled.
    ball->setPosition({ball->x(), startHeight - field->y()});
    // createMonster does not run here, so ready is set by hand and the missed monster stays the
    // target. With broken still set, the next playStep would lose again.
    ready = true;
    broken = false;
    shieldTouches(false);
    addReliveAct(*this, 10, toLocal(field->toWorld(ball->position())), 0.55f);
    roleOut(*ball, ballScale, {});
    return ball;
}

int Mode96::earnedDiamonds() const {
    return scoreShare(score, 0.15, 100);
}

float Mode96::aimOffset() const {
    // Where the monster will be when the ball comes near enough to hit it straight on.
    const float climb = monster->y() - ball->y() - hitDistance * 0.8f;
    // In a window 1136 high the ball climbs 836 points in 0.5 s, or 1672 a second, so a climb of
    // 320 takes about 0.19 s.
    const float seconds = climb / ((winSize.height - startHeight) / flightSeconds);
    return swing.xAfter(seconds) - ball->x();
}

Move Mode96::moveOnBoard() const {
    // Until the monster has finished flying in, swing still holds the values of an earlier one, so
    // the bot waits for swinging.
    if (!isTouchEnabled() || !ready || broken || !swinging)
        return {};
    // Accepts 40 points to either side, twice the perfect range, so the bot's hits may score 1 as
    // well as 2.
    return std::abs(aimOffset()) < 2 * perfectOffset ? Move{{winSize.centre()}} : Move{};
}

} // namespace nivaro
