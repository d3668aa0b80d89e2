/*
 * Runs the game of a ball that may cross points of its own colour only. init builds a world node
 * with the ball, a first ring and two more shapes; from then on upData does a frame's work: it
 * moves the ball, scrolls the world down under it, turns the shapes and tests for hits, coins and
 * colour changers. A shape that leaves the window is replaced through createShape, so three are
 * kept. A loss goes through die, gameOver and stopAct, which takes the layer away. wantsTap plays
 * the same rules ahead for the bot, so Plan::clear must change together with upData.
 */
#include "game/modes/action/flight/RovudUduderLayer.h"

#include "engine/action/Actions.h"
#include "engine/animation/ParticleSystem.h"
#include "engine/audio/Audio.h"
#include "engine/core/Random.h"
#include "engine/draw/ColorLayer.h"
#include "engine/io/Language.h"
#include "engine/io/Settings.h"
#include "engine/text/Label.h"
#include "game/modes/action/flight/Mode93.h"
#include "game/shell/Fonts.h"

#include <cmath>
#include <unordered_set>

namespace nivaro {
namespace {

constexpr const char* folder = "image/RovudUduder/";
constexpr Color background{228, 241, 249};
constexpr int firstColour = 2;

/// Points a frame, and a frame's pull.
constexpr float firstTapSpeed = 17;
// The pull comes off before each move, so a tap lifts the ball 10.3, then 9.6 and so on, about 81
// points in 15 frames. The first tap, at 17, gives about 198 in 24.
constexpr float tapSpeed = 11;
constexpr float pull = 0.7f;
/// Degrees a frame.
constexpr float ballTurn = 2;
/// Of the window's height: where the ball rests, and where the view holds it while it climbs.
constexpr float restHeight = 0.2f;
constexpr float followHeight = 0.5f;

constexpr float firstRingRise = 225;
constexpr float firstRingSpeed = 1.5f;
constexpr float firstRingBase = 33;
constexpr float crossAside = 130;
constexpr float coinPulse = 1.2f;
/// The ball touches a point this much later than their boxes meet.
constexpr float pointGrace = 2;

constexpr float labelRise = 70;
constexpr float labelSeconds = 0.5f;
constexpr Color labelColor{255, 255, 0};
constexpr int burstPieces = 16;
constexpr float shakeStrength = 2.5f;
constexpr float shakeStepSeconds = 0.04f;
constexpr float wrongColourDelay = 0.8f;
constexpr float fallDelay = 0.5f;
constexpr float removalDelay = 0.5f;

/// The bot looks this many frames ahead, keeps this far from every point of another colour, and gives up looking
/// after this many trials.
constexpr int lookAhead = 80;
constexpr float botMargin = 3;
constexpr int mostTrials = 8000;

struct NewShape {
    ShapeKind kind;
    int picture = 0;
    float base = 0;
};

/// What a draw from 1 to 16 makes: a third of the draws make a single ring, and as many a cross.
NewShape drawShape(int draw) {
    using enum ShapeKind;
    constexpr std::array<std::pair<ShapeKind, float>, 16> table{{
        {RovudUduderCircular, 0},
        {RovudUduderCircular, 0},
        {RovudUduderCircular, 0},
        {RovudUduderCross, 54},
        {RovudUduderCross, 54},
        {RovudUduderCross, 54},
        {RovudUduderTriangle, 23},
        {RovudUduderSquare, 40},
        {RovudUduderDoubleCircle, 0},
        {RovudUduderOuterCircle, 0},
        {RovudUduderQuadrilateral, 40},
        {RovudUduderDoubleCross, 30},
        {RovudUduderCircleCross, 0},
        {RovudUduderThreeCircle, 0},
        {RovudUduderFourAngle, 0},
        {RovudUduderRing, 0},
    }};
    // A draw has to be from 1 to 16, as it becomes a table index once 1 is taken off. A kind that
    // fills several rows comes up that many times as often.
    const auto [kind, base] = table[static_cast<std::size_t>(draw - 1)];
    if (kind != RovudUduderCircular)
        return {kind, 1, base};
    // The small ring with the big points, or the middle one with small points.
    return randomInt(0, 1) == 1 ? NewShape{kind, 2, 33} : NewShape{kind, 1, 25};
}

Action pulse() {
    return act::forever(act::sequence(act::scaleTo(1, coinPulse), act::scaleTo(1, 1)));
}

} // namespace

bool RovudUduderLayer::init() {
    isChinese = nivaro::isChinese();
    fontName = fonts::title();
    settings().setBool("GAME_DISPLAYMODE_33", false);
    winSize = windowSize();
    add<ColorLayer>({.z = -5}, background, winSize);
    nearShape = false;
    waitFirstTap = true;
    world = &add<Node>({.at = {0, 0}});

    ball = &world->add<Sprite>(
        {.at = winSize.at({0.5f, restHeight}), .z = 2, .tag = firstColour, .color = switchColor(firstColour)},
        std::string(folder) + "Sp_CsBall_1.png");
    auto& first = world->add<RovudUduderShape>({.z = 0}, ShapeKind::RovudUduderCircular);
    first.initWithData(2, firstRingBase);
    first.rotateSpeed = firstRingSpeed;
    first.setPosition(winSize.at({0.5f, 0.5f}) + Vec2{0, firstRingRise});
    // createShape builds on the last shape in the list, so the first ring must be in it before the
    // two calls below.
    shapes.push_back(&first);
    addCoin(first.position());
    createShape();
    createShape();
    schedule(&RovudUduderLayer::upData);
    return true;
}

void RovudUduderLayer::addCoin(Vec2 at) {
    auto& coin = world->add<Sprite>({.at = at, .z = 0}, std::string(folder) + "Sp_CsCoin.png");
    coin.run(pulse());
    coins.push_back(&coin);
}

// Adds one section above the newest shape: the next shape, its coin, and a changer tagged with the
// shape's passColor. The heights come from spacingAfter, by the kinds of both neighbours.
void RovudUduderLayer::createShape() {
    const RovudUduderShape& newest = *shapes.back();
    const float top = newest.y();
    const ShapeKind previous = newest.kind;
    const NewShape next = drawShape(randomInt(1, 16));
    addCoin({winSize.width / 2, top + 550});
    auto& shape = world->add<RovudUduderShape>({.z = 0}, next.kind);
    const int direction = next.kind == ShapeKind::RovudUduderCross ? randomInt(0, 1) : 0;
    shape.initWithData(next.picture, next.base, direction);
    const ShapeSpacing spacing = spacingAfter(previous, next.kind);
    float x = winSize.width / 2;
    if (next.kind == ShapeKind::RovudUduderCross)
        x += direction == 1 ? -crossAside : crossAside;
    shape.setPosition({x, top + spacing.rise});
    shapes.push_back(&shape);
    coins.back()->setY(top + spacing.coinRise);
    auto& changer = world->add<Sprite>(
        {.at = {winSize.width / 2, top + spacing.rise - spacing.changerDrop}, .z = 0, .tag = shape.passColor},
        std::string(folder) + "Sp_Bianse.png");
    changers.push_back(&changer);
}

bool RovudUduderLayer::onTouchBegan(const Touch&) {
    if (isDead)
        return false;
    // The speed is set, not added to, so quick taps do not pile up and a tap stops a fall at once.
    ballSpeed = tapSpeed;
    if (waitFirstTap) {
        waitFirstTap = false;
        ballSpeed = firstTapSpeed;
        host.hideHelp();
    }
    host.autoPlayMusic();
    return true;
}

// Goes through the parent, so that points inside a turning shape and the ball in the scrolled
// world come out in the same layer points, in which the window's limits are tested. The node must
// have a parent.
Vec2 RovudUduderLayer::screenOf(const Node& node) const {
    return toLocal(node.parent()->toWorld(node.position()));
}

float RovudUduderLayer::ballRadius() const {
    return ball->height() / 2;
}

void RovudUduderLayer::upData(float) {
    for (auto piece = debris.rbegin(); piece != debris.rend(); ++piece) {
        RovudUduderItem& item = **piece;
        item.shift({item.speedX, item.speedY});
        const float half = item.boundingBox().size().width / 2;
        // Pieces fly at a steady speed; one that reaches a side is put back inside, turned round
        // and sent downwards, whichever way it was going.
        if (item.x() <= half || item.x() >= winSize.width - half) {
            item.setX(std::clamp(item.x(), half, winSize.width - half));
            item.speedX = -item.speedX;
            item.speedY = -std::abs(item.speedY);
        }
    }

    if (!waitFirstTap && ball->isVisible()) {
        ballSpeed -= pull;
        ball->shift({0, ballSpeed});
        // Until the ball has come within reach of a shape it lands on the rest height. nearShape
        // is then set for good, and a fall carries on to the bottom edge and ends the run.
        if (!nearShape && screenOf(*ball).y <= winSize.height * restHeight) {
            ballSpeed = 0;
            ball->setY(winSize.height * restHeight);
        } else
            ball->setRotation(ball->rotation() + ballTurn);
        // The world moves down but never back: a ball 6 points above the middle shifts it by 6,
        // and a falling ball sinks in the window instead.
        const float over = screenOf(*ball).y - winSize.height * followHeight;
        if (over > 0)
            world->shift({0, -over});
        if (screenOf(*ball).y <= 0 && nearShape)
            return die(true);
    }

    const Vec2 at = screenOf(*ball);
    // Runs from the back, so erasing one shape and adding another at the end leaves the indexes
    // still to come untouched. The ball's place was taken after the scroll, and each shape turns
    // before it is tested.
    for (std::size_t k = shapes.size(); k-- > 0;) {
        RovudUduderShape* shape = shapes[k];
        shape->upData();
        if (isDead)
            return;
        const Vec2 centre = screenOf(*shape);
        if (centre.y < -shape->reachRadius) {
            shapes.erase(shapes.begin() + static_cast<std::ptrdiff_t>(k));
            shape->remove();
            createShape();
            continue;
        }
        if (centre.distanceTo(at) > shape->reachRadius + ballRadius())
            continue;
        nearShape = true;
        const auto& points = shape->getItemsList();
        for (auto point = points.rbegin(); point != points.rend(); ++point) {
            // For a ball of radius 20 and a point 24 high, the centres have to come within 20 + 12
            // - 2 = 30. Points with the ball's own tag are passed through.
            const float touch = ballRadius() + (*point)->boundingBox().size().height / 2 - pointGrace;
            if ((*point)->tag() != ball->tag() && screenOf(**point).distanceTo(at) <= touch)
                return die(false);
        }
    }

    const auto touched = [&](std::vector<Sprite*>& sprites, auto take) {
        for (std::size_t k = sprites.size(); k-- > 0;) {
            // One already taken is hidden, and goes as well once it has scrolled out of the window.
            Sprite* sprite = sprites[k];
            const float half = sprite->boundingBox().size().width / 2;
            const Vec2 place = screenOf(*sprite);
            if (place.y < -half) {
                sprites.erase(sprites.begin() + static_cast<std::ptrdiff_t>(k));
                sprite->remove();
            } else if (sprite->isVisible() && place.distanceTo(at) <= half + ballRadius())
                take(*sprite);
        }
    };
    touched(coins, [this](Sprite& coin) { takeCoin(coin); });
    touched(changers, [this](Sprite& changer) {
        changer.setVisible(false);
        if (changer.tag() >= 1 && changer.tag() <= 4) {
            ball->setTag(changer.tag());
            ball->setColor(switchColor(changer.tag()));
        }
    });
}

void RovudUduderLayer::takeCoin(Sprite& coin) {
    coin.setVisible(false);
    coin.stopAllActions();
    host.rushScore();
    host.getscoreSound();
    const Vec2 at = screenOf(*ball);
    auto& label = add<Label>({.at = at, .z = 10}, "+1", fontName, 40);
    label.setTextColor(labelColor);
    label.run(act::sequence(act::spawn(act::fadeOut(labelSeconds), act::moveBy(labelSeconds, {0, labelRise})),
                            act::call([this](Node& node) { removeSprite(node); })));
    add<ParticleSystem>({.at = at, .z = 9}, std::string(folder) + "scoreStars.plist");
}

void RovudUduderLayer::removeSprite(Node& node) {
    node.remove();
}

void RovudUduderLayer::die(bool fell) {
    ball->setVisible(false);
    // A fall leaves nothing to burst.
    if (!fell)
        burst();
    isDead = true;
    shakeScene(shakeStrength);
    // The same delay goes to the host's result and to gameOver, which adds 0.5 seconds before the
    // layer goes: 1 second in all after a fall, 1.3 after a wrong colour.
    const float delay = fell ? fallDelay : wrongColourDelay;
    host.endGame(fell ? Loss::fall : Loss::crash, delay);
    scheduleOnce(&RovudUduderLayer::gameOver, delay);
}

void RovudUduderLayer::burst() {
    const Vec2 at = screenOf(*ball);
    // Sixteen steps of 22.5 degrees make the full circle, counted clockwise from straight up: k =
    // 0 flies up and k = 4 to the right. The two speeds are drawn apart, so the directions scatter
    // a little.
    for (int k = -1; k < burstPieces - 1; ++k) {
        const float radians = 22.5f * static_cast<float>(k) * std::numbers::pi_v<float> / 180;
        const float sin = std::sin(radians), cos = std::cos(radians);
        const float scale = static_cast<float>(randomInt(8, 20)) / 10;
        auto& piece = add<RovudUduderItem>({.z = 10, .scale = scale}, std::string(folder) + "dian_ceshi.png");
        const Size box = piece.boundingBox().size();
        piece.setPosition(at + Vec2{sin * (10 - box.width / 2), cos * (10 - box.height / 2)});
        piece.speedX = sin * static_cast<float>(randomInt(15, 30));
        piece.speedY = cos * static_cast<float>(randomInt(15, 30));
        piece.setColor(switchColor(randomInt(1, 4)));
        debris.push_back(&piece);
    }
}

void RovudUduderLayer::shakeScene(float x) {
    std::vector<Action> jolts;
    // Five swings to the right and back, from 6 * 2.5 = 15 points down to 5. Each pair of moves
    // cancels out, so after 0.4 seconds the layer is where it began.
    for (float size = 6; size >= 2; --size) {
        jolts.push_back(act::moveBy(shakeStepSeconds, {size * x, 0}));
        jolts.push_back(act::moveBy(shakeStepSeconds, {-size * x, 0}));
    }
    run(act::sequence(std::move(jolts)));
}

void RovudUduderLayer::gameOver(float) {
    scheduleOnce(&RovudUduderLayer::stopAct, removalDelay);
}

void RovudUduderLayer::stopAct(float) {
    unschedule(&RovudUduderLayer::upData);
    remove();
}

void RovudUduderLayer::releaseEffect() {
    for (const char* effect : {"18_color_bgm.mp3", "18_26siwang.mp3", "18_laser_pickup.mp3", "18_color_colorchange.mp3",
                               "18_color_jump.mp3"})
        audio().unloadEffect(effect);
}

// The bot: it foresees the ball, frame by frame, for each way of tapping or not at the moments it may move, and taps
// when that is the first step of a way that stays clear of every other colour and of the bottom edge.

struct RovudUduderLayer::Plan {
    struct Point {
        Vec2 pivot;
        float radius = 0;
        float degrees = 0;
        /// Its angle now, clockwise from straight up, and its turn a frame.
        float turn = 0;
        float touch = 0;
        int colour = 0;
    };
    struct Obstacle {
        Vec2 centre;
        float reach = 0;
        std::vector<Point> points;
        /// By frame from now, the points' places.
        std::vector<std::vector<Vec2>> places;
    };
    struct Changer {
        Vec2 at;
        float touch = 0;
        int colour = 0;
    };
    // The height y is in the world's points, as are the places of obstacles and changers, so that
    // a scroll changes offset alone. The place in the window is y + offset.
    struct Ball {
        float y = 0;
        float speed = 0;
        /// The world's height on the layer.
        float offset = 0;
        int colour = 0;
        bool near = false;
    };

    bool clear(int frame, Ball& ball) const;
    bool findWay(int frame, Ball ball, bool tap);

    float x = 0;
    float radius = 0;
    Size window;
    std::vector<Obstacle> obstacles;
    std::vector<Changer> changers;
    std::unordered_set<long long> deadEnds;
    int trials = 0;
};

// Moves the ball on by one frame as upData would and gives false when it is lost. It is stricter
// than play: it keeps botMargin away from points and from the bottom edge.
bool RovudUduderLayer::Plan::clear(int frame, Ball& ball) const {
    ball.speed -= pull;
    ball.y += ball.speed;
    if (!ball.near && ball.y + ball.offset <= window.height * restHeight) {
        ball.speed = 0;
        ball.y = window.height * restHeight;
    }
    // The same one-way scroll as in upData. In a window 1000 high, a ball at 620 with an offset of
    // -100 stands at 520, so the offset drops to -120 and puts it at 500.
    ball.offset = std::min(ball.offset, window.height * followHeight - ball.y);
    if (ball.near && ball.y + ball.offset <= radius + botMargin)
        return false;
    const Vec2 at{x, ball.y};
    for (const Obstacle& obstacle : obstacles) {
        if (obstacle.centre.distanceTo(at) > obstacle.reach + radius)
            continue;
        ball.near = true;
        const std::vector<Vec2>& places = obstacle.places[static_cast<std::size_t>(frame)];
        for (std::size_t k = 0; k < places.size(); ++k)
            if (obstacle.points[k].colour != ball.colour &&
                places[k].distanceTo(at) <= obstacle.points[k].touch + botMargin)
                return false;
    }
    for (const Changer& changer : changers)
        if (changer.at.distanceTo(at) <= changer.touch)
            ball.colour = changer.colour;
    return true;
}

bool RovudUduderLayer::Plan::findWay(int frame, Ball ball, bool tap) {
    // Surviving to the horizon counts as a way, and so does running out of trials: from then on
    // every call returns true and the search unwinds at once.
    if (frame >= lookAhead || ++trials > mostTrials)
        return true;
    // Heights are rounded to a point and speeds to an eighth, so nearly equal states count as one.
    // The 256 keeps the speed's part from going below zero down to a speed of -32. The tap is part
    // of the key, since a ball may fail with it and live without it.
    const long long key =
        ((static_cast<long long>(frame) * 4096 + std::lround(ball.y)) * 512 + std::lround(ball.speed * 8) + 256) * 8 +
        ball.colour * 2 + (tap ? 1 : 0);
    if (deadEnds.contains(key))
        return false;
    if (tap)
        ball.speed = tapSpeed;
    // Frame 0 is the present, and upData turns the shapes before it tests them, so the first step
    // looks at the places of frame 1.
    for (int step = 0; step < framesPerMove; ++step)
        if (!clear(frame + step + 1, ball)) {
            deadEnds.insert(key);
            return false;
        }
    // Sets just the order of trial: a ball that falls or has nearly stopped rising tries a tap
    // first.
    const bool tapFirst = ball.speed < 3;
    if (findWay(frame + framesPerMove, ball, tapFirst) || findWay(frame + framesPerMove, ball, !tapFirst))
        return true;
    deadEnds.insert(key);
    return false;
}

bool RovudUduderLayer::wantsTap() const {
    if (waitFirstTap)
        return true;
    Plan plan{.x = screenOf(*ball).x, .radius = ballRadius(), .window = winSize};
    const float toWorld = world->y();
    for (const RovudUduderShape* shape : shapes) {
        Plan::Obstacle obstacle{.centre = screenOf(*shape) - Vec2{0, toWorld}, .reach = shape->reachRadius};
        for (const Node* item : shape->getItemsList()) {
            const RovudUduderShape::Spin spin = shape->spinOf(*item);
            const Vec2 pivot = screenOf(*spin.pivot) - Vec2{0, toWorld};
            const Vec2 out = screenOf(*item) - Vec2{0, toWorld} - pivot;
            // atan2 gets x before y, which measures clockwise from straight up: a point to the
            // right of the pivot comes out at 90 degrees.
            obstacle.points.push_back({.pivot = pivot,
                                       .radius = out.length(),
                                       .degrees = std::atan2(out.x, out.y) * 180 / std::numbers::pi_v<float>,
                                       .turn = spin.degrees,
                                       .touch = ballRadius() + item->boundingBox().size().height / 2 - pointGrace,
                                       .colour = item->tag()});
        }
        // The places are worked out once for each frame, not for each trial. The last move starts
        // before frame 80 and looks up to framesPerMove further, which sets the length.
        for (int frame = 0; frame <= lookAhead + framesPerMove; ++frame) {
            std::vector<Vec2>& places = obstacle.places.emplace_back();
            for (const Plan::Point& point : obstacle.points) {
                const float radians =
                    (point.degrees + point.turn * static_cast<float>(frame)) * std::numbers::pi_v<float> / 180;
                const float radius = shape->dotReach(frame).value_or(point.radius);
                places.push_back(point.pivot + Vec2{std::sin(radians), std::cos(radians)} * radius);
            }
        }
        plan.obstacles.push_back(std::move(obstacle));
    }
    for (const Sprite* changer : changers)
        if (changer->isVisible())
            plan.changers.push_back({.at = screenOf(*changer) - Vec2{0, toWorld},
                                     .touch = changer->boundingBox().size().width / 2 + ballRadius(),
                                     .colour = changer->tag()});
    const Plan::Ball now{ball->y(), ballSpeed, toWorld, ball->tag(), nearShape};
    const bool tapFirst = ballSpeed < 3;
    // If the first choice finds no way, the other is taken without being searched.
    return plan.findWay(0, now, tapFirst) ? tapFirst : !tapFirst;
}

} // namespace nivaro
