/*
 * Runs a ball that bounces along a row of decks, frame by frame. Ball and decks are children of
 * `world`, so their positions compare directly while the world itself scrolls left. `playStep`
 * moves the ball through `Mode108Ball`, looks for a deck it meets and hands that to `land`, then
 * tops up the list of decks and drops one that has scrolled out. `land` picks the next bounce and
 * the score, and a tap turns the flight into a dive. After a loss `prepareResume` places the ball
 * and `onRun` sets it diving again.
 */
#include "game/modes/action/boards/DeckJumpMode.h"

#include "engine/action/Actions.h"
#include "engine/core/Random.h"
#include "engine/draw/ColorLayer.h"
#include "engine/draw/Sprite.h"
#include "game/audio/MusicManager.h"
#include "game/modes/action/boards/FingerHint.h"
#include "game/modes/action/boards/PerfectLabel.h"
#include "game/modes/action/boards/PlayEffects.h"
#include "game/modes/framework/ColorManage.h"
#include "game/modes/framework/DiamondCreate.h"
#include "game/shell/Fonts.h"

#include <algorithm>

namespace nivaro {
namespace {

/// Points a frame: the world's scroll to the left, and the ball's travel to the right once it has landed well.
constexpr float speed = 11;
constexpr int decksAhead = 8;
constexpr float bandHeight = 30;
constexpr int pictureTag = 1003, bandTag = 1001, coinTag = 1002;
/// A deck that has been landed on carries this name and never counts again.
constexpr const char* landedName = "monster_move";
// From the first deck's top to the ball's lower edge at the start.
constexpr float ballDrop = 330;

// A whole draw with both ends included, given as a float so that divisions such as `drawn(3, 9) /
// 3` keep their fractions.
float drawn(int low, int high) {
    return static_cast<float>(randomInt(low, high));
}

} // namespace

// The ball's flight

bool Mode108Ball::changeBallState(int next) {
    // Entering a state sets its starting speed and pull, so a second tap in a dive must not
    // restart it. Callers also use the answer to spin the ball just when the flight changes.
    if (state == next)
        return false;
    state = next;
    switch (state) {
    case dive:
        ySpeed = -20, pull = -0.85f;
        break;
    case bounce:
        ySpeed = 10, pull = -0.26f;
        break;
    case perfectBounce:
        ySpeed = 19, pull = -0.58f;
        break;
    case fall:
        ySpeed = 0, pull = -0.25f;
        break;
    default:
        break;
    }
    return true;
}

// Speed changes before it is used: a dive starts at -20 and its first step is already -20.85. The
// pull itself grows in a dive and a fall, which is why each entry into a state sets it afresh.
Vec2 Mode108Ball::updateBall() {
    switch (state) {
    case idle:
        return {};
    case dive:
        // Tested before the pull is added, so the last change may carry the speed a little past
        // -40; from then on it stays constant.
        if (ySpeed > -40) {
            ySpeed += pull;
            pull *= 1.06f;
        }
        break;
    case bounce:
    case perfectBounce:
        // A plain bounce climbs for 39 frames and about 187 points (10 less 0.26 a frame), a
        // perfect one for 33 frames and about 302. The frame after that switches to the fall, with
        // no height gained or lost.
        if (ySpeed > 0)
            ySpeed += pull;
        else
            changeBallState(fall);
        break;
    case fall:
        if (ySpeed > -24) {
            ySpeed += pull;
            pull *= 1.04f;
        }
        break;
    default:
        break;
    }
    return {xSpeed, ySpeed};
}

// The rules of the decks

bool DeckJumpMode::meetsStrip(Vec2 ball, float radius, Vec2 deckTop, float width) {
    // For a deck 40 wide with its top at (100, 200) the strip runs from x 76 to 120 and from y 197
    // to 200.
    return Rect{deckTop.x - width / 2 - 4, deckTop.y - 3, width + 4, 3}.intersectsCircle(ball, radius);
}

float DeckJumpMode::narrowedWidth(float width, int decksMade, int widthDraw, int growDraw) {
    const float step = static_cast<float>(widthDraw) / 10 + 1;
    // The floor: a width of 22 or less springs back to between 23.1 and 24.
    if (width <= 22)
        return 23 + static_cast<float>(widthDraw) / 10;
    if (decksMade <= 7)
        return width;
    // A step is 1.1 to 2 points: 83 with a width draw of 5 becomes 81.5. At 44 or less, 4 draws in
    // 10 widen the deck instead, so narrow decks hover rather than shrink steadily.
    return width <= 44 && growDraw > 6 ? width + step : width - step;
}

// Building

void DeckJumpMode::buildBoard() {
    auto& frame = add<Node>();
    world = &frame.add<Node>();
    for (int deck = 0; deck < decksAhead; ++deck)
        createMonsters();
    picture = &world->add<Sprite>({.z = 3}, look.ball);
    if (look.ballInk)
        picture->setColor(*look.ballInk);
    picture->setPosition({winSize.width / 2, decks.front()->y() + ballDrop + picture->height() / 2});

    helpFinger = &addFingerHint(*this, {.at = {winSize.width / 2, 0.6f * winSize.height}, .z = 9},
                                {{{"Jump To The Deck", 30}, {"跳到台子上", 34}, {}}}, fonts::title());
    const float ballBottom = picture->y() - picture->height() / 2;
    // A hint that would reach up to the ball is moved down until its top is 20 points below it.
    if (ballBottom < helpFinger->y() + helpFinger->height() / 2)
        helpFinger->setY(ballBottom - 20 - helpFinger->height() / 2);
    perfectLabel = &addPerfectLabel(*this, {.z = 8});
    whileUnderWay(&DeckJumpMode::playStep);
}

float DeckJumpMode::nextWidth() {
    switch (modeID) {
    case 1:
    case 4:
        // The width carries over from deck to deck through `deckWidth`. `deckCount` is still the
        // number made before this one, so the first eight decks keep the full 83.
        return deckWidth = narrowedWidth(deckWidth, deckCount, randomInt(1, 10), randomInt(1, 10));
    case 2:
        return randomInt(1, 100) < 70 ? drawn(22, 50) : drawn(50, 160);
    case 3:
        return 22;
    default:
        return 0;
    }
}

Vec2 DeckJumpMode::nextPlace() const {
    if (deckCount == 0)
        return {winSize.width / 2, winSize.height / 2 - 80};
    const Node& last = *decks.back();
    // Measured from middle to middle, so wide decks leave smaller gaps than narrow ones.
    const float x = last.x() + drawn(250, 295);
    if (deckCount < 20)
        return {x, last.y()};
    // From the 21st deck on the heights wander, kept within a band about the middle.
    const float middle = winSize.height / 2;
    // Height changes by 3 to 8 points a deck. A deck at 19 above the middle may still rise to 27
    // above, but from there the next one must go down.
    const float step = last.y() >= middle + 20 ? -1 : last.y() <= middle - 180 ? 1 : randomInt(0, 1) == 0 ? 1 : -1;
    return {x, last.y() + step * drawn(3, 8)};
}

// Width and place both depend on `deckCount`, which goes up at the very end. The anchor at the top
// middle makes a deck's position the point that `meetsStrip` expects.
void DeckJumpMode::createMonsters() {
    const float width = nextWidth();
    const Size size{width, winSize.height / 2};
    auto& deck = world->add<Node>({.at = nextPlace(), .anchor = {0.5f, 1}});
    deck.setSize(size);
    // Six decks in 10 ride up and down in sub-mode 4. They start 180 below the middle whatever
    // height `nextPlace` gave, and rise 120 to 180 points in 0.75 to 2 seconds.
    if (modeID == 4 && randomInt(1, 10) < 7) {
        const float seconds = drawn(3, 8) * 0.25f;
        const float rise = drawn(120, 180);
        deck.setY(winSize.height / 2 - 180);
        deck.run(act::forever(act::sequence(act::moveBy(seconds, {0, rise}), act::moveBy(seconds, {0, -rise}))));
    }
    if (colorManage->colorMode == 2)
        colorManage->getRandomTileColors(colorManage->colorNum);
    // Turned by 180 degrees about its lower right corner, which is pinned to the deck's top left,
    // the picture comes to lie exactly over the deck, upside down.
    auto& deckPicture = deck.add<Sprite>({.at = {0, size.height},
                                          .anchor = {1, 0},
                                          .tag = pictureTag,
                                          .rotation = 180,
                                          .color = look.deckTint.value_or(colorManage->currentTileColor)},
                                         "image/Mode91Res/stack_bg2.png");
    deckPicture.setScale(size.width / deckPicture.width(), size.height / deckPicture.height());
    deck.add<ColorLayer>({.at = {0, size.height - bandHeight}, .tag = bandTag}, look.band, Size{width, bandHeight});
    // Three decks in 10 carry a coin. As the deck's child it rides and sinks with it.
    if (randomInt(1, 10) < 4) {
        auto& coin = deck.add<Sprite>({.tag = coinTag, .scale = 0.5f}, "image/universal/coin.png");
        coin.setPosition({width / 2, size.height + coin.height() / 2 + 4});
    }
    decks.push_back(&deck);
    // Counts decks ever made, not those still in the list.
    ++deckCount;
}

// Play

bool DeckJumpMode::onTouchBegan(const Touch&) {
    if (!playsOnLanding)
        musicManager->autoPlayMusic();
    // The first tap both starts the game and makes the ball dive.
    if (!started) {
        start();
        fadeFingerHint(*helpFinger);
    }
    motion.changeBallState(Mode108Ball::dive);
    return true;
}

void DeckJumpMode::playStep() {
    if (motion.xSpeed != 0)
        motion.xSpeed = speed;
    if (picture->y() < 10) {
        picture->setVisible(false);
        CameraShockBig(2.5f);
        return lose(Loss::fall, 0.1f);
    }
    // The ball moves before the decks are tested, and the first deck met ends the search, so a
    // frame has at most one landing.
    picture->setPosition(picture->position() + motion.updateBall());
    const Vec2 ball = picture->position();
    if (decks.empty())
        createMonsters();
    for (Node* deck : decks) {
        if (deck->name() == landedName || !meetsStrip(ball, picture->width() / 2, deck->position(), deck->width()))
            continue;
        land(*deck, isPerfectOn(ball.x - deck->x(), deck->width()));
        break;
    }
    // Replaces a deck dropped in an earlier frame, one a frame, which brings the list back to
    // eight.
    if (decks.size() < decksAhead)
        createMonsters();
    // With an `xSpeed` of 11 the ball's own step cancels this scroll and it keeps its place across
    // the window; at 0 it drifts left with the decks.
    world->setX(world->x() - speed);
    // The front deck is the leftmost. Its pointer leaves the list together with the node, so later
    // loops don't meet a removed deck.
    if (decks.front()->x() + world->x() < -100) {
        decks.front()->remove();
        decks.erase(decks.begin());
    }
}

void DeckJumpMode::land(Node& deck, bool perfect) {
    // Marked before anything else, since the ball may still touch the strip in the next frames and
    // would score there again.
    deck.setName(landedName);
    if (playsOnLanding)
        musicManager->autoPlayMusic();
    if (!perfect) {
        if (motion.changeBallState(Mode108Ball::bounce))
            ballRotate(false);
        MonsterMoveFunc(deck, -90);
        scoreAt(picture->worldBox().centre());
    } else {
        musicManager->perfectScoreSound();
        popPerfect(*perfectLabel, {winSize.width / 2, winSize.height - 200});
        if (motion.changeBallState(Mode108Ball::perfectBounce))
            ballRotate(true);
        MonsterMoveFunc(deck, -180);
        // From the first perfect landing on the ball keeps up with the scroll; a later plain
        // landing doesn't take that away.
        motion.xSpeed = speed;
        const float mark = perfectMarkWidth(deck.width());
        addTouchColor(deck, {mark, bandHeight}, {(deck.width() - mark) / 2, deck.height()}, colors::red);
        Node* coin = deck.child(coinTag);
        // The coin is tested for the score before `addCoinPoint` hides it. A plain landing leaves
        // the coin where it is.
        scoreAt(picture->worldBox().centre(), coin && coin->isVisible() ? 3 : 2);
        if (coin && coin->isVisible())
            addCoinPoint(*coin);
    }
    onLanded(deck, perfect);
}

// A perfect landing turns the ball by 240 to 960 degrees in 1 to 3 seconds, a plain one by 120 to
// 180 in 1.5 to 2.5. The old spin is stopped first, or the two would add up.
void DeckJumpMode::ballRotate(bool perfect) {
    picture->stopAllActions();
    Action turn = perfect ? act::rotateBy(drawn(3, 9) / 3, drawn(2, 8) * 360 / 3)
                          : act::rotateBy(drawn(3, 5) * 0.5f, drawn(2, 3) * 180 / 3);
    picture->run(act::sineInOut(std::move(turn)));
}

void DeckJumpMode::MonsterMoveFunc(Node& deck, float dy) {
    // Ends the ride of a moving deck, which would otherwise go on shifting it while it sinks.
    deck.stopAllActions();
    deck.run(act::moveBy(0.35f, {0, dy}));
}

// The layer is placed by its lower left corner, hence the height taken off the top left one.
void DeckJumpMode::addTouchColor(Node& parent, Size size, Vec2 topLeft, Color colour) {
    parent.add<ColorLayer>({.at = topLeft - Vec2{0, size.height}}, colour, size);
}

// Shows the coin's point but adds none, as `land` has already scored it. The label belongs to the
// mode and not to the world, so it doesn't scroll away with the decks.
void DeckJumpMode::addCoinPoint(Node& coin) {
    coin.setVisible(false);
    auto& label = add<Label>({.at = toLocal(coin.worldBox().centre()), .z = 10}, "+1", fonts::title(), 40);
    label.setTextColor({255, 187, 0});
    const float side = randomInt(1, 2) == 1 ? -40 : 40;
    label.run(act::sequence(act::spawn(act::moveBy(1, {side, 90}), act::fadeOut(1)), act::removeSelf()));
}

// The loss and the continue

void DeckJumpMode::onHalt() {
    // Lifted again in `prepareResume`.
    shieldTouches(true);
}

Node* DeckJumpMode::prepareResume() {
    // The first deck whose middle is more than 250 points into the window takes the ball, 200 to
    // 300 above its top. With no such deck the ball stays where it was.
    const auto above = std::ranges::find_if(decks, [this](const Node* deck) { return deck->x() + world->x() > 250; });
    if (above != decks.end())
        picture->setPosition((*above)->position() + Vec2{0, drawn(200, 300)});
    // The ball drifts with the world again until its next perfect landing.
    motion.xSpeed = 0;
    picture->setVisible(false);
    roleOut(*picture, picture->scale(), {});
    addReliveAct(*this, 10, toLocal(picture->worldBox().centre()), 0.3f);
    // The world pans until the ball is back in the middle of the window.
    const float off = picture->x() + world->x() - winSize.width / 2;
    if (off > 0)
        world->run(act::moveBy(off / 1000, {-off, 0}));
    // The ball dives once it is back and the world stands still.
    playsOnAfterContinue = std::max(heroBackSeconds, off / 1000);
    shieldTouches(false);
    continued = true;
    return picture;
}

void DeckJumpMode::onRun() {
    // Acts just once after each continue; the flag is set in `prepareResume`.
    if (!continued)
        return;
    continued = false;
    // The ball may have been lost in a dive, and a change to the same state is ignored. Going
    // through idle makes the dive start afresh at its first speed.
    motion.changeBallState(Mode108Ball::idle);
    motion.changeBallState(Mode108Ball::dive);
}

int DeckJumpMode::earnedDiamonds() const {
    return scoreShare(score, 0.3, 300);
}

// Plays the flight ahead on a copy of the motion, with the same steps as `playStep`, so the real
// ball is untouched. The scroll needs no part in it, as ball and decks share the world's space.
// Decks count as standing where they are now, even those that ride up and down.
std::optional<DeckJumpMode::Landing> DeckJumpMode::diveLanding(int waitFrames) const {
    Mode108Ball trial = motion;
    Vec2 ball = picture->position();
    for (int frame = 0; ball.y > 10; ++frame) {
        if (frame == waitFrames)
            trial.changeBallState(Mode108Ball::dive);
        if (trial.xSpeed != 0)
            trial.xSpeed = speed;
        ball += trial.updateBall();
        // Decks met before the dive begins are passed over.
        if (frame < waitFrames)
            continue;
        for (const Node* deck : decks)
            if (deck->name() != landedName && meetsStrip(ball, picture->width() / 2, deck->position(), deck->width()))
                return Landing{deck, ball.x - deck->x()};
    }
    return {};
}

Move DeckJumpMode::moveOnBoard() const {
    if (!isTouchEnabled() || motion.state == Mode108Ball::dive)
        return {};
    if (!started)
        return {{winSize.centre()}};
    // Dives at the frame that lands nearest the middle of a deck.
    const std::optional<Landing> now = diveLanding();
    if (!now)
        return {};
    const std::optional<Landing> later = diveLanding(1);
    // Taps now unless waiting one frame lands nearer the middle of the same deck. With offsets of
    // -8 now and 3 a frame later it waits; if the next frame then compares 3 with 14, it taps.
    const bool isBest = !later || later->deck != now->deck || std::abs(later->offset) > std::abs(now->offset);
    return isBest ? Move{{winSize.centre()}} : Move{};
}

} // namespace nivaro
