/*
 * Sends monsters in towards a central ball and lets a swipe knock away the one next to it. Each
 * monster is a node in monsters and a Walker at the same index in rules, so the two lists must
 * grow and shrink together. A monster's life is a loop of callbacks: walkInto moves it a cell,
 * CheckGameIsOver tests it, and MonsterMove waits before the next cell, until it reaches the ball
 * and the run is lost. A swipe breaks that loop, and the struck monster flies off before
 * deleteMonster removes it and scores.
 */
#include "game/modes/action/strike/Mode77.h"

#include "engine/action/Actions.h"
#include "engine/animation/ParticleSystem.h"
#include "engine/draw/FrameCache.h"
#include "engine/draw/Sprite.h"
#include "engine/text/Label.h"
#include "game/audio/MusicManager.h"
#include "game/data/ModeBaseData.h"
#include "game/modes/framework/ColorManage.h"
#include "game/modes/framework/GameText.h"

#include <fmt/core.h>

#include <algorithm>
#include <cmath>
#include <numbers>

namespace nivaro {
namespace {

constexpr int monsterTag = 1001;
constexpr float spawnSeconds = 0.5f;
constexpr float moveSeconds = 0.02f;
// The wait in each cell. With 0.02 seconds in and 0.01 back, a cell takes 0.53 seconds, and a
// monster left alone reaches the ball about 1.6 seconds after it appears.
constexpr float stepDelay = 0.5f;
/// A monster comes in from this far beyond its first cell, and overshoots each cell by as much towards the ball.
constexpr float entry = 80;
constexpr float overshoot = 20;
constexpr float flySeconds = 0.35f;
constexpr float decisionDelay = 0.3f;
constexpr int burstZ = 10;

/// Degrees anticlockwise from the right, drawn in a band around the way out from the ball on that side.
float awayFrom(int direction) {
    const int spread = ModeBase::getRandomNumber(75, 116);
    switch (direction) {
    case StrikeRules::up:
        return static_cast<float>(spread);
    case StrikeRules::down:
        return static_cast<float>(-spread);
    case StrikeRules::left:
        return static_cast<float>(ModeBase::getRandomNumber(165, 196));
    default:
        return static_cast<float>(ModeBase::getRandomNumber(-15, 16));
    }
}

int opposite(int direction) {
    // Relies on the numbering in pairs, up 1 with down 2 and left 3 with right 4. The direction
    // must not be none, which would give -1.
    return direction % 2 == 1 ? direction + 1 : direction - 1;
}

Vec2 flight(float degrees, float reach) {
    const float radians = degrees * std::numbers::pi_v<float> / 180;
    return Vec2{std::cos(radians), std::sin(radians)} * reach;
}

/// Turns without end, at a pace drawn once.
Action spin() {
    return act::forever(act::rotateBy(static_cast<float>(ModeBase::getRandomNumber(1, 11)) / 10, 36));
}

} // namespace

// The rules

int StrikeRules::swipeDirection(Vec2 moved) {
    // Sideways is tested first, so a movement of (31, 200) is a swipe to the right. A movement of
    // exactly 30 is still none.
    if (moved.x > swipeReach)
        return right;
    if (moved.x < -swipeReach)
        return left;
    if (moved.y > swipeReach)
        return up;
    if (moved.y < -swipeReach)
        return down;
    return none;
}

Vec2 StrikeRules::unit(int direction) {
    switch (direction) {
    case up:
        return {0, 1};
    case down:
        return {0, -1};
    case left:
        return {-1, 0};
    case right:
        return {1, 0};
    default:
        return {};
    }
}

int StrikeRules::struck(const std::vector<Walker>& walkers, int direction) {
    const auto found = std::ranges::find_if(walkers, [direction](const Walker& walker) {
        return walker.step == strikeStep && walker.direction == direction;
    });
    return found == walkers.end() ? -1 : static_cast<int>(found - walkers.begin());
}

int StrikeRules::diamonds(int score) {
    // A score of 50 gives 18.5, cut to 18; a score of 0 still gives 1.
    return std::clamp(static_cast<int>(static_cast<float>(score) / 2.7f), 1, 100);
}

// The board

void Mode77::addBackdrop() {
    const char* picture =
        winSize.height == 1024 ? "image/ModeDash80/FuryBg_ipad.png" : "image/ModeDash80/FuryBg_iphone.png";
    add<Sprite>({.at = winSize.centre(), .color = colors::black, .opacity = 150}, picture);
}

void Mode77::buildBoard() {
    centre = winSize.centre();
    cell = winSize.width / StrikeRules::cellsAcross;
    ball = &add<Node>({.at = centre, .z = 1});
    frameCache().addSheet("image/spriteFrame/Swings.plist");
    ballSprite = &ball->add<Sprite>({.scale = 0.85f}, fmt::format("sBall_{}.png", getRandomNumber(0, 4)));
    eye = &ballSprite->add<Sprite>({.at = ballSprite->size().centre(), .z = 2, .opacity = 0}, "ball_eye.png");
    showHint("helpFinger_Tmove.png", centre - Vec2{0, 280});
    hintLabel = &addTitleText(*helpFinger, {.at = helpFinger->size().centre()}, {"SWEEP", 32}, {"滑动", 36});
    whileUnderWay(&Mode77::createMonsters, spawnSeconds);
}

void Mode77::RealStart() {
    ActionMode::RealStart();
    // The monsters come without waiting for a touch.
    gameRunCount();
    scheduleOnce("start", 0.1f, [this] { start(); });
}

// Callbacks hold the node and look its place up afresh, because each removal shifts the indices
// behind it. Callers that index without testing for -1 need a monster still in the list.
int Mode77::indexOf(const Node& monster) const {
    const auto found = std::ranges::find(monsters, &monster);
    return found == monsters.end() ? -1 : static_cast<int>(found - monsters.begin());
}

void Mode77::createMonsters() {
    auto& monster = add<Node>({.anchor = anchor::centre});
    monster.setSize({cell - 15, cell - 15});
    if (colorManage->colorMode == 2)
        colorManage->getRandomTileColors(colorManage->colorNum);
    ModeBaseData::GetInstance().addPicInModesToVector("image/universal/ball63", false);
    monster.add<Sprite>({.at = monster.size().centre(), .tag = monsterTag, .color = colorManage->currentTileColor},
                        "image/universal/ball63.png");
    const int direction = getRandomNumber(1, 5);
    // Starts further out on its own line. On a window 640 wide a cell is about 91, so a monster
    // from the side starts about 354 from the centre, past the edge at 320.
    monster.setPosition(cellAt(direction, 0) + StrikeRules::unit(direction) * entry);
    monsters.push_back(&monster);
    // Both lists must hold the monster before walkInto, which looks up its direction by index.
    rules.push_back({.direction = direction});
    walkInto(monster, 0);
}

void Mode77::walkInto(Node& monster, int step) {
    const int direction = rules[static_cast<std::size_t>(indexOf(monster))].direction;
    const Vec2 target = cellAt(direction, step);
    // The unit vector points away from the ball, so subtracting it overshoots inwards; the second
    // move settles the monster in its cell before the check.
    monster.run(act::sequence(act::moveTo(moveSeconds, target - StrikeRules::unit(direction) * overshoot),
                              act::moveTo(moveSeconds / 2, target), [this, &monster] { CheckGameIsOver(monster); }));
}

void Mode77::MonsterMove(Node& monster) {
    monster.stopAllActions();
    monster.run(act::sequence(act::delay(stepDelay), [this, &monster] { MosterMoveAct(monster); }));
}

void Mode77::MosterMoveAct(Node& monster) {
    StrikeRules::Walker& walker = rules[static_cast<std::size_t>(indexOf(monster))];
    // The step changes as the walk begins, not when it ends. A monster can thus be struck while
    // still coming into the cell next to the ball, but no longer once it sets off for the ball
    // itself.
    walkInto(monster, ++walker.step);
}

void Mode77::CheckGameIsOver(Node& monster) {
    if (!StrikeRules::reachesBall(rules[static_cast<std::size_t>(indexOf(monster))]))
        return MonsterMove(monster);
    // Set first so that further swipes are ignored. The monsters are then frozen where they are,
    // including one in flight, which therefore never reaches deleteMonster and its score.
    over = true;
    lose(Loss::crash, flySeconds + decisionDelay);
    roleOutAct(monster);
    for (Node* each : monsters)
        each->stopAllActions();
}

// Touches

bool Mode77::onTouchBegan(const Touch&) {
    // A finger that was down at a loss may never be lifted here.
    swipeReady = true;
    if (!hintGone) {
        hintGone = true;
        helpFinger->dismiss();
        hintLabel->run(act::fadeOut(0.5f));
    }
    return true;
}

void Mode77::onTouchMoved(const Touch& touch) {
    if (!swipeReady || over)
        return;
    // Measured from where the finger landed, so a slow movement adds up to a swipe. One touch
    // gives one swipe, even if it strikes nothing.
    const int direction = StrikeRules::swipeDirection(touch.location - touch.start);
    if (direction == StrikeRules::none)
        return;
    roleMove(direction);
    swipeReady = false;
    musicManager->autoPlayMusic();
    attackMonsterByDirection(direction);
}

void Mode77::roleMove(int direction) {
    ball->stopAllActions();
    // A new swipe may cut off the last lunge halfway. As the lunge is relative, the ball must go
    // back to the centre first or it would drift.
    ball->setPosition(centre);
    const Vec2 look = Vec2{0.5f, 0.5f} + StrikeRules::unit(direction) * 0.25f;
    eye->setPosition({ballSprite->size().width * look.x, ballSprite->size().height * look.y});
    const Vec2 lunge = StrikeRules::unit(direction) * cell;
    ball->run(act::sequence(act::moveBy(0.05f, lunge), act::moveBy(0.05f, -lunge)));
}

void Mode77::attackMonsterByDirection(int direction) {
    const int found = StrikeRules::struck(rules, direction);
    if (found < 0)
        return;
    monsterOutAct(*monsters[static_cast<std::size_t>(found)], direction);
    // Ends a shake left from an earlier strike and puts the board back in place, so that the new
    // shake starts from zero.
    stopAllActions();
    setPosition({0, 0});
    CameraShockBig(0.5f);
    add<ParticleSystem>({.at = cellAt(direction, StrikeRules::strikeStep), .z = 12, .scale = 0.8f},
                        "furyParticle.plist");
}

void Mode77::monsterOutAct(Node& monster, int direction) {
    // The entry stays in both lists during the flight, and the mark keeps moveOnBoard from
    // choosing it again. Stopping the actions below cancels the pending walk, which would
    // otherwise carry on to the ball.
    rules[static_cast<std::size_t>(indexOf(monster))].flying = true;
    monster.stopAllActions();
    monster.run(act::sequence(act::moveBy(flySeconds, flight(awayFrom(direction), winSize.height)),
                              [this, &monster] { deleteMonster(monster); }));
    monster.run(spin());
}

void Mode77::deleteMonster(Node& monster) {
    // Taken before remove(), after which the node is no longer touched; both lists then lose the
    // same index.
    const int index = indexOf(monster);
    if (index < 0)
        return;
    monster.remove();
    monsters.erase(monsters.begin() + index);
    rules.erase(rules.begin() + index);
    scoreAt(ball->toWorld({}));
}

// The loss and the continue

void Mode77::roleOutAct(const Node& monster) {
    const int from = rules[static_cast<std::size_t>(indexOf(monster))].direction;
    CameraShockBig(2);
    ball->stopAllActions();
    ball->setPosition(centre);
    // The ball flies on the way the monster was going: one from the right knocks it out to the
    // left. The delay makes 0.8 seconds in all, 0.15 more than the one given to lose(), before
    // reliveOffered is read.
    ball->run(act::sequence(act::moveBy(flySeconds, flight(awayFrom(opposite(from)), winSize.height)),
                            act::delay(decisionDelay + 0.15f), [this] {
                                // Out of sight while the continue screen stands.
                                if (reliveOffered) {
                                    ball->setPosition(centre);
                                    ball->setVisible(false);
                                }
                            }));
    ball->run(spin());
}

void Mode77::funcOK() {
    halted = false;
    scheduleOnce("clear", 0.1f, [this] { clearBoard(); });
    roleOut(*ball, ball->scale(), [this] {
        // Until roleOut calls back, over stays true and swipes are ignored while the ball returns.
        over = false;
        scheduleOnce("resume", 0.1f, [this] { resumeRun(); });
    });
    addReliveAct(*this, burstZ, centre, 0.5f);
}

void Mode77::clearBoard() {
    for (Node* monster : monsters) {
        monster->setVisible(false);
        monsterDieFunc(*this, monster->position(), burstZ, monster->child<Sprite>(monsterTag)->color(), 1);
        monster->remove();
    }
    // Both lists are emptied together, with monsters in flight among them, and nothing is scored.
    monsters.clear();
    rules.clear();
}

Move Mode77::moveOnBoard() const {
    if (!isTouchEnabled() || over)
        return {};
    for (const StrikeRules::Walker& walker : rules)
        if (walker.step == StrikeRules::strikeStep && !walker.flying)
            return Move{.points = {centre}, .swipe = StrikeRules::unit(walker.direction) * 80};
    return {};
}

} // namespace nivaro
