/*
 * Runs a shooting game: the player drags to aim a ball hanging above a box, and it bounces through
 * rows of numbered targets that climb from the floor. createBall brings in a ball, ballUp gives it
 * a body and a velocity, onContactBegin takes lives and scores, and update notices when the ball
 * has left through the window's bottom. That moment drives the game: the rows rise, new ones join
 * below, topCheck looks for a loss once the rise ends, and the next ball drops in. `rows` runs
 * from the highest row down, and `ballReady` is what lets a shot start.
 */
#include "game/modes/action/physics/Mode154.h"

#include "engine/action/Actions.h"
#include "engine/animation/ParticleSystem.h"
#include "engine/core/Random.h"
#include "engine/draw/ColorLayer.h"
#include "engine/physics/PhysicsBody.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/text/Label.h"
#include "game/audio/MusicManager.h"
#include "game/modes/action/boards/Aiming.h"
#include "game/modes/action/boards/BodyParts.h"
#include "game/modes/action/boards/FingerHint.h"
#include "game/shell/Fonts.h"
#include "game/shell/Shake.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace nivaro {
namespace {

constexpr Size boxSize{610, 780};
constexpr Color boxColour{32, 33, 39};
constexpr Color shadeColour{50, 50, 58};
constexpr Color arrowColour{125, 145, 161};
constexpr float rowHeight = 78;
/// The first row's height over the floor of the box.
constexpr float firstRowLift = 195;
constexpr int startRows = 5;
constexpr float shootLift = 80;
/// Points a second per point of the arrow's length.
constexpr float launchSpeed = 5;
constexpr float halfPower = 0.5f;
/// Degrees either side of straight up within which a shot goes at half power.
constexpr float steepShot = 60;
constexpr float dropIn = 0.2f;
/// A row closer than this to the top line shakes; the game is lost when the lead row reaches it.
constexpr float warnDistance = 50;
/// The ball falls freely once its bottom is this close to the floor, and rows this far under it cannot be hit.
constexpr float floorMargin = 20;
constexpr float hiddenRowMargin = 40;
constexpr float trailEvery = 0.02f;
constexpr float frameSeconds = 1.0f / 60;
constexpr int ballZ = 9;
constexpr int ballWaiting = 1;
constexpr int ballFlying = 9;
constexpr int coverZ = 10;
constexpr float continueDrop = 4 * rowHeight;

constexpr std::array<Color, 6> lifeColours{{
    {252, 135, 62},
    {77, 226, 98},
    {38, 154, 232},
    {251, 72, 147},
    {163, 61, 211},
    {168, 83, 233},
}};

/// The lives lists of each level, by draw; the draw of a level runs from `low` to `low` + the list's size - 1.
struct LevelLives {
    int low;
    std::vector<std::vector<int>> byDraw;
};

const std::array<LevelLives, 6>& levelLives() {
    static const std::array<LevelLives, 6> table{{
        {1, {{1}}},
        {0, {{2}, {1, 1}}},
        {1, {{1, 1, 1}, {1, 2}, {3}}},
        {1, {{1, 1, 2}, {1, 3}, {4}}},
        {1, {{2, 3}, {1, 4}, {5}, {1, 2, 1, 1}}},
        {1, {{2, 4}, {1, 5}, {6}}},
    }};
    return table;
}

const LevelLives& livesOfLevel(int level) {
    return levelLives()[std::clamp(level, 1, static_cast<int>(levelLives().size())) - 1];
}

/// The highest level after that many rows: from the first row of each band on.
struct LevelBand {
    int fromRows;
    int topLevel;
};

// Ordered from the highest band down, as topLevelAfter takes the first that fits; the entry at 0
// rows ensures that one does.
constexpr std::array<LevelBand, 6> levelBands{{{35, 6}, {25, 5}, {15, 4}, {8, 3}, {3, 2}, {0, 1}}};

int between(int low, int high) {
    return ModeBase::getRandomNumber(low, high + 1);
}

bool isNamed(const PhysicsBody& body, std::string_view name) {
    return body.name() == name;
}

constexpr PhysicsMaterial targetMaterial{.density = 1, .restitution = 0.7f, .friction = 0};
constexpr PhysicsMaterial ballMaterial{.density = 1, .restitution = 0.8f, .friction = 0};

Action halfTurns() {
    return act::forever(act::rotateBy(3, 180));
}

} // namespace

// A target

Ball154::Ball154(int life) : Ball154(life, life < 6 && between(1, 10) == 1) {}

Ball154::Ball154(int life, bool box)
    : Sprite(life >= 6 ? "image/Mode154/Dtb_ball_2.png"
             : box     ? "image/Mode154/box68.png"
                       : "image/Mode154/ball78.png"),
      life(life), isBox(box) {
    // Boxes too carry the name BALL, by which onContactBegin picks out a target and casts its node
    // to Ball154.
    auto& body = setPhysicsBody(*this, isBox ? PhysicsBody::createBox(size(), targetMaterial)
                                             : PhysicsBody::createCircle(width() / 2, targetMaterial));
    setMasks(body, {.category = 1, .collision = 1, .still = true, .name = "BALL"});
    if (isBox || life >= 6)
        run(halfTurns());
    lifeLabel = &add<Label>({.color = colors::black}, std::to_string(life), "texgyreadventor-bold.ttf", 40);
    placeNumber(2);
    setColor(lifeColour(life));
}

Color Ball154::lifeColour(int life) {
    return lifeColours[std::clamp(life, 1, static_cast<int>(lifeColours.size())) - 1];
}

void Ball154::placeNumber(float lift) {
    // The one is drawn a little right of its box's middle.
    lifeLabel->setPosition({width() / 2 - (life == 1 ? 3 : 0), height() / 2 + lift});
}

// Takes one life and shows it, but leaves a target without lives in the row; onContactBegin
// removes it after reading its place and colour. The target must already have a row as its parent.
void Ball154::cutLife() {
    --life;
    Node& row = *parent();
    // The halo and the outline below belong to the row, so they outlive a target that is removed
    // right after this. They also count as children of the row, so update does not see it as empty
    // until they are gone.
    row.add<Sprite>({.at = position(), .z = z(), .color = life > 0 ? lifeColour(life) : color()},
                    "image/Mode154/Dtb_halo.png")
        .run(act::after(0.1f, act::removeSelf()));
    placeNumber(0);
    if (life > 0) {
        setColor(lifeColour(life));
        lifeLabel->setNumber(life);
        run(act::sequence(act::scaleTo(0.1f, 1.3f), act::scaleTo(0.1f, 1)));
        return;
    }
    const float grow = static_cast<float>(between(150, 300)) / 100;
    row.add<Sprite>({.at = position(), .z = z(), .rotation = rotation(), .color = color()},
                    isBox ? "image/Mode154/Dtb_frame.png" : "image/Mode154/Dtb_circle.png")
        .run(act::sequence(act::spawn(act::scaleBy(0.2f, grow), act::fadeOut(0.2f)), act::removeSelf()));
}

// A row

std::vector<int> Node154::livesFor(int level, int draw) {
    const LevelLives& lives = livesOfLevel(level);
    // `low` shifts the draw to an index: for level 3, draw 2 less 1 gives index 1, the lives {1,
    // 2}. A draw outside the list takes its nearest end.
    const int index = std::clamp(draw - lives.low, 0, static_cast<int>(lives.byDraw.size()) - 1);
    return lives.byDraw[index];
}

int Node154::drawFor(int level) {
    const LevelLives& lives = livesOfLevel(level);
    return between(lives.low, lives.low + static_cast<int>(lives.byDraw.size()) - 1);
}

// Rows alternate between the two lists, so their slots are staggered by 50 points. Both lists are
// longer than the longest lives list, which has four entries, so the constructor finds a slot for
// each target.
std::vector<float> Node154::slotsFor(bool parity) {
    if (parity)
        return {-200, -100, 0, 100, 200};
    return {-250, -150, -50, 50, 150, 250};
}

Node154::Node154(bool parity, int level) {
    if (level < 1)
        return;
    std::vector<int> lives = livesFor(level, drawFor(level));
    std::vector<float> slots = slotsFor(parity);
    classicShuffle(lives);
    classicShuffle(slots);
    for (std::size_t k = 0; k < lives.size(); ++k)
        add<Ball154>({.at = {slots[k], 0}}, lives[k]);
}

// The rules

int Mode154::topLevelAfter(int rowsMade) {
    // For 10 rows the bands at 35, 25 and 15 are passed over and the one at 8 gives level 3. The
    // count must not be negative, or no band would fit.
    return std::ranges::find_if(levelBands, [&](const LevelBand& band) { return rowsMade >= band.fromRows; })->topLevel;
}

float Mode154::launchPowerFor(float arrowDegrees, float power) {
    // An arrow at 30 or 330 degrees gets half power; one at 60, 90 or 300 keeps the power passed
    // in.
    return arrowDegrees < steepShot || arrowDegrees > 360 - steepShot ? halfPower : power;
}

int Mode154::risesFor(float belowTop, bool firstRowEmpty) {
    // Rows are 78 high: a first row 200 points under the top line rises by 2, one 100 under it by
    // 1, and one on or over the line by 2.
    return firstRowEmpty || belowTop >= 2 * rowHeight || belowTop <= 0 ? 2 : 1;
}

// Building

void Mode154::initBaseModeStruct() {
    playsOnAfterContinue = 0.4f;
    frame.world = {.gravity = {0, -1500}, .pausesWhileAsking = true};
    // Each hit plays a note; the loss check sets `isOver` itself.
    frame.song.playsOnTimer = false;
    frame.ending = {.shakes = false, .delay = 1.5f};
    frame.back = {.tint = {163, 163, 163}, .z = 10, .guarded = true};
}

void Mode154::infoData() {
    trailTimer = 0;
    rowsMade = 0;
    rowParity = false;
    ballReady = false;
    rows.clear();
    launchPower = halfPower;
}

void Mode154::buildGame() {
    // The order matters: infoData empties `rows` before infoSence fills it, and infoSence sets
    // `shootPoint`, from which the arrow and the ball take their places.
    infoData();
    infoSence();
    addOwnScoreLabel(coverZ, colors::white);
    aimArrow = &add<Sprite>({.at = shootPoint, .anchor = {0.5f, 0}, .z = 10, .color = arrowColour, .visible = false},
                            "image/Mode152/fuseBallz_arrow.png");
    createBall();
    add<Sprite>({.at = shootPoint, .z = 8}, "image/Mode152/Dtb_startpoint.png");
    helpFinger = &addFingerHint(*this, {.at = winSize.at({0.5f, 0.65f}), .z = 9},
                                {{{"Slide to aim", 28}, {"滑动屏幕 瞄准目标", 28}, {0, 20}},
                                 {{"Clear all the balls and cubes", 28}, {"清除所有圆球和方块", 28}, {0, -20}}},
                                fonts::title());
    keepBelowHelp(*helpFinger);
    addColourBackdrop(shadeColour);
}

void Mode154::infoSence() {
    const float w = winSize.width, h = winSize.height;
    const Vec2 centre{w / 2, w == 640 ? h / 2 : h / 2 - 20};
    // A layer stands on its lower left corner and grows about its middle.
    playBox = &add<ColorLayer>({.at = centre - boxSize.centre(), .name = "BG_LAYER"}, boxColour, boxSize);
    floorY = centre.y - boxSize.height / 2;
    topY = centre.y + boxSize.height / 2;
    add<ColorLayer>({.z = coverZ}, shadeColour, Size{w, floorY});
    addCornerPieces(*playBox, shadeColour);
    // Each wall is centred on a window edge and reaches half its width inward, to the side of the
    // box. In a window 640 wide the body is 30 wide and ends at x 15, where the box begins.
    for (const float x : {0.0f, w}) {
        auto& wall = add<Node>({.at = {x, h / 2}});
        auto& body = setPhysicsBody(wall, PhysicsBody::createBox({w - boxSize.width, 2 * h}));
        setMasks(body, {.category = 1, .collision = 1, .still = true, .name = "WALL"});
    }
    shootPoint = {w / 2, topY + shootLift};
    rowsNode = &add<Node>({.at = {w / 2, floorY + firstRowLift}});
    for (int row = 0; row < startRows; ++row)
        addNode();
}

void Mode154::addNode() {
    const int made = rowsMade++;
    const int level = made < 3 ? 1 : between(1, topLevelAfter(made));
    Vec2 at;
    if (!rows.empty())
        at = rows.back()->position() - Vec2{0, score > 3 && between(1, 4) == 1 ? 2 * rowHeight : rowHeight};
    auto& row = rowsNode->add<Node154>({.at = at}, rowParity, level);
    // At the start the five rows lie 195, 117, 39, -39 and -117 points from the floor, so the last
    // two are hidden until they rise.
    row.setVisible(rowsNode->toWorld(at).y > floorY);
    rows.push_back(&row);
    rowParity = !rowParity;
}

void Mode154::createBall() {
    playerBall = &add<Sprite>({.z = ballZ, .tag = ballWaiting}, "image/Mode154/ball53.png");
    playerBall->setPosition({winSize.width / 2, winSize.height + playerBall->height() / 2});
    // The ball has no body until it is shot, so gravity leaves it hanging at `shootPoint`; touches
    // can aim it once this move has ended.
    playerBall->run(act::sequence(act::moveTo(dropIn, shootPoint), act::call([this](Node&) { ballReady = true; })));
}

void Mode154::addBody(Sprite& sprite) {
    auto& body = setPhysicsBody(sprite, PhysicsBody::createCircle(sprite.width() / 2, ballMaterial));
    setMasks(body, 1, 1, "PLAYER");
}

// Aiming and shooting

bool Mode154::onTouchBegan(const Touch& touch) {
    if (isOver || isPaused)
        return false;
    start();
    touchStart = touch.location;
    return true;
}

void Mode154::onTouchMoved(const Touch& touch) {
    if (!ballReady)
        return;
    aimArrow->setVisible(true);
    const Vec2 drag = touch.location - touchStart;
    aimArrow->setRotation(aimDegrees(drag, AimSense::alongDrag));
    aimArrow->setScaleY(std::clamp(drag.length() / 100, 0.5f, 1.0f));
    launchPower = 1;
}

void Mode154::onTouchEnded(const Touch&) {
    aimArrow->setVisible(false);
    ballUp();
}

void Mode154::onTouchCancelled(const Touch&) {
    aimArrow->setVisible(false);
}

void Mode154::ballUp() {
    launchPower = launchPowerFor(aimArrow->rotation(), launchPower);
    if (ballReady) {
        const Vec2 direction = throwVector(*aimArrow);
        // Cleared with the shot, so another lifted finger cannot launch the same ball again; the
        // end of the next ball's drop sets it anew.
        ballReady = false;
        addBody(*playerBall);
        physicsBody(*playerBall)->setVelocity(direction * (launchPower * launchSpeed));
    }
    playerBall->setTag(ballFlying);
}

// Playing

void Mode154::update(float) {
    int rises = 1;
    if (!rows.empty()) {
        Node154* first = rows.front();
        const bool empty = first->children().empty();
        if (empty) {
            first->remove();
            rows.erase(rows.begin());
        }
        rises = empty || rows.empty() ? 2 : risesFor(topY - rowsNode->toWorld(rows.front()->position()).y, false);
    }
    for (Node154* row : rows)
        row->setVisible(rowsNode->toWorld(row->position()).y > floorY);

    if (playerBall->y() < 0) {
        playerBall->remove();
        // The row in front before the rise is the one that can lose the game. It is held by a
        // handle, as it may be cleared and removed before the move ends.
        Handle<Node154> lead = rows.empty() ? nullptr : rows.front();
        const float rise = rises * rowHeight;
        rowsNode->run(act::sequence(act::sineOut(act::moveBy(rises * dropIn, {0, rise})),
                                    act::call([this, lead](Node&) { topCheck(lead); })));
        for (int row = 0; row < rises; ++row)
            addNode();
        createBall();
    }
    if (playerBall->tag() == ballFlying)
        leaveTrail();
}

void Mode154::leaveTrail() {
    trailTimer += frameSeconds;
    // One frame adds 0.0167, not over 0.02, and two add 0.033, so a trail picture appears on every
    // second flying frame.
    if (trailTimer <= trailEvery)
        return;
    trailTimer = 0;
    add<Sprite>({.at = playerBall->position(), .z = playerBall->z() - 1, .color = playerBall->color(), .opacity = 100},
                "image/Mode154/ball53.png")
        .run(act::sequence(act::spawn(act::fadeOut(0.3f), act::scaleTo(0.3f, 0.6f)), act::removeSelf()));
}

// Runs at the end of a rise. Rows less than 50 points under the top line shake as a warning, and
// the game ends if `lead` is on or over the line.
void Mode154::topCheck(Handle<Node154> lead) {
    for (Node154* row : rows) {
        const Vec2 at = row->position();
        if (topY - rowsNode->toWorld(at).y >= warnDistance)
            continue;
        row->stopAllActions();
        // A lead that has been cleared leaves the handle empty, and then no loss follows.
        if (lead && rowsNode->toWorld(lead->position()).y >= topY) {
            for (Node* target : lead->children())
                lead->add<Sprite>({.at = target->position(), .z = target->z()}, "image/universal/dropped.png")
                    .run(act::sequence(act::blink(1, 6), act::removeSelf()));
            gameOver();
            return;
        }
        // Putting the row back at `at` after each shake keeps the shakes from adding up to a
        // drift.
        row->run(act::forever(act::sequence(Shake::createWithStrength(0.1f, 10, 10), act::place(at))));
    }
}

bool Mode154::onContactBegin(PhysicsContact& contact) {
    if (isPaused || isOver)
        return false;
    PhysicsBody& a = contact.bodyA();
    PhysicsBody& b = contact.bodyB();
    Node* nodeA = contact.nodeA();
    Node* nodeB = contact.nodeB();
    if (!nodeA || !nodeB)
        return false;
    const Vec2 ball = playerBall->worldBox().centre();
    // Near the floor the contact is refused, so the ball drops on out of the window instead of
    // bouncing about there; that fall is what brings the next turn.
    if (ball.y < floorY || nodeA->toWorld({}).y < floorY - hiddenRowMargin ||
        nodeB->toWorld({}).y < floorY - hiddenRowMargin || ball.y - playerBall->height() / 2 < floorY + floorMargin)
        return false;
    const bool hasPlayer = isNamed(a, "PLAYER") || isNamed(b, "PLAYER");
    if (hasPlayer && (isNamed(a, "WALL") || isNamed(b, "WALL")))
        playBox->run(act::sequence(act::scaleTo(0.1f, 1.02f), act::scaleTo(0.1f, 1)));
    if (!hasPlayer || !(isNamed(a, "BALL") || isNamed(b, "BALL")))
        return true;
    auto& target = static_cast<Ball154&>(isNamed(a, "BALL") ? *nodeA : *nodeB);
    MusicManager::getInstance().autoPlayMusic();
    CameraShockBig(0.5f);
    // A target out of lives costs no more lives and gives no more points, though the contact
    // itself still stands.
    if (target.life <= 0)
        return true;
    scoreAt(ball);
    target.cutLife();
    if (target.life < 1) {
        // Made before the removal, since it reads the target's place and colour, and added to the
        // mode so that it does not move with the rows.
        add<ParticleSystem>({.at = toLocal(target.worldBox().centre()), .z = ballZ}, "image/Mode154/Dtb_ptc.plist",
                            ParticleOptions{.color = target.color().withAlpha(255)});
        target.remove();
    }
    return true;
}

// Continuing

Node* Mode154::restore() {
    // Lowers the rows by four heights, 312 points, in 0.4 seconds. `isOver` stays set until then,
    // which keeps touches and contacts off meanwhile.
    rowsNode->run(act::sequence(act::sineOut(act::moveBy(2 * dropIn, {0, -continueDrop})),
                                act::call([this](Node&) { isOver = false; })));
    return playerBall;
}

// The bot

Move Mode154::moveOnBoard() const {
    if (!ballReady || isOver || isPaused || !isTouchEnabled())
        return {};
    // The lowest-lived target of the highest row in reach, hit along the curve of a full-power shot.
    const Ball154* aim = nullptr;
    for (const Node154* row : rows) {
        if (!row->isVisible())
            continue;
        // A row also holds halos and outlines, hence the cast; among equal lives the first target
        // found is kept.
        for (const Node* child : row->children())
            if (const auto* target = dynamic_cast<const Ball154*>(child); target && target->life > 0)
                if (!aim || target->life < aim->life)
                    aim = target;
        if (aim)
            break;
    }
    if (!aim)
        return {};
    const Vec2 goal = aim->worldBox().centre();
    const float speed = aimArrow->height() * launchSpeed;
    Vec2 toward = goal - shootPoint;
    // The aim is raised by the fall during the flight, 750 being half of the gravity of 1500. A
    // higher aim makes a longer path and so a longer time, so the sum is repeated for a closer
    // value.
    for (int pass = 0; pass < 3; ++pass) {
        const float seconds = toward.length() / speed;
        toward = goal + Vec2{0, 750 * seconds * seconds} - shootPoint;
    }
    const Vec2 from = winSize.at({0.5f, 0.3f});
    // The swipe is 120 points long, beyond the 100 at which onTouchMoved gives the arrow its full
    // length.
    return {.points = {from}, .swipe = toward * (120 / toward.length())};
}

} // namespace nivaro
