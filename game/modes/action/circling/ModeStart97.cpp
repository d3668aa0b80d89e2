/*
 * Runs the arena itself. A tap dashes the ball across the ring; landing puts it back on an orbit,
 * where touching an enemy ends the run, while touching one during the dash kills it. Each frame,
 * update pays the score, turns arriving enemies onto orbits, then tests food and enemies. The
 * state is 0 while the ball waits in the middle, 1 once it has dashed and 2 after a loss. Enemies
 * and food are child nodes that the lists only point to, so a node and its list entry must go
 * together.
 */
#include "game/modes/action/circling/ModeStart97.h"

#include "engine/action/Actions.h"
#include "engine/animation/Armature.h"
#include "engine/core/Clock.h"
#include "engine/core/FrameTime.h"
#include "engine/core/Random.h"
#include "engine/draw/ColorLayer.h"
#include "engine/text/Label.h"
#include "game/modes/action/boards/Aiming.h"
#include "game/modes/framework/ModeBase.h"
#include "game/shell/Fonts.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>

namespace nivaro {
namespace {

constexpr const char* folder = "action/effectMode97/";
constexpr const char* ballPicture = "action/effectMode97/modePic97/Sp_Gongji.png";
constexpr const char* enemyPicture = "action/effectMode97/modePic97/Sp_yidong.png";
constexpr const char* foodPicture = "action/effectMode97/modePic97/Sp_xiaoqiu.png";
constexpr const char* shadowPicture = "action/effectMode97/modePic97/shadow_white.png";
constexpr double frameSeconds = 1.0 / 60;
constexpr float jumpStep = 3;
constexpr float jumpHeight = 40;
constexpr float dashSeconds = 0.3f;
constexpr float ballLap = 1.8f;
constexpr float swayReach = 50;
constexpr float foodRadius = 200;
constexpr int foodCount = 16;
constexpr float enemySeconds = 2;
constexpr float enemyStart = 100;
/// Within this much of the upright through the centre a mover counts a pass over the top.
constexpr float topWindow = 2;
constexpr int dashTag = 1;
constexpr int enemyApproachTag = 1;
constexpr int landingTag = 2;
constexpr int swayTag = 5;
constexpr int bannerTag = 250;
constexpr Color background{40, 41, 53};
constexpr Color lostColour{255, 0, 0};
constexpr Color bannerFlash{255, 125, 46};

struct Scheme {
    Color main, food;
    std::array<Color, 5> shades;
};
constexpr std::array<Scheme, 3> schemes{{
    {{255, 198, 0}, {255, 250, 104}, {{{255, 205, 25}, {255, 203, 13}, {247, 194, 0}, {240, 188, 0}, {232, 182, 0}}}},
    {{0, 162, 255}, {62, 235, 255}, {{{25, 171, 255}, {13, 166, 255}, {0, 157, 247}, {0, 152, 240}, {0, 147, 232}}}},
    {{104, 184, 0}, {174, 225, 51}, {{{113, 194, 0}, {110, 189, 0}, {104, 179, 0}, {101, 173, 0}, {98, 168, 0}}}},
}};

// Radians for one frame at 60 frames a second: a lap of 1.8 s is 108 frames, so about 0.058.
double stepFor(float lapTime) {
    return 2 * std::numbers::pi / (lapTime / frameSeconds);
}

// The seed is a whole number of seconds, so whatever is drawn after it repeats when it is called
// again within the same second.
void reseedFromClock() {
    seedRand31(static_cast<std::uint32_t>(wallClock().seconds()));
}

} // namespace

// A fading copy

Afterglow::Afterglow(float seconds, float shrinkSeconds) : Motion(seconds), shrinkSeconds(shrinkSeconds) {}

// The fade and the shrink both start from the values the node has now, so opacity and scale must
// be set before the motion runs.
void Afterglow::start(Node& node) {
    opacity = node.opacity();
    scale = {node.scaleX(), node.scaleY(), node.scaleZ()};
    shrunk = false;
}

// The fade lasts the whole motion and the shrink only shrinkSeconds. With 0.2 s and 0.1 s, a copy
// that starts at opacity 125 stands at 94 and half size after 0.05 s, and has no size left from
// 0.1 s on.
void Afterglow::seek(Node& node, double elapsed) {
    // As a fade and a shrink work them out, and in the same order of operations.
    const float faded = static_cast<float>(elapsed / duration());
    const long left = std::lround(std::lerp(static_cast<float>(opacity), 0.0f, faded));
    node.setOpacity(left < 0 ? 0 : left > 255 ? 255 : static_cast<int>(left));
    if (shrunk)
        return;
    shrunk = hasElapsed(elapsed, shrinkSeconds);
    const float shrinking = shrunk ? 1.0f : static_cast<float>(elapsed / shrinkSeconds);
    node.setScale(std::lerp(scale.x, 0.0f, shrinking), std::lerp(scale.y, 0.0f, shrinking),
                  std::lerp(scale.z, 0.0f, shrinking));
}

// The motion removes its own node, so whoever adds a copy keeps no pointer to it.
void Afterglow::stop(Node& node) {
    node.remove();
}

// The orbit mover

CircleAction::CircleAction(Node& target, float lapTime, Vec2 centre, float radius)
    : target(target), centre(centre), radius(radius), lap(lapTime), stepRadians(stepFor(lapTime)) {
    scheduleUpdate();
}

// A hop starts from the plain radius, so calling this during a hop begins it again from there.
void CircleAction::setJump() {
    jumpRadius = radius;
    jumping = jumpingOut = true;
}

void CircleAction::resetDuration(float lapTime) {
    lap = lapTime;
    stepRadians = stepFor(lapTime);
}

// The mover is a node of its own beside its target and does nothing once the target is gone. It
// reads the angle from the target's present position and steps on from it, so an enemy caught
// anywhere near the ring keeps its direction from the centre. The step is fixed for each call,
// whatever time has passed.
void CircleAction::update(float seconds) {
    Node* node = target.get();
    if (!node)
        return;
    const float theta = turnFromTop(centre, node->position());
    float used = radius;
    if (jumping) {
        // Out by 3 a frame until at least 40 is reached, then back in: 14 frames take it to 42 and
        // 14 more bring it to the plain radius.
        if (jumpingOut) {
            jumpRadius += jumpStep;
            jumpingOut = jumpRadius < radius + jumpHeight;
        } else if (jumpRadius - jumpStep > radius) {
            jumpRadius -= jumpStep;
        } else {
            jumping = false;
            jumpRadius = radius;
        }
        used = jumpRadius;
    }
    node->setPosition(pointOnCircle(centre, used, static_cast<float>(theta + stepRadians)));
    if (speedsUp)
        countPassOverTop(seconds);
}

void CircleAction::countPassOverTop(float seconds) {
    constexpr float shortestLap = 1.5f, lapCut = 0.5f, slowLap = 2;
    passTimer += seconds;
    const Node& node = *target;
    const Size window = windowSize();
    // A pass counts in the upper half, close to the upright, and at least 1.5 s after the last
    // one, so that several frames inside the window count once.
    if (std::abs(node.x() - window.width / 2) > topWindow || node.y() <= window.height / 2 || passTimer < 1.5f)
        return;
    passTimer = 0;
    // Two passes cut half a second: a lap of 3 s becomes 2.5, then 2, where it stays because only
    // laps above 2 s are cut.
    if (++passes >= 2 && lap > slowLap) {
        resetDuration(std::max(lap - lapCut, shortestLap));
        passes = 0;
    }
}

// The food ball

void MotionBall::initData(Color colour) {
    // The colour sits on this child and not on the ball node, so recolouring goes through
    // picture(), which needs initData to have run.
    add<Sprite>({.z = 5, .tag = pictureTag, .color = colour}, foodPicture);
    scheduleUpdate();
}

Sprite& MotionBall::picture() const {
    return *child<Sprite>(pictureTag);
}

void MotionBall::update(float) {
    // A piece at rest runs no action and leaves no trail. The copies go to the parent, so they
    // stay behind as the piece moves on.
    if (actionCount() == 0 || !parent())
        return;
    // The ball's own picture, which spares looking it up by name.
    const Sprite& ball = picture();
    auto& trail =
        parent()->add<Sprite>({.at = position(), .z = 5, .color = ball.color(), .opacity = 125}, ball.frame());
    trail.run(std::make_unique<Afterglow>(0.2f, 0.1f));
}

// Kills

KillStreak::Kill KillStreak::kill() {
    // A kill within 2 s of the last extends the streak. After a longer pause, three quick kills
    // are worth 2, 4 and 6, with no banner, then DOUBLE KILL, then MULTI KILL. The sixth in a row
    // shows HEAD SHOT instead if more than 1 s has passed since the fifth.
    constexpr float streakSeconds = 2, headShotSeconds = 1;
    constexpr int topBanner = 6;
    int banner = 0;
    if (sinceLast > streakSeconds) {
        streak = 1;
    } else {
        ++streak;
        banner = std::min(streak, topBanner);
        if (streak == topBanner && sinceLast > headShotSeconds)
            banner = 1;
    }
    sinceLast = 0;
    return {2 * streak, banner};
}

int ModeStart97::enemyCap(int progress) {
    if (progress <= 200)
        return 3;
    if (progress <= 500)
        return 4;
    // Whole-number division: progress 501 to 799 allows 5 enemies, 800 allows 6, and so on up to
    // mostEnemies.
    return std::min((progress - 500) / 300 + 5, mostEnemies);
}

Vec2 ModeStart97::knockOffPoint(Vec2 centre, Vec2 at) {
    constexpr float knock = 25;
    const float across = std::abs(centre.x - at.x);
    // On the upright through the centre the line outwards has no horizontal part to lengthen.
    if (across == 0)
        return {at.x, at.y <= centre.y ? at.y - knock : at.y + knock};
    // Lengthens the line from the centre through the enemy by 25 sideways and scales the rise to
    // match: from an enemy 100 across and 50 up, the point is 125 across and 62.5 up.
    const float x = at.x < centre.x ? at.x - knock : at.x + knock;
    const float rise = std::abs(centre.x - x) * std::abs(at.y - centre.y) / across;
    return {x, at.y <= centre.y ? centre.y - rise : centre.y + rise};
}

const char* ModeStart97::bannerText(int type) {
    constexpr std::array texts{"DOUBLE KILL", "MULTI KILL", "OCCUR KILL", "UNBEATABLE", "UNBELIEVABLE"};
    return type >= 2 && type <= 6 ? texts[static_cast<std::size_t>(type - 2)] : "HEAD SHOT";
}

// Building

ModeStart97::ModeStart97(ModeBase& owner) : owner(owner), centre(windowSize().centre()) {
    // The effects must be in the cache before addStarEffect builds armatures from them, and the
    // colour index must be set before the ring takes its colour.
    initEffectRes();
    add<ColorLayer>({}, background);
    seedRand31(static_cast<std::uint32_t>(wallClock().seconds()));
    initColorData();
    ring = &add<Sprite>({.at = centre, .color = getColorByType(1, false)}, "action/effectMode97/modePic97/Sp_huan.png");
    createMainBall();
    doCircleAction();
    addStarEffect();
    setTouchEnabled(true);
}

void ModeStart97::initEffectRes() {
    // Each file names its own sheet, the armature's name followed by 0.
    for (const std::string_view name : armatures)
        armatureCache().add(std::string(folder) + std::string(name) + ".ExportJson");
}

void ModeStart97::initColorData() {
    colourIndex = 0;
}

Color ModeStart97::getColorByType(int type, bool random) {
    const Scheme& scheme = schemes[static_cast<std::size_t>(colourIndex)];
    // Type 1 is for the ring and the enemies; the shade is random only there, as food has a single
    // colour in each scheme.
    if (type != 1)
        return scheme.food;
    return random ? scheme.shades[static_cast<std::size_t>(rand31() % 5)] : scheme.main;
}

void ModeStart97::createMainBall() {
    // Keeps a ball that is already there and only puts it back to swaying in the middle; gameOver
    // clears the pointer first to get a new one.
    if (!ball)
        ball = &add<Sprite>({.z = 10}, ballPicture);
    ball->setPosition(centre);
    ball->setVisible(true);
    ball->run(act::forever(act::sequence(act::moveTo(0.5f, centre - Vec2{swayReach, 0}),
                                         act::moveTo(0.5f, centre + Vec2{swayReach, 0}))),
              swayTag);
}

void ModeStart97::doCircleAction() {
    ring->run(act::forever(act::sequence(act::scaleTo(1, 1.1f), act::scaleTo(1, 0.9f))));
    ring->run(act::forever(act::sequence(act::fadeTo(0.8f, 125), act::fadeTo(0.8f, 255))));
}

void ModeStart97::addStarEffect() {
    for (const char* name : {"loop_dh_bg", "loop_liuxing"}) {
        auto& effect = add<Armature>({.at = centre, .z = 1, .opacity = 125}, name);
        effect.play(0, Looping::Forever);
    }
}

// Starting

void ModeStart97::gameStart() {
    initGameData();
    calcBallFallPos();
    // Ends the endless pulse from doCircleAction, which would otherwise fight the two settling
    // actions below.
    ring->stopAllActions();
    ring->setColor(getColorByType(1, false));
    ring->run(act::scaleTo(0.5f, 1));
    ring->run(act::fadeTo(0.5f, 255));
    progress = 0;
    circleCount = 1;
    foodInRow = 0;
    rate = 1;
    streak = {};
    scheduleUpdate();
}

void ModeStart97::initGameData() {
    // Only the lists are emptied here. On a continue, clearAllVector has already removed the
    // nodes.
    enemies.clear();
    enemyOrbits.clear();
    addNewNode();
    for (const float seconds : {3.0f, 6.0f})
        run(act::after(seconds, act::call([this](Node&) { addNewNode(); })));
}

void ModeStart97::calcBallFallPos() {
    food.clear();
    for (int i = 0; i < foodCount; ++i) {
        auto& piece = add<MotionBall>({.at = centre, .z = 5});
        piece.initData(getColorByType(2, false));
        // Sixteen steps of an eighth of pi make the full circle. The pieces leave 0.02 s apart, so
        // the last one sets off at 0.3 s and arrives at 0.6 s.
        const Vec2 place = pointOnCircle(centre, foodRadius, static_cast<float>(i * std::numbers::pi / 8));
        piece.run(act::sequence(act::delay(static_cast<float>(i) * 0.02f), act::moveTo(0.3f, place)));
        food.push_back(&piece);
    }
}

void ModeStart97::addNewNode() {
    // Checked when the enemy is due, not when it was asked for, so requests that come up while the
    // arena is full lapse.
    if (static_cast<int>(enemies.size()) >= enemyCap(progress))
        return;
    const float x = rand31() % 2 == 1 ? windowSize().width + enemyStart : -enemyStart;
    const float offset = static_cast<float>(rand31() % 500);
    reseedFromClock();
    const float y = rand31() % 2 == 1 ? centre.y + offset : centre.y - offset;
    const Color colour = state == 2 ? lostColour : getColorByType(1, true);
    const float scale = rand31() % 3 == 2 ? 0.5f : 1;
    auto& enemy = add<Sprite>({.at = {x, y}, .z = 10, .scale = scale, .color = colour}, enemyPicture);
    enemies.push_back(&enemy);
    // Aimed at the centre, but catchEnemiesAtTheRing looks for this tag and takes the enemy over
    // once it reaches the ring.
    enemy.run(act::moveTo(enemySeconds, centre), enemyApproachTag);
}

void ModeStart97::addEnemyLater() {
    run(act::after(static_cast<float>(rand31() % 3 + 3), act::call([this](Node&) { addNewNode(); })));
}

Sprite& ModeStart97::addEnemyAt(Vec2 at, float scale) {
    auto& enemy = add<Sprite>({.at = at, .z = 10, .scale = scale, .color = getColorByType(1, true)}, enemyPicture);
    enemies.push_back(&enemy);
    return enemy;
}

const CircleAction* ModeStart97::orbitOf(const Sprite& enemy) const {
    // The map is keyed by non-const pointers; the cast serves the lookup alone. An enemy still on
    // its way in has no mover, so the answer is null.
    const auto found = enemyOrbits.find(const_cast<Sprite*>(&enemy));
    return found == enemyOrbits.end() ? nullptr : found->second;
}

// Touches

bool ModeStart97::onTouchBegan(const Touch&) {
    if (noteCallback)
        noteCallback();
    // The first tap starts the mode, then the arena, and goes on below to make the first dash as
    // well. The flag stays set through a continue, so gameStart does not run again.
    if (!started) {
        if (startCallback)
            startCallback();
        started = true;
        gameStart();
    }
    // While the ball pops back in after a continue it is not yet in play.
    if (returning)
        return true;
    // From the middle the ball goes to the rightmost point of its orbit; no rate is reset here.
    if (state == 0) {
        removeOrbit(orbit);
        if (ball->hasAction(swayTag))
            ball->stopAllActions();
        dashing = true;
        if (!ball->hasAction(dashTag))
            dashTo({centre.x + ringRadius - ball->width() / 2, centre.y});
        // A tap during a dash is ignored, but one in the 0.1 s rest after landing counts:
        // stopAllActions drops the pending orbit and the ball dashes back.
        state = 1;
    } else if (state == 1 && !ball->hasAction(dashTag)) {
        removeOrbit(orbit);
        // Each dash from the ring costs the rate built up by eating, which falls back to 1 point a
        // second.
        foodInRow = 0;
        rate = 1;
        dashing = true;
        ball->stopAllActions();
        // The window size less the position is the point opposite through the centre: in a window
        // 640 by 1136, a ball at (520, 568) goes to (120, 568).
        dashTo(Vec2{windowSize().width, windowSize().height} - ball->position());
    }
    return true;
}

bool ModeStart97::isInFlight() const {
    return ball && ball->hasAction(dashTag);
}

void ModeStart97::dashTo(Vec2 target) {
    ball->run(act::sequence(act::moveTo(dashSeconds, target), [this] { landing(); }), dashTag);
}

void ModeStart97::landing() {
    checkCEnemyjump();
    // The ball still counts as dashing during this rest, so an enemy it touches at the landing
    // point is killed.
    ball->run(act::sequence(act::delay(0.1f), [this] { createMianBallRotate(); }), landingTag);
}

void ModeStart97::checkCEnemyjump() {
    constexpr float jumpReach = 200;
    // Enemies on an orbit near the landing ball hop outwards; those still flying in have no mover
    // and are passed over.
    for (auto& [enemy, mover] : enemyOrbits)
        if (enemy->position().distanceTo(ball->position()) <= jumpReach)
            mover->setJump();
}

void ModeStart97::createMianBallRotate() {
    // Two movers must not drive the ball at once, so the old one goes first. From here on a touch
    // is fatal.
    removeOrbit(orbit);
    dashing = false;
    ball->stopAction(dashTag);
    orbit = &add<CircleAction>({}, *ball, ballLap, centre, ringRadius - ball->width() / 2);
    orbit->speedsUp = false;
}

void ModeStart97::removeOrbit(CircleAction*& mover) {
    if (mover)
        mover->remove();
    mover = nullptr;
}

// Every frame

void ModeStart97::update(float seconds) {
    // The score comes from here alone: the rate, once a second.
    secondTimer += seconds;
    if (secondTimer >= 1) {
        if (tickSoundCallback)
            tickSoundCallback();
        if (scoreCallback)
            scoreCallback(rate);
        secondTimer = 0;
    }
    // Runs even after a loss, so that enemies arriving before the arena is cleared still stop at
    // the ring.
    catchEnemiesAtTheRing();
    if (state == 2)
        return;
    checkFoodCollision();
    checkEnemyCollision(seconds);
    // A loss in the check above has swapped the ball for a hidden one in the middle, which must
    // leave no copies.
    if (state != 2)
        addAfterimage();
}

void ModeStart97::catchEnemiesAtTheRing() {
    constexpr float fullLap = 3, halfLap = 1.5f, fastProgress = 5000;
    for (Sprite* enemy : enemies) {
        if (enemy->position().distanceTo(centre) > ringRadius || !enemy->hasAction(enemyApproachTag))
            continue;
        enemy->stopAllActions();
        // Full-size enemies take 3 s a lap and half-size ones 1.5 s; from progress 5000 on that is
        // 2.5 s and 1 s.
        float lap = enemy->scale() == 0.5f ? halfLap : fullLap;
        if (progress >= fastProgress)
            lap -= 0.5f;
        // A new entry starts as null, which removeOrbit accepts.
        CircleAction*& slot = enemyOrbits[enemy];
        removeOrbit(slot);
        slot = &add<CircleAction>({}, *enemy, lap, centre, ringRadius);
    }
}

void ModeStart97::addAfterimage() {
    const float seconds = dashing ? 0.1f : 0.2f;
    auto& image = add<Sprite>({.at = ball->position(), .z = 9, .color = ball->color(), .opacity = 125}, ballPicture);
    image.run(std::make_unique<Afterglow>(seconds, seconds));
}

void ModeStart97::checkFoodCollision() {
    const Rect reach = ball->boundingBox();
    // The loop walks a copy because eat takes pieces out of the list. A piece still flying to its
    // place has an action running and cannot be eaten yet.
    for (MotionBall* piece : std::vector(food))
        if (piece->actionCount() == 0 && reach.contains(piece->position()))
            eat(*piece);
    if (!food.empty())
        return;
    calcBallFallPos();
    // The count starts at 1, so the first refill changes the colours, the second does not, and so
    // on by turns.
    if (++circleCount % 2 == 0)
        changeColors();
}

void ModeStart97::eat(MotionBall& piece) {
    constexpr int foodPerStep = 6;
    // The seventh piece raises the rate and starts the count again; that piece already adds the
    // new rate to the progress.
    if (++foodInRow > foodPerStep) {
        foodInRow = 0;
        ++rate;
    }
    std::erase(food, &piece);
    // Kept in a list of its own while it flies off, so that a loss can recolour and remove it, yet
    // it no longer counts as food to be eaten.
    flyingFood.push_back(&piece);
    piece.picture().setColor(colors::white);
    const Vec2 from = piece.position();
    piece.run(act::sequence(act::bezierTo(1.5f, from, {centre.x, from.y}, {centre.x, windowSize().height + 20}),
                            [this, &piece] {
                                std::erase(flyingFood, &piece);
                                piece.remove();
                            }));
    addProgress(rate);
    if (progress > 200 && static_cast<int>(enemies.size()) < enemyCap(progress))
        addEnemyLater();
}

void ModeStart97::addProgress(int points) {
    // An unbroken streak is worth more with every kill, so a long one would run past what an int holds.
    progress =
        points > std::numeric_limits<int>::max() - progress ? std::numeric_limits<int>::max() : progress + points;
}

void ModeStart97::changeColors() {
    colourIndex = (colourIndex + 1) % static_cast<int>(schemes.size());
    const Color main = getColorByType(1, false);
    ring->run(act::tintTo(0.1f, main));
    for (Sprite* enemy : enemies)
        enemy->run(act::tintTo(0.1f, main));
    for (MotionBall* piece : food)
        piece->picture().run(act::tintTo(0.1f, getColorByType(2, false)));
}

// Enemies meet the ball

void ModeStart97::checkEnemyCollision(float seconds) {
    streak.tick(seconds);
    // A kill takes its enemy out of the list, and the next one moves into its place.
    for (std::size_t i = 0; i < enemies.size();) {
        Sprite& enemy = *enemies[i];
        // Circles touch at half the sum of their widths; the 3 taken off asks for a small overlap.
        // Widths of 60 and 40 give 47.
        const float reach = (enemy.boundingBox().width + ball->boundingBox().width) / 2 - 3;
        if (!ball->isVisible() || enemy.position().distanceTo(ball->position()) > reach) {
            ++i;
            continue;
        }
        if (!dashing) {
            playOnce("loop_beizhuang", enemy.position(), getColorByType(1, false), 20);
            // Leaves the loop at once, as the ball has just been replaced.
            return gameOver();
        }
        kill(enemy);
    }
}

void ModeStart97::kill(Sprite& enemy) {
    // The mover goes first, or it would go on steering an enemy that is sliding off, and
    // checkCEnemyjump would later reach a removed enemy through the map.
    if (const auto found = enemyOrbits.find(&enemy); found != enemyOrbits.end()) {
        found->second->remove();
        enemyOrbits.erase(found);
    }
    const Vec2 at = enemy.position();
    auto& shadow = add<Sprite>({.at = at, .z = 19, .scale = enemy.scale() + 0.2f}, shadowPicture);
    shadow.run(act::sequence(act::delay(0.01f), [this, &shadow, at] {
        playOnce("loop_zhuangji", at, getColorByType(1, false), 20);
        shadow.remove();
    }));

    const KillStreak::Kill worth = streak.kill();
    if (worth.banner != 0)
        addKillEffect(worth.banner);
    addProgress(worth.points);
    // The killed enemy is still in the list and is counted here. This request is for an extra
    // enemy; the one at the end replaces the killed one.
    if (progress > 200 && static_cast<int>(enemies.size()) < enemyCap(progress))
        addEnemyLater();
    ball->run(act::sequence(act::tintTo(0.4f, enemy.color()), act::tintTo(0.4f, colors::white)));

    constexpr float onRingTolerance = 10;
    const float width = enemy.boundingBox().width;
    // Measures how far the enemy's inner edge is from the ring line. An enemy 60 wide slides off
    // only if its centre is 20 to 40 beyond the ring, as during a hop; otherwise it vanishes on
    // the spot.
    if (std::abs(at.distanceTo(centre) - ringRadius - width / 2) > onRingTolerance) {
        enemy.remove();
    } else {
        enemy.stopAllActions();
        enemy.run(act::sequence(act::moveTo(0.5f, knockOffPoint(centre, at)), act::removeSelf()));
    }
    std::erase(enemies, &enemy);
    addEnemyLater();
    addClickAnimation();
}

void ModeStart97::addKillEffect(int type) {
    removeChild(bannerTag);
    auto& banner = add<Label>({.at = centre, .z = 20, .tag = bannerTag}, bannerText(type), fonts::rounded, 52);
    banner.run(act::forever(act::sequence(act::tintTo(0.2f, bannerFlash), act::tintTo(0.2f, colors::white))));
    banner.run(act::after(1.8f, act::removeSelf()));
}

void ModeStart97::addClickAnimation() {
    playOnce("loop_dh_bo", centre, getColorByType(1, false), 2, static_cast<float>(rand31() % 360));
}

void ModeStart97::playOnce(std::string_view armature, Vec2 at, Color colour, int z, float rotation) {
    auto& effect = add<Armature>({.at = at, .z = z, .rotation = rotation, .color = colour}, armature);
    effect.play(0, Looping::Once);
    effect.removeOnComplete();
}

// The loss and the continue

void ModeStart97::gameOver() {
    state = 2;
    removeOrbit(orbit);
    ball->remove();
    // Must be null for createMainBall to make a new ball. The hidden one keeps the pointer valid
    // for code that reads it after a loss.
    ball = nullptr;
    createMainBall();
    ball->setVisible(false);
    ball->stopAllActions();

    ring->setColor(lostColour);
    for (Sprite* enemy : enemies)
        enemy->setColor(lostColour);
    for (MotionBall* piece : food)
        piece->picture().setColor(lostColour);
    for (MotionBall* piece : flyingFood)
        piece->picture().setColor(lostColour);
    auto& flash = add<ColorLayer>({.z = 50}, colors::white);
    flash.run(act::sequence(act::tintTo(0.1f, lostColour), act::fadeOut(0.4f), act::removeSelf()));
    playOnce("loop_quanpin", centre, lostColour, 20);

    // Leaves the red flash 0.3 s before the arena is emptied. stopAllActions also cancels enemies
    // still due, as their delays run on this node, and the callback comes last so that the mode
    // finds the arena already cleared.
    scheduleOnce("lost", 0.3f, [this] {
        stopAllActions();
        unscheduleUpdate();
        clearAllVector();
        colourIndex = 0;
        ring->run(act::tintTo(0.2f, getColorByType(1, false)));
        if (gameOverCallback)
            gameOverCallback();
    });
}

void ModeStart97::clearAllVector() {
    // Movers are children of the arena and not of their enemies, so they have to be removed
    // separately.
    for (auto& [enemy, mover] : enemyOrbits)
        mover->remove();
    enemyOrbits.clear();
    for (Sprite* enemy : enemies)
        enemy->remove();
    enemies.clear();
    for (MotionBall* piece : food)
        piece->remove();
    food.clear();
    for (MotionBall* piece : flyingFood)
        piece->remove();
    flyingFood.clear();
}

// Progress, rate and streak carry over from before the loss, since only gameStart resets them.
// Enemies, food and the frame update come back once the ball has popped in, so nothing scores or
// collides until then; the returning flag keeps taps from dashing the ball meanwhile.
void ModeStart97::gameRestart() {
    constexpr float glowScale = 0.55f;
    dashing = false;
    state = 0;
    returning = true;
    ball->setPosition(centre);
    ModeBase::addReliveAct(owner, 10, owner.toLocal(toWorld(ball->position())), glowScale);
    owner.roleOut(*ball, 1, [this] {
        returning = false;
        createMainBall();
        ring->setColor(getColorByType(1, false));
        initGameData();
        calcBallFallPos();
        scheduleUpdate();
    });
}

} // namespace nivaro
