/*
 * Keeps three nested rings of balls, of which only the front one is judged by a tap. A hit on its
 * odd ball fades that ring out, moves the others one depth forward and adds a new innermost ring;
 * a wrong tap or a miss costs energy. The first tap sets the energy countdown running, and that
 * countdown drives the bar and ends the game through timeOut. Depth ties it together: it picks the
 * front ring and the scale each ring grows to.
 */
#include "game/modes/action/odd_one/Mode63.h"

#include "engine/action/Actions.h"
#include "engine/core/Clock.h"
#include "engine/core/Random.h"
#include "engine/draw/Progress.h"
#include "engine/text/Label.h"
#include "game/audio/MusicManager.h"
#include "game/modes/action/boards/CountdownBoard.h"
#include "game/modes/framework/DiamondCreate.h"
#include "game/modes/framework/ScorePop.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace nivaro {
namespace {

constexpr float ringRadius = 250;
/// The balls are shown 80 points across, and the tap test point lies that far from their centre.
constexpr float ballSide = 80;
constexpr int ringZ = 1;
// At 10 a second a full bar lasts ten seconds without a tap; a hit gives back one second's worth
// and a miss takes two.
constexpr float fullEnergy = 100;
/// Energy lost in a second of play, won by a hit and lost by a wrong tap or a miss.
constexpr float drain = 10;
constexpr float hitGain = 10;
constexpr float missLoss = 20;
constexpr float growSeconds = 0.3f;
constexpr float blinkSeconds = 0.5f;
constexpr int blinks = 4;
constexpr float stillBeforeBurst = 0.5f;
// Must equal the two steps of timeOut2, 0.15 + 0.2, as the ending waits for them.
constexpr float burstSeconds = 0.35f;
constexpr std::array ballsPerRing{5, 6, 8, 10, 12};

} // namespace

// The ball is 80 across before the ring's scale applies, so in a ring at 0.5 it shows as 40.
Box63::Box63() : Sprite("image/universal/ball63.png") {
    setScale(ballSide / width());
}

Node63::Node63(float turnSpeed, float ringScale, int depth) : turnSpeed(turnSpeed), ringScale(ringScale), depth(depth) {
    setScale(ringScale);
}

std::vector<Box63*> Node63::balls() const {
    std::vector<Box63*> found;
    for (Node* child : children())
        if (auto* ball = dynamic_cast<Box63*>(child))
            found.push_back(ball);
    // The odd ball comes first for two callers: onTouchBegan tests it before its neighbours, and
    // moveOnBoard takes the front entry.
    std::stable_partition(found.begin(), found.end(), [](const Box63* ball) { return ball->isOdd(); });
    return found;
}

void Node63::update(float seconds) {
    turnAngle += turnSpeed * seconds;
    setRotation(turnAngle);
}

Color Mode63::createColor(int number) {
    constexpr std::array<Color, 10> colours{
        Color{255, 0, 0},   Color{255, 125, 0}, Color{0, 255, 0},   Color{0, 255, 255}, Color{0, 0, 255},
        Color{125, 0, 255}, Color{255, 0, 255}, Color{202, 86, 86}, Color{0, 186, 255}, Color{234, 232, 0}};
    return number >= 0 && number < 10 ? colours[static_cast<std::size_t>(number)] : Color{0, 0, 0};
}

void Mode63::initBaseModeStruct() {
    // The score board number is held to 1 to 5 while the older key uses modeID as it is: a modeID
    // of 7 gives 5 and 7.
    scoreBoardId = numbered("com.quillmere.NV4_Mode63_", std::clamp(modeID, 1, 5));
    olderBestKey = numbered("bestNumMode63_", modeID);
    ballCount = forSubMode(ballsPerRing);
}

void Mode63::addBackdrop() {
    createCloud();
    addClouds(-2, 60);
}

void Mode63::buildBoard() {
    colorCursor = getRandomNumber(0, 10);
    // The palette must be filled before the first createNode, which takes its colours from it.
    shuffle(10);
    seedRand31(static_cast<std::uint32_t>(wallClock().seconds()));
    // Each scale must match ringScales at that depth (3 is 1.0, 2 is 0.5, 1 is 0.2), because later
    // rings grow to the table's values.
    createNode(100, 1.0f, 3);
    createNode(150, 0.5f, 2);
    createNode(200, 0.2f, 1);
    scoreBg->setVisible(false);
    showHint(isChinese ? "helpFinger_rotateCN.png" : "helpFinger_rotate.png", winSize.centre());
    helpFinger->setScale(0.9f);

    energyBar = CandleBar::add(*this, {20, winSize.height - 26});
    energyClock = &add<CountdownBoard>({}, Countdown::Rules{.start = fullEnergy, .drain = drain, .full = fullEnergy});
    energyClock->onShow = [this](const Countdown& time) { rushEnergy(time); };
    energyClock->onOut = [this] { timeOut(); };
}

// count may not exceed the palette's ten entries.
void Mode63::shuffle(int count) {
    seedRand31(static_cast<std::uint32_t>(wallClock().seconds()));
    // Each number is drawn until it is new, so the palette holds every number once.
    for (int i = 0; i < count; ++i) {
        int number = rand31() % count;
        // Only the first i entries are searched; the rest still hold zeros or an earlier shuffle
        // and would make free numbers look taken.
        while (std::find(palette.begin(), palette.begin() + i, number) != palette.begin() + i)
            number = rand31() % count;
        palette[static_cast<std::size_t>(i)] = number;
    }
}

// Each ring moves the cursor one palette entry on, so main colours repeat only after ten rings.
// The turn direction is drawn at random.
Node63& Mode63::createNode(float speed, float scale, int depth) {
    auto& ring = add<Node63>({.at = winSize.centre(), .z = ringZ}, rand31() % 2 == 1 ? speed : -speed, scale, depth);
    rings.push_back(&ring);
    colorCursor = (colorCursor + 1) % 10;
    int odd = getRandomNumber(0, 10);
    // Palette entries are all different, so a different index is enough to give the odd ball a
    // different colour.
    while (odd == colorCursor)
        odd = getRandomNumber(0, 10);
    const Color main = createColor(palette[static_cast<std::size_t>(colorCursor)]);
    for (int i = 0; i < ballCount; ++i) {
        // Sine for x and cosine for y put ball 0, the odd one, at the top and the others clockwise
        // from it: with five balls, 72 degrees apart.
        const float angle = static_cast<float>(i) * 2 * std::numbers::pi_v<float> / static_cast<float>(ballCount);
        auto& ball =
            ring.add<Box63>({.at = {ringRadius * std::sin(angle), ringRadius * std::cos(angle)}, .color = main});
        if (i == 0) {
            ball.setColor(createColor(palette[static_cast<std::size_t>(odd)]));
            ball.setTag(Box63::oddTag);
        }
    }
    return ring;
}

void Mode63::rushEnergy(const Countdown& time) {
    energyBar.show(time.percentage() / 100);
}

float Mode63::energy() const {
    return over ? 0 : energyClock->remaining();
}

float Mode63::energyShown() const {
    return energyBar.bar->percentage();
}

Node63* Mode63::frontRing() const {
    const auto front = std::ranges::find(rings, frontDepth, &Node63::depth);
    return front == rings.end() ? nullptr : *front;
}

bool Mode63::onTouchBegan(const Touch& touch) {
    gameRunCount();
    if (over)
        return true;
    // The tap that starts the game is judged like any other, so it can already hit or miss.
    if (waiting) {
        helpFinger->dismiss();
        waiting = false;
        start();
        energyClock->run();
    }
    // There is one front ring at a time, and a tap judges only it.
    Node63* ring = frontRing();
    if (!ring)
        return true;
    for (Box63* ball : ring->balls()) {
        // With twelve balls the centres are about 129 points apart, so a tap can lie within 120 of
        // two test points. The odd ball is tested first and wins such a tap.
        if (ball->testPoint().distanceTo(touch.location) >= tapRadius)
            continue;
        if (ball->isOdd())
            hit(*ring, touch.location);
        else
            kickWrong(*ball);
        return true;
    }
    kickOut(*ring);
    return true;
}

void Mode63::hit(Node63& ring, Vec2 at) {
    energyClock->add(hitGain);
    musicManager->autoPlayMusic();
    scoreAt(at);
    scoreLabel->run(pop::score());
    // The ring must leave the list before the others move up, or it would be raised to depth 4
    // along with them.
    nodeFadeOut(ring);
    allNodeAmplification();
}

// The ring stays on screen for 0.3 seconds while it grows and fades, but frontRing no longer finds
// it.
void Mode63::nodeFadeOut(Node63& ring) {
    std::erase(rings, &ring);
    for (Box63* ball : ring.balls())
        ball->run(act::fadeOut(growSeconds));
    ring.run(act::sequence(act::sineOut(act::scaleTo(growSeconds, 1.5f)), act::removeSelf()));
}

void Mode63::allNodeAmplification() {
    for (Node63* ring : rings) {
        // Depth changes at once and the growth follows, so the next tap already counts for the new
        // front ring: depth 2 becomes 3 and grows from 0.5 to 1.0.
        ++ring->depth;
        ring->run(act::sineOut(act::scaleTo(growSeconds, ringScales[static_cast<std::size_t>(ring->depth)])));
    }
    // Added after the loop, so that the new ring stays at depth 1.
    createNode(static_cast<float>(getRandomNumber(150, 250)), 0.2f, 1);
}

void Mode63::penalty() {
    musicManager->dropSound();
    CameraShockBig(2);
    energyClock->add(-missLoss);
}

void Mode63::kickWrong(Box63& ball) {
    // An earlier blink may have left the ball hidden at this moment.
    ball.setVisible(true);
    ball.run(act::blink(blinkSeconds, blinks));
    penalty();
}

// The tap was near no ball. All but the odd ball blink, which leaves the right one standing out.
void Mode63::kickOut(Node63& ring) {
    penalty();
    for (Box63* ball : ring.balls())
        if (!ball->isOdd())
            ball->run(act::blink(blinkSeconds, blinks));
}

void Mode63::timeOut() {
    // The clock holds the energy at 0 from here on, and no tap reaches it.
    over = true;
    for (Node63* ring : rings)
        if (ring->depth == frontDepth)
            ring->turnSpeed = 0;
    // The loss is given 0.5 + 0.35 = 0.85 seconds, so that the burst set off by timeOut2 after 0.5
    // can play out.
    lose(Loss::missedTile, stillBeforeBurst + burstSeconds);
    scheduleOnce(&Mode63::timeOut2, stillBeforeBurst);
}

void Mode63::timeOut2() {
    // The swell is relative, a tenth on each ring's own size, while the shrink ends at 0.01 for
    // all.
    for (Node63* ring : rings)
        ring->run(act::sequence(act::scaleBy(0.15f, 1.1f), act::scaleTo(0.2f, 0.01f)));
}

int Mode63::earnedDiamonds() const {
    // The game has no row of its own in the rewards table, where the framework answers none; a game earns at least one.
    return std::max(1, DiamondCreate::GetInstance().getDiamondMun(gameID, modeID, 0, 0, score, 0, false));
}

Move Mode63::moveOnBoard() const {
    const Node63* ring = frontRing();
    if (!isTouchEnabled() || over || !ring)
        return {};
    // Aiming at the test point itself gives a distance of 0, well inside tapRadius.
    return Move{{ring->balls().front()->testPoint()}};
}

} // namespace nivaro
