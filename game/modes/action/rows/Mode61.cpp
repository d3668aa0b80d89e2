#include "game/modes/action/rows/Mode61.h"

#include "engine/action/Actions.h"
#include "engine/core/Clock.h"
#include "engine/core/Random.h"
#include "engine/draw/FrameCache.h"
#include "engine/io/Settings.h"
#include "engine/scene/Director.h"
#include "engine/text/Label.h"
#include "game/audio/MusicManager.h"
#include "game/modes/action/boards/TapCourses.h"
#include "game/modes/framework/ColorManage.h"
#include "game/modes/framework/DiamondCreate.h"
#include "game/modes/framework/ScorePop.h"

#include <algorithm>
#include <cmath>
#include <fmt/format.h>
#include <limits>
#include <numbers>
#include <optional>
#include <tuple>

namespace nivaro {
namespace {

constexpr const char* pixel = "image/universal/pix1.png";
constexpr const char* armPicture = "image/universal/pix2.png";
/// In the arm picture's own points: the deadly spot near its tip.
constexpr Vec2 probeAt{135, 15};
constexpr float probeReach = 50;

constexpr float ballScale = 0.85f;
constexpr Vec2 startVelocity{0, 700};
constexpr Vec2 gravity{0, -1800};
/// Points a second, upwards, at each tap: a rise of about 278.
constexpr float kickSpeed = 1000;
/// The ball swells to this scale for a moment after each tap.
constexpr float kickSwell = 1.1f;
constexpr float bob = 25;
constexpr float floorHeight = 125;
constexpr float floorDrop = 200;
constexpr float armSpeed = 50;
/// Beyond the window's sides, where the bars of a plain pair begin.
constexpr float barOverhang = 40;
constexpr float rowBarHeight = 40;
constexpr int coinWorth = 2;

} // namespace

// The pieces

Ball61::Ball61(std::string_view frame) : MovingSprite(frame) {
    velocity = startVelocity;
    acceleration = gravity;
}

Box61::Box61(std::string_view picture, Slide slide) : Sprite(picture), slide(slide) {
    scheduleUpdate();
}

float Box61::xAfter(float seconds) const {
    const float leg = slide.pause + slide.seconds;
    const float t = std::fmod(age + seconds, 2 * leg);
    const float out = std::clamp((t - slide.pause) / slide.seconds, 0.0f, 1.0f);
    const float back = std::clamp((t - leg - slide.pause) / slide.seconds, 0.0f, 1.0f);
    return slide.from + slide.travel * (out - back);
}

void Box61::update(float seconds) {
    age += seconds;
    setX(xAfter(0));
}

RoteBox61::RoteBox61(float angle, float speed) : Sprite(armPicture), speed(speed), angle(angle) {
    probe = &add<Node>({.at = probeAt});
    setAnchor(anchor::left);
    setRotation(angle);
}

void RoteBox61::turn(float seconds) {
    angle += speed * seconds;
    setRotation(angle);
    if (!fading)
        return;
    fadeOpacity = std::max(fadeOpacity - 255 * seconds, 0.0f);
    setOpacity(static_cast<int>(fadeOpacity));
}

Vec2 RoteBox61::probeInWorld() const {
    return probe->toWorld({});
}

Coin61::Coin61() : MovingSprite("image/universal/coin.png") {
    velocity = {100, 50};
}

// The game

int Mode61::raw() {
    return rand31();
}

void Mode61::initBaseModeStruct() {
    // Play goes on by itself once the ball is back.
    firstTouchOnlyResumes = false;
    scoreBoardId = numbered("com.quillmere.NV4_dashup_", std::clamp(modeID, 1, 3));
    olderBestKey = numbered("bestNumMode61_", modeID);
    thanks = {.key = numbered("isThanksMode61_", modeID),
              .picture = "image/thanks/thanks_dashup.png",
              .praise = "amazing",
              .chineseIdea = "提供玩法建议!",
              .englishSize = 35,
              .chineseSize = 35};
    barHeight = modeID == 1 ? 60 : 40;
}

void Mode61::addBackdrop() {
    createCloud();
    addClouds(-2, 60);
}

void Mode61::buildBoard() {
    themeColor = colorManage->currentTileColor;
    frameCache().addSheet("image/spriteFrame/helpFingers.plist");
    hint = &add<Sprite>({.at = {winSize.width / 2, winSize.height / 2 + 30}, .anchor = anchor::bottom, .z = 9},
                        "helpFinger.png");
    floor = &add<Sprite>({.anchor = Vec2{}, .z = 2, .color = themeColor}, pixel);
    floor->setScale(winSize.width, floorHeight);
    createBall();
    rows = {*this, 1};
    createBox();
    whileUnderWay(&Mode61::update);
}

void Mode61::createBall() {
    frameCache().addSheet("image/spriteFrame/Swings.plist");
    ball = &add<Ball61>({.at = {winSize.width / 2, winSize.height / 2 - 50}, .z = 8, .scale = ballScale},
                        fmt::format("sBall_{}.png", raw() % 4));
    ball->add<Sprite>({.at = ball->size().at({0.75f, 0.6f}), .z = 2, .opacity = 150}, "ball_eye.png");
    ball->run(act::forever(act::sequence(act::moveBy(0.5f, {0, bob}), act::moveBy(0.5f, {0, -bob}))));
}

void Mode61::createBox() {
    for (const float y : {winSize.height, 1.6f * winSize.height}) {
        seedRand31(static_cast<std::uint32_t>(wallClock().seconds()));
        const float slide = static_cast<float>(getRandomNumber(4, 5)) / 5;
        const float pause = static_cast<float>(getRandomNumber(0, 3)) / 10;
        addPair(Row::plain, y, pause, slide);
    }
}

void Mode61::addBox() {
    if (rows.empty())
        return;
    seedRand31(static_cast<std::uint32_t>(wallClock().seconds()));
    const float slide = static_cast<float>(getRandomNumber(4, 5)) / 5;
    const float pause = static_cast<float>(getRandomNumber(0, 6)) / 10;
    int kind = 0;
    if (modeID == 1)
        kind = raw() % 2;
    else if (modeID == 2 || modeID == 3)
        kind = raw() % 4;
    const float y = 1.7f * winSize.height;
    if (kind < 2)
        return addPair(kind == 0 ? Row::plain : Row::closed, y, pause, slide);
    addRoteBox(modeID == 3 && raw() % 2 == 1, y);
}

void Mode61::addPair(Row kind, float y, float pause, float slide) {
    const float w = winSize.width;
    const float travel = w / 4 + barOverhang;
    const bool isPlain = kind == Row::plain;
    Row61& row = rows.add(y, 1, {});
    for (const int side : {-1, 1}) {
        const float x = isPlain ? (side < 0 ? -barOverhang : w + barOverhang) : (side < 0 ? w / 4 : 3 * w / 4);
        // A plain pair slides shut at the middle and opens again; a closed one opens and shuts.
        const float there = static_cast<float>(isPlain ? -side : side) * travel;
        auto& bar = row.node->add<Box61>({.at = {x, 0}, .tag = 1, .color = themeColor}, pixel,
                                         Box61::Slide{.from = x, .travel = there, .pause = pause, .seconds = slide});
        bar.setScale(w / 2, barHeight);
        row.bars.push_back(&bar);
    }
}

void Mode61::addRoteBox(bool threeArms, float y) {
    const Vec2 left{winSize.width / 3 - 30, 0};
    const Vec2 right{2 * winSize.width / 3 + 30, 0};
    const float speed = raw() % 2 == 0 ? armSpeed : -armSpeed;
    Row61& row = rows.add(y, 8, {});
    if (threeArms)
        for (const float angle : {0.0f, 120.0f, 240.0f}) {
            createRoteBox(row, left, angle, speed);
            createRoteBox(row, right, angle + 180, -speed);
        }
    else
        for (const float angle : {0.0f, 180.0f}) {
            createRoteBox(row, left, angle, speed);
            createRoteBox(row, right, angle, -speed);
        }
    for (const auto& [hub, side] : {std::pair{left, anchor::right}, {right, anchor::left}})
        row.node->add<Sprite>({.at = hub, .anchor = side, .color = themeColor}, pixel)
            .setScale(winSize.width / 2, rowBarHeight);
}

void Mode61::createRoteBox(Row61& row, Vec2 hub, float angle, float speed) {
    row.arms.push_back(&row.node->add<RoteBox61>({.at = hub, .tag = arm, .color = themeColor}, angle, speed));
}

bool Mode61::onTouchBegan(const Touch&) {
    gameRunCount();
    if (ball->dead || resumePending)
        return !ball->dead;
    musicManager->autoPlayMusic();
    if (std::exchange(waiting, false)) {
        hint->run(act::fadeOut(0.5f));
        ball->stopAllActions();
        floor->run(act::moveBy(0.5f, {0, -floorDrop}));
        start();
    }
    kick();
    return true;
}

void Mode61::kick() {
    ball->velocity.y = kickSpeed;
    ball->run(act::sequence(act::scaleTo(0.1f, 0.8f), act::scaleTo(0.1f, kickSwell), act::scaleTo(0.1f, 1)));
}

void Mode61::update(float seconds) {
    for (Row61& row : rows.rows)
        for (RoteBox61* turning : row.arms)
            turning->turn(seconds);
    moveCoins(seconds);
    ball->move(seconds);
    followBall(seconds);
    if (ball->velocity.y < -2000 && std::exchange(floorRisePending, false))
        floor->run(act::moveBy(0.3f, {0, floorDrop}));
    if (ball->dead && !ball->frozen && ball->boundingBox().intersects(floor->boundingBox()))
        return landed();
    if (!ball->dead && ball->y() < 0)
        ballDead();
    if (score / 2 > coinCounter) {
        coinCounter = score / 2;
        coinFly({winSize.width / 2, 1.4f * winSize.height});
    }
    deleteBox();
    deleteRoteBox();
    Collision();
    rBoxCollision();
    rushScore();
    coinCollision();
}

void Mode61::moveCoins(float seconds) {
    const float middle = winSize.width / 2;
    for (Coin61* coin : coins) {
        coin->move(seconds);
        const float half = coin->width() / 2;
        Vec2& speed = coin->velocity;
        if (coin->x() >= winSize.width - half) {
            coin->setX(winSize.width - half - 5);
            speed.x = -speed.x;
        }
        if (coin->x() <= half) {
            coin->setX(half + 5);
            speed.x = -speed.x;
        }
        // It climbs in the right half and sinks in the left one.
        if ((speed.x > 0 && speed.y < 0 && coin->x() > middle) || (speed.x < 0 && speed.y > 0 && coin->x() < middle))
            speed.y = -speed.y;
    }
}

void Mode61::followBall(float seconds) {
    const float middle = winSize.height / 2;
    const bool rises = !ball->dead && ball->y() >= middle;
    const bool sinks = ball->dead && ball->y() <= middle && ball->velocity.y > -2500;
    if (!rises && !sinks)
        return;
    const Vec2 scroll{0, -ball->velocity.y * seconds};
    rows.shift(scroll.y);
    for (Node* node : coins)
        node->shift(scroll);
    ball->setPosition({winSize.width / 2, middle});
}

void Mode61::landed() {
    ball->frozen = true;
    ball->setPosition({winSize.width / 2, ball->height() / 2 + floorHeight - 1});
    ball->stopAllActions();
    ball->acceleration.y = 0;
    lose(Loss::crash, 0.5f);
    CameraShockBig(1);
}

void Mode61::deleteBox() {
    // One row a frame, and never the last.
    if (rows.rows.size() > 1)
        rows.retire([this](const Row61& row) { return row.y() < -winSize.height / 2; }, 1);
}

void Mode61::deleteRoteBox() {
    for (Row61& row : rows.rows) {
        for (RoteBox61* turning : row.arms)
            if (row.y() < winSize.height / 3 && !turning->isFading()) {
                turning->startFading();
                turning->run(act::sequence(act::delay(1), act::call([](Node& node) { node.setTag(gone); })));
            }
        std::erase_if(row.arms, [](RoteBox61* turning) {
            const bool isGone = turning->tag() == gone;
            if (isGone)
                turning->remove();
            return isGone;
        });
    }
}

void Mode61::kill() {
    musicManager->overSound();
    CameraShockBig(2.5f);
    ballDead();
}

void Mode61::Collision() {
    if (ball->dead || rows.empty())
        return;
    for (const Row61& row : rows.rows)
        for (const Box61* bar : row.bars)
            if (!ball->dead && bar->worldBox().intersects(ball->worldBox()))
                kill();
}

void Mode61::rBoxCollision() {
    for (const Row61& row : rows.rows)
        for (const RoteBox61* turning : row.arms)
            if (!ball->dead && !turning->isFading() &&
                turning->probeInWorld().distanceTo(ball->worldBox().centre()) < probeReach)
                kill();
}

void Mode61::rushScore() {
    if (ball->dead)
        return;
    for (int points = rows.pass([this](const Row61& row) { return row.y() < ball->y(); }, [](Row61&) {}); points > 0;
         --points) {
        ++score;
        musicManager->coinSound();
        addBox();
        markNewBest(ball->position());
        scoreLabel->setNumber(score);
        scoreLabel->run(pop::score());
    }
}

void Mode61::coinFly(Vec2 at) {
    auto& coin = add<Coin61>({.at = at, .z = 8, .tag = 1});
    coin.velocity = {static_cast<float>(getRandomNumber(200, 500)), static_cast<float>(getRandomNumber(50, 100))};
    coin.run(act::forever(act::sequence(act::scaleTo(0.8f, 1.2f), act::scaleTo(0.8f, 0.8f))));
    coins.push_back(&coin);
}

void Mode61::coinCollision() {
    for (Coin61* coin : coins) {
        if (!ball->dead && coin->tag() == 1 && coin->boundingBox().intersects(ball->boundingBox())) {
            coin->setTag(2);
            coinValue += coinWorth;
            showCoinGain(*this, coin->position(), coinWorth);
            musicManager->mergeSound();
        }
        if (coin->y() < -100)
            coin->setTag(3);
    }
    std::erase_if(coins, [](Coin61* coin) {
        const bool isGone = coin->tag() != 1;
        if (isGone)
            coin->remove();
        return isGone;
    });
}

void Mode61::ballDead() {
    ball->dead = true;
    ball->velocity.y = -600;
    ball->acceleration.y = -3500;
    ball->setPosition({winSize.width / 2, winSize.height / 2 + 20});
    ball->run(act::rotateBy(2, 3600));
    floorRisePending = true;
}

void Mode61::resetForContinue() {
    floor->setPosition({0, -floorDrop});
    const auto clear = [](auto& list) {
        for (Node* node : std::exchange(list, {}))
            node->remove();
    };
    rows.clear();
    clear(coins);
    ball->remove();
    createBall();
    createBox();
    ball->frozen = true;
    ball->setVisible(false);
}

void Mode61::funcOK() {
    resetForContinue();
    ActionMode::funcOK();
    addReliveAct(*this, 10, ball->worldBox().centre(), 0.5f);
    roleOut(*ball, ball->scale(), [this] {
        resumeOnTouch();
        ball->stopAllActions();
        ball->frozen = false;
        kick();
    });
}

int Mode61::earnedDiamonds() const {
    return DiamondCreate::GetInstance().getDiamondMun(gameID, modeID, 0, 0, coinValue, score, false);
}

// The bot. Nothing that kills the ball is left to chance once it is on the board: each bar slides by its own clock
// and each arm turns at a steady pace. So the bot marks, frame by frame over the next two seconds, the heights of the
// centre line that would kill the ball. Then it searches the courses of taps that it could make for the one that
// scores most without meeting any of them or falling out of the window, and of those the one that climbs highest.
// Courses that reach the same height at the same speed share their future, which keeps the search small; and since
// the bot looks again every fourth frame, the courses tap on every other look only after the first. The ball taps
// now only when the best course starts with a tap. Waiting is a course like any other: below a row that stays shut,
// the best course bobs in place until the row opens. A course must also end where the ball can drift on clear for a
// while, so that it does not lead into a trap just beyond the look ahead. The bot keeps well away from bars and tips
// while that scores, and shaves past them only when no wider course gets by the row ahead.

struct Mode61::Danger {
    float low;
    float high;
    /// For an arm, its hub's height: an arm fades harmlessly once the view has let it down low enough. A bar never
    /// fades, and stands in as infinitely high.
    float hub = std::numeric_limits<float>::infinity();
};

namespace {

/// Frames that the bot plans ahead.
constexpr int lookAhead = 120;
/// Frames that the best course must then stay clear without a tap.
constexpr int drift = 30;
/// Points that the bot keeps from a bar or an arm's tip beyond a touch.
constexpr float wideClearance = 12;
constexpr float narrowClearance = 2;

/// The ball's flight. The view follows it above half-way, letting the rows down instead of raising the ball.
struct Course {
    /// Where the window shows it.
    float onWindow;
    float rise;
    /// How far the view has let the rows down.
    float letDown = 0;
    bool tapsFirst = false;

    /// Among the rows as they stand now.
    float height() const { return onWindow + letDown; }
};

} // namespace

Mode61::Dangers Mode61::dangersAhead(int frames, float clearance) const {
    const float middle = winSize.width / 2;
    const float radius = ball->size().width * kickSwell / 2 + clearance;
    const float reach = probeReach + clearance;
    Dangers ahead(frames + 1);
    for (int frame = 1; frame <= frames; ++frame) {
        const float seconds = static_cast<float>(frame) / 60;
        for (const Row61& row : rows.rows) {
            for (const Box61* bar : row.bars) {
                // Where it is then and a frame before, in case its clock and the ball's tick apart.
                const float gap = std::min(std::abs(bar->xAfter(seconds) - middle),
                                           std::abs(bar->xAfter(seconds - 1.0f / 60) - middle)) -
                                  winSize.width / 4;
                if (gap < radius)
                    ahead[frame].push_back({row.y() - barHeight / 2 - radius, row.y() + barHeight / 2 + radius});
            }
            for (const RoteBox61* turning : row.arms) {
                if (turning->isFading())
                    continue;
                // It turns clockwise by its speed.
                const float turned = -turning->turnSpeed() * seconds * std::numbers::pi_v<float> / 180;
                const Vec2 hub = row.node->position() + turning->position();
                const Vec2 tip = hub + (toLocal(turning->probeInWorld()) - hub).rotated(turned);
                const float across = std::abs(tip.x - middle);
                if (across >= reach)
                    continue;
                const float along = std::sqrt(reach * reach - across * across);
                ahead[frame].push_back({tip.y - along, tip.y + along, row.y()});
            }
        }
    }
    return ahead;
}

Mode61::Plan Mode61::bestCourse(const Dangers& ahead) const {
    const float middle = winSize.height / 2;
    // Flies a course on by one frame; false when that kills the ball.
    const auto flies = [&](Course& course, int frame) {
        course.rise += gravity.y / 60;
        course.onWindow += course.rise / 60;
        // As the game does: the rows go down by the whole step, even on the frame that the ball reaches half-way.
        if (course.onWindow >= middle) {
            course.letDown += course.rise / 60;
            course.onWindow = middle;
        }
        if (course.onWindow < 0)
            return false;
        const float height = course.height();
        for (const Danger& danger : ahead[frame])
            if (height > danger.low && height < danger.high && danger.hub - course.letDown >= winSize.height / 3)
                return false;
        return true;
    };

    // Courses within the same two points of height at the same speed share their future. Of those, the one highest on
    // the window, furthest from its foot, stays.
    const auto alike = [](const Course& course) {
        return std::pair{static_cast<int>(course.height() / 2), static_cast<int>(course.rise)};
    };
    const auto first = [&](const Course& one, const Course& other) {
        return std::tuple{alike(one), other.onWindow} < std::tuple{alike(other), one.onWindow};
    };
    std::vector<Course> courses{{ball->y(), ball->velocity.y}};
    std::vector<Course> lastAlive;
    for (int frame = 0, steps = framesPerMove; frame < lookAhead && !courses.empty();
         frame += steps, steps = 2 * framesPerMove) {
        std::vector<Course> next = nextTapCourses(
            courses, frame == 0, kickSpeed, steps,
            [&](Course& course, int step) { return flies(course, frame + step); }, alike, first);
        lastAlive = std::exchange(courses, std::move(next));
    }
    const bool reachesTheEnd = !courses.empty();
    const auto drifts = [&](Course course) {
        for (int frame = lookAhead + 1; frame <= lookAhead + drift; ++frame)
            if (!flies(course, frame))
                return false;
        return true;
    };
    // The rows that it would have scored by the end.
    const auto points = [&](const Course& course) {
        return std::ranges::count_if(rows.rows,
                                     [&](const Row61& row) { return !row.passed && row.y() < course.height(); });
    };
    // The course that reached the end, drifts on clear and scores most, and then climbs highest; if none reached the
    // end, the highest of the last ones alive.
    std::optional<std::tuple<bool, std::ptrdiff_t, float>> bestEnd;
    Plan plan;
    for (const Course& course : reachesTheEnd ? courses : lastAlive) {
        const std::tuple end{reachesTheEnd && drifts(course), points(course), course.height()};
        if (!bestEnd || end > *bestEnd) {
            bestEnd = end;
            plan = {
                .survives = reachesTheEnd, .points = static_cast<int>(std::get<1>(end)), .tapsNow = course.tapsFirst};
        }
    }
    return plan;
}

Move Mode61::moveOnBoard() const {
    if (!isTouchEnabled() || ball->dead || resumePending)
        return {};
    if (waiting)
        return Move{{ball->worldBox().centre()}};
    // Wide of every danger, unless only a narrow course gets past the row ahead.
    const Plan wide = bestCourse(dangersAhead(lookAhead + drift, wideClearance));
    Plan plan = wide;
    if (!wide.survives || wide.points == 0) {
        const Plan narrow = bestCourse(dangersAhead(lookAhead + drift, narrowClearance));
        if (!wide.survives || narrow.points > wide.points)
            plan = narrow;
    }
    return plan.tapsNow ? Move{{winSize.centre() - Vec2{0, winSize.height / 3}}} : Move{};
}

void Mode61::onAgainGame() {
    settings().setBool("isAgain", true);
    ActionMode::onAgainGame();
}

} // namespace nivaro
