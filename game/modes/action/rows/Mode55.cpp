#include "game/modes/action/rows/Mode55.h"

#include "engine/action/Actions.h"
#include "engine/animation/ParticleSystem.h"
#include "engine/draw/ColorLayer.h"
#include "engine/draw/FrameCache.h"
#include "engine/draw/Sprite.h"
#include "engine/text/Label.h"
#include "game/audio/MusicManager.h"
#include "game/modes/framework/ColorManage.h"
#include "game/modes/framework/DiamondCreate.h"
#include "game/modes/framework/HelpPanel.h"
#include "game/modes/framework/ScorePop.h"
#include "game/shell/Fonts.h"

#include <algorithm>
#include <cmath>
#include <fmt/format.h>

namespace nivaro {
namespace {

/// Of a wall, and of a rail across.
constexpr float thickness = 20;
constexpr float ballScale = 0.36f;
constexpr int bobTag = 1001;
constexpr int wallZ = 1;
constexpr int rowsAhead = 5;

struct Variant {
    /// Points a frame.
    float scroll;
    float side;
    /// How much wider than drawn each gate is on either side, and how much shorter each rail at either end.
    float margin;
    float coinRise;
    const char* hints[2];
};
constexpr std::array variants{
    Variant{5.3f, 5.5f, 30, 50, {"helpFinger_radical1.png", "helpFinger_radical2.png"}},
    Variant{8, 8.5f, 50, 45, {"helpFinger_radical1_2.png", "helpFinger_radical2_2.png"}},
};

} // namespace

int Mode55::getGateNum(int previous) {
    int gate = previous;
    while (gate == previous)
        gate = 1 + getRandomNumber(0, 5);
    return gate;
}

void Mode55::initBaseModeStruct() {
    scoreBoardId = numbered("com.quillmere.NV4_radical_", modeID == 1 ? 1 : 2);
    olderBestKey = numbered("bestNumMode55_", modeID);
    // Play goes on by itself once the ball is back.
    firstTouchOnlyResumes = false;
}

void Mode55::buildBoard() {
    const Variant variant = forSubMode(variants);
    scrollStep = variant.scroll;
    sideSpeed = variant.side;
    gateMargin = variant.margin;
    coinRise = variant.coinRise;
    spacing = winSize.height / 4;
    slotWidth = (winSize.width - 40) / 5;

    frameCache().addSheet("image/spriteFrame/Swings.plist");
    skin = getRandomNumber(0, 4);
    ball = &add<Sprite>({.at = winSize.centre(), .z = 8, .scale = ballScale}, fmt::format("sBall_{}.png", skin));
    eye = &ball->add<Sprite>({.at = ball->size().at({0.75f, 0.6f}), .z = 2, .opacity = 150}, "ball_eye.png");
    ball->run(act::forever(act::sequence(act::moveBy(0.3f, {0, 20}), act::moveBy(0.3f, {0, -20}))), bobTag);
    tail = &add<ParticleSystem>({.z = 7}, fmt::format("image/universal/ballTailParticle{}.plist", skin + 1),
                                ParticleOptions{.positions = ParticlePositions::Free, .removeWhenFinished = false});
    schedule("tail", 0, [this] { tail->setPosition(ball->position() - Vec2{0, 8}); });

    frameCache().addSheet("image/spriteFrame/helpFingers.plist");
    for (const int side : {0, 1})
        hints[side] = &add<Sprite>(
            {.at = {(0.25f + 0.5f * static_cast<float>(side)) * winSize.width, 0.3f * winSize.height}, .z = 9},
            variant.hints[side]);
    CreateBasicWall();
    whileUnderWay(&Mode55::step);
}

void Mode55::CreateBasicWall() {
    arrow = &add<Sprite>({.z = 9, .scale = 0.4f, .visible = false}, "image/ModeRadical55/xiaojiantou.png");
    arrow->run(act::forever(act::sequence(act::moveBy(0.3f, {20, 0}), act::moveBy(0.3f, {-20, 0}))));
    walls = {*this, wallZ};
    for (int row = 0; row < rowsAhead; ++row)
        addWall((static_cast<float>(row) + 1) * spacing - thickness, row == 0);
    coinText = &add<Label>(
        {.at = {winSize.width / 2, 0.2f * winSize.height}, .z = 9, .color = Color{253, 149, 0}, .opacity = 0}, "+1",
        fonts::body, 50);
    // The first wall stands at three quarters of the window, its gate right above the ball.
    walls.shift(2 * spacing);
    arrow->shift({0, 2 * spacing});
}

void Mode55::addWall(float y, bool isFirst) {
    if (colorManage->colorMode == ColorManage::perTileMode)
        colorManage->getRandomTileColors(colorManage->colorNum);
    const Color color = colorManage->currentTileColor;
    int gate = getGateNum(previousGate);
    if (isFirst)
        gate = 3;
    const bool isNear = std::abs(gate - previousGate) <= 2;
    Wall& wall = walls.add(y);
    wall.gate = gate;
    Node& row = *wall.node;
    if (isFirst || isNear) {
        for (const int side : {0, 1})
            wall.rails[side] =
                &row.add<ColorLayer>({.at = {side == 0 ? 0 : winSize.width - thickness, thickness - spacing}}, color,
                                     Size{thickness, spacing});
    } else if (arrowPending && rowsMade >= 2) {
        // The first band open at the edges, from the third on, shows the way round.
        arrowPending = false;
        const bool fromRight = previousGate > 2;
        arrow->setPosition(
            {fromRight ? winSize.width - 40 : 30, y - spacing / 2 + (rowsMade < rowsAhead ? thickness : 0)});
        arrow->setFlippedX(!fromRight);
        arrow->setVisible(true);
    }
    const float l = slotWidth;
    const auto g = static_cast<float>(gate);
    wall.segments = {
        &row.add<ColorLayer>({}, color, Size{l * (g - 1) + thickness, thickness}),
        &row.add<ColorLayer>({.at = {l * g + thickness, 0}}, color, Size{l * (5 - g) + thickness, thickness})};
    if (!isFirst && getRandomNumber(0, 2) == 0) {
        auto& coin = row.add<Sprite>({.at = {thickness + l * (g - 0.5f), 3}, .name = "coin", .scale = 0.8f},
                                     "image/universal/coin.png");
        coin.run(act::forever(act::sequence(act::moveBy(0.5f, {0, 18}), act::moveBy(0.5f, {0, -18}))));
    }
    previousGate = gate;
    ++rowsMade;
}

// Touches

bool Mode55::onTouchBegan(const Touch& touch) {
    if (!started) {
        start();
        for (Sprite* hint : hints)
            hint->run(act::fadeOut(1.5f));
        if (helpPanel)
            helpPanel->setVisible(false);
        ball->stopAction(bobTag);
    }
    // The middle line belongs to both halves, and the right one has the last word.
    if (touch.location.x <= winSize.width / 2) {
        ++leftHeld;
        steer(-1);
    }
    if (touch.location.x >= winSize.width / 2) {
        ++rightHeld;
        steer(1);
    }
    return true;
}

void Mode55::onTouchEnded(const Touch& touch) {
    // A finger counts for the half where it came down, wherever it is lifted, so that no count is left over.
    if (touch.start.x <= winSize.width / 2) {
        --leftHeld;
        steer(rightHeld > 0 ? 1 : leftHeld > 0 ? -1 : 0);
    }
    if (touch.start.x >= winSize.width / 2) {
        --rightHeld;
        steer(leftHeld > 0 ? -1 : rightHeld > 0 ? 1 : 0);
    }
}

void Mode55::steer(int direction) {
    velocity = sideSpeed * static_cast<float>(direction);
    if (direction != 0)
        eye->setPosition(ball->size().at({direction < 0 ? 0.25f : 0.75f, 0.6f}));
}

float Mode55::ballX() const {
    return ball->x();
}

// Each frame

void Mode55::step(float) {
    updateBallPosX();
    AutoMoved();
    if (!halted)
        gameLogic();
}

void Mode55::updateBallPosX() {
    ball->setX(ball->x() + velocity);
    if (ball->x() < 0)
        ball->setX(winSize.width);
    else if (ball->x() > winSize.width)
        ball->setX(0);
}

void Mode55::AutoMoved() {
    const float r = ball->width() * ballScale / 2;
    const float t = gateMargin;
    const Vec2 at = ball->position();
    walls.shift(-scrollStep);
    for (Wall& wall : walls.rows) {
        const Vec2 row = wall.node->position();
        for (ColorLayer* rail : wall.rails) {
            if (!rail || !rail->isVisible() || hitPiece)
                continue;
            const Vec2 p = row + rail->position();
            if (p.x <= at.x + r && at.x - r <= p.x + thickness && at.y + r >= p.y + t && at.y - r <= p.y + spacing - t)
                hitPiece = rail;
        }
        for (ColorLayer* segment : wall.segments) {
            const Vec2 p = row + segment->position();
            const float w = segment->width();
            if (segment->isVisible() && !hitPiece && at.x + r >= p.x + t && at.x - r <= p.x + w - t &&
                at.y + r >= p.y && at.y - r <= p.y + thickness)
                hitPiece = segment;
        }
    }
    if (hitPiece && !halted)
        lose(Loss::crash, 0.5f);
    walls.pass([&](const Wall& wall) { return wall.y() <= at.y; },
               [&](Wall&) {
                   rushScore(-1, ball->worldBox().centre());
                   scoreLabel->run(pop::score());
               });
    for (Wall& wall : walls.rows)
        if (Node* coin = wall.node->child<Node>("coin"); coin && coin->worldBox().intersects(ball->worldBox())) {
            addScoreAni(toLocal(coin->worldBox().centre()));
            coin->remove();
        }
    arrow->shift({0, -scrollStep});
    if (arrow->y() < -spacing)
        arrow->setVisible(false);
}

void Mode55::gameLogic() {
    // Always five walls ahead: one that leaves at the bottom makes one on top.
    while (!walls.empty() && walls.first().y() <= -thickness) {
        addWall(walls.last().y() + spacing, false);
        walls.retire([](const Wall&) { return true; }, 1);
    }
}

void Mode55::addScoreAni(Vec2 at) {
    musicManager->getScoreSound();
    coinText->stopAllActions();
    coinText->setPosition(at);
    coinText->setOpacity(255);
    coinText->run(act::spawn(act::moveBy(0.5f, {0, coinRise}), act::fadeOut(0.5f)));
}

// The crash, the continue and the end

void Mode55::onLoss(Loss cause) {
    ActionMode::onLoss(cause);
    add<ColorLayer>({.z = 16}, Color{255, 255, 255}.withAlpha(150), winSize)
        .run(act::sequence(act::fadeOut(0.3f), act::removeSelf()));
    CameraShockBig(2.5f);
    unschedule("tail");
    tail->setVisible(false);
    scheduleOnce("bombParticle", 0.1f, [this] {
        ball->setVisible(false);
        add<ParticleSystem>({.at = ball->position(), .z = 8, .scale = 1.5f},
                            fmt::format("image/universal/ballBomb{}.plist", skin + 1));
    });
}

void Mode55::clearHitPieces() {
    std::vector<ColorLayer*> cleared{hitPiece};
    for (const Wall& wall : walls.rows)
        if (std::ranges::find(wall.rails, hitPiece) != wall.rails.end())
            cleared = {wall.rails[0], wall.rails[1], wall.segments[0], wall.segments[1]};
    for (ColorLayer* piece : cleared) {
        const Vec2 centre = toLocal(piece->worldBox().centre());
        if (piece->width() >= winSize.width / 2)
            for (const float dx : {-80.0f, 80.0f})
                monsterDieFunc(*this, centre + Vec2{dx, 0}, 10, piece->color(), 1);
        else
            monsterDieFunc(*this, centre, 10, piece->color(), 1);
        piece->setVisible(false);
    }
    hitPiece = nullptr;
}

void Mode55::funcOK() {
    ActionMode::funcOK();
    leftHeld = rightHeld = 0;
    velocity = 0;
    clearHitPieces();
    roleOut(*ball, ballScale, [this] {
        tail->setVisible(true);
        schedule("tail", 0, [this] { tail->setPosition(ball->position() - Vec2{0, 8}); });
        resumeOnTouch();
    });
    addReliveAct(*this, 10, ball->position(), 0.3f);
}

int Mode55::earnedDiamonds() const {
    // The formula gives at least one, also to a game with no reward row.
    return std::max(ModeBase::earnedDiamonds(), 1);
}

// The bot steers into the gate of the next wall, the short way round where no rails close the edges. While it passes
// a wall it waits at the side of the gate nearer the gate after it. It holds a second finger where it turns while a
// finger is down.

Move Mode55::moveOnBoard() const {
    if (!isTouchEnabled() || halted)
        return {};
    if (!started)
        return Move{{winSize.centre() + Vec2{0, -winSize.height / 4}}};
    const float r = ball->width() * ballScale / 2;
    const float x = ball->x();
    const auto ahead = std::ranges::find_if(walls.rows, [&](const Wall& wall) {
        // Where a continue broke a wall open under the ball, it lets the ball through there.
        const float gateLeft = thickness + slotWidth * static_cast<float>(wall.gate - 1);
        const ColorLayer* under = x < gateLeft               ? wall.segments[0]
                                  : x > gateLeft + slotWidth ? wall.segments[1]
                                                             : nullptr;
        return (!under || under->isVisible()) && wall.y() + thickness >= ball->y() - r;
    });
    if (ahead == walls.rows.end() || std::next(ahead) == walls.rows.end())
        return {};
    using Span = std::pair<float, float>;
    // Where the ball's centre may pass a wall, kept off the rails.
    const auto safe = [&](const Wall& wall) {
        const auto g = static_cast<float>(wall.gate);
        const float edge = thickness + r + 6;
        return Span{std::max(thickness + slotWidth * (g - 1) - gateMargin + r + 6, edge),
                    std::min(thickness + slotWidth * g + gateMargin - r - 6, winSize.width - edge)};
    };
    const auto isOpen = [](const Wall& wall) { return !wall.hasRails() || !wall.rails[0]->isVisible(); };
    // The way from a point to a span, across an edge where the band below the wall is open.
    const auto way = [&](float from, Span span, bool open) {
        const float direct = from < span.first ? span.first - from : from > span.second ? span.second - from : 0;
        if (direct == 0 || !open)
            return direct;
        // To the near end of the span, round the other way.
        const float round = direct > 0 ? span.second - winSize.width - from : span.first + winSize.width - from;
        return std::abs(round) < std::abs(direct) ? round : direct;
    };
    const Wall& next = *ahead;
    const Wall& after = *std::next(ahead);
    // It makes for the end of the gate from which the gate after it is nearer, within a look's travel of it.
    const auto [low, high] = safe(next);
    const float step = sideSpeed * framesPerMove;
    const Span byHigh{std::max(low, high - step), high};
    const Span byLow{low, std::min(high, low + step)};
    const Span then = safe(after);
    const bool isHigh = std::abs(way(high, then, isOpen(after))) < std::abs(way(low, then, isOpen(after)));
    const float dx = way(x, isHigh ? byHigh : byLow, isOpen(next));
    int wanted = dx == 0 ? 0 : dx < 0 ? -1 : 1;
    // Once in the gate it sets off for the next one as soon as it would stay in the gate until the wall is by, and
    // off the rails while they still reach it.
    const float by = ball->y();
    if (const float clearIn = (next.y() + thickness - (by - r)) / scrollStep; clearIn < 12) {
        const int toward = isHigh ? 1 : -1;
        const auto g = static_cast<float>(next.gate);
        const float end = x + static_cast<float>(toward) * sideSpeed * (std::max(clearIn, 0.0f) + 1);
        const float railsIn = std::max((next.y() - (by - r - thickness + gateMargin)) / scrollStep, 0.0f);
        const float atRails = x + static_cast<float>(toward) * sideSpeed * (railsIn + 1);
        const float railEdge = thickness + r + 2;
        const auto isInGate = [&](float at) {
            return at >= thickness + slotWidth * (g - 1) - gateMargin + r + 2 &&
                   at <= thickness + slotWidth * g + gateMargin - r - 2;
        };
        const bool inGate = isInGate(x) && isInGate(end);
        const bool offRails =
            isOpen(next) || railsIn == 0 || (atRails >= railEdge && atRails <= winSize.width - railEdge);
        if (inGate && offRails && way(x, then, isOpen(after)) * static_cast<float>(toward) > 0)
            wanted = toward;
    }
    const int moving = velocity < 0 ? -1 : velocity > 0 ? 1 : 0;
    if (wanted == moving)
        return {};
    if (wanted == 0)
        return Move{{{winSize.width / 2, 40}}};
    const Vec2 left{winSize.width / 4, winSize.height / 3};
    const Vec2 right{3 * winSize.width / 4, winSize.height / 3};
    const Vec2 to = wanted < 0 ? left : right;
    const bool heldOtherSide = wanted < 0 ? rightHeld > 0 : leftHeld > 0;
    return Move{.points = heldOtherSide ? std::vector{wanted < 0 ? right : left, to} : std::vector{to}, .holds = true};
}

} // namespace nivaro
