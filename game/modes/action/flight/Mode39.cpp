#include "game/modes/action/flight/Mode39.h"

#include "engine/action/Actions.h"
#include "engine/core/Random.h"
#include "engine/draw/FrameCache.h"
#include "engine/draw/Sprite.h"
#include "engine/io/Language.h"
#include "engine/text/Label.h"
#include "game/audio/MusicManager.h"
#include "game/modes/action/boards/Scenery.h"
#include "game/modes/framework/ColorManage.h"
#include "game/modes/framework/LightningMask.h"
#include "game/modes/framework/ScorePop.h"

#include <fmt/core.h>

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <cstdint>
#include <set>
#include <tuple>

namespace nivaro {
namespace {

constexpr float scrollSpeed = 7;
constexpr float jumpSpeed = 35;
constexpr float stripHeight = 30;
constexpr float blockHeight = 1000;
constexpr float ballScale = 0.8f;
/// A ball whose middle comes this far below a ground's top has met its side.
constexpr float sideReach = 10;
/// Points a frame with which a ball that meets a block starts to fall.
constexpr float bumpFall = 6;
constexpr float deathFallGrowth = 1.13f;
constexpr std::size_t mostPieces = 9;
constexpr int startTag = 111;
constexpr int ceilingTag = 9;
constexpr int groundTag = 90;
constexpr std::array startColors{Color{244, 164, 96}, Color{138, 123, 194}, Color{0, 198, 234}};
constexpr Color stripColor{200, 200, 200};
constexpr std::array gaps{250.0f, 230.0f, 210.0f, 200.0f};
/// How many frames of scrolling a drop's hole may grow or shrink by, each way: so that a tap makes it, or else so
/// that rolling off does.
constexpr int tapSearchSteps = 5;
constexpr int holeSearchSteps = 20;
/// Parts of a step by which a drop is tried.
constexpr int nudges = 3;
/// Frames that the bot looks ahead.
constexpr int botHorizon = 120;

constexpr Flight hopFlight{.damping = 0.85,
                           .leastRise = 1.6f,
                           .fallStart = 2,
                           .slowGrowth = 1.11,
                           .middleGrowth = 1.05,
                           .fastGrowth = 1.05,
                           .slowUpTo = 15,
                           .middleUpTo = 15};

HopBall::Kind kindOf(const Node& node) {
    return node.tag() == ceilingTag ? HopBall::Kind::ceiling
           : node.tag() == startTag ? HopBall::Kind::startingGround
                                    : HopBall::Kind::ground;
}

} // namespace

HopBall::Outcome HopBall::advance(std::span<const Piece> pieces, float ceilingHeight, std::size_t* on) {
    return advanceAmong(pieces, across(pieces), ceilingHeight, on);
}

std::uint64_t HopBall::across(std::span<const Piece> pieces) const {
    // The ball's box across, as `box` gives it.
    const float left = at.x - size / 2;
    const float right = left + size;
    std::uint64_t meeting = 0;
    for (std::size_t i = 0; i < pieces.size(); ++i)
        if (left <= pieces[i].box.right() && pieces[i].box.x <= right)
            meeting |= std::uint64_t{1} << i;
    return meeting;
}

HopBall::Outcome HopBall::advanceAmong(std::span<const Piece> pieces, std::uint64_t meeting, float ceilingHeight,
                                       std::size_t* on) {
    if (!standing)
        at.y += flight.step();
    standing = false;
    // Only the height of the ball's box changes here.
    float bottom = at.y - size / 2;
    float top = bottom + size;
    for (std::uint64_t rest = meeting; rest != 0; rest &= rest - 1) {
        const auto i = static_cast<std::size_t>(std::countr_zero(rest));
        const Piece& piece = pieces[i];
        if (!(bottom <= piece.box.top() && piece.box.y <= top))
            continue;
        // Any block stops a rise.
        flight.riseSpeed = 0;
        flight.fallSpeed = bumpFall;
        if (piece.kind == Kind::ceiling || at.y < piece.box.top() - sideReach)
            return Outcome::dies;
        standing = true;
        at.y = piece.box.top() + size / 2;
        bottom = at.y - size / 2;
        top = bottom + size;
        if (on)
            *on = i;
    }
    // Fallen into a hole, as deep as the ball's picture is high.
    if (at.y <= size / ballScale)
        return Outcome::dies;
    at.y = std::min(at.y, ceilingHeight);
    return standing ? Outcome::stands : Outcome::flies;
}

// Building

void Mode39::initBaseModeStruct() {
    scoreBoardId = "com.quillmere.NV4_ground_2";
    // The earlier version kept one best for all its sub-modes, under the second's number.
    olderBestKey = "bestNumMode39_2";
    gap = forSubMode(gaps);
    hop.flight = hopFlight;
    whileUnderWay(&Mode39::frame);
}

void Mode39::buildBoard() {
    frameCache().addSheet("image/spriteFrame/Swings.plist");
    auto& start = add<Block>({.z = 2, .tag = startTag}, startColors[getRandomNumber(0, 3)],
                             Size{winSize.width * 1.5f, winSize.height / 3});
    start.add<ColorLayer>({.at = {0, start.height() - stripHeight}, .z = 1}, stripColor.withAlpha(255),
                          Size{start.width(), stripHeight});
    addGroundLabel(start, 1.0f / 3);
    track.push_back(&start);

    ballSprite = &add<Sprite>({.z = 8, .scale = ballScale}, fmt::format("sBall_{}.png", getRandomNumber(0, 4)));
    hop.size = ballSprite->height() * ballScale;
    hop.at = {winSize.width / 4, start.height() + hop.size / 2};
    hop.standing = true;
    syncBall();
    // Its lower left corner by the ball.
    showHint(localized("helpFinger_ground.png", "helpFinger_groundCN.png"), hop.at + Vec2{-5 + 125, 40 + 75});
    dim = &add<ColorLayer>({.z = 12, .visible = false}, colors::black.withAlpha(150));
}

Label& Mode39::addGroundLabel(Node& ground, float share) {
    const Vec2 at{ground.width() * share, ground.height() - stripHeight - 25};
    return ground.add<Label>({.at = at, .z = 2}, localized("GROUND", "地面"), localized("Verdana", "Arial"), 40);
}

void Mode39::syncBall() {
    ballSprite->setPosition(hop.at);
}

// Playing

bool Mode39::onTouchBegan(const Touch&) {
    if (!started) {
        helpFinger->dismiss();
        start();
        CreateZhuzi();
        ++builds;
    }
    hop.standing = false;
    landingHandled = false;
    hop.flight.launch(jumpSpeed);
    musicManager->autoPlayMusic();
    return true;
}

void Mode39::frame() {
    CreateZhuzi();
    ++builds;
    AutoMoved();
    const std::vector<HopBall::Piece> now = pieces();
    std::size_t on = 0;
    const HopBall::Outcome outcome = hop.advance(now, winSize.height, &on);
    syncBall();
    if (outcome == HopBall::Outcome::dies)
        return crash();
    if (outcome == HopBall::Outcome::stands)
        land(*track[on]);
}

std::vector<HopBall::Piece> Mode39::pieces() const {
    std::vector<HopBall::Piece> found;
    for (const Node* node : track)
        found.push_back({node->boundingBox(), kindOf(*node)});
    return found;
}

void Mode39::CreateZhuzi() {
    if (track.size() > mostPieces)
        return;
    const Color color = colorManage->nextTileColor();
    const int r = getRandomNumber(0, 16);
    float a = 50;
    float e = 400;
    float c = static_cast<float>(r);
    if (modeID == 1) {
        a = 250;
        e = 450;
    } else if (modeID == 2) {
        a = 150;
        e = 15.0f * r + 275;
    } else if (modeID == 3) {
        e = 16.0f * r + 268;
    } else {
        c = highNext ? 15 : winSize.height >= 1136 ? 1 : 0;
        highNext = !highNext;
    }
    const float f = a + gap + 100;
    const float g = (winSize.height - a - f) * c / 15;
    const Node& last = *track.back();
    // The narrowest draws of the closer spacings would give a block no wider than a sliver, or none.
    const float w = std::max((e - 300) + 300 * randomReal(), 2 * hop.size);
    const float x = last.x() + last.width() + holeBefore(last, g + a + 100, e - 100, w);
    track.push_back(&add<Block>({.at = {x, g + f}, .z = 1, .tag = ceilingTag}, color, Size{w, blockHeight}));
    auto& ground =
        add<Block>({.at = {x, g + f - blockHeight - gap}, .z = 1, .tag = groundTag}, color, Size{w, blockHeight});
    ground.add<ColorLayer>({.at = {0, blockHeight - stripHeight}, .z = 1}, stripColor.withAlpha(255),
                           Size{w, stripHeight});
    if (builds <= 1)
        addGroundLabel(ground, 0.5f).setOpacity(150);
    track.push_back(&ground);
}

bool Mode39::canLand(const Node& last, Rect onto, Landing how) const {
    // From standing at the edge of the last ground until the ball stands on the next, with or without taps at any move.
    const Rect from = last.boundingBox();
    const float edge = hop.at.x + hop.size / 2;
    const float lead = std::floor((from.right() - edge) / scrollSpeed) * scrollSpeed;
    const auto above = [this](Rect ground) { return Rect{{ground.x, ground.top() + gap}, ground.size()}; };
    std::vector<HopBall::Piece> track{
        {from, HopBall::Kind::ground}, {onto, HopBall::Kind::ground}, {above(onto), HopBall::Kind::ceiling}};
    if (last.tag() != startTag)
        track.push_back({above(from), HopBall::Kind::ceiling});
    for (HopBall::Piece& piece : track)
        piece.box.x -= lead;
    // A way is what changes of the ball as it goes; the rest stays as in `start`.
    HopBall start = hop;
    start.at.y = from.top() + hop.size / 2;
    start.standing = true;
    start.flight.launch(0);
    start.flight.fallSpeed = bumpFall;
    struct Way {
        float height;
        float riseSpeed;
        float fallSpeed;
        bool standing;
        bool tapped;
    };
    const Way first{start.at.y, start.flight.riseSpeed, start.flight.fallSpeed, true, false};
    // Ways that come to nearly the same flight are followed once.
    const auto keyOf = [](const Way& way) {
        return ((static_cast<std::int64_t>(way.height / 4) * 64 + static_cast<int>(way.riseSpeed)) * 4096 +
                static_cast<int>(way.fallSpeed * 2)) *
                   2 +
               (way.tapped ? 1 : 0);
    };
    HopBall ball = start;
    const bool tapping = how == Landing::afterATap;
    // The ways followed in a frame, in the order of their keys, and the ways that they lead to, in the order in which
    // they come; only the first `live` and `reached` count. The buffers only grow.
    std::vector<Way> ways;
    std::vector<Way> next;
    std::size_t live = 0;
    std::size_t reached = 0;
    // Each key of a way reached above its place, while all keys are small enough: their order is that of
    // (key, place).
    std::vector<std::uint64_t> order;
    constexpr int placeBits = 24;
    constexpr std::uint64_t placeMask = (std::uint64_t{1} << placeBits) - 1;
    // A tap comes at one frame of every move, whichever it is; and a continue moves the track by any part of a step.
    for (int phase = 0; phase < (tapping ? framesPerMove : 1) * nudges; ++phase) {
        bool landed = false;
        int frame = 0;
        std::vector<HopBall::Piece> pieces = track;
        for (HopBall::Piece& piece : pieces)
            piece.box.x -= scrollSpeed * static_cast<float>(phase % nudges) / nudges;
        ways.resize(std::max<std::size_t>(ways.size(), 1));
        ways[0] = first;
        live = 1;
        // Until the next ground has gone by.
        while (live > 0 && !landed && pieces[1].box.right() >= start.at.x - hop.size / 2) {
            ++frame;
            for (HopBall::Piece& piece : pieces)
                piece.box.x -= scrollSpeed;
            // Every way is as far across.
            const std::uint64_t meeting = start.across(pieces);
            const int branches = tapping && frame % framesPerMove == phase / nudges ? 2 : 1;
            const std::size_t most = live * static_cast<std::size_t>(branches);
            if (next.size() < most) {
                next.resize(most);
                order.resize(most);
            }
            bool packed = most <= placeMask;
            reached = 0;
            for (std::size_t way = 0; way < live; ++way)
                for (int branch = 0; branch < branches; ++branch) {
                    const Way& then = ways[way];
                    ball.at.y = then.height;
                    ball.flight.riseSpeed = then.riseSpeed;
                    ball.flight.fallSpeed = then.fallSpeed;
                    ball.standing = then.standing;
                    bool tapped = then.tapped;
                    if (branch == 1) {
                        ball.standing = false;
                        ball.flight.launch(jumpSpeed);
                        tapped = true;
                    }
                    std::size_t on = 0;
                    const HopBall::Outcome outcome = ball.advanceAmong(pieces, meeting, winSize.height, &on);
                    const bool ontoNext = outcome == HopBall::Outcome::stands && on == 1;
                    // Only a landing after a tap scores.
                    if (ontoNext)
                        landed = landed || tapped || !tapping;
                    if (ontoNext || outcome == HopBall::Outcome::dies)
                        continue;
                    const Way& kept = next[reached] =
                        Way{ball.at.y, ball.flight.riseSpeed, ball.flight.fallSpeed, ball.standing, tapped};
                    const auto key = static_cast<std::uint64_t>(keyOf(kept));
                    // A negative key is as large as an unsigned one gets.
                    packed = packed && key >> (64 - placeBits) == 0;
                    order[reached] = key << placeBits | reached;
                    ++reached;
                }
            // In the order of the keys, the first way of each.
            if (ways.size() < reached)
                ways.resize(reached);
            live = 0;
            if (packed) {
                // Mostly in order already: each is moved into place, unless that takes long.
                const auto begin = order.begin();
                const auto end = begin + static_cast<std::ptrdiff_t>(reached);
                std::size_t moves = 0;
                for (std::size_t i = 1; i < reached; ++i) {
                    const std::uint64_t value = order[i];
                    std::size_t j = i;
                    for (; j > 0 && order[j - 1] > value; --j)
                        order[j] = order[j - 1];
                    order[j] = value;
                    moves += i - j;
                    if (moves > 8 * reached) {
                        std::sort(begin, end);
                        break;
                    }
                }
                for (std::size_t i = 0; i < reached; ++i)
                    if (i == 0 || order[i] >> placeBits != order[i - 1] >> placeBits)
                        ways[live++] = next[order[i] & placeMask];
            } else {
                std::vector<std::pair<std::int64_t, std::size_t>> byKey;
                for (std::size_t i = 0; i < reached; ++i)
                    byKey.emplace_back(keyOf(next[i]), i);
                std::ranges::sort(byKey);
                for (std::size_t i = 0; i < byKey.size(); ++i)
                    if (i == 0 || byKey[i].first != byKey[i - 1].first)
                        ways[live++] = next[byKey[i].second];
            }
        }
        if (!landed)
            return false;
    }
    return true;
}

float Mode39::holeBefore(const Node& last, float top, float hole, float width) const {
    const Rect from = last.boundingBox();
    const auto onto = [&](float across) {
        return Rect{{from.right() + across, top - blockHeight}, {width, blockHeight}};
    };
    if (canLand(last, onto(hole), Landing::afterATap))
        return hole;
    // A ground that no tap reaches gets the nearest hole across which one does; a drop, or else the hole across which
    // the ball, rolling off the edge, falls into the passage.
    const std::vector<Landing> ways =
        top < from.top() ? std::vector{Landing::afterATap, Landing::rollingOff} : std::vector{Landing::afterATap};
    for (const Landing how : ways)
        for (int k = 1; k <= (how == Landing::afterATap ? tapSearchSteps : holeSearchSteps); ++k)
            for (const float across :
                 {hole - scrollSpeed * static_cast<float>(k), hole + scrollSpeed * static_cast<float>(k)})
                if (across > hop.size && canLand(last, onto(across), how))
                    return across;
    return hole;
}

void Mode39::AutoMoved() {
    for (Node* node : track)
        node->shift({-scrollSpeed, 0});
    std::erase_if(track, [](Node* node) {
        if (node->x() > -node->width())
            return false;
        node->remove();
        return true;
    });
}

void Mode39::land(Node& block) {
    if (landingHandled)
        return;
    landingHandled = true;
    musicManager->ontoGroundSound();
    if (block.tag() == startTag || &block == lastScoredBlock)
        return;
    lastScoredBlock = &block;
    scoreAt(ballSprite->worldBox().centre());
    scoreLabel->run(pop::score());
}

// Losing and continuing

void Mode39::crash() {
    halt();
    onLoss(Loss::fall);
    if (hop.at.y > ballSprite->height() / 2) {
        flashWhite(*this);
        CameraShockBig(1);
    }
    hop.flight.launch(jumpSpeed);
    schedule(&Mode39::HoresDie);
}

void Mode39::HoresDie() {
    if (ballSprite->y() > -ballSprite->height()) {
        hop.flight.fallSpeed *= deathFallGrowth;
        return ballSprite->shift({0, -hop.flight.fallSpeed});
    }
    unschedule(&Mode39::HoresDie);
    settleLoss(Loss::fall);
}

void Mode39::funcOK() {
    halted = false;
    // Onto the first ground whose right edge lies right of the ball, so that it never comes back over a hole.
    const auto under = std::ranges::find_if(track, [this](const Node* node) {
        return node->tag() != ceilingTag && node->boundingBox().right() > hop.at.x;
    });
    if (under != track.end()) {
        const float shift = std::max((*under)->x() - hop.at.x, 0.0f);
        for (Node* node : track)
            node->shift({-shift, 0});
        hop.at.y = (*under)->boundingBox().top() + hop.size / 2;
    }
    hop.standing = true;
    hop.flight.launch(0);
    landingHandled = true;
    syncBall();
    addReliveAct(*this, 10, toLocal(ballSprite->worldBox().centre()), 0.5f);
    // Play goes on at once: the ball stands on the block until the next tap.
    roleOut(*ballSprite, ballScale, [this] {
        dim->setVisible(false);
        resumeRun();
    });
}

} // namespace nivaro

namespace nivaro {

// The bot

std::array<int, 2> Mode39::movesLasted(const HopBall& from) const {
    // Every way of tapping or not at each move, one move after another; ways that reach nearly the same state are
    // followed once.
    struct Way {
        HopBall ball;
        int firstTap;
    };
    std::vector<Way> ways;
    for (const int tap : {0, 1}) {
        Way way{from, tap};
        if (tap) {
            way.ball.standing = false;
            way.ball.flight.launch(jumpSpeed);
        }
        ways.push_back(way);
    }
    std::vector<HopBall::Piece> track = pieces();
    std::array<int, 2> lasted{};
    for (int move = 1; move <= botHorizon / framesPerMove && !ways.empty(); ++move) {
        std::vector<HopBall::Piece> moved = track;
        std::vector<Way> next;
        std::set<std::tuple<int, int, int, int, bool>> seen;
        for (Way way : ways) {
            moved = track;
            bool dies = false;
            for (int i = 0; i < framesPerMove && !dies; ++i) {
                for (HopBall::Piece& piece : moved)
                    piece.box.x -= scrollSpeed;
                dies = way.ball.advance(moved, winSize.height) == HopBall::Outcome::dies;
            }
            if (dies)
                continue;
            lasted[way.firstTap] = move;
            for (const int tap : {0, 1}) {
                Way then = way;
                if (tap) {
                    then.ball.standing = false;
                    then.ball.flight.launch(jumpSpeed);
                }
                const HopBall& b = then.ball;
                const auto key =
                    std::tuple{way.firstTap, static_cast<int>(b.at.y), static_cast<int>(b.flight.riseSpeed),
                               static_cast<int>(b.flight.fallSpeed * 2), b.standing};
                if (seen.insert(key).second)
                    next.push_back(then);
            }
        }
        for (HopBall::Piece& piece : track)
            piece.box.x -= scrollSpeed * framesPerMove;
        ways = std::move(next);
    }
    return lasted;
}

Move Mode39::moveOnBoard() const {
    if (!isUnderWay())
        return !started && isTouchEnabled() ? Move{{winSize.at({0.5f, 0.2f})}} : Move{};
    const std::array<int, 2> lasted = movesLasted(hop);
    return lasted[1] > lasted[0] ? Move{{winSize.at({0.5f, 0.2f})}} : Move{};
}

} // namespace nivaro
