/*
 * Scrolls tall screens of boxes down past a ball that keeps its height and moves only sideways, by
 * swipes. `buildBoard` stacks the screens, and `placePieces` lays each one out so that its pieces
 * keep apart. Each frame `update` moves the screens first and then tests the ball against their
 * pieces, told apart by tag: a coin is counted and removed, a box ends the run through `hit`.
 * `hit` remembers that box and its colour, and `funcOK` needs both to clear the spot before the
 * ball comes back.
 */
#include "game/modes/action/rows/Mode67.h"

#include "engine/action/Actions.h"
#include "engine/core/Clock.h"
#include "engine/core/Random.h"
#include "engine/draw/Sprite.h"
#include "engine/text/Label.h"
#include "game/audio/MusicManager.h"
#include "game/modes/action/boards/PlayEffects.h"
#include "game/modes/framework/ColorManage.h"
#include "game/modes/framework/DiamondCreate.h"
#include "game/shell/Fonts.h"

#include <algorithm>
#include <array>

namespace nivaro {
namespace {

constexpr const char* square = "image/universal/mode67.png";
constexpr const char* coinPicture = "image/universal/coin.png";
constexpr float ballY = 340;
/// The ball's hit square, centred on it, and the scale that shows the shared ball picture a little larger.
constexpr float ballSide = 30;
constexpr float ballScale = 0.7f;
constexpr float swipeGain = 1.3f;
/// Points a second, and their growth each frame; a frame moves by the speed times `frameSeconds`.
constexpr float startSpeed = 400;
// At 60 frames a second this adds 5 points a second every second, so 400 becomes about 700 after a
// minute.
constexpr float speedUp = 0.083335f;
constexpr float frameSeconds = 0.016667f;
constexpr int screenCount = 4;
// Failed draws, not pieces; `placePieces` carries the count from one piece to the next.
constexpr int placementBudget = 100;
constexpr float bandHeight = 300;
constexpr float bandBelow = 40;
constexpr Color bandColor{0, 198, 234};
constexpr std::array<Color, 4> ballColors{{{246, 1, 58}, {246, 91, 0}, {36, 200, 0}, {33, 89, 255}}};
constexpr float coinBob = 25;
constexpr int bigBurstSide = 150;

/// Of a box of that kind, a share of the window's width.
float boxSide(Mode67::Piece kind, float width) {
    // Indexed by the kind's own number, so the order of the `Piece` enumerators must match this
    // table. In a window 640 wide the shares above zero give sides of 64, about 107, 160 and 256.
    constexpr std::array shares{0.0f, 1.0f / 10, 1.0f / 6, 1.0f / 4, 2.0f / 5};
    return shares[kind] * width;
}

/// The process-wide generator, whose parity picks a side.
bool rightEdge() {
    return rand31() % 2 == 1;
}

} // namespace

bool Mode67::keepsClear(Rect newer, Rect earlier) {
    // Each rectangle grows only to the left and downwards, so the gap asked for depends on the
    // side. A newer box right of or above the earlier one needs about 60 points, one left of or
    // below it about 100. Being apart along one axis is enough.
    const Rect near{newer.origin() - Vec2{60, 60}, {newer.width + 60, newer.height + 60}};
    const Rect far{earlier.origin() - Vec2{100, 100}, {earlier.width + 100, earlier.height + 100}};
    return !near.intersects(far);
}

std::vector<Mode67::Placed> Mode67::placePieces(Size window, Size coinSize) {
    const float w = window.width;
    const float h = window.height;
    // The biggest box goes first, while the screen is empty, so its first draw always fits. The
    // coin goes last and takes what room is left.
    constexpr std::array order{large, side, medium, medium, medium, medium, small, small, small, small, coin};
    const auto sizeOf = [&](Piece kind) { return kind == coin ? coinSize : Size{boxSide(kind, w), boxSide(kind, w)}; };
    const auto draw = [](float low, float high) {
        return static_cast<float>(getRandomNumber(static_cast<int>(low), static_cast<int>(high)));
    };
    std::vector<Placed> placed;
    std::vector<Rect> boxes;
    int failures = 0;
    for (std::size_t index = 0; index < order.size(); ++index) {
        const Piece kind = order[index];
        const Size size = sizeOf(kind);
        const float half = size.width / 2;
        // The side box, and the first of the medium ones, stand against an edge.
        const bool atEdge = kind == side || (kind == medium && order[index - 1] != medium);
        // `keepsClear` compares pieces of one screen only. This margin to the screen's top and
        // foot is what parts the boxes of neighbouring screens: about 20 points between two
        // ordinary ones, 70 when one is large.
        const float margin = kind == large ? 60 : 10;
        for (;;) {
            Vec2 centre;
            if (kind == coin)
                centre = {draw(w / 20, w - w / 20), draw(w / 20 + 10, h - w / 20 - 10)};
            else {
                centre.x = atEdge ? (rightEdge() ? w - half : half) : draw(half, w - half);
                centre.y = draw(half + margin, h - half - margin);
            }
            const Rect box{centre - Vec2{size.width / 2, size.height / 2}, size};
            if (std::ranges::all_of(boxes, [&](const Rect& earlier) { return keepsClear(box, earlier); })) {
                placed.push_back({kind, centre});
                boxes.push_back(box);
                break;
            }
            // A piece that lands does not reset the count: after 30 failures for one box, the next
            // has 70 left. The piece that uses up the budget is left out and the count starts
            // again, so a screen can lack boxes or its coin, but the loop cannot run for ever.
            if (++failures == placementBudget) {
                failures = 0;
                break;
            }
        }
    }
    return placed;
}

void Mode67::initBaseModeStruct() {
    // The board number is held to 1 to 5 while the best-score key takes `modeID` as it is.
    scoreBoardId = numbered("com.quillmere.NV4_Mode67_", std::clamp(modeID, 1, 5));
    olderBestKey = numbered("bestNumMode67_", modeID);
    // Play goes on by itself once the ball is back.
    firstTouchOnlyResumes = false;
}

void Mode67::buildBoard() {
    seedRand31(static_cast<std::uint32_t>(wallClock().seconds()));
    ball = &add<Sprite>(
        {.at = {winSize.width / 2, ballY}, .z = 9, .scale = ballScale, .color = ballColors[randomInt(0, 3)]},
        "image/universal/ball67.png");
    for (const bool mirrored : {false, true}) {
        auto& arrow =
            add<Sprite>({.at = {mirrored ? winSize.width - 70 : 70, 190}, .z = 9}, "image/universal/jiantou01.png");
        arrow.setFlippedX(mirrored);
    }
    add<Label>({.at = {winSize.width / 2, 190}, .z = 9, .color = Color{253, 247, 230}},
               localized("SWIPE HERE", "在此滑动"), fonts::body, 45);
    // The pace is in points a frame, not a second: it starts at about 6.67.
    screens = {*this, 1, {.speed = (startSpeed + speedUp) * frameSeconds, .speedUp = speedUp * frameSeconds}};
    for (int screen = 0; screen < screenCount; ++screen)
        initBoxScene();
    // It reaches below the window, so that a shake shows no box leaving under it.
    add<Sprite>({.at = {winSize.width / 2, (bandHeight - bandBelow) / 2}, .z = 8, .color = bandColor}, square)
        .setScale(winSize.width, bandHeight + bandBelow);
    whileUnderWay(&Mode67::update);
    whileUnderWay(&Mode67::countSecond, 1);
}

void Mode67::initBoxScene() {
    // A screen's y is its foot. The first starts two thirds up the window, which leaves a clear
    // run below it; each later one stands exactly one window height above the last.
    const float y = screens.empty() ? 2 * winSize.height / 3 : screens.last().y() + winSize.height;
    Node& screen = *screens.add(y).node;
    // Made before the layout because `placePieces` needs its size, and removed below if no place
    // was found for it.
    auto& coinMade = screen.add<Sprite>({.tag = coin}, coinPicture);
    coinMade.run(act::forever(act::sequence(act::moveBy(0.5f, {0, coinBob}), act::moveBy(0.5f, {0, -coinBob}))));
    bool hasCoin = false;
    for (const Placed& piece : placePieces(winSize, coinMade.size())) {
        if (piece.kind == coin) {
            coinMade.setPosition(piece.centre);
            hasCoin = true;
            continue;
        }
        const float side = boxSide(piece.kind, winSize.width);
        screen.add<Sprite>({.at = piece.centre, .tag = piece.kind, .color = colorManage->currentTileColor}, square)
            .setScale(side, side);
    }
    if (!hasCoin)
        coinMade.remove();
}

// Touches

bool Mode67::onTouchBegan(const Touch&) {
    if (!started) {
        gameRunCount();
        start();
    }
    // A touch begun before a crash can still move afterwards, so `onTouchMoved` checks `dead` as
    // well.
    return !dead;
}

void Mode67::onTouchMoved(const Touch& touch) {
    if (dead)
        return;
    // A finger's 100 points move the ball 130. The clamp is on the centre, so half the ball can
    // leave the window at either side.
    ball->setX(std::clamp(ball->x() + swipeGain * touch.delta().x, 0.0f, winSize.width));
}

float Mode67::ballX() const {
    return ball->x();
}

// Each frame

void Mode67::update(float) {
    screens.advance();
    // A screen reaches one window height above its y, so below minus that height even its top has
    // left the window.
    screens.recycle(winSize.height, [this](const ScrolledRow& screen) { return screen.y() < -winSize.height; });
    ballCollision();
}

void Mode67::ballCollision() {
    // The hit square has a fixed size, whatever the scale of the ball's picture.
    const Rect body{ball->worldBox().centre() - Vec2{ballSide / 2, ballSide / 2}, {ballSide, ballSide}};
    for (const ScrolledRow& screen : screens.rows)
        for (Node* piece : screen.node->children()) {
            if (!piece->worldBox().intersects(body))
                continue;
            // Whatever is not a coin was added as a `Sprite` by `initBoxScene`, which the cast
            // relies on. Returning at the first box keeps a ball that touches two from losing
            // twice in one pass.
            if (piece->tag() != coin)
                return hit(static_cast<Sprite&>(*piece));
            musicManager->getScoreSound();
            ++coinsCollected;
            addRisingText(*this, {.at = toLocal(piece->worldBox().centre()), .z = 999, .color = Color{253, 149, 0}},
                          "+1", fonts::body, 60, {.first = 0, .firstSeconds = 0, .then = 70, .thenSeconds = 0.5f});
            piece->remove();
        }
}

void Mode67::hit(Sprite& box) {
    dead = true;
    hitBox = &box;
    // Must be read before the box turns red, since the restored box and its burst both use this
    // colour.
    hitBoxColour = box.color();
    box.setColor(colors::red);
    box.run(act::blink(1, 8));
    CameraShockBig(2.5f);
    lose(Loss::crash, 1);
    // Under the continue screen the box is itself again, and the ball waits unseen.
    scheduleOnce("underOffer", 1.15f, [this] {
        if (!reliveOffered)
            return;
        // By now the one-second blink has run its course; showing the box again matters because a
        // blink can leave it hidden.
        hitBox->stopAllActions();
        hitBox->setVisible(true);
        hitBox->setColor(hitBoxColour);
        ball->setVisible(false);
    });
}

void Mode67::countSecond() {
    rushScore(-1, ball->worldBox().centre());
}

// The continue and the end

void Mode67::funcOK() {
    ActionMode::funcOK();
    // Everything the burst needs is read from the box before it is removed. In a window 640 wide,
    // a box of 160 gets the big burst and one of 107 the small one.
    const float side = hitBox->width() * hitBox->scale();
    monsterDieFunc(*this, toLocal(hitBox->worldBox().centre()), 10, hitBoxColour, side >= bigBurstSide ? 2 : 1);
    // The ball returns where it crashed, so this box would hit it again at once if it stayed.
    hitBox->remove();
    dead = false;
    roleOut(*ball, ballScale, [this] { resumeOnTouch(); });
    addReliveAct(*this, 10, ball->position(), 0.4f);
}

int Mode67::earnedDiamonds() const {
    // The formula gives at least one, also to a game with no reward row.
    return std::max(DiamondCreate::GetInstance().getDiamondMun(gameID, modeID, 0, 0, coinsCollected, score, false), 1);
}

// The bot: a swipe sets the ball anywhere at once, so it only needs a place that the boxes leave free over the next
// few frames, the nearest one to where the ball is.

Move Mode67::moveOnBoard() const {
    if (!isTouchEnabled() || dead)
        return {};
    if (!started)
        return Move{{{winSize.width / 2, bandHeight / 2}}};
    const float reach = ballSide / 2 + 6;
    // How far the boxes come down in three of the bot's looks, at the present speed. With
    // `framesPerMove` at 4 and the starting 6.67 points a frame that is 80, so boxes between
    // heights 319 and 441 count.
    const float ahead = screens.pace.speed * (3 * framesPerMove);
    const float low = ballY - reach;
    const float high = ballY + reach + ahead;
    std::vector<std::pair<float, float>> blocked;
    for (const ScrolledRow& screen : screens.rows)
        for (const Node* piece : screen.node->children()) {
            Rect box = piece->boundingBox();
            // A piece's box is relative to its screen, so the screen's own position is added to
            // compare it with the ball.
            box.x += screen.node->x();
            box.y += screen.node->y();
            if (piece->tag() != coin && box.y <= high && box.top() >= low)
                blocked.emplace_back(box.x - reach, box.right() + reach);
        }
    const auto isFree = [&](float x) {
        // The spans are already widened by the ball's half side and 6 points to spare, so testing
        // the centre alone is enough.
        return std::ranges::none_of(blocked, [x](const auto& span) { return x > span.first && x < span.second; });
    };
    const float x = ball->x();
    if (isFree(x))
        return {};
    // Searches outwards in steps of 4 points, left before right, so the first free place is the
    // nearest to within a step. The swipe is divided by the gain that `onTouchMoved` multiplies
    // by: to go 130 points the finger moves 100.
    for (float offset = 4; offset < winSize.width; offset += 4)
        for (const float to : {x - offset, x + offset})
            if (to >= 0 && to <= winSize.width && isFree(to))
                return Move{.points = {{winSize.width / 2, bandHeight / 2}}, .swipe = {(to - x) / swipeGain, 0}};
    // With no free place in the window the bot stays where it is.
    return {};
}

} // namespace nivaro
