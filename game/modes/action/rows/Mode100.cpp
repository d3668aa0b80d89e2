/*
 * Runs a game in which a ball rolls sideways over rows of platforms and drops through their gaps
 * while a bar of spikes comes down from above. Touches set steering, updateSpeed turns it into
 * speedX on its own fast timer, and update moves the ball, the spikes and the view once a frame.
 * The ball, rows, spikes and bonuses live in the coordinates of shaft, so a height in the window
 * is a node's y plus shaft->y(). Landing, falling and coins all look at rows.ahead(), the first
 * row not yet passed, and need it to exist; passRow and blastRows add rows to keep it so.
 */
#include "game/modes/action/rows/Mode100.h"

#include "engine/action/Actions.h"
#include "engine/animation/AnimatedLayout.h"
#include "engine/animation/Armature.h"
#include "engine/core/Random.h"
#include "engine/draw/FrameCache.h"
#include "engine/draw/MotionStreak.h"
#include "engine/draw/Sprite.h"
#include "engine/text/Label.h"
#include "engine/ui/Layout.h"
#include "game/audio/MusicManager.h"
#include "game/bridge/BridgeAd.h"
#include "game/modes/framework/ScorePop.h"
#include "game/modes/framework/changeColorLayer.h"

#include <algorithm>
#include <cmath>

namespace nivaro {
namespace {

constexpr const char* ballFile = "action/qiu/qiu.csb";
constexpr int ballPictureTag = 8;
constexpr const char* ballPicturePath = "image/Mode100Res/falldown_ball.png";
constexpr const char* hitEffect = "action/guangquan/guangquan.ExportJson";
// Indexed by the kind of bonus, as bonusTints is, so both arrays and the values of the kinds must
// keep the same order.
constexpr std::array bonusPictures{"image/Mode100Res/falldown_ball01.png", "image/Mode100Res/falldown_ball03.png",
                                   "image/Mode100Res/falldown_ball02.png"};
constexpr std::array<Color, 3> bonusTints{{{255, 174, 0}, {17, 142, 247}, {231, 35, 249}}};

/// Of the gaps between platforms.
constexpr float gap = 100;
constexpr float pieceHeight = 28;
constexpr int pieceOpacity = 120;
// Fainter than a solid piece, which is how the player can tell that it will give way.
constexpr int fragileOpacity = 50;
/// Points a second.
constexpr float fallSpeed = 1200;
// Degrees that the picture turns for each point rolled: at a speed of 8 it turns 16 degrees a
// frame.
constexpr float spinFactor = 2;
// Lets update stop a fall as soon as the ball meets a floor.
constexpr int fallTag = 777;
// Also marks a piece that is already giving way, so deleteChild does not start it again.
constexpr int blinkTag = 109;
constexpr float coinScale = 0.3f;
constexpr float coinSpacing = 80;
constexpr float spikeScale = 0.3f;
constexpr int spikeOpacity = 180;
/// Seconds of a boost or a freeze.
constexpr float bonusSeconds = 5;
// At least this many unpassed rows remain after passRow, however fast the ball drops.
constexpr std::size_t minimumRowsBelow = 4;
/// Rows below the ball and passed ones together, as the shaft is built with.
constexpr std::size_t rowsKept = 10;
/// A nearly stopped ball counts as stopped.
constexpr float reverseSpeed = 8;

} // namespace

void Mode100::initBaseModeStruct() {
    // Play goes on by itself once the ball is back.
    firstTouchOnlyResumes = false;
    // The clamp gives each mode id above 3 the third board, and each id below 1 the first.
    scoreBoardId = numbered("com.quillmere.NV4_Mode100_", std::clamp(modeID, 1, 3));
}

void Mode100::addBackdrop() {
    colorLayer = &add<changeColorLayer>({.z = -1}, changeColorLayer::Style::withBackdrop);
    colorLayer->changColor();
}

void Mode100::buildBoard() {
    armatureCache().add(hitEffect);
    shaft = &add<Node>({});
    shaft->setSize(winSize);
    rows = {*shaft, 0};

    frameCache().addSheet("image/spriteFrame/helpFingers.plist");
    for (const int side : {0, 1})
        fingers[side] =
            &add<Sprite>({.at = {(0.25f + 0.5f * static_cast<float>(side)) * winSize.width, 0.3f * winSize.height - 70},
                          .z = 9,
                          .scale = 0.8f},
                         side == 0 ? "helpFinger_radical1_2.png" : "helpFinger_radical2_2.png");
    // The first row lies at 0.35 of the window's height and each further one a fifth lower, so
    // most of them start below the window. Rows need shaft, but not the ball, which is added
    // afterwards.
    for (std::size_t row = 0; row < rowsKept; ++row)
        createMonster();

    ball = &shaft->add<AnimatedLayout>({.at = {winSize.width / 2, winSize.height - 250}, .z = 4}, ballFile);
    // A damaged layout, which has been reported, leaves the ball without its joint: the picture goes on the ball.
    Node* shell = ball->child<Node>(ballPictureTag);
    if (!shell)
        shell = &ball->add<Node>({.tag = ballPictureTag});
    // The shell's own opacity of 0 must not reach its child, the picture of the ball, which would
    // vanish with it.
    shell->setCascadeOpacity(false);
    shell->setOpacity(0);
    ballPicture = &shell->add<Sprite>({}, ballPicturePath);
    // The joint has no size, so the picture stands on the ball's point: it rolls on its bottom centre.
    ballPicture->setPosition({0, ballPicture->height() / 2});
    ball->showFrame(0);
    ball->stop();
    // The ball starts above the first row. Marked as resting, it is sent down by runActDown in the
    // first update.
    resting = true;
    // Sets the speeds before updateSpeed can read them.
    resetRoleXSpeed();
    addSpikeBar();

    tail = &shaft->add<MotionStreak>({.at = ball->position(), .z = 3}, 0.2f, 3, 30, colors::white,
                                     "image/Mode100Res/falldown_tail.png");
    tail->setVisible(false);
    setTouchMode(TouchMode::AllAtOnce);
    whileUnderWay(&Mode100::update);
}

void Mode100::addSpikeBar() {
    // The bar's y is the level of the spikes' points, and update tests the ball against it. The
    // ball has to be placed before, as the bar starts more than a window above it.
    spikeBar = &shaft->add<Node>({.at = {0, ball->y() + winSize.height + 30}, .z = 11});
    spikeBar->setSize({winSize.width, 2});
    const auto spike = [this](float x) {
        return &spikeBar->add<Sprite>(
            {.at = {x, 0}, .anchor = anchor::right, .scale = spikeScale, .rotation = 90, .opacity = spikeOpacity},
            "image/universal/spike.png");
    };
    const Sprite* middle = spike(winSize.width / 2);
    // The spikes are turned by a quarter, so the height of the picture is its width along the bar.
    const float step = middle->height() * spikeScale;
    // Spikes are laid in pairs outwards from the middle. In a window 640 wide the bound is 640 /
    // 96 + 2 = 8.67, so i runs to 8 and the bar gets 17 spikes.
    for (int i = 1; static_cast<float>(i) < winSize.width / 96 + 2; ++i) {
        spike(winSize.width / 2 + static_cast<float>(i) * step);
        spike(winSize.width / 2 - static_cast<float>(i) * step);
    }
    // Sits on the spikes' upper ends: once turned, their scaled width is their length upwards.
    spikeBar->add<Layout>({.at = {0, middle->width() * spikeScale}, .opacity = spikeOpacity}, Size{winSize.width, 30},
                          colors::white);
}

// Touches

void Mode100::onTouchesBegan(const Touches& touches) {
    if (isOver || resumePending)
        return;
    if (!started) {
        playSongOnTimer(true);
        musicManager->autoPlayMusic();
        gameRunCount();
        for (Node* finger : fingers)
            finger->run(act::fadeOut(0.5f));
        // Separate from update and finer than a frame. At 60 frames a second it comes to about ten
        // steps of speed for each step of movement, and moveOnBoard counts on that rate.
        schedule(&Mode100::updateSpeed, 1.0f / 600);
        start();
    }
    // Fingers are kept by id, so lifting one leaves the others steering.
    for (const Touch& touch : touches)
        heldTouches[touch.id] = touch.location;
    touchesChanged = true;
}

void Mode100::onTouchesEnded(const Touches& touches) {
    for (const Touch& touch : touches)
        heldTouches.erase(touch.id);
    touchesChanged = true;
}

void Mode100::onTouchesCancelled(const Touches& touches) {
    steering = Steering::none;
    if (touches.size() >= 2)
        steering =
            std::ranges::any_of(touches, [&](const Touch& touch) { return touch.location.x < winSize.width / 2; })
                ? Steering::left
                : Steering::right;
    for (const Touch& touch : touches)
        heldTouches.erase(touch.id);
}

// Works out the direction only after a touch has begun or ended; otherwise steering keeps its
// value. The left half wins when both are held: in a window 640 wide, fingers at 100 and 500 steer
// left, and lifting the first one then steers right.
void Mode100::steerFromTouches() {
    if (!std::exchange(touchesChanged, false))
        return;
    if (heldTouches.empty())
        steering = Steering::none;
    else
        steering = std::ranges::any_of(heldTouches, [&](const auto& held) { return held.second.x < winSize.width / 2; })
                       ? Steering::left
                       : Steering::right;
}

// The frame

float Mode100::ballHalfHeight() const {
    // The picture stands on the ball's point, so the middle of the ball is this far above
    // ball->y() and its top twice as far.
    return ballPicture->height() / 2 * ball->scale();
}

float Mode100::ballWidth() const {
    return ballPicture->width() * ball->scale();
}

void Mode100::update(float seconds) {
    steerFromTouches();
    // A freeze stops the bar's own descent, but the next test still carries it along with the
    // window.
    if (freezeTime <= 0)
        spikeBar->shift({0, -spikeStep});
    // Keeps the bar from being left above the window when the shaft scrolls up. With a window 1136
    // high and the shaft at 300, the bar stands no higher than 1136 - 20 - 300 = 816.
    if (spikeBar->y() + shaft->y() > winSize.height - 20)
        spikeBar->setY(winSize.height - 20 - shaft->y());
    // Compares the middle of the ball, not its top, so the spikes may dip into its upper half
    // before it is lost.
    if (ball->y() + ballHalfHeight() > spikeBar->y()) {
        // Set before lose, and the rest of the frame is skipped. The 1.2 seconds are as long as
        // the blink in onLoss.
        isOver = true;
        return lose(Loss::crash, 1.2f);
    }
    const std::size_t before = rows.rows.size();
    // Needs both conditions: a row that the ball has not passed stays, even when the spikes have
    // reached it.
    rows.retire([this](const Mode100Monster& row) { return row.passed && spikeBar->y() <= row.y(); }, 1);
    // A blast, or a ball that outran the spikes, has already added rows below, so the shaft does not grow without end.
    if (rows.rows.size() < before && rows.rows.size() < rowsKept)
        createMonster();

    const float y0 = rows.ahead()->y();
    // The row's y is the top of its pieces. The band of 2 points is there because runActDown ends
    // a fall 1 point above that, so the ball at rest is never exactly on y0.
    const bool isOnRow = ball->y() >= y0 && ball->y() < y0 + 2;
    if (resting) {
        // After a row is passed, ahead() is the next one down, so the ball is suddenly high above
        // it and starts to fall.
        if (ball->y() > y0 + 2)
            runActDown();
        else if (isOnRow)
            CheckCanFall() ? passRow() : deleteChild();
    } else if (isOnRow && !CheckCanFall()) {
        // Reached when the ball comes down on a floor; a gap under a falling ball is left to
        // constantMove.
        ball->stopAction(fallTag);
        resting = true;
        deleteChild();
        ball->play(0, Looping::Once);
    }

    const float onScreen = ball->y() + shaft->y();
    const float lower = 0.6f * winSize.height - 80;
    const float upper = 0.6f * winSize.height;
    // Steers the scroll by the ball's height in the window. In a window 1136 high it speeds up
    // while the ball is below 488, from 6 by 0.6 a frame, slows to 2 between 601.6 and 681.6, and
    // stops above that. Between 488 and 601.6 the speed stays as it is, so the view does not jerk
    // between the two.
    if (onScreen < lower - winSize.height / 10)
        scrollSpeed = scrollSpeed == 0 ? 6 : std::min(scrollSpeed + 0.6f, boostTime > 0 ? 14.0f : 12.0f);
    else if (onScreen > lower && onScreen < upper)
        scrollSpeed = std::max(scrollSpeed - 1, 2.0f);
    else if (onScreen >= upper)
        scrollSpeed = 0;
    shaft->shift({0, scrollSpeed});
    // The fastest scroll falls behind a ball that drops through gap after gap. The shaft never lets it leave the
    // window, where nobody could steer it, and the spikes that follow the window clear the rows it passed.
    if (const float lowest = 2 * ballHalfHeight(); ball->y() + shaft->y() < lowest)
        shaft->setY(lowest - ball->y());

    if (speedX != 0) {
        ball->setX(ball->x() + speedX);
        // A side wall sends the ball back at reverseSpeed, whatever speed it came with.
        if (ball->x() < 1) {
            ball->setX(1);
            speedX = reverseSpeed;
        } else if (ball->x() > winSize.width - 1) {
            ball->setX(winSize.width - 1);
            speedX = -reverseSpeed;
        }
        ballPicture->setRotation(ballPicture->rotation() + spinFactor * speedX);
    }

    for (auto it = bonusBalls.begin(); it != bonusBalls.end();) {
        Node& bonus = *it->first;
        // Half the width of the bonus plus half the ball's, so the two count as touching circles.
        const float reach = bonus.width() * bonus.scale() / 2 + ballWidth() / 2;
        const bool isTaken = bonus.position().distanceTo(ball->position()) <= reach;
        if (bonus.y() >= spikeBar->y() || isTaken) {
            // Comes before the bonus is removed, as takeBonus reads its position. A blast in there
            // can erase other entries of bonusBalls and, through createMonster, insert new ones,
            // so the container must keep this iterator valid through both.
            if (isTaken)
                takeBonus(bonus, it->second);
            bonus.remove();
            it = bonusBalls.erase(it);
        } else
            ++it;
    }

    freezeTime = std::max(freezeTime - seconds, 0.0f);
    if (boostTime > 0) {
        tail->setVisible(true);
        tail->setPosition(ball->position() + Vec2{0, ballHalfHeight()});
        boostTime -= seconds;
    } else {
        tail->setVisible(false);
        boostTime = 0;
    }
    // Called each frame, so the start or end of a boost reaches the speeds without any other
    // signal.
    resetRoleXSpeed();

    const Vec2 top = ball->position() + Vec2{0, 2 * ballHalfHeight()};
    // Asks for the row again, since the ball may have passed one earlier in this frame.
    Mode100Monster& first = *rows.ahead();
    std::erase_if(first.coins, [&](Node* coin) {
        // Coins are placed relative to their row, which may be sliding, so the row's position is
        // added before measuring from the top of the ball.
        const bool isTaken = top.distanceTo(coin->position() + first.node->position()) < 0.8f * ballWidth();
        if (isTaken) {
            getStarAct(top);
            coin->remove();
        }
        return isTaken;
    });
}

void Mode100::updateSpeed(float) {
    const float unit = speedUnit;
    const float change = 4 * unit;
    float& v = speedX;
    switch (steering) {
    case Steering::left:
        if (std::abs(v) < 1)
            v = -startSpeed;
        else if (v < 0)
            v = std::max(v - change, -topSpeed);
        else
            v = -change;
        break;
    case Steering::right:
        if (std::abs(v) < 1)
            v = startSpeed;
        else if (v <= -1)
            v = change;
        else
            v = std::min(v + change, topSpeed);
        break;
    case Steering::none:
        if (v > -unit && v < unit)
            v = 0;
        else
            v -= std::copysign(3.5f * unit, v);
        break;
    }
}

void Mode100::resetRoleXSpeed() {
    const bool isBoosted = boostTime > 0;
    // A boost raises the kick and the top speed and doubles the unit, which doubles both
    // acceleration and friction.
    startSpeed = isBoosted ? 10 : 8;
    speedUnit = isBoosted ? 0.02f : 0.01f;
    topSpeed = isBoosted ? 14 : 12;
}

// Rows

void Mode100::createMonster() {
    const float w = winSize.width;
    const int l = randomInt(1, 10);
    const int m = randomInt(1, 12);
    std::vector<float> widths;
    std::vector<int> kinds;
    if (l < 3) {
        // Each piece is two windows wide, so the row still reaches both sides while it slides.
        widths = {2 * w, 2 * w};
        kinds = {Mode100Monster::slidingPair, Mode100Monster::slidingPair};
    } else {
        if (m <= 3)
            widths = {w - 2 * gap + gap * randomReal()};
        else if (m <= 6) {
            // The pieces and the gap add up to the window. At 640 wide with a draw of 0.5, a is
            // 210 and the other piece 330, and 210 + 100 + 330 = 640.
            const float a = gap + (w / 2 - gap) * randomReal();
            widths = randomInt(0, 1) == 1 ? std::vector{a, w - gap - a} : std::vector{w - gap - a, a};
        } else {
            const float middle = gap + 100 * randomReal();
            // The factor 0.8 leaves something for the last piece. At 640 wide with draws of 0.5,
            // middle is 150, first is 100 + (290 * 0.8 - 100) * 0.5 = 166, and 124 remains for the
            // last.
            const float first = gap + ((w - middle - 2 * gap) * 0.8f - gap) * randomReal();
            widths = {first, middle, w - first - middle - 2 * gap};
        }
        for (std::size_t piece = 0; piece < widths.size(); ++piece)
            kinds.push_back(randomInt(1, 10) < 3 ? Mode100Monster::fragile : Mode100Monster::solid);
    }

    // Counted before the new row is added, which would otherwise count itself.
    const std::size_t below = rows.waiting();
    const float y = rows.empty() ? 0.35f * winSize.height : rows.last().y() - winSize.height / 5;
    Mode100Monster& row = rows.add(y);
    const auto lay = [&](float x, bool fromLeft, float width, int kind) {
        auto& piece =
            row.node->add<Layout>({.at = {x, 0},
                                   .anchor = fromLeft ? anchor::topLeft : anchor::topRight,
                                   .tag = static_cast<int>(row.pieces.size()),
                                   .opacity = kind == Mode100Monster::fragile ? fragileOpacity : pieceOpacity},
                                  Size{width, pieceHeight}, colors::white);
        // pieces and kinds are filled together, so one index serves both.
        row.pieces.push_back(&piece);
        row.kinds.push_back(kind);
    };
    if (kinds.front() == Mode100Monster::slidingPair) {
        const float x = static_cast<float>(randomInt(120, static_cast<int>(w) - 120));
        lay(x, false, widths[0], kinds[0]);
        lay(x + gap, true, widths[1], kinds[1]);
    } else if (widths.size() == 1) {
        const bool fromLeft = randomInt(0, 1) == 1;
        lay(fromLeft ? 0 : w, fromLeft, widths[0], kinds[0]);
    } else {
        float x = 0;
        for (std::size_t piece = 0; piece < widths.size(); ++piece) {
            lay(x, true, widths[piece], kinds[piece]);
            x += widths[piece] + gap;
        }
    }

    for (std::size_t index = 0; index < row.pieces.size(); ++index) {
        const Node& piece = *row.pieces[index];
        const float width = piece.width();
        const int slots = width < coinSpacing ? 1 : static_cast<int>(width / coinSpacing);
        const int count = randomInt(0, slots);
        const bool fromLeft = piece.anchor().x == 0;
        for (int coin = 0; coin < count; ++coin) {
            const float offset =
                static_cast<float>(coin) * coinSpacing + (width - static_cast<float>(count - 1) * coinSpacing) / 2;
            // The coins are centred on the piece. On one 330 wide there is room for 4; if 3 are
            // drawn, the first offset is (330 - 160) / 2 = 85, then 165 and 245. On a piece
            // anchored at its right end they are counted leftwards.
            auto& picture = row.node->add<Sprite>({.scale = coinScale}, "image/universal/coin.png");
            picture.setPosition(
                {fromLeft ? piece.x() + offset : piece.x() - offset, picture.height() * coinScale + 10});
            row.coins.push_back(&picture);
        }
    }

    if (row.isSlidingPair()) {
        // Slides towards the far side of the window, so that the gap does not run out over the
        // near edge.
        const float shift = row.pieces[0]->x() > w / 2 ? -0.4f * w : 0.4f * w;
        // A bonus needs a row that does not slide and at least four unpassed rows before it, so
        // among the first rows the fifth is the earliest to get one.
        row.node->run(act::forever(act::thereAndBack(act::moveBy(1, {shift, 0}))));
    } else if (randomInt(1, 100) < 20 && below > 3) {
        const int drawn = randomInt(1, 90);
        const int kind = drawn <= 30 ? boost : drawn <= 60 ? blast : freeze;
        const Node& piece =
            *row.pieces[static_cast<std::size_t>(randomInt(0, static_cast<int>(row.pieces.size()) - 1))];
        const float left = piece.anchor().x == 0 ? piece.x() : piece.x() - piece.width();
        auto& bonus = shaft->add<Sprite>({.z = 4}, bonusPictures[static_cast<std::size_t>(kind)]);
        // Hangs in the shaft and not in the row, so it takes the row's y itself. It then patrols
        // its piece from the left end at 200 points a second.
        bonus.setPosition({left, y + bonus.height() / 2 + 3});
        const float seconds = piece.width() / 200;
        bonus.run(act::forever(act::thereAndBack(act::moveBy(seconds, {piece.width(), 0}))));
        bonus.run(act::forever(act::thereAndBack(act::rotateBy(seconds, seconds * 180))));
        // Kept in two places: update walks bonusBalls, and blastRows finds the bonus through its
        // row.
        bonusBalls[&bonus] = kind;
        row.bonus = &bonus;
    }
}

// A piece carries the ball up to 10 points past either end. With pieces ending at 210 and starting
// again at 310, the ball drops for an x between 220 and 300. Sliding pairs answer false here, as
// CheckCanFall tests their gap itself.
bool Mode100::holds(const Node& piece, int kind) const {
    if (!piece.isVisible() || kind == Mode100Monster::slidingPair)
        return false;
    const float x = ball->x();
    const bool fromLeft = piece.anchor().x == 0;
    return fromLeft ? x >= piece.x() - 10 && x <= piece.x() + piece.width() + 10
                    : x >= piece.x() - piece.width() - 10 && x <= piece.x() + 10;
}

bool Mode100::CheckCanFall() const {
    const Mode100Monster& row = *rows.ahead();
    if (row.isSlidingPair()) {
        // Brings the ball into the coordinates of the sliding row, with the same 10 points of
        // margin as in holds.
        const float x = ball->x() - row.node->x();
        return x > row.pieces[0]->x() + 10 && x < row.pieces[1]->x() - 10;
    }
    for (std::size_t index = 0; index < row.pieces.size(); ++index)
        if (holds(*row.pieces[index], row.kinds[index]))
            return false;
    return true;
}

void Mode100::deleteChild() {
    Mode100Monster& row = *rows.ahead();
    for (std::size_t index = 0; index < row.pieces.size(); ++index) {
        Node& piece = *row.pieces[index];
        if (row.kinds[index] != Mode100Monster::fragile || !holds(piece, row.kinds[index]) || piece.hasAction(blinkTag))
            continue;
        // The piece is hidden but not removed, so the row's pointers and indices stay valid. Once
        // it is invisible, holds answers false and the next update lets the ball through.
        piece.run(act::sequence(act::blink(0.5f, 3), act::call([](Node& gone) {
                                    gone.setOpacity(0);
                                    gone.setVisible(false);
                                })),
                  blinkTag);
        return;
    }
}

void Mode100::passRow() {
    // Has to come first: the loop below counts the unpassed rows, and ahead() must already be the
    // next row.
    rows.pass(*rows.ahead());
    // A ball that drops through gap after gap can outrun the spikes, which make the new rows as they reach the old
    // ones; it always has rows below it.
    while (rows.waiting() < minimumRowsBelow)
        createMonster();
    rushScore();
}

void Mode100::runActDown() {
    const float drop = ball->y() - rows.ahead()->y();
    if (drop <= 2)
        return;
    // Stops 1 point above the row, inside the band that update and constantMove accept. From 500
    // to a row at 300 the ball moves 199 points in 199 / 1200 = 0.17 seconds.
    ball->run(act::sequence(act::moveBy((drop - 1) / fallSpeed, {0, -(drop - 1)}), [this] { constantMove(); }),
              fallTag);
    resting = false;
}

// Runs at the end of a fall. Over a floor it does nothing and update lands the ball; over a gap it
// passes the row and falls on at once, without the landing animation.
void Mode100::constantMove() {
    const float y0 = rows.ahead()->y();
    if (ball->y() < y0 || ball->y() >= y0 + 2 || !CheckCanFall())
        return;
    passRow();
    if (ball->y() > rows.ahead()->y() + 2)
        runActDown();
}

// Bonus balls and coins

void Mode100::takeBonus(Node& bonus, int kind) {
    musicManager->getScoreSound();
    auto& effect = shaft->add<Armature>(
        {.at = bonus.position(), .z = 8, .color = bonusTints[static_cast<std::size_t>(kind)]}, "guangquan");
    effect.play(0, Looping::Once);
    effect.removeOnComplete();
    if (kind == boost)
        boostTime = bonusSeconds;
    else if (kind == freeze)
        freezeTime = bonusSeconds;
    else
        blastRows();
}

void Mode100::blastRows() {
    // One row always goes, a second with chance 2/3, a third with chance 2/9.
    for (int blown = 1; randomInt(2, 4) > blown && rows.waiting() > 1; ++blown) {
        const auto ahead = std::ranges::find(rows.rows, false, &Mode100Monster::passed);
        Mode100Monster& row =
            *std::find_if(std::next(ahead), rows.rows.end(), [](const auto& next) { return !next.passed; });
        // Marked as passed without rushScore, so a blown row gives no point, and the next round
        // finds the row after it.
        rows.pass(row);
        for (Node* coin : row.coins)
            coin->remove();
        if (row.bonus) {
            // Taken out of the list before the node goes, so that update does not meet a removed
            // bonus.
            bonusBalls.erase(row.bonus);
            row.bonus->remove();
        }
        // Stops the slide, so the pieces fly off from where the row stands.
        row.node->stopAllActions();
        for (std::size_t index = 0; index < row.pieces.size(); ++index) {
            Node& piece = *row.pieces[index];
            const float middle = piece.boundingBox().centre().x + row.node->x();
            const bool toLeft = row.isSlidingPair() ? index == 0 : middle < winSize.width / 2;
            piece.run(act::moveBy(0.2f, {toLeft ? -winSize.width : winSize.width, 0}));
        }
        // Comes after the last use of row, as adding to the rows may move them in memory.
        createMonster();
    }
}

void Mode100::getStarAct(Vec2 at) {
    auto& coin = shaft->add<Sprite>({.at = at, .z = 8, .scale = coinScale}, "image/universal/coin.png");
    // The distance to the top edge of the window, flown at 1000 points a second: 500 points take
    // half a second. The point is scored on arrival, not when the coin is taken.
    const float rise = winSize.height - (at.y + shaft->y());
    const float seconds = std::max(rise, 0.0f) / 1000;
    coin.run(act::sequence(
        act::spawn(act::moveBy(seconds, {0, rise}), act::scaleTo(seconds, 0.4f)), [this] { rushScore(); },
        act::removeSelf()));
}

// Shared by passed rows and collected coins, so either can speed up the spikes or change the
// colours.
void Mode100::rushScore() {
    scoreAt(ball->worldBox().centre());
    scoreLabel->run(pop::score());
    if (score > 10)
        spikeStep = 8;
    if (score % 20 == 0) {
        colorLayer->tintDuration = 3;
        colorLayer->changColor();
    }
}

// The loss and the continue

void Mode100::onLoss(Loss cause) {
    // Undone in funcOK, together with the stopped song, once the ball is back.
    shieldTouches(true);
    playSongOnTimer(false);
    ActionMode::onLoss(cause);
    CameraShockBig(2.5f);
    ball->run(act::blink(1.2f, 8));
}

Node* Mode100::prepareResume() {
    // Hidden and not removed, since funcOK shows the same bar again.
    spikeBar->setVisible(false);
    for (const float share : {0.25f, 0.5f, 0.75f})
        monsterDieFunc(*this, {share * winSize.width, spikeBar->y() + shaft->y()}, 10, {235, 235, 235}, 1);
    return nullptr;
}

void Mode100::funcOK() {
    ActionMode::funcOK();
    addReliveAct(*this, 10, toLocal(ballPicture->worldBox().centre()) + Vec2{0, 25}, 0.5f);
    roleOut(*ball, 1, [this] {
        spikeBar->setVisible(true);
        // Gives the player five seconds before the spikes come down again, starting from the top
        // of the window.
        freezeTime = bonusSeconds;
        spikeBar->setY(winSize.height - 20 - shaft->y());
        playSongOnTimer(true);
        shieldTouches(false);
        // Must be cleared for touches to count again, as onTouchesBegan turns them away while it
        // is set.
        isOver = false;
        resumeOnTouch();
    });
}

Move Mode100::moveOnBoard() const {
    if (!isTouchEnabled() || isOver || resumePending || !rows.ahead())
        return {};
    // Rolls to the nearest gap of the row below and lets go in time to stop over it.
    const Mode100Monster& row = *rows.ahead();
    std::vector<std::pair<float, float>> holes;
    if (row.isSlidingPair())
        holes.emplace_back(row.node->x() + row.pieces[0]->x() + 10, row.node->x() + row.pieces[1]->x() - 10);
    else {
        std::vector<std::pair<float, float>> solid;
        for (std::size_t index = 0; index < row.pieces.size(); ++index) {
            const Node& piece = *row.pieces[index];
            if (!piece.isVisible())
                continue;
            const float left = piece.anchor().x == 0 ? piece.x() : piece.x() - piece.width();
            // Widened by the margin that holds allows, so a hole is exactly where the ball would
            // drop.
            solid.emplace_back(left - 10, left + piece.width() + 10);
        }
        // The sweep below goes from left to right and needs the pieces in that order. Pieces at 0
        // to 210 and 310 to 640 become -10 to 220 and 300 to 650, which leaves one hole from 220
        // to 300.
        std::ranges::sort(solid);
        float from = 0;
        for (const auto& [left, right] : solid) {
            if (left > from)
                holes.emplace_back(from, left);
            from = std::max(from, right);
        }
        if (from < winSize.width)
            holes.emplace_back(from, winSize.width);
    }
    const float x = ball->x();
    float target = x;
    float nearest = std::numeric_limits<float>::max();
    for (const auto& [left, right] : holes)
        if (right - left > 8 && std::abs((left + right) / 2 - x) < nearest) {
            nearest = std::abs((left + right) / 2 - x);
            target = std::clamp((left + right) / 2, 2.0f, winSize.width - 2);
        }
    // Letting go slows the ball by about a third of a point a frame, each frame.
    const float stopping = speedX * speedX / 0.7f;
    const float ahead = target - x;
    const bool isThere = std::abs(ahead) < 20 || (ahead * speedX > 0 && std::abs(ahead) < stopping);
    if (!started || isThere)
        return Move{{{winSize.width / 2, 40}}};
    return Move{.points = {{ahead < 0 ? winSize.width / 4 : 3 * winSize.width / 4, winSize.height / 2}}, .holds = true};
}

} // namespace nivaro
