/*
 * Shells from the cannons on the side walls fly at a ball that the finger drags, and the first
 * contact ends the run. The first touch starts the firing loop of cannon 0, and from then on each
 * cannon calls roteTurret again through its own timer. The score changes on the rounds of cannon
 * 0, and it sets the pace and brings in further cannons, which start loops of their own. A round
 * is an entry in aims while the cannon turns and one in shells_ once fired; update tests the
 * shells against the ball, and the bot reads both lists.
 */
#include "game/modes/action/dodge/Mode98.h"

#include "engine/action/Actions.h"
#include "engine/core/Random.h"
#include "engine/draw/Sprite.h"
#include "game/audio/MusicManager.h"
#include "game/modes/action/boards/PlayEffects.h"
#include "game/modes/framework/ColorManage.h"
#include "game/modes/framework/GameText.h"

#include <fmt/core.h>

#include <algorithm>
#include <cmath>

namespace nivaro {
namespace {

// shotBullet finds the barrel through these two tags, turret to cannon to barrel, so createTurret
// must keep that nesting.
constexpr int cannonTag = 100;
constexpr int barrelTag = 101;
constexpr int maxTurrets = 4;
constexpr float ballScale = 0.4f;
constexpr float shellScale = 0.5f;
constexpr float turretScale = 0.5f;
constexpr float turnSeconds = 0.15f;
constexpr float recoil = 20;
/// The finger moves the ball this much further than it goes itself.
constexpr float dragGain = 1.2f;
/// The ball never comes nearer to an edge than this.
constexpr float edgeMargin = 10;
/// A shell this far outside the window has left play.
constexpr float outside = 30;
constexpr float radiansToDegrees = 57.29578f;

/// Shell speed and the time between two rounds of one cannon, from a score on; above the last row they stay.
struct Pace {
    int from;
    float shellSpeed;
    float fireInterval;
};
// Rows must stay in rising order, because rushScore lets the last matching one win: a score of 16
// matches the rows of 0, 5 and 15 and ends with 1200 and 1.0.
constexpr std::array paces{Pace{0, 800, 1.2f}, Pace{5, 1000, 1.1f}, Pace{15, 1200, 1.0f}, Pace{25, 1400, 0.8f}};
constexpr int lastPacedScore = 39;
/// A new cannon joins once the score passes the figure of the cannons there are.
constexpr std::array joinAbove{5, 15, 25};

} // namespace

void Mode98::initBaseModeStruct() {
    // A modeID outside 1 to 3 takes the nearest board, so 5 is written as 3.
    scoreBoardId = fmt::format("com.quillmere.NV4_Mode98_{}", std::clamp(modeID, 1, 3));
}

void Mode98::buildBoard() {
    // In a window 1000 high a third is 300, which puts the upper pair at 800 and the lower at 300.
    // Left and right alternate, as createTurret takes even indexes for the left wall.
    const float third = (winSize.height - 100) / 3;
    turretPositions = {Vec2{20, 2 * third + 200}, Vec2{winSize.width - 20, 2 * third + 200}, Vec2{20, third},
                       Vec2{winSize.width - 20, third}};
    board = &add<Node>({.z = 0});
    ball_ = &board->add<Sprite>({.at = winSize.centre(), .scale = ballScale, .color = getColorRandom(-1)},
                                "image/universal/bigBallWhite.png");
    GestureHint& hint = showWrittenHint(winSize.centre() + Vec2{0, 120});
    addTitleText(hint, {.at = hint.size().centre(), .tag = 101}, {"Dont't Be Hit", 28}, {"躲避该死的炮弹", 34});
    createTurret();
    whileUnderWay(&Mode98::update);
}

// The new cannon's index is the count before it, and the same index serves turrets,
// turretPositions and aims. Cannons are added and not taken away, so an index held by a timer
// stays valid.
void Mode98::createTurret() {
    const int k = turretCount();
    if (k >= maxTurrets)
        return;
    const bool onLeft = k % 2 == 0;
    const Vec2 at = turretPositions[k];
    board->add<Sprite>({.at = {onLeft ? 0 : winSize.width, at.y}, .anchor = {0, 0.5f}, .rotation = onLeft ? 0.0f : 180},
                       "image/ModeCannon98/dizuo001.png");
    auto& turret = board->add<Node>(
        {.at = at, .anchor = anchor::centre, .z = 3, .scale = turretScale, .rotation = onLeft ? 90.0f : -90});
    turret.setSize({130, 130});
    auto& cannon =
        turret.add<Sprite>({.at = turret.size().centre(), .z = 10, .tag = cannonTag}, "image/Mode25Fire/canon.png");
    cannon.add<Sprite>({.at = {cannon.width() / 2, cannon.height()}, .z = 1, .tag = barrelTag},
                       "image/Mode25Fire/canon2.png");
    turrets.push_back(&turret);
}

// Playing

bool Mode98::onTouchBegan(const Touch&) {
    start();
    dragOrigin = ball_->position();
    return true;
}

void Mode98::onTouchMoved(const Touch& touch) {
    // Measured from where the touch began, not from the last move, so refused positions do not add
    // up: the ball follows again as soon as the finger is back in range. A finger moved by 100
    // points moves the ball by 120.
    const Vec2 to = dragOrigin + (touch.location - touch.start) * dragGain;
    // Past the margin the ball stays where it is, rather than sliding along the edge.
    if (to.x > edgeMargin && to.x < winSize.width - edgeMargin && to.y > edgeMargin &&
        to.y < winSize.height - edgeMargin)
        ball_->setPosition(to);
}

void Mode98::onStart() {
    musicManager->autoPlayMusic();
    helpFinger->dismiss();
    roteTurret(0);
}

// Fixes the line of fire at the ball's present place, so a ball that moves on during the turn is
// missed. The shot follows 0.15 to 0.55 seconds later, within even the shortest interval of 0.8,
// so the next round's stopAllActions comes after it.
void Mode98::roteTurret(int index) {
    if (halted)
        return;
    // Comes before the timer is set below, so that a faster pace already holds for this round.
    if (index == 0)
        rushScore(-1);
    const Vec2 from = turretPositions[index];
    const Vec2 direction = (ball_->position() - from).normalized();
    const Vec2 up{0, 1};
    // The angle is clockwise from straight up, as the picture points up at rotation 0: a ball
    // directly to the right gives 90.
    const float target = std::atan2(direction.cross(up), direction.dot(up)) * radiansToDegrees;
    aims[index] = Aim{from, direction};
    Node& turret = *turrets[index];
    turret.stopAllActions();
    turret.run(act::sequence(act::delay(static_cast<float>(randomInt(0, 40)) / 100), act::rotateTo(turnSeconds, target),
                             [this, index, from, direction] { shotBullet(index, from, direction); }));
    // The wait counts from the aiming, not from the shot, so the random delays do not pile up. The
    // halted test above ends the loop, since no new timer is set then.
    scheduleOnce(fmt::format("turret{}", index), fireInterval_, [this, index] { roteTurret(index); });
}

void Mode98::shotBullet(int index, Vec2 from, Vec2 direction) {
    aims[index].reset();
    Node& barrel = *turrets[index]->child(cannonTag)->child(barrelTag);
    // The move is in the cannon's own space, so the barrel slides back along its length whatever
    // way the turret faces.
    barrel.run(act::sequence(act::moveBy(0.05f, {0, -recoil}), act::moveBy(0.05f, {0, recoil})));
    auto& shell = board->add<Sprite>({.at = from, .scale = shellScale, .color = colorManage->getRandomColor()},
                                     "image/universal/ball63.png");
    // The speed is read at the shot, and the time is chosen so that the action moves the sprite at
    // the velocity stored in shells_: 1000 points at 800 a second take 1.25 seconds.
    const float flight = winSize.height / shellSpeed_;
    // A shell is spent where its flight ends, even inside the window.
    shell.run(act::sequence(act::moveTo(flight, from + direction * winSize.height), [this, &shell] {
        std::erase_if(shells_, [&](const Shell& flying) { return flying.sprite == &shell; });
        shell.remove();
    }));
    shells_.push_back({shell, direction * shellSpeed_});
    // Both radii are scaled by hand: pictures 60 and 200 wide give 15 + 40 = 55.
    hitDistance = shell.width() * 0.5f * shellScale + ball_->width() * 0.5f * ballScale;
}

void Mode98::update(float) {
    const Rect play{-outside, -outside, winSize.width + 2 * outside, winSize.height + 2 * outside};
    std::erase_if(shells_, [&](Shell& shell) {
        if (play.contains(shell.sprite->position()))
            return false;
        shell.sprite.discard();
        return true;
    });
    for (const Shell& shell : shells_) {
        if (shell.sprite->position().distanceTo(ball_->position()) >= hitDistance)
            continue;
        // The return below ends the loop at the first hit, so two shells that touch in the same
        // frame still make one boom and one endRun.
        shell.sprite->setVisible(false);
        ball_->setVisible(false);
        playBoomPartical(*board, ball_->position(), ball_->color(), 1.25f);
        CameraShockBig(2.5f);
        endRun(1.5f);
        return;
    }
}

void Mode98::rushScore(int delta) {
    ActionMode::rushScore(delta, ball_->worldBox().centre());
    const int k = turretCount();
    // With k cannons the figure is joinAbove[k - 1], so the second joins at a score of 6, the
    // third at 16 and the fourth at 26. buildBoard has made the first, so k is at least 1 here.
    if (k < maxTurrets && score > joinAbove[k - 1]) {
        createTurret();
        roteTurret(k);
    }
    if (score > lastPacedScore)
        return;
    for (const Pace& pace : paces)
        if (score >= pace.from) {
            shellSpeed_ = pace.shellSpeed;
            fireInterval_ = pace.fireInterval;
        }
}

int Mode98::earnedDiamonds() const {
    return std::min(score / 5, 100);
}

// The bot

float Mode98::clearance(Vec2 at) const {
    // Looks 24 frames ahead, 0.4 seconds, at every second frame.
    constexpr int horizon = 24;
    float least = 1e9f;
    for (const Shell& shell : shells_)
        for (int frame = 0; frame <= horizon; frame += 2)
            least = std::min(least, at.distanceTo(shell.sprite->position() + shell.velocity * (frame / 60.0f)));
    for (const std::optional<Aim>& aim : aims) {
        if (!aim)
            continue;
        // Places behind the cannon are measured to the cannon itself, because the line of fire
        // runs forward only.
        const float along = std::max(0.0f, (at - aim->from).dot(aim->direction));
        least = std::min(least, at.distanceTo(aim->from + aim->direction * along));
    }
    return least;
}

Move Mode98::moveOnBoard() const {
    const Vec2 thumb = winSize.centre();
    if (!started)
        return Move{{thumb}};
    if (!isUnderWay())
        return {};
    // Of the places that a short drag reaches, the one furthest from every shell and line of fire, within reason, and
    // then the nearest to the middle.
    constexpr float enough = 150;
    constexpr float reachStep = 22;
    constexpr float inset = 100;
    Vec2 bestShift;
    float bestValue = -1e9f;
    for (int ring = 0; ring <= 3; ++ring)
        for (int way = 0; way < (ring == 0 ? 1 : 16); ++way) {
            const Vec2 shift = Vec2{1, 0}.rotated(static_cast<float>(way) * pi / 8) * (reachStep * ring);
            const Vec2 at = ball_->position() + shift;
            if (at.x < inset || at.x > winSize.width - inset || at.y < inset || at.y > winSize.height - inset)
                continue;
            // Clearance above 150 counts no further, and each point from the middle costs 0.05. A
            // clearance of 180 at 100 points from the middle is worth 145 and loses to 148 at the
            // middle itself.
            const float value = std::min(clearance(at), enough) - 0.05f * at.distanceTo(winSize.centre());
            if (value > bestValue) {
                bestValue = value;
                bestShift = shift;
            }
        }
    if (bestShift == Vec2())
        return {};
    // Undoes the gain of onTouchMoved: a shift of 66 needs a drag of 55.
    return Move{{thumb}, bestShift / dragGain};
}

} // namespace nivaro
