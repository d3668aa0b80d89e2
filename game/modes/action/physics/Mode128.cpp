/*
 * Runs a climbing ball without a physics world. Each frame update sweeps the dark balls, moves the
 * player's ball by hand, scrolls the view, renews the bars and last tests for hits and landings.
 * Balls are children of their bars and hold positions relative to them, so heights on different
 * bars are compared through windowY. layers_ runs from the lowest bar to the highest. The bot
 * replays the same motion ahead of time through tryLift, so a change to the rules of moving or
 * landing has to be made there too.
 */
#include "game/modes/action/physics/Mode128.h"

#include "engine/action/Actions.h"
#include "engine/animation/ParticleSystem.h"
#include "engine/core/Random.h"
#include "engine/draw/ColorLayer.h"
#include "engine/scene/Director.h"
#include "game/audio/MusicManager.h"
#include "game/modes/action/boards/PlayEffects.h"
#include "game/modes/framework/ColorManage.h"
#include "game/modes/framework/GameText.h"
#include "game/modes/framework/GestureHint.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

namespace nivaro {
namespace {

constexpr int firstBars = 7;
// Also given to a bar when the ball lands on it, which marks the bars already reached.
constexpr int firstBarOpacity = 100;
/// Points a second, upward, while a finger holds the ball.
constexpr float liftSpeed = 1000;
/// Seconds of one way of a dark ball's sweep, at speed 1.
constexpr float oneWaySeconds = 2;
/// A dark ball within this share of the ball's width, centre to centre, hits it.
constexpr float hitReach = 0.6f;
constexpr float lossDelay = 0.7f;
constexpr float effectScale = 1.25f;
constexpr int effectZ = 10;
constexpr int hintZ = 9;
/// Seconds in which the standing ball is brought back to a quarter of the window.
constexpr float settleSeconds = 3;
/// Share of the lift speed at which the view drops while the ball rises.
constexpr float riseFollow = 0.1f;
constexpr float reviveSeconds = 0.2f;
constexpr const char* ballPicture = "image/universal/ball63.png";
constexpr Color darkBall{50, 50, 50};
constexpr std::array playerColors{Color{190, 31, 57}, Color{255, 112, 0}, Color{0, 203, 31}, Color{6, 124, 255}};

/// Sine in and out, from 0 to 1.
float easeSine(float t) {
    return -(std::cos(std::numbers::pi_v<float> * t) - 1) / 2;
}

} // namespace

// The bars and the balls

ModeObs128::ModeObs128(int index, float width) : index(index) {
    setSize({width, barHeight});
    add<ColorLayer>({.tag = stripTag}, colors::white, size());
}

ColorLayer& ModeObs128::strip() const {
    return *child<ColorLayer>(stripTag);
}

void ModeObs128::setTileColor(Color color) {
    strip().setColor(color);
}

void ModeObs128::setTileOpacity(float opacity) {
    strip().setOpacity(static_cast<int>(opacity));
}

// Called in each held frame, so the climb stays steady. At 60 frames a second advance takes 100
// off at once and the ball rises 900 / 60 = 15 points. After release it gains 800 / 60, 700 / 60
// and so on, 60 points more, so a hold of one frame lifts it 75.
void JumperMotion::lift() {
    state = rising;
    velocityY = liftSpeed;
}

// Expects to be called once a frame after any lift. It turns rising into falling but never ends a
// fall; that is left to the landing test, which sets standing.
void JumperMotion::advance(float dt) {
    if (state == standing) {
        velocityY = 0;
    } else {
        velocityY -= acceleration * dt;
        if (velocityY < 0 && state == rising)
            state = falling;
    }
    at += Vec2{velocityX, velocityY} * dt;

    const float half = width * 0.5f;
    const float turn = 3 * (width * 0.25f);
    if (direction == headingRight) {
        velocityX = std::min(velocityX, maxSpeedX);
        // Near the end the direction flips at once while the speed is only being braked, so the
        // ball still drifts on until the other branch has taken it through zero.
        if (at.x > rightLimit - turn) {
            velocityX = std::max(velocityX - acceleration * dt, 0.0f);
            direction = headingLeft;
        } else {
            velocityX += acceleration * dt;
        }
        // Catches a ball that the braking did not stop in time: it is put back with its edge at
        // the end of the bar and its speed is reversed.
        if (at.x > rightLimit - half) {
            at.x = rightLimit - half;
            direction = headingLeft;
            velocityX = -velocityX;
        }
    } else {
        velocityX = std::max(velocityX, -maxSpeedX);
        if (at.x < turn) {
            velocityX = std::min(velocityX + acceleration * dt, 0.0f);
            direction = headingRight;
        } else {
            velocityX -= acceleration * dt;
        }
        if (at.x < half) {
            at.x = half;
            direction = headingRight;
            velocityX = -velocityX;
        }
    }
}

ModeBall128::ModeBall128(ModeObs128& tile, Color color) : Sprite(ballPicture), tile(&tile) {
    setAnchor({0.5f, 0});
    setColor(color);
    motion.width = width();
    // Stays right when the player changes bars, because all bars are as wide as the window.
    motion.rightLimit = tile.width();
}

void ModeBall128::setMoveAction(float pace) {
    speed = pace;
    swept = 0;
    setX(sweepX(0));
}

// Depends on the time alone, so the bot can ask for a later moment. At speed 1 a round trip takes
// 4 seconds: after 3 the phase is 1.5, halfway back, and the ball is in the middle of its run.
float ModeBall128::sweepX(float seconds) const {
    const float run = motion.rightLimit - width();
    const float phase = std::fmod(seconds * speed, 2 * oneWaySeconds) / oneWaySeconds;
    const float share = phase < 1 ? easeSine(phase) : 1 - easeSine(phase - 1);
    return width() * 0.5f + run * share;
}

void ModeBall128::sweep(float dt) {
    swept += dt;
    setX(sweepX(swept));
}

// Rules

bool Mode128::carriesBall(int count, bool lastHadBall, int drawn) {
    // The first two bars are free and the third is sure to carry a ball. After a bar with a ball
    // the chance is three in four, after one without it is certain, so from there on two free bars
    // never follow each other.
    if (count <= 2)
        return false;
    return !lastHadBall || drawn <= 3;
}

Mode128::Landing Mode128::landingOn(float ballBottom, float barBottom, bool isOwnBar) {
    // With a bar at 300, a ball at 330 lands on it if it is new, but one at 320 is in its lower
    // half and falls on through.
    if (std::abs(ballBottom - barBottom) < ModeObs128::barHeight) {
        if (isOwnBar)
            return Landing::ownBar;
        if (ballBottom > barBottom + ModeObs128::barHeight / 2)
            return Landing::newBar;
    }
    // The ball's own bar catches it however far one frame has carried it below, so it cannot drop
    // past the bar it jumped from.
    return isOwnBar && ballBottom < barBottom ? Landing::ownBar : Landing::none;
}

// Building

void Mode128::initBaseModeStruct() {
    playsOnAfterContinue = 0.2f;
    // Updates go on after a loss so that the other dark balls keep sweeping; update itself stops
    // short of the player's part.
    frame.world = {.exists = false, .startsAfter = 0.0f, .updatesWhileOver = true};
    frame.song.playsOnTimer = false;
    frame.ending = {.once = true, .delay = lossDelay, .pointsPerDiamond = 10};
    frame.back.exists = false;
}

void Mode128::buildGame() {
    scoreLabel->setTextColor(colors::red);
    infoData();
    infoScene();

    GestureHint& hint = showWrittenHint(winSize.at({0.5f, 0.6f}));
    hint.setZ(hintZ);
    const Vec2 middle = hint.size().centre();
    addTitleText(hint, {.at = middle + Vec2{0, 20}, .tag = 101}, {"Tap to Jump", 29}, {"一层一层往上跳", 30});
    addTitleText(hint, {.at = middle - Vec2{0, 20}, .tag = 102}, {"Hold to Jump Higher", 29}, {"不要碰到黑球哦", 30});
}

void Mode128::infoData() {
    layers_.clear();
    balls_.clear();
    lastLayerHasBall = holding = false;
    killer = nullptr;
    layerCount = 0;
    scrollLayer = &add<Node>();
}

void Mode128::infoScene() {
    ModeObs128& first = createObs();
    first.setPosition({0, winSize.height / 5});
    first.restY = first.y();
    player_ = &first.add<ModeBall128>({.at = {0, ModeObs128::barHeight}}, first, randomItem(playerColors));
    player_->motion.at = player_->position();
    for (int bar = 1; bar < firstBars; ++bar)
        addBarOnTop();
}

ModeObs128& Mode128::createObs() {
    // Each bar lies one step behind the one below it.
    auto& bar = scrollLayer->add<ModeObs128>({.z = topZ - layerCount}, layerCount, winSize.width);
    colorManage->getTileColors();
    bar.setTileColor(colorManage->currentTileColor);
    if (layerCount == 0)
        bar.setTileOpacity(firstBarOpacity);
    ++layerCount;
    // layerCount has just gone up, so the rule counts from 1 while the bar's index counts from 0.
    const bool hasBall = carriesBall(layerCount, lastLayerHasBall, randomInt(1, 4));
    if (lastLayerHasBall && !hasBall)
        lastLayerHasBall = false;
    if (hasBall)
        createBall(bar);
    layers_.push_back(&bar);
    return bar;
}

ModeObs128& Mode128::addBarOnTop() {
    // Read before createObs, which appends the new bar and would make it the last one itself.
    // restY is used because y may be in the middle of the little jump of a landing.
    const Vec2 top{0, layers_.back()->restY};
    ModeObs128& bar = createObs();
    bar.setPosition(top + Vec2{0, winSize.height / 4});
    bar.restY = bar.y();
    return bar;
}

void Mode128::createBall(ModeObs128& bar) {
    lastLayerHasBall = true;
    auto& ball = bar.add<ModeBall128>({.at = {0, ModeObs128::barHeight}}, bar, darkBall);
    // A pace from 0.8 to 2.0, so one way across takes from 2.5 seconds down to 1.
    ball.setMoveAction(static_cast<float>(randomInt(8, 20)) / 10);
    balls_.push_back(&ball);
}

// Playing

bool Mode128::onTouchBegan(const Touch&) {
    if (isOver)
        return true;
    start();
    // A touch in the air is taken but does nothing, so there is no second jump before a landing.
    if (player_->motion.state == JumperMotion::standing)
        holding = true;
    return true;
}

void Mode128::onTouchEnded(const Touch&) {
    if (!isOver)
        holding = false;
}

float Mode128::windowY(const Node& node) const {
    return node.parent()->toWorld(node.position()).y;
}

void Mode128::update(float dt) {
    for (ModeBall128* ball : balls_)
        if (ball != killer)
            ball->sweep(dt);
    if (isOver)
        return;
    JumperMotion& motion = player_->motion;
    if (holding)
        motion.lift();
    // The next bar lies exactly this far up. The lift already given in this frame and the rise
    // after it add about 75 points at 60 frames a second, enough to clear the bar's height of 51
    // and come down on it.
    if (player_->y() > winSize.height / 4)
        holding = false;
    if (const float above = windowY(*player_) - winSize.height / 2; above > 0)
        scrollLayer->shift({0, -above});

    // Read back from the node, because the hop of a landing moves it outside this motion.
    motion.at = player_->position();
    motion.advance(dt);
    player_->setPosition(motion.at);

    // At most one ball a frame leaves the list; its node stays on the bar until the bar goes.
    const auto gone =
        std::ranges::find_if(balls_, [&](const ModeBall128* ball) { return windowY(*ball) < -ball->height(); });
    if (gone != balls_.end())
        balls_.erase(gone);
    renewBars();
    followPlayer(dt);
    ballCollision();
}

void Mode128::renewBars() {
    if (layers_.empty())
        return;
    ModeObs128* lowest = layers_.front();
    if (windowY(*lowest) < -winSize.height / 4) {
        // The balls are children of the bar, so their pointers have to leave the list before it is
        // removed.
        std::erase_if(balls_, [&](const ModeBall128* ball) { return ball->tile == lowest; });
        layers_.erase(layers_.begin());
        lowest->remove();
    }
    if (!layers_.empty() && windowY(*layers_.back()) < winSize.height)
        addBarOnTop();
}

void Mode128::followPlayer(float dt) {
    const JumperMotion& motion = player_->motion;
    if (motion.state == JumperMotion::standing && scrollLayer->actionCount() == 0) {
        // Positive when the ball stands below a quarter of the window, which moves the view up.
        // The distance is fixed when the action starts, and a new one starts only after the last
        // has ended or been stopped.
        const float settle = winSize.height / 4 - windowY(*player_);
        scrollLayer->run(act::sineOut(act::moveBy(settleSeconds, {0, settle})));
    } else if (motion.state == JumperMotion::rising) {
        scrollLayer->stopAllActions();
        scrollLayer->shift({0, -dt * motion.velocityY * riseFollow});
    }
}

void Mode128::ballCollision() {
    // Hits are tested before landings, so a ball that does both in one frame loses.
    const Vec2 centre = player_->worldBox().centre();
    for (ModeBall128* ball : balls_)
        if (ball->worldBox().centre().distanceTo(centre) < player_->width() * hitReach) {
            killer = ball;
            return gameOver();
        }

    for (ModeObs128* bar : layers_) {
        if (player_->motion.state != JumperMotion::falling)
            break;
        const Landing landing = landingOn(windowY(*player_), windowY(*bar), bar == player_->tile);
        if (landing == Landing::ownBar)
            land(*player_->tile, false);
        else if (landing == Landing::newBar)
            land(*bar, true);
    }
}

void Mode128::land(ModeObs128& bar, bool isNew) {
    JumperMotion& motion = player_->motion;
    motion.state = JumperMotion::standing;
    if (isNew) {
        // Keeps the place along the bar; the height is set below for both kinds of landing.
        bar.adopt(*player_, {.at = Vec2{player_->x(), 0}});
        player_->tile = &bar;
    }
    player_->setY(ModeObs128::barHeight);
    player_->run(act::jumpBy(landingHopFrames / 60.0f, {}, landingHopHeight, 1));
    // Lets the bot work out how far the hop above has lifted the ball.
    landingFrame = director().frame();
    bar.run(act::jumpBy(0.1f, {}, -15, 1));
    playFallParticle(bar.strip().color());
    bar.setTileOpacity(firstBarOpacity);
    if (isNew)
        scoreAt(player_->toWorld({player_->width() / 2, 0}));
}

void Mode128::playFallParticle(Color color) {
    musicManager->autoPlayMusic();
    add<ParticleSystem>(
        {.at = toLocal(player_->toWorld({player_->width() / 2, 0})), .z = effectZ, .scale = effectScale},
        "SlidingDown_tx.plist", ParticleOptions{.color = color.withAlpha(255)});
}

// Losing and continuing

void Mode128::onGameOver() {
    scrollLayer->stopAllActions();
    playBoomPartical(*this, toLocal(killer->worldBox().origin()), darkBall, effectScale, effectZ);
    // Only hidden, since restore still needs it to find the bar.
    killer->setVisible(false);
    player_->setVisible(false);
    playBoomPartical(*this, toLocal(player_->worldBox().origin()), player_->color(), effectScale, effectZ);
}

Node* Mode128::restore() {
    // The ball comes back on the bar of the dark ball that hit it, which is safe to stand on only
    // once that ball is removed. The bar has to be read first.
    ModeObs128& bar = *killer->tile;
    std::erase(balls_, killer);
    killer->remove();
    killer = nullptr;
    bar.adopt(*player_, {.at = Vec2{bar.width() / 2, ModeObs128::barHeight}});
    player_->motion.state = JumperMotion::standing;
    holding = false;
    player_->setVisible(true);
    player_->setScale(0);
    player_->run(act::scaleTo(reviveSeconds, 1));
    return player_;
}

// The bot

float Mode128::landingHop(int frames) {
    if (frames >= landingHopFrames)
        return 0;
    const float progress = static_cast<float>(frames) / landingHopFrames;
    // A parabola to match the jump in land: 15 points after 3 frames, 20 after 6, nothing from 12
    // on.
    return landingHopHeight * 4 * progress * (1 - progress);
}

// Steps through the same rules as update at 60 frames a second, on a copy of the trial. Heights
// are taken from restY within the scrolling layer, so the scrolling of the view drops out. The
// margin makes the bot keep a little further off than the rules demand.
std::optional<Mode128::Trial> Mode128::tryLift(Trial trial, int liftFrames, int frames) const {
    constexpr float dt = 1.0f / 60;
    constexpr float margin = 4;
    const float reach = player_->width() * hitReach + margin;
    const float half = player_->height() / 2;
    JumperMotion& motion = trial.motion;
    bool lifting = liftFrames > 0;
    bool leftGround = false;
    // A lift runs until the ball stands again; a wait, for the frames asked.
    for (int frame = 1; lifting || leftGround ? frame <= 120 : frame <= frames; ++frame) {
        ++trial.frame;
        ++trial.sinceLanding;
        // The little jump of the last landing lifts the ball beyond its own motion for a moment.
        const auto height = [&] { return motion.at.y + landingHop(trial.sinceLanding); };
        if (lifting && frame <= liftFrames)
            motion.lift();
        if (height() > winSize.height / 4)
            lifting = false;
        motion.advance(dt);
        leftGround = leftGround || motion.state != JumperMotion::standing;
        for (const ModeObs128* bar : layers_) {
            if (motion.state != JumperMotion::falling)
                break;
            // on is the bar the height is measured from, tile the one that counts as the ball's
            // own. A new bar becomes both.
            const Landing landing = landingOn(trial.on->restY + height(), bar->restY, bar == trial.tile);
            if (landing == Landing::newBar)
                trial.on = trial.tile = bar;
            if (landing != Landing::none) {
                motion.state = JumperMotion::standing;
                motion.at.y = ModeObs128::barHeight;
                trial.sinceLanding = 0;
            }
        }
        const Vec2 centre{motion.at.x, trial.on->restY + height() + half};
        for (const ModeBall128* ball : balls_) {
            // trial.frame runs on through a chain of trials, so the dark balls are placed by the
            // time since the bot's present look.
            const float seconds = ball->sweepSeconds() + static_cast<float>(trial.frame) * dt;
            const Vec2 other{ball->sweepX(seconds), ball->tile->restY + ModeObs128::barHeight + half};
            if (other.distanceTo(centre) < reach)
                return {};
        }
        // Once down it stands until the bot's next look.
        if (leftGround && motion.state == JumperMotion::standing && trial.frame % framesPerMove == 0)
            return trial;
    }
    // A ball still in the air after 120 frames counts as no result.
    return motion.state == JumperMotion::standing ? std::optional{trial} : std::nullopt;
}

// Searches depth first, trying the climb before waits and short hops. With six choices a look,
// twelve looks would allow 6^12, over two billion, paths; the count in trialsLeft is shared by the
// whole search, and running out of it counts as no way out.
bool Mode128::hasWayOut(const Trial& trial, int looks) const {
    if (looks == 0)
        return true;
    if (--trialsLeft < 0)
        return false;
    if (const auto jumped = tryLift(trial, fullLift, 0);
        jumped && jumped->on->restY > trial.on->restY && hasWayOut(*jumped, looks - 1))
        return true;
    for (const int moves : {0, 1, 2, 3, 4})
        if (const auto next = tryLift(trial, moves * framesPerMove, framesPerMove); next && hasWayOut(*next, looks - 1))
            return true;
    return false;
}

Move Mode128::moveOnBoard() const {
    /// How many looks of the bot ahead it plans.
    constexpr int looksAhead = 12;
    /// Where no way out is near, the search gives up before it takes long.
    constexpr int trialsPerLook = 20000;
    const Vec2 finger = winSize.at({0.5f, 0.3f});
    if (isOver || !player_)
        return {};
    // With hopMoves at 2 the first look in the air counts down to 1 and does nothing, and the
    // second returns the touch without a hold. At 0 the hold goes on until update ends the lift.
    if (player_->motion.state != JumperMotion::standing) {
        // A hop ends as the finger lifts; in the air a touch does nothing else.
        if (hopMoves == 0 || --hopMoves > 0)
            return {};
        return {.points = {finger}};
    }
    hopMoves = 0;
    const auto* on = dynamic_cast<const ModeObs128*>(player_->parent());
    if (holding || !on)
        return {};

    // The little jump has moved the ball on up to the last frame.
    const int sinceLanding = static_cast<int>(director().frame() - landingFrame) - 1;
    Trial now{.motion = player_->motion, .on = on, .tile = player_->tile, .sinceLanding = sinceLanding};
    // Takes the hop off again, because tryLift adds it back for each frame.
    now.motion.at = {player_->x(), player_->y() - landingHop(sinceLanding)};
    const Move hold{.points = {finger}, .holds = true};
    // The move that keeps the ball clear for longest, and the climb among those.
    for (int looks = looksAhead; looks >= 0; --looks) {
        // Renewed for each depth, so a costly failure at twelve looks leaves a full count for
        // eleven. At depth 0 a move needs only to survive its own trial.
        trialsLeft = trialsPerLook;
        if (const auto jumped = tryLift(now, fullLift, 0);
            jumped && jumped->on->restY > on->restY && hasWayOut(*jumped, looks))
            return hold;
        for (const int moves : {0, 1, 2, 3, 4})
            if (const auto next = tryLift(now, moves * framesPerMove, framesPerMove);
                next && hasWayOut(*next, std::max(looks - 1, 0))) {
                hopMoves = moves;
                return moves == 0 ? Move{} : hold;
            }
    }
    return {};
}

} // namespace nivaro
