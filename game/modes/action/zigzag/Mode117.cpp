/*
 * Steers a snake up an endless zigzag of road whose strips climb at 45 degrees, left and right in
 * turn; it turns left while a finger is held and right otherwise. Once a frame moveSnake moves the
 * head, records its path, lays the body along that path, extends and drops road, then tests the
 * head against it. The strips stand in roadPieces from oldest to newest, and building, testing and
 * the bot all read their corners through roadOutline. Head, body, strips and coins share
 * worldNode's coordinates, so scrolling shifts that one node. The bot replays the same steering to
 * choose between holding and letting go.
 */
#include "game/modes/action/zigzag/Mode117.h"

#include "engine/action/Actions.h"
#include "engine/core/Random.h"
#include "engine/draw/ColorLayer.h"
#include "engine/draw/Sprite.h"
#include "game/audio/MusicManager.h"
#include "game/modes/framework/GameText.h"
#include "game/modes/framework/GestureHint.h"
#include "game/modes/framework/changeColorLayer.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace nivaro {
namespace {

constexpr Color roadColour{249, 242, 233};
constexpr Color blockColour{128, 128, 128};
constexpr float k = 0.70710677f;
constexpr float diagonal = 1.4142135f;

/// Degrees a frame, and the widest heading either way from straight up.
constexpr float turnRate = 6;
// The same slope as the strips, so a head at full turn runs parallel to the strip it is on.
constexpr float widestHeading = 45;
/// Points a frame: the head starts at 1 and gains 2 % a frame up to about 7.
constexpr float topSpeed = 7;
constexpr float speedGain = 1.02f;
constexpr float scrollEase = 0.0002f;
// This also bounds the body: addMonsters needs more than 6 * (n + 1) entries, so 101 entries allow
// a 16th segment (101 > 96) but not a 17th (102).
constexpr std::size_t historyLength = 101;
/// Frames of the head's path between two segments of the body.
constexpr int segmentSpacing = 6;
constexpr int mostSegmentsAsked = 25;
constexpr Size segmentSize{22, 33};
constexpr float pickUpReach = 30;

constexpr std::size_t roadAhead = 10;
constexpr std::size_t builtStrips = 6;
constexpr float sideMargin = 80;
constexpr float trimStep = 100;
/// A strip whose far corner has gone this far below the window is dropped.
constexpr float dropBelow = -20;
constexpr int stripsBeforeCoins = 4;
constexpr float capDepth = 6;
constexpr float blockSide = 40;
constexpr float crashDelay = 0.5f;
constexpr float backdropEvery = 5;

struct SizeRow {
    int fromScore;
    int widthLow, widthHigh, longest;
};
// Rows run from the highest score down, because roadSizeFor takes the first one whose score is
// reached.
constexpr std::array<SizeRow, 5> sizesByScore{{
    {60, 100, 130, 240},
    {40, 120, 150, 280},
    {20, 150, 180, 280},
    {10, 150, 180, 340},
    {3, 150, 260, 480},
}};
/// A strip carries a block when a draw from 1 to 10 is at most this.
constexpr std::array<std::pair<int, int>, 5> blockChances{{{30, 6}, {20, 5}, {10, 4}, {3, 3}, {0, 2}}};

// The centre of the square, as long as the strip is wide, at its lower end. Both kinds of strip
// have their lowest corner at their position, so the centre lies half the square's diagonal
// straight above it.
Vec2 firstSquareCentre(const Node& strip) {
    return strip.position() + Vec2{0, strip.width() * k};
}

Vec2 stripDirection(const Node& strip) {
    return strip.anchor() == anchor::bottomLeft ? Vec2{-k, k} : Vec2{k, k};
}

} // namespace

// The corners run clockwise from the lowest: 0 is the lowest, 1 the left, 2 the highest and 3 the
// right one. Callers rely on these places: addRoad joins strips at 1 or 3, and trimming and
// dropping look at 2. A strip anchored at its bottom left climbs left, one anchored at its bottom
// right climbs right; another anchor gives an empty outline.
std::vector<Vec2> roadOutline(Vec2 anchorPoint, Vec2 at, Size size) {
    const float w = size.width;
    const float l = size.height;
    if (anchorPoint == anchor::centre) {
        const float c = w * diagonal * 0.5f;
        return {at + Vec2{0, -c}, at + Vec2{-c, 0}, at + Vec2{0, c}, at + Vec2{c, 0}};
    }
    if (anchorPoint == anchor::bottomLeft)
        return {at, at + Vec2{-l * k, l * k}, at + Vec2{-l * k + w * k, l * k + w * k}, at + Vec2{w * k, w * k}};
    if (anchorPoint == anchor::bottomRight)
        return {at, at + Vec2{-w * k, w * k}, at + Vec2{-w * k + l * k, w * k + l * k}, at + Vec2{l * k, l * k}};
    return {};
}

// The next strip starts by running along the end of the last one, so it must be longer than that
// one is wide to lead on past it. After a strip 180 wide, at score 20, the length is drawn from
// 240 to 280, which leaves at least 60 points beyond the corner. Below score 3 the sizes are
// fixed.
Size roadSizeFor(int strips, int score, int lastWidth) {
    if (strips == 0)
        return {600, 600};
    Size size{280, strips == 1 ? 840.0f : 540.0f};
    for (const SizeRow& row : sizesByScore)
        if (score >= row.fromScore) {
            const int width = randomInt(row.widthLow, row.widthHigh);
            size = {static_cast<float>(width), static_cast<float>(randomInt(lastWidth + 60, row.longest))};
            break;
        }
    return size;
}

void Mode117::addBackdrop() {
    colourLayer = &add<changeColorLayer>({}, changeColorLayer::Style::withBackdrop);
    colourLayer->changColor();
}

void Mode117::buildBoard() {
    snakeColour = getColorRandom(-1);
    worldNode = &add<Node>();
    snakeHead =
        &worldNode->add<Sprite>({.at = winSize.centre(), .z = 5, .scale = 0.42f, .rotation = -90, .color = snakeColour},
                                "image/Mode117Arrow/snakehead001.png");
    addHint();
    createCloud();
    // The first call lays the diamond, centred where the head stands, so the run begins on road.
    for (std::size_t i = 0; i < builtStrips; ++i)
        addRoad();
    whileUnderWay(&Mode117::moveSnake);
}

void Mode117::addHint() {
    // Under the help it would hide the head, so it goes below the head then.
    showWrittenHint(winSize.centre() + Vec2{0, 220}, winSize.height / 2 - 200);
    const Vec2 middle = helpFinger->size().centre();
    addTitleText(*helpFinger, {.at = middle + Vec2{0, 20}, .tag = 101}, {"Hold To Move Left", 29},
                 {"按住向左移动", 30});
    addTitleText(*helpFinger, {.at = middle - Vec2{0, 20}, .tag = 102}, {"Release To Move Right", 29},
                 {"松手向右移动", 30});
}

bool Mode117::onTouchBegan(const Touch&) {
    start();
    holding = true;
    return true;
}

void Mode117::onTouchEnded(const Touch&) {
    holding = false;
}

void Mode117::onStart() {
    helpFinger->dismiss();
    schedule("song", musicManager->getPlaySpeed(), [this] { musicManager->autoPlayMusic(); });
    schedule("backdrop", backdropEvery, [this] { colourLayer->changColor(); });
}

// The road

Size Mode117::getRoadSize() const {
    // The count includes the diamond, so 0 and 1 pick out the diamond and the first strip.
    const int lastWidth = roadPieces.empty() ? 0 : static_cast<int>(roadPieces.back().pieceLayout->width());
    return roadSizeFor(static_cast<int>(roadPieces.size()), score, lastWidth);
}

void Mode117::addRoad() {
    const Size size = getRoadSize();
    if (roadPieces.empty())
        return addStartDiamond(size);
    const Node& newest = *roadPieces.back().pieceLayout;
    const std::vector<Vec2> outline = getMonsterPositions(newest);
    // The directions alternate. The diamond is anchored at its centre, so for the first strip a
    // draw below replaces this value.
    bool climbsLeft = newest.anchor() == anchor::bottomRight;
    if (roadPieces.size() == 1) {
        // The diamond gets a cap on the side from which the first strip leaves it.
        Node& diamond = *roadPieces.back().pieceLayout;
        climbsLeft = randomInt(0, 1) == 1;
        if (climbsLeft)
            diamond.add<ColorLayer>({.at = {0, diamond.height() - 2}, .z = 2}, roadColour,
                                    Size{diamond.width(), capDepth});
        else
            diamond.add<ColorLayer>({.at = {2 - capDepth, 0}, .z = 2}, roadColour, Size{capDepth, diamond.height()});
    }
    auto& strip = worldNode->add<ColorLayer>({}, roadColour, size);
    strip.setPlacedByCorner(false);
    strip.setAnchor(climbsLeft ? anchor::bottomLeft : anchor::bottomRight);
    strip.setRotation(climbsLeft ? -45 : 45);
    // A strip that climbs left starts at the right corner of the piece before and runs along its
    // upper right edge; one that climbs right mirrors this from the left corner.
    strip.setPosition(climbsLeft ? outline[3] : outline[1]);
    // It reaches 4 points beyond the strip's end, over the seam with the next.
    strip.add<ColorLayer>({.at = {0, size.height - 2}, .z = 2}, roadColour, Size{size.width, capDepth});
    Road117 entry{.pieceLayout = &strip};
    // Tested before the strip is stored, so the diamond and the first three strips carry nothing.
    if (std::ssize(roadPieces) >= stripsBeforeCoins)
        addCoinAndBlock(entry);
    roadPieces.push_back(entry);
    // Must follow the push, since it works on the newest stored piece.
    resetLastMonsterSize();
}

void Mode117::addStartDiamond(Size size) {
    const Vec2 middle = winSize.centre();
    auto& diamond = worldNode->add<ColorLayer>({}, roadColour, size);
    diamond.setPlacedByCorner(false);
    diamond.setAnchor(anchor::centre);
    diamond.setRotation(45);
    diamond.setPosition(middle);
    // An apron below the diamond, which is not tested.
    worldNode->add<ColorLayer>({.at = middle - Vec2{winSize.width / 2, 1000}}, roadColour, Size{winSize.width, 1000});
    roadPieces.push_back({.pieceLayout = &diamond});
}

// Coin and block are drawn independently. The coin is a child of worldNode, so it has to be
// removed separately from its strip, while the block belongs to the strip and goes with it.
void Mode117::addCoinAndBlock(Road117& entry) {
    Node& strip = *entry.pieceLayout;
    const Vec2 middle = strip.size().centre();
    if (randomInt(1, 10) <= 6) {
        constexpr float bob = 10;
        constexpr float bobSeconds = 0.8f;
        entry.coin = &worldNode->add<Sprite>({.at = worldNode->toLocal(strip.toWorld(middle)), .z = 1, .scale = 0.65f},
                                             "image/universal/coin.png");
        entry.coin->run(
            act::forever(act::sequence(act::moveBy(bobSeconds, {0, bob}), act::moveBy(bobSeconds, {0, -bob}))));
    }
    // The row for score 0 ends the search for any score that is not negative. At score 12 the row
    // from 10 applies, giving a block four times in ten.
    const auto chance = std::ranges::find_if(blockChances, [&](const auto& row) { return score >= row.first; });
    if (randomInt(1, 10) > chance->second)
        return;
    // The block sits before or after the middle, where a coin would be, and stays centred across
    // the width. On a strip 100 wide that leaves the head 20 points on either side outside the
    // crash distance of 30.
    const float offset = (strip.height() < 160 ? 50.0f : 80.0f) * (randomInt(0, 1) == 0 ? -1 : 1);
    auto& block = strip.add<ColorLayer>({.z = 1}, blockColour, Size{blockSide, blockSide});
    block.setPlacedByCorner(false);
    block.setAnchor(anchor::centre);
    block.setPosition(middle + Vec2{0, offset});
    entry.obstacle = &block;
}

// Shortens the newest strip until its highest corner is at least 80 points inside the window's
// edge on the side it climbs to. World x can be compared with the window because scrolling moves
// only y. For example, a strip 150 wide and 280 long that climbs left from x = 150 ends at 58; one
// trim to 180 moves that corner to about 129.
void Mode117::resetLastMonsterSize() {
    while (roadPieces.size() > builtStrips) {
        Node& strip = *roadPieces.back().pieceLayout;
        const Vec2 farCorner = getMonsterPositions(strip)[2];
        const bool climbsLeft = strip.anchor() == anchor::bottomLeft;
        if (!(climbsLeft ? farCorner.x < sideMargin : farCorner.x > winSize.width - sideMargin))
            return;
        strip.setSize({strip.width(), strip.height() - trimStep});
    }
}

std::vector<Vec2> Mode117::getMonsterPositions(const Node& strip) const {
    return roadOutline(strip.anchor(), strip.position(), strip.size());
}

// The run

Vec2 Mode117::headPosition() const {
    return snakeHead->position();
}

// The head's new place is recorded before the body is laid out, so the last entry is always the
// head itself and segments count back from it. Both histories are trimmed together, as they share
// their indexes.
void Mode117::moveSnake() {
    turnAndMove();
    headingHistory.push_back(snakeHead->rotation() + 90);
    positionHistory.push_back(snakeHead->position());
    if (headingHistory.size() > historyLength) {
        headingHistory.erase(headingHistory.begin());
        positionHistory.erase(positionHistory.begin());
    }
    updateMonsterPosition();
    keepRoadAhead();
    testTheRoad();
}

// Heading 0 is straight up and negative is left; the picture's rotation is 90 less. A full swing
// from one side to the other takes 15 frames at 6 degrees each. The bot's simulation in
// moveOnBoard repeats these steps, so a change here belongs there too.
void Mode117::turnAndMove() {
    float heading = snakeHead->rotation() + 90;
    heading = holding ? std::max(heading - turnRate, -widestHeading) : std::min(heading + turnRate, widestHeading);
    snakeHead->setRotation(heading - 90);
    if (snakeSpeed < topSpeed)
        snakeSpeed = snakeSpeed == 0 ? 1 : snakeSpeed * speedGain;
    const float radians = heading * 0.017453292f;
    snakeHead->shift({std::sin(radians) * snakeSpeed, std::cos(radians) * snakeSpeed});
    scrollWithTheHead(snakeSpeed * std::cos(radians));
}

void Mode117::scrollWithTheHead(float climb) {
    // The scroll keeps its speed for a moment when the climb slows, so the head sinks a little on the screen.
    climbLag += climb;
    // climbLag is the climb so far less the scroll so far. If the climb drops from 7 to 5 with no
    // lag, the scroll stays near 7 for three frames, the lag reaches about -6, and then the scroll
    // falls to 5. The lag then remains, so the head sinks by less than one frame's scroll.
    if (climbLag <= 0 || scrollSpeed <= climb)
        scrollSpeed = climb;
    else
        scrollSpeed -= scrollEase;
    climbLag -= scrollSpeed;
    worldNode->shift({0, -scrollSpeed});
}

// Adds at most one strip and drops at most one a frame. The corner is turned into window
// coordinates first, since the limit is measured from the window's lower edge.
void Mode117::keepRoadAhead() {
    if (roadPieces.size() < roadAhead)
        addRoad();
    const Road117& oldest = roadPieces.front();
    const Vec2 farCorner = worldNode->toWorld(getMonsterPositions(*oldest.pieceLayout)[2]);
    if (farCorner.y >= dropBelow)
        return;
    oldest.pieceLayout->remove();
    // Its coin has scrolled off with it.
    if (oldest.coin)
        oldest.coin->remove();
    roadPieces.erase(roadPieces.begin());
}

// The first piece that contains the head decides: its coin and block are the ones tested, and
// being on no piece is a crash.
void Mode117::testTheRoad() {
    const Vec2 head = snakeHead->position();
    for (Road117& entry : roadPieces) {
        if (!isCollidePolygonAndPoint(head, getMonsterPositions(*entry.pieceLayout)))
            continue;
        if (entry.coin && entry.coin->isVisible() && (entry.coin->position() - head).length() < pickUpReach) {
            musicManager->getScoreSound();
            entry.coin->stopAllActions();
            // Hidden rather than removed, so the pointer in the entry stays good until the strip
            // is dropped; visibility marks a coin as not yet taken.
            entry.coin->setVisible(false);
            rushScore(-1, worldNode->toWorld(snakeHead->position()));
            if (segments() < mostSegmentsAsked)
                addMonsters();
        }
        if (entry.obstacle &&
            (worldNode->toLocal(entry.obstacle->toWorld(entry.obstacle->size().centre())) - head).length() <
                pickUpReach)
            crash();
        return;
    }
    crash();
}

void Mode117::addMonsters() {
    // A segment is added once the path is long enough to place it; a coin taken earlier than that
    // adds none.
    if (std::ssize(positionHistory) > segmentSpacing * (segments() + 1)) {
        auto& added = worldNode->add<ColorLayer>({.z = 5}, snakeColour, segmentSize);
        added.setPlacedByCorner(false);
        added.setAnchor(anchor::top);
        bodySegments.push_back(&added);
    }
    updateMonsterPosition();
}

void Mode117::updateMonsterPosition() {
    const int recorded = static_cast<int>(positionHistory.size());
    for (int j = 1; j <= segments(); ++j) {
        // Segment j stands where the head was 6 * j frames ago, turned as the head was then.
        const int entry = recorded - segmentSpacing * j;
        if (entry <= 0)
            break;
        bodySegments[j - 1]->setPosition(positionHistory[entry]);
        bodySegments[j - 1]->setRotation(headingHistory[entry]);
    }
}

void Mode117::crash() {
    lose(Loss::crash, crashDelay);
}

void Mode117::onHalt() {
    unschedule("song");
    shieldTouches(true);
    CameraShockBig(2.5f);
    monsterDieFunc(*worldNode, snakeHead->position(), 8, snakeColour, 1);
    snakeHead->setVisible(false);
    // Every other segment bursts, but all are hidden.
    for (int i = 0; i < segments(); ++i) {
        if (i % 2 == 0)
            monsterDieFunc(*worldNode, bodySegments[i]->position(), 8, snakeColour, 1);
        bodySegments[i]->setVisible(false);
    }
}

int Mode117::earnedDiamonds() const {
    constexpr int mostDiamonds = 300;
    // The fraction is cut off: a score of 25 gives 7 at 0.3 and 12 at 0.5.
    return std::min(static_cast<int>(static_cast<float>(score) * (modeID <= 2 ? 0.3f : 0.5f)), mostDiamonds);
}

// The bot

Vec2 Mode117::aimPoint(float ahead) const {
    Vec2 from = snakeHead->position();
    const auto on = std::ranges::find_if(roadPieces, [&](const Road117& entry) {
        return isCollidePolygonAndPoint(from, getMonsterPositions(*entry.pieceLayout));
    });
    // Starts at 1 at the earliest, which passes over the diamond at the start.
    std::size_t strip = std::max<std::size_t>(on == roadPieces.end() ? 1 : on - roadPieces.begin(), 1);
    for (; strip < roadPieces.size(); ++strip) {
        const Node& piece = *roadPieces[strip].pieceLayout;
        const Vec2 start = firstSquareCentre(piece);
        const Vec2 end = strip + 1 < roadPieces.size()
                             ? firstSquareCentre(*roadPieces[strip + 1].pieceLayout)
                             : start + stripDirection(piece) * (piece.height() - piece.width());
        const float length = (end - start).length();
        // Too short a stretch has no usable direction, and dividing by its length could fail.
        if (length < 1)
            continue;
        const Vec2 along = (end - start) * (1 / length);
        const float passed = std::clamp((from - start).dot(along), 0.0f, length);
        if (ahead > length - passed) {
            ahead -= length - passed;
            from = end;
            continue;
        }
        return start + along * (passed + ahead);
    }
    return from;
}

Vec2 Mode117::steerPoint(float ahead) const {
    const Vec2 head = snakeHead->position();
    const Vec2 aim = aimPoint(ahead);
    // A coin close to the way is fetched, unless a block lies by it.
    for (const Road117& entry : roadPieces) {
        if (!entry.coin || !entry.coin->isVisible())
            continue;
        const Vec2 coin = entry.coin->position();
        const bool isClear =
            std::ranges::none_of(blockCentres(), [&](Vec2 block) { return (coin - block).length() < 110; });
        const Vec2 path = aim - head;
        // With head and aim almost in one place there is no way to project onto, and the division
        // below would break down.
        if (path.dot(path) < 1)
            break;
        // How far along the way the coin's nearest point lies; 0 means the coin is beside or
        // behind the head and is passed over.
        const float share = std::clamp((coin - head).dot(path) / path.dot(path), 0.0f, 1.0f);
        if (isClear && share > 0 && (head + path * share - coin).length() < 70)
            return coin;
    }
    return aim;
}

std::vector<Vec2> Mode117::blockCentres() const {
    std::vector<Vec2> centres;
    for (const Road117& entry : roadPieces)
        if (entry.obstacle)
            centres.push_back(worldNode->toLocal(entry.obstacle->toWorld(entry.obstacle->size().centre())));
    return centres;
}

Move Mode117::moveOnBoard() const {
    // It tries each way of holding or letting go over its next three looks, and takes the first step of the way that
    // stays on the road, clear of blocks, and ends nearest the point it steers for.
    constexpr float lookAhead = 160;
    constexpr int looks = 4;
    // A little more than the 30 points at which testTheRoad crashes the snake.
    constexpr float blockMargin = 34;
    constexpr float keepAway = 90;
    if (!isTouchEnabled())
        return {};
    const Move touch{{winSize.at({0.5f, 0.2f})}};
    if (!started)
        return touch;
    const Vec2 goal = steerPoint(lookAhead);
    const std::vector<Vec2> blocks = blockCentres();
    const auto isSafe = [&](Vec2 point) {
        const bool onRoad = std::ranges::any_of(roadPieces, [&](const Road117& entry) {
            return isCollidePolygonAndPoint(point, getMonsterPositions(*entry.pieceLayout));
        });
        return onRoad &&
               std::ranges::none_of(blocks, [&](Vec2 block) { return (point - block).length() < blockMargin; });
    };
    // How far a point intrudes within 90 points of the nearest block: 30 at a distance of 60, and
    // 0 from 90 on.
    const auto crowding = [&](Vec2 point) {
        float worst = 0;
        for (const Vec2 block : blocks)
            worst = std::max(worst, keepAway - (point - block).length());
        return worst;
    };
    float bestScore = -std::numeric_limits<float>::infinity();
    bool holdFirst = false;
    // Each bit of the plan is one look, lowest first, so there are 16 plans; plan 5 holds in the
    // first and third looks.
    for (int plan = 0; plan < 1 << looks; ++plan) {
        Vec2 point = snakeHead->position();
        float heading = snakeHead->rotation() + 90;
        float speed = snakeSpeed;
        float planScore = 0;
        float closeness = 0;
        for (int frame = 0; frame < looks * framesPerMove && planScore == 0; ++frame) {
            const bool holds = (plan >> (frame / framesPerMove)) & 1;
            heading =
                holds ? std::max(heading - turnRate, -widestHeading) : std::min(heading + turnRate, widestHeading);
            speed = speed < topSpeed ? std::max(speed, 1.0f) * speedGain : speed;
            point += Vec2{std::sin(heading * 0.017453292f), std::cos(heading * 0.017453292f)} * speed;
            // A failed plan scores far below the ones that stay on the road, but a later failure
            // scores higher: -997000 at frame 3, -990000 at frame 10. If all plans fail, the one
            // that lasts longest is chosen. The score is then no longer 0, which ends the
            // simulation.
            if (!isSafe(point))
                planScore = -1e6f + static_cast<float>(frame) * 1e3f;
            else
                closeness = std::max(closeness, crowding(point));
        }
        if (planScore == 0)
            planScore = -(point - goal).length() - 4 * closeness;
        if (planScore > bestScore) {
            bestScore = planScore;
            // Just the first look is acted on; the rest of the plan serves to judge it.
            holdFirst = plan & 1;
        }
    }
    return holdFirst ? Move{.points = touch.points, .holds = true} : touch;
}

} // namespace nivaro
