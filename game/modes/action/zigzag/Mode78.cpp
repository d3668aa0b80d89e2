/*
 * Lays a climbing path of tiles and scrolls it down past a ball that moves only sideways, until
 * the ball's foot is on no tile. A tap sets or flips the velocity, and each call of run() turns
 * that into the board's scroll and the ball's shift, tops up the path, takes coins and tests the
 * foot. The path and coin lists hold plain pointers to nodes under the board, lowest first, and
 * the loops over them stop early by relying on that order. After a fall, onLoss() records the
 * direction, and funcOK() and onRun() use it to send the ball back the other way.
 */
#include "game/modes/action/zigzag/Mode78.h"

#include "engine/action/Actions.h"
#include "engine/audio/Audio.h"
#include "engine/core/Random.h"
#include "engine/draw/ColorLayer.h"
#include "engine/draw/Sprite.h"
#include "engine/io/Settings.h"
#include "engine/text/Label.h"
#include "game/audio/MusicManager.h"
#include "game/data/ModeBaseData.h"
#include "game/modes/framework/ColorManage.h"
#include "game/modes/framework/GameText.h"

#include <algorithm>
#include <cmath>

namespace nivaro {
namespace {

using zigzag::Box;

constexpr const char* topFace = "image/ZigRush/Sp_ZzFangKuai01.png";
constexpr const char* coinSound = "image/ZigRush/zuanshi01.mp3";
constexpr int firstBoxZ = 20000;
// These take counter values 1 to 20, so the path laid before the start has no coins and the first
// box added during the run is the first that may have one.
constexpr int pathBoxes = 20;
constexpr float startTopHeight = 476;
/// Boxes made before this one carry no coin; after it, one in `coinOdds`.
constexpr int firstCoinBox = 21;
constexpr int coinOdds = 10;
constexpr float coinLift = 30;
constexpr float coinScale = 0.8f;
constexpr float bobSeconds = 0.8f;
constexpr float bob = 10;
constexpr float coinReach = 45;
/// Coins further above the ball than this are not looked at yet.
constexpr float coinLookAhead = 100;
// The ball's position is its middle; the point tested against the tiles lies this far below it.
constexpr float footDrop = 15;
/// Boxes whose top corner is this far above the ball are not tested.
constexpr float fallLookAhead = 300;
// run() is given no elapsed time, so each call counts as this long: at speed 280 the ball goes
// about 4.67 points across and the board about 2.70 down.
constexpr float frameSeconds = 1.f / 60;
constexpr int ballZ = 9;
constexpr Color ballTint{60, 60, 60};
constexpr Color gainColor{255, 187, 0};
constexpr float fallCheckSeconds = 0.5f;
constexpr float stepBack = 10;

} // namespace

void Mode78::initBaseModeStruct() {
    scoreBoardId = "com.quillmere.NV4_Mode78_1";
    for (const char* name : {"Sp_ZrJueSe01", "Sp_ZrJueSe00", "Sp_ZrJueSe00big", "Sp_ZzFangKuai01", "Sp_ZzFangKuai02",
                             "Sp_ZzFangKuai03", "Sp_ZrFangKuai04", "Sp_ZzFangKuai04", "Sp_ZzYinZi01"})
        ModeBaseData::GetInstance().addPicInModesToVector(std::string("image/ZigRush/") + name, false);
    ModeBaseData::GetInstance().addPicInModesToVector("coin", false);
    // Loaded now, so that the first coin sounds in its own frame.
    audio().preloadEffect(coinSound);
    // The ball comes back and runs on by itself.
    playsOnAfterContinue = heroBackSeconds;
}

int Mode78::infoData() {
    startTapsLeft = 1;
    velocity = 0;
    over = false;
    boxCounter = 0;
    nextBoxZ = firstBoxZ;
    path.clear();
    coins.clear();
    return firstBoxZ;
}

// The order matters: infoData() empties the lists before the scene fills them, and tileSize must
// be measured before addNewBox() spaces boxes by it.
void Mode78::buildBoard() {
    addScore(0);
    infoData();
    window = winSize;
    tileSize = Sprite(topFace).size();
    root = &add<Node>({});
    board = &root->add<Node>({.at = {0, 0}, .z = 1});
    add<ColorLayer>({.z = -1}, colors::white);
    createScene();
    createBall();
    whileUnderWay(&Mode78::run);
    showHint("helpFinger_Tower.png", {window.width / 2, window.height / 2 - 60});
}

// In per-tile mode a new current colour is drawn for each box; otherwise the box takes whatever
// colour is current.
void Mode78::tint(Node& box) {
    if (colorManage->colorMode == ColorManage::perTileMode)
        colorManage->getRandomTileColors(colorManage->colorNum);
    for (Node* child : box.children())
        child->setColor(colorManage->currentTileColor);
}

// This box is not counted in boxCounter. Its face is given by startTopHeight, not by the picture's
// height, so the corners must be kept in step with the picture by hand.
void Mode78::infoFirstBox() {
    auto& box = board->add<Box>({.at = {window.width / 2, window.height / 2 + 200}, .z = firstBoxZ});
    auto& top = box.add<Sprite>({.anchor = anchor::top}, "image/ZigRush/Sp_ZzFangKuai04.png");
    const float b = top.width();
    box.corners = {Vec2{-b / 2, -startTopHeight / 2}, Vec2{0, -startTopHeight}, Vec2{b / 2, -startTopHeight / 2},
                   Vec2{0, 0}};
    box.nextDirection = randomInt(Box::upLeft, Box::upRight);
    tint(box);
    path.push_back(&box);
}

// Builds a box without placing it; addNewBox() sets its position and depth. The board takes
// ownership, so the reference returned lives only as long as the node does.
Box& Mode78::infoBox() {
    ++boxCounter;
    auto box = std::make_unique<Box>();
    auto& top = box->add<Sprite>({.anchor = anchor::top, .z = 1}, topFace);
    const float w = top.width();
    const float h = top.height();
    box->add<Sprite>({.at = {0, -h / 2}, .anchor = anchor::topRight, .z = 1}, "image/ZigRush/Sp_ZzFangKuai02.png");
    box->add<Sprite>({.at = {0, -h / 2}, .anchor = anchor::topLeft, .z = 1}, "image/ZigRush/Sp_ZzFangKuai03.png");
    if (boxCounter >= firstCoinBox && randomInt(1, coinOdds) == 1) {
        auto& coin = top.add<Node>({.at = {w / 2, h / 2 + coinLift}, .z = 1});
        auto& shine = coin.add<Sprite>({.scale = coinScale}, "image/universal/coin.png");
        // Lowered by the same amount as the coin is lifted, so the shadow stays at the middle of
        // the face while the coin bobs above it.
        auto& shadow = coin.add<Sprite>({.at = {0, -coinLift}}, "image/ZigRush/Sp_ZzYinZi01.png");
        shine.run(act::forever(act::sequence(act::moveBy(bobSeconds, {0, bob}), act::moveBy(bobSeconds, {0, -bob}))));
        shadow.run(act::forever(act::sequence(act::scaleTo(bobSeconds, coinScale), act::scaleTo(bobSeconds, 1))));
        coins.push_back(&coin);
    }
    box->nextDirection = randomInt(Box::upLeft, Box::upRight);
    box->corners = {Vec2{-w / 2, -h / 2}, Vec2{0, -h}, Vec2{w / 2, -h / 2}, Vec2{0, 0}};
    tint(*box);
    return board->add({}, std::move(box));
}

void Mode78::addNewBox() {
    // Counts down so that each box is drawn behind the one before it, which is nearer the viewer.
    --nextBoxZ;
    Box& last = *path.back();
    // The direction drawn at random when the last box was made is overruled near the sides. In a
    // window 640 wide, a box past 576 leads left and one before 128 leads right.
    if (last.x() > 0.9f * window.width)
        last.nextDirection = Box::upLeft;
    else if (last.x() < 0.2f * window.width)
        last.nextDirection = Box::upRight;
    Box& box = infoBox();
    // One point less than half a tile each way, so neighbouring faces overlap slightly and leave
    // no gap for the foot to fall through.
    const float across = last.nextDirection == Box::upLeft ? -(tileSize.width / 2 - 1) : tileSize.width / 2 - 1;
    box.setPosition(last.position() + Vec2{across, tileSize.height / 2 - 1});
    box.setZ(nextBoxZ);
    path.push_back(&box);
}

void Mode78::createScene() {
    infoFirstBox();
    for (int i = 0; i < pathBoxes; ++i)
        addNewBox();
}

void Mode78::createBall() {
    ball = &root->add<Sprite>({.at = {window.width / 2, window.height / 2 + 20}, .z = ballZ, .color = ballTint},
                              "image/ZigRush/Sp_ZrJueSe01.png");
    ball->add<Sprite>({.at = {19, 19}, .z = ballZ}, "image/ZigRush/Sp_ZrJueSe00.png");
}

bool Mode78::onTouchBegan(const Touch&) {
    gameRunCount();
    if (over)
        return true;
    if (startTapsLeft > 0) {
        helpFinger->run(act::fadeTo(0.5f, 0));
        if (--startTapsLeft > 0)
            return true;
    }
    musicManager->autoPlayMusic();
    if (!started) {
        // Must be set before the run starts, since run() scrolls by the velocity and would stand
        // still at zero. This tap does not score.
        velocity = randomInt(1, 2) == 1 ? speed : -speed;
        start();
        return true;
    }
    velocity = -velocity;
    rushScore(1);
    return true;
}

void Mode78::run() {
    // Scrolls by the size of the velocity, not its sign, so the path sinks at the same rate
    // whichever way the ball runs.
    board->shift({0, -std::abs(velocity) * frameSeconds * slope});
    if (board->toWorld(path.back()->position()).y < 1.1f * window.height)
        addNewBox();
    Box& lowest = *path.front();
    if (board->toWorld(lowest.position()).y < 0.3f * window.height) {
        // From here on the box no longer holds the ball up. The node itself stays on the board
        // while it sinks, and nodeMoveEnd() removes it at the end.
        path.erase(path.begin());
        lowest.run(act::sequence(act::moveBy(0.5f, {0, -window.height / 2}), act::call(&Mode78::nodeMoveEnd)));
    }
    collectCoins();
    ball->shift({velocity * frameSeconds, 0});
    if (!ballCollision())
        lose(Loss::fall, fallCheckSeconds);
}

void Mode78::collectCoins() {
    for (auto coin = coins.begin(); coin != coins.end(); ++coin) {
        const Vec2 at = (*coin)->parent()->toWorld((*coin)->position());
        // The coins beyond this one are higher still, so none of them needs a look.
        if (at.y > ball->y() + coinLookAhead)
            return;
        // Only the list forgets a missed coin; its node stays on its box. Erasing spoils the
        // iterator, so the loop has to end here, as it does after a catch.
        if (at.y < 0.3f * window.height)
            return (void)coins.erase(coin);
        const Vec2 apart = at - ball->position();
        if (std::hypot(apart.x, apart.y) >= coinReach)
            continue;
        settings().setInt("coinCount", settings().getInt("coinCount") + 1);
        rushScore(2);
        if (musicManager->IsCanPlayMusic())
            playMusicByFile(coinSound);
        Label& gain =
            addTitleText(*this, {.at = ball->position(), .z = 10, .color = gainColor}, {"+2", 40}, {"+2", 40});
        const float side = randomInt(1, 2) == 1 ? -40.f : 40.f;
        gain.run(
            act::sequence(act::spawn(act::moveBy(1, {side, 90}), act::fadeOut(1)), act::call(&Mode78::coinMoveEnd)));
        (*coin)->remove();
        coins.erase(coin);
        return;
    }
}

void Mode78::nodeMoveEnd(Node& node) {
    node.removeAllChildren();
    node.remove();
}

// Takes window coordinates. For a foot at height 485 the ball is at 500, and only boxes with top
// corners above 485 and below 800 are tested. A top corner is the highest point of its face, so a
// lower one cannot contain the foot. The loop goes on after a hit, which keeps worldCorners fresh
// for the remaining boxes in range.
bool Mode78::standsAt(Vec2 foot) const {
    const Vec2 ballAt = foot + Vec2{0, footDrop};
    bool stands = false;
    for (Box* box : path) {
        const Vec2 top = board->toWorld(box->position());
        if (top.y >= ballAt.y + fallLookAhead)
            break;
        if (top.y <= ballAt.y - footDrop)
            continue;
        for (std::size_t i = 0; i < box->corners.size(); ++i)
            box->worldCorners[i] = box->corners[i] + top;
        stands = stands || isCollidePolygonAndPoint(foot, box->worldCorners);
    }
    return stands;
}

// True means the ball is still supported, not that it has hit something.
bool Mode78::ballCollision() {
    return standsAt(ball->position() - Vec2{0, footDrop});
}

void Mode78::rushScore(int points) {
    addScore(points);
    if (isNewBestDue())
        beyondBest(ball->position(), *this, ball->x() < window.width / 3);
}

void Mode78::onLoss(Loss cause) {
    ActionMode::onLoss(cause);
    monsterDieFunc(*this, ball->position(), ballZ, ball->color(), 1);
    over = true;
    // Kept apart from the velocity because both the step back and the new direction after a
    // continue depend on it.
    fellGoing = velocity < 0 ? -1.f : 1.f;
    ball->setVisible(false);
    CameraShockBig(2.5f);
}

// A ball that fell running right is put 10 points to the left, and onRun() then sends it off at
// -280, away from the edge it ran over.
void Mode78::funcOK() {
    ball->shift({-fellGoing * stepBack, 0});
    ActionMode::funcOK();
    bringBack(*ball, 1);
}

void Mode78::onRun() {
    // Without a fall before it, the velocity chosen by the first tap must stand.
    if (!over)
        return;
    over = false;
    velocity = -fellGoing * speed;
}

void Mode78::GameOver() {
    setTouchEnabled(false);
    for (Node* child : children())
        child->stopAllActions();
    ActionMode::GameOver();
}

int Mode78::earnedDiamonds() const {
    // The fraction is dropped before the limits apply: a score of 0 gives 1, 50 gives 11 and 500
    // gives 100.
    return std::clamp(static_cast<int>(static_cast<float>(score) / 4.3f), 1, 100);
}

Move Mode78::moveOnBoard() const {
    if (!isTouchEnabled() || over)
        return {};
    if (!started)
        return {{window.centre()}};
    // The box under the foot, and the one after it, in board space.
    const Vec2 foot = board->toLocal(root->toWorld(ball->position() - Vec2{0, footDrop}));
    // One past the end means no box was found, which the check after the loop treats like standing
    // on the last box: no tap. Where faces overlap, the later box wins.
    std::size_t on = path.size();
    for (std::size_t i = 0; i < path.size(); ++i) {
        std::array<Vec2, 4> corners{};
        for (std::size_t k = 0; k < corners.size(); ++k)
            corners[k] = path[i]->corners[k] + path[i]->position();
        if (isCollidePolygonAndPoint(foot, corners))
            on = i;
    }
    if (on + 1 >= path.size())
        return {};
    const Box& next = *path[on + 1];
    const float going = velocity < 0 ? -1.f : 1.f;
    // Halfway between the bottom and top corners, which is the middle of the face.
    const Vec2 centre = next.position() + (next.corners[1] + next.corners[3]) / 2;
    const float s = slope * going;
    if ((next.x() - path[on]->x()) * going > 0) {
        // Running the right way below the middle of the path ahead, as from the start: a turn now, and another back
        // later, lift the line of run onto it.
        const float below = centre.y + s * (foot.x - centre.x) - foot.y;
        return below > tileSize.height / 4 ? Move{{window.centre()}} : Move{};
    }
    // Turn where the new line of run passes through the middle of the next box.
    const float turnX = (centre.y - foot.y + s * foot.x + s * centre.x) / (2 * s);
    // turnX is where the present line, of slope s, meets the line of slope -s through the centre.
    // With the foot at (0, 0) running right and the centre at (-50, 100), it is about 61.6. The
    // tap comes within two frames' travel, about 9.3 points, and also if the spot is already
    // passed.
    const float stepAcross = speed * frameSeconds;
    return going * (turnX - foot.x) <= 2 * stepAcross ? Move{{window.centre()}} : Move{};
}

} // namespace nivaro
