/*
 * Runs a timed climb up a corridor without gravity: the player flings a ball past narrowings and
 * moving obstacles, and the height reached is the score. Pieces are stacked on one track node,
 * each chosen to fit the one below, and the track slides down to keep the ball in view. buildGame
 * picks the colours first, because the scene and the ball read them, and lays the bottom piece
 * before growing the track. Each frame, update moves the view before it measures anything on
 * screen, then scores, grows the track and switches bodies near the ball. The first fling starts
 * the countdown that ends the game.
 */
#include "game/modes/action/physics/Mode147.h"

#include "engine/action/Actions.h"
#include "engine/audio/Audio.h"
#include "engine/core/Random.h"
#include "engine/draw/ColorLayer.h"
#include "engine/draw/MotionStreak.h"
#include "engine/draw/Sprite.h"
#include "engine/io/Language.h"
#include "engine/physics/PhysicsBody.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/text/Label.h"
#include "engine/ui/Button.h"
#include "game/modes/action/boards/BodyParts.h"
#include "game/modes/action/boards/FingerHint.h"
#include "game/modes/framework/GameText.h"
#include "game/shell/Fonts.h"

#include <fmt/core.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <map>

namespace nivaro {
namespace {

constexpr Color wallColor{44, 56, 80};

/// The backdrop, the ball and the obstacles of one game.
struct Look {
    Color background, ball, obstacle;
};
constexpr std::array<Look, 9> looks{{
    {{217, 117, 117}, {255, 176, 138}, {203, 95, 124}},
    {{224, 148, 100}, {100, 224, 186}, {233, 141, 84}},
    {{224, 197, 127}, {245, 99, 99}, {212, 188, 109}},
    {{144, 198, 100}, {63, 235, 237}, {101, 159, 71}},
    {{54, 170, 160}, {240, 199, 97}, {30, 159, 133}},
    {{75, 161, 210}, {254, 94, 94}, {67, 135, 229}},
    {{99, 115, 226}, {187, 108, 236}, {77, 81, 205}},
    {{155, 100, 170}, {252, 141, 185}, {114, 90, 192}},
    {{107, 90, 149}, {63, 174, 237}, {138, 73, 129}},
}};

// A real piece with its own shape and picture file, numbered apart from the others so that
// createBody can tell it by its index.
constexpr int bottomPiece = 99;
// Only a marker in the successor lists: no shape has this number, so growTrack must turn it into a
// group before a piece is built.
constexpr int groupIndex = 88;
constexpr float corridorWidth = 335;
constexpr float startHeight = 300;
// Height on the track is measured from startHeight, so the 1000 points between two distance bands
// make 50 metres.
constexpr float pointsPerMetre = 20;
constexpr float flingSpeed = 1500;
constexpr float flingDistance = 100;
/// The camera keeps the ball this far at most above or below its line.
constexpr float cameraLine = 400;
constexpr float cameraSlack = 150;
constexpr int bandCount = 29;
constexpr PhysicsMaterial wallMaterial{.density = 0.1f, .restitution = 0.75f, .friction = 0};
constexpr PhysicsMaterial ballMaterial{.density = 0.1f, .restitution = 1, .friction = 0};

// Ball and walls share category 2. Both the collision mask 3 and the contact mask 2 contain that
// bit, so the ball bounces off the walls and the contact is also reported for the sound.
constexpr BodyMasks ballMasks{.category = 2, .contactTest = 2, .collision = 3};
constexpr BodyMasks wallMasks{.category = 2, .contactTest = 2, .collision = 3, .still = true};

using Segment = Node147::Segment;

/// A narrowing: the full width below 145, and from the ledge to the right above it.
std::vector<Segment> shelf(float ledge) {
    return {{{0, 0}, {0, 145}}, {{0, 145}, {ledge, 145}}, {{ledge, 145}, {ledge, 220}}, {{335, 220}, {335, 0}}};
}

std::vector<Segment> sides(float height) {
    return {{{0, 0}, {0, height}}, {{335, 0}, {335, height}}};
}

/// The cross of five squares of 68.
std::vector<Segment> cross() {
    const std::array<Vec2, 13> corners{{{68, 0},
                                        {68, 68},
                                        {0, 68},
                                        {0, 136},
                                        {68, 136},
                                        {68, 204},
                                        {136, 204},
                                        {136, 136},
                                        {204, 136},
                                        {204, 68},
                                        {136, 68},
                                        {136, 0},
                                        {68, 0}}};
    std::vector<Segment> walls;
    // The last corner repeats the first to close the outline, so 13 corners give 12 walls.
    for (std::size_t k = 1; k < corners.size(); ++k)
        walls.push_back({corners[k - 1], corners[k]});
    return walls;
}

/// The opening of a corridor piece at that height in its picture, from its left edge, as drawn.
std::pair<float, float> openingOf(int picture, float y) {
    // Must agree with the walls in shapeOf. Picture 1 is open from 0 to 335 at height 100 and from
    // 135 to 335 at height 180.
    if (picture == 1 || picture == 5)
        return {y < 145 ? 0.0f : (picture == 1 ? 135.0f : 193.0f), corridorWidth};
    if (picture == 9 || picture == 11)
        return {picture == 9 ? 135.0f : 193.0f, corridorWidth};
    return {0, corridorWidth};
}

} // namespace

// A piece

const Node147::Shape& Node147::shapeOf(int index) {
    static const std::map<int, Shape> shapes{
        {1, {1, shelf(135), {}}},
        {5, {5, shelf(193), {}}},
        {9, {9, {{{135, 0}, {135, 180}}, {{335, 180}, {335, 0}}}, {}}},
        {11, {11, {{{193, 0}, {193, 180}}, {{335, 180}, {335, 0}}}, {}}},
        {13, {13, {{{0, 0}, {0, 210}}, {{335, 210}, {335, 0}}}, {}}},
        {14, {14, cross(), {}}},
        {15, {15, {}, {114, 114}}},
        {16, {16, {}, {114, 237}}},
        {17, {17, sides(335), {}}},
        {18, {18, {}, {114, 190}}},
        {19, {19, sides(296), {}}},
        {bottomPiece, {bottomPiece, {{{0, 0}, {0, 180}}, {{335, 180}, {335, 0}}, {{335, 0}, {0, 0}}}, {}}},
    };
    // Pieces 2 to 4, 6 to 8, 10 and 12 mirror or turn the picture before them.
    const int picture = index <= 4 ? 1 : index <= 8 ? 5 : index <= 10 ? 9 : index <= 12 ? 11 : index;
    // Index 7 uses picture 5, while 17 and 99 keep their own. An index without an entry makes at()
    // throw std::out_of_range.
    return shapes.at(picture);
}

Node147::Node147(int index, Color color) : index(index) {
    createBody(color);
}

// Builds the piece as its picture is drawn and mirrors it last, so one set of wall coordinates
// serves up to four pieces. The wall nodes are children of the picture and turn with it.
void Node147::createBody(Color color) {
    const Shape& shape = shapeOf(index);
    const std::string file =
        index == bottomPiece ? "image/22S/22S_di.png" : fmt::format("image/22S/22S_0{:02d}.png", shape.picture);
    picture_ = &add<Sprite>({.color = color}, file);
    // Child k of the picture has to be wall k, because addBodies pairs them by position. Another
    // child added to the picture before these would shift the bodies onto the wrong nodes.
    for (const Segment& wall : shape.walls)
        getLineNode(*picture_, wall.from, wall.to);
    addBodies();
    if (index == 2 || index == 6 || index == 10 || index == 12)
        picture_->setScale(-1, 1);
    if (index == 3 || index == 7)
        picture_->setScale(1, -1);
    if (index == 4 || index == 8)
        picture_->setRotation(180);
}

// Called when the piece is built and again whenever it becomes solid, so it may only attach bodies
// to nodes that exist and must not add nodes.
void Node147::addBodies() {
    const Shape& shape = shapeOf(index);
    if (shape.solid.width > 0)
        setMasks(setPhysicsBody(*picture_, PhysicsBody::createBox(shape.solid, wallMaterial)), wallMasks);
    for (std::size_t k = 0; k < shape.walls.size(); ++k) {
        const Segment& wall = shape.walls[k];
        const Vec2 span = wall.to - wall.from;
        // Walls must run straight along one axis. The extra 4 points carry each end 2 points past
        // its corner, so neighbouring walls overlap and leave no gap. A ledge from 0 to 135
        // becomes a box of 139 by 4; abs is needed because some walls run downward or leftward.
        const Size size = span.x != 0 ? Size{std::abs(span.x) + 4, 4} : Size{4, std::abs(span.y) + 4};
        setMasks(setPhysicsBody(*picture_->children()[k], PhysicsBody::createBox(size, wallMaterial)), wallMasks);
    }
}

// Adds or removes the bodies while the nodes stay, so a piece out of the ball's reach is still
// drawn and its actions are untouched. Returning early on an unchanged value keeps bodies from
// being attached twice.
void Node147::setSolid(bool value) {
    if (value == solid)
        return;
    solid = value;
    if (solid) {
        addBodies();
    } else {
        // Only obstacles with a solid box carry a body on the picture itself; corridor pieces
        // carry theirs on the walls.
        if (physicsBody(*picture_))
            removePhysicsBody(*picture_);
        for (Node* wall : picture_->children())
            removePhysicsBody(*wall);
    }
    // Obstacles are pieces nested in a corridor piece and are not in the placed list, so their
    // state changes only through the piece that holds them.
    for (Node* child : children())
        if (auto* obstacle = dynamic_cast<Node147*>(child))
            obstacle->setSolid(solid);
}

// The node sits at the middle of the wall because its box is centred on it: a wall from (0, 0) to
// (0, 145) gets its node at (0, 72.5).
Node& Node147::getLineNode(Node& picture, Vec2 from, Vec2 to) {
    return picture.add<Node>({.at = (from + to) / 2});
}

// The track

std::span<const int> Mode147::successorsOf(int previous) {
    // Keeps the openings of neighbours aligned. Piece 1 narrows from the left, so either 3 widens
    // it again or 9 carries the narrow part on, and 9 can only lead to 3. Groups need the full
    // width, so they follow only the widening pieces 3, 4, 7 and 8.
    static const std::map<int, std::vector<int>> successors{
        {1, {3, 9}},
        {2, {4, 10}},
        {3, {2, 6, groupIndex}},
        {4, {1, 5, groupIndex}},
        {5, {7, 11}},
        {6, {8, 12}},
        {7, {2, 6, groupIndex}},
        {8, {1, 5, groupIndex}},
        {9, {3}},
        {10, {4}},
        {11, {7}},
        {12, {8}},
    };
    // Used after pieces with no entry, which are the bottom piece and the corridor pieces of a
    // group. They end at full width, so any of the four narrowings fits.
    static const std::vector<int> anyNarrowing{1, 2, 5, 6};
    const auto found = successors.find(previous);
    return found == successors.end() ? std::span<const int>(anyNarrowing) : std::span<const int>(found->second);
}

int Mode147::getNextNodeIndex(int previous) {
    const std::span<const int> next = successorsOf(previous);
    return next[randomInt(0, static_cast<int>(next.size()) - 1)];
}

int Mode147::metresAt(float y) {
    // Whole metres, cut off rather than rounded: height 350 gives 50 / 20 = 2, and a ball below
    // its start counts as 0 instead of a negative score.
    return std::max(0, static_cast<int>(y - startHeight) / static_cast<int>(pointsPerMetre));
}

// Positions are middles, so half of each height brings the edges together. The list must already
// hold a piece, which infoScene sees to by placing the bottom one first.
void Mode147::stack(Node147& piece) {
    const Node147& newest = *placed.back();
    piece.setPosition({newest.x(), newest.y() + newest.picture().height() / 2 + piece.picture().height() / 2});
    placed.push_back(&piece);
}

void Mode147::growTrack() {
    const int next = getNextNodeIndex(placed.back()->getIndex());
    if (next == groupIndex)
        createGroup(randomInt(1, 7));
    else
        stack(trackNode->add<Node147>({.z = 0}, next, wallColor));
}

// Takes a kind from 1 to 7 and stacks two or three corridor pieces, each with one moving obstacle.
// Kind 2, for example, gives three pieces 13 with sliding obstacles 15. The obstacle is a child of
// its piece, so it moves relative to that piece.
void Mode147::createGroup(int kind) {
    enum class Motion { turn, slide, swing };
    struct Group {
        int count, corridor, obstacle;
        Motion motion;
    };
    constexpr std::array<Group, 7> groups{{{2, 17, 14, Motion::turn},
                                           {3, 13, 15, Motion::slide},
                                           {3, 17, 16, Motion::slide},
                                           {3, 19, 18, Motion::swing},
                                           {2, 19, 18, Motion::swing},
                                           {3, 17, 16, Motion::swing},
                                           {2, 17, 16, Motion::swing}}};
    const Group& group = groups[kind - 1];
    for (int k = 0; k < group.count; ++k) {
        auto& piece = trackNode->add<Node147>({.z = 0}, group.corridor, wallColor);
        auto& obstacle = piece.add<Node147>({}, group.obstacle, looks[colorIndex].obstacle);
        if (group.motion == Motion::turn) {
            obstacle.setScale(0.85f);
            obstacle.run(act::forever(act::rotateBy(10, k == 0 ? 360 : -360)));
        } else if (group.motion == Motion::slide) {
            // The middle obstacle goes against the other two: they start at -60 and move to 60
            // while it starts at 60 and moves to -60. The start has to match the move, or the
            // sweep would be off centre.
            const float way = k == 1 ? -1 : 1;
            obstacle.setX(-60 * way);
            obstacle.run(act::forever(act::sequence(act::sineInOut(act::moveBy(1.2f, {120 * way, 0})),
                                                    act::sineInOut(act::moveBy(1.2f, {-120 * way, 0})))));
        } else {
            obstacle.run(act::forever(
                act::sequence(act::sineInOut(act::rotateBy(2, 180)), act::sineInOut(act::rotateBy(2, -180)))));
        }
        stack(piece);
    }
}

// Building

void Mode147::initBaseModeStruct() {
    // With no pull on the ball, it moves only by flings and rebounds, and its damping slows it in
    // between.
    frame.world.gravity = {0, 0};
    frame.ending = {.once = true, .delay = 1, .pointsPerDiamond = 50, .noContinue = true};
    frame.back = {.below = 6, .tint = {160, 160, 160}, .opacity = 153};
}

void Mode147::infoData() {
    // The rest of the run's state starts as its members are declared.
    colorIndex = randomInt(0, static_cast<int>(looks.size()) - 1);
}

void Mode147::buildGame() {
    infoData();
    addColourBackdrop(looks[colorIndex].background.withAlpha(255));
    trackNode = &add<Node>({.z = 0});
    infoScene();
    createBall();
    GestureHint& hint = showWrittenHint(winSize.at({0.5f, 0.78f}));
    addTitleText(hint, {.at = hint.size().centre(), .tag = 101}, {"Slide Up to Run Up", 29}, {"滑动屏幕 向上奔跑", 30});
    hideScore();
    const float top = winSize.height - 50;
    timeLabel = &add<Label>({.at = {winSize.width - 90, top}, .z = 8, .color = Color{0, 255, 0}}, std::string(),
                            fonts::bold, 50.0f);
    showTime();
    restartButton_ =
        &add<Button>({.at = scoreBg ? scoreBg->position() : Vec2{winSize.width / 2, top}, .z = 9, .opacity = 0},
                     "image/22S/RestartBt.png");
    restartButton_->setCascadeOpacity(true);
    restartButton_->add<Label>({.at = {150, restartButton_->height() / 2}, .color = Color{95, 255, 192}},
                               std::string(localized("RESTART", "重新开始")), fonts::title(), 30.0f);
    restartButton_->onPress([this] {
        // The button stays in place while hidden, so a press counts only once it has fully faded
        // in.
        if (restartButton_->opacity() == 255)
            restart();
    });
}

void Mode147::infoScene() {
    for (int a = 1; a <= bandCount; ++a)
        drawLine(a);
    // Everything above is stacked on this piece, and the ball starts at its middle.
    placed.push_back(
        &trackNode->add<Node147>({.at = {winSize.width / 2, startHeight}, .z = 0}, bottomPiece, wallColor));
    // The growth of each frame, done ahead so that the corridor stands from the first frame.
    while (placed.back()->y() < 1.5f * winSize.height)
        growTrack();
}

void Mode147::createBall() {
    const Look& look = looks[colorIndex];
    ball = &trackNode->add<Sprite>({.at = {winSize.width / 2, startHeight}, .z = 9, .scale = 0.8f, .color = look.ball},
                                   "image/universal/ball63.png");
    setMasks(setPhysicsBody(*ball, PhysicsBody::createCircle(35, ballMaterial)), ballMasks).setLinearDamping(0.5f);
    // A copy of the ball, hidden until a fling shows it for a moment.
    ball->add<Sprite>({.at = ball->size().centre(), .name = "SP", .opacity = 0}, "image/universal/ball63.png");
    streak = &trackNode->add<MotionStreak>({.z = 8}, 0.5f, 2, 20, look.ball, "image/22S/sanjiaoxing.png");
    streak->setFastMode(true);
}

// Band 1 lies at 1300 and reads 50 m, which is what metresAt gives for that height; the last, band
// 29, lies at 29300 and reads 1450 m. A change to startHeight moves both alike, but one to
// pointsPerMetre needs the label changed too.
void Mode147::drawLine(int a) {
    auto& band = trackNode->add<ColorLayer>({.at = {0, 1000.0f * static_cast<float>(a) + startHeight}, .z = 10},
                                            Color{255, 255, 255, 50}, Size{winSize.width, 50});
    band.setCascadeColor(true);
    band.add<Label>({.at = band.size().centre()}, fmt::format("{} m", 50 * a), "ArialRounded.ttf", 45);
    distanceBands.push_back(&band);
}

// Playing

bool Mode147::onTouchBegan(const Touch& touch) {
    if (isOver)
        return false;
    touchStart = touch.location;
    return true;
}

void Mode147::onTouchMoved(const Touch& touch) {
    if (!hintFaded && helpFinger) {
        hintFaded = true;
        fadeFingerHint(*helpFinger);
    }
    // Measured from where the finger came down, not from the last move, so a slow drag also adds
    // up to a fling.
    const Vec2 drag = touch.location - touchStart;
    if (swiped || drag.length() <= flingDistance)
        return;
    // One fling for each touch: the flag is cleared only when the finger lifts. The new velocity
    // replaces the old one and ignores the length of the drag, so a drag of (90, 120) gives (900,
    // 1200).
    swiped = true;
    physicsBody(*ball)->setVelocity(drag.normalized() * flingSpeed);
    Node& flash = *ball->child("SP");
    flash.setOpacity(255);
    flash.run(act::fadeOut(0.1f));
    if (!clockIdle)
        return;
    clockIdle = false;
    start();
    schedule(&Mode147::refreshTime);
    timeLabel->run(act::after(12, act::tintTo(10, colors::red)));
}

void Mode147::onTouchEnded(const Touch&) {
    swiped = false;
}

bool Mode147::onContactBegin(PhysicsContact& contact) {
    // The knock of the ball sounds whether or not the player has the instrument on.
    if (contact.nodeA() == ball || contact.nodeB() == ball)
        audio().playEffect("music/musicOther/22_touch.mp3");
    return true;
}

void Mode147::update(float) {
    followBall();
    score = metresAt(ball->y());
    if (scoreLabel)
        scoreLabel->setNumber(score);
    markNewBest(toLocal(ball->worldBox().centre()));
    // At most one step of growth a frame, a single piece or a whole group. The half screen of
    // spare height keeps the new pieces out of sight as they appear.
    if (trackNode->toWorld(placed.back()->position()).y < 1.5f * winSize.height)
        growTrack();
    solidifyNearBall();
    // The ball and the bands are on the track: its place in the world is found once.
    const Matrix track = trackNode->worldTransform();
    const float bottom = (track * ball->localTransform()).apply({0, 0}).y;
    // Set anew each frame, so a band turns white again when the ball falls back below it.
    for (Node* band : distanceBands)
        band->setColor(bottom > (track * band->localTransform()).apply({0, 0}).y ? Color{0, 255, 0} : colors::white);
    // Before the first fling the ball rests, which would otherwise bring up the restart button at
    // once.
    if (clockIdle)
        return;
    if (!isSlow(physicsBody(*ball)->velocity())) {
        restartButton_->stopAllActions();
        restartButton_->setOpacity(0);
    } else if (restartButton_->opacity() == 0) {
        // Leaving 0 at once keeps the next frame from starting the fade again.
        restartButton_->setOpacity(1);
        restartButton_->run(act::fadeIn(0.5f));
    }
}

void Mode147::onStepped() {
    // Where the ball is drawn, so that the trail ends under it.
    streak->setPosition(ball->position());
}

void Mode147::solidifyNearBall() {
    // Only the pieces near the ball take part in the world, which keeps its steps short however far the track has
    // grown. The ball comes within 200 points of a piece's middle to touch it, and moves 25 points a frame at most.
    constexpr float reach = 300;
    for (Node147* piece : placed) {
        const float away = std::abs(piece->y() - ball->y());
        // Two distances keep a piece from switching back and forth at one edge: it gains bodies
        // nearer than 300 and loses them beyond 500, and at 400 it stays as it is.
        if (piece->isSolid() ? away > reach + 200 : away < reach)
            piece->setSolid(!piece->isSolid());
    }
}

// Shifts the track just enough to bring the ball's lower edge back between 250 and 550 on screen:
// at 600 the track goes down by 50. Positions on the track do not change, so the score is
// unaffected.
void Mode147::followBall() {
    const float highest = cameraLine + cameraSlack;
    const float lowest = cameraLine - cameraSlack;
    if (const float bottom = ball->toWorld({0, 0}).y; bottom > highest)
        trackNode->shift({0, highest - bottom});
    if (const float bottom = ball->toWorld({0, 0}).y; bottom < lowest)
        trackNode->shift({0, lowest - bottom});
    // The track may not rise above its starting place, so near the bottom the ball can go lower
    // than 250.
    trackNode->setY(std::min(trackNode->y(), 0.0f));
}

void Mode147::refreshTime(float dt) {
    if (isOver)
        return;
    secondsLeft -= dt;
    if (secondsLeft <= 0) {
        // Set to zero before the time is shown, so the last frame reads 0.00 and not a negative
        // time.
        secondsLeft = 0;
        unschedule(&Mode147::refreshTime);
        gameOver();
    }
    showTime();
}

void Mode147::showTime() {
    timeLabel->setText(fmt::format("{:.2f}\"", secondsLeft));
}

void Mode147::onGameOver() {
    auto& words = add<Label>({.at = winSize.at({0.5f, 0.6f}), .z = 8, .color = colors::red},
                             std::string(localized("Time Out!!", "时间到!!")), fonts::title(), 100.0f);
    words.run(act::blink(1.5f, 5));
}

// The bot

Move Mode147::moveOnBoard() const {
    if (isOver || !isTouchEnabled() || !ball)
        return {};
    // Toward the middle of the passage ahead, or across to it first where the passage turns aside.
    const Vec2 at = ball->position();
    auto passage = [&](float y) -> std::pair<float, float> {
        for (const Node147* piece : placed) {
            const Sprite& picture = piece->picture();
            const float height = picture.height();
            if (std::abs(y - piece->y()) > height / 2)
                continue;
            float local = y - (piece->y() - height / 2);
            // Openings are listed for the picture as drawn, so a flipped or turned piece is read
            // from its other end, and a mirrored one has its sides swapped below: 135 to 335
            // becomes 0 to 200.
            if (picture.scaleY() < 0 || picture.rotation() == 180)
                local = height - local;
            auto [low, high] = openingOf(Node147::shapeOf(piece->getIndex()).picture, local);
            if (picture.scaleX() < 0 || picture.rotation() == 180)
                std::tie(low, high) = std::pair{corridorWidth - high, corridorWidth - low};
            const float left = piece->x() - corridorWidth / 2;
            low += left;
            high += left;
            // The wider side of an obstacle that stands at that height.
            for (const Node* child : piece->children())
                if (const auto* obstacle = dynamic_cast<const Node147*>(child)) {
                    const Rect seen = obstacle->picture().worldBox();
                    // The walls here are in track coordinates, so the box seen in the world is
                    // brought back to them. Its size carries over because the track is only
                    // shifted.
                    const Rect box{trackNode->toLocal(seen.origin()), Size{seen.width, seen.height}};
                    if (y < box.y - 40 || y > box.top() + 40)
                        continue;
                    // With an opening from 0 to 335 and a box from 50 to 164, the right side has
                    // 171 against 50, so low becomes 164.
                    if (box.x - low > high - box.right())
                        high = box.x;
                    else
                        low = box.right();
                }
            return {low, high};
        }
        // No piece covers that height: the tiny opening around the ball makes the target straight
        // above it.
        return {at.x - 1, at.x + 1};
    };
    constexpr float lookAhead = 200;
    constexpr float margin = 32;
    const auto [low, high] = passage(at.y + lookAhead);
    const bool isIn = at.x > low + margin && at.x < high - margin;
    // Outside the opening the target is only about 67 points up, so the swipe goes mostly sideways
    // and the ball crosses over before it climbs.
    const Vec2 target{(low + high) / 2, at.y + (isIn ? lookAhead : lookAhead / 3)};
    const Vec2 way = (target - at).normalized();
    const Vec2 velocity = physicsBody(*ball)->velocity();
    // A dot product above 0.85 means within about 32 degrees of the wanted way.
    if (velocity.length() > 700 && velocity.normalized().dot(way) > 0.85f)
        return {};
    // The swipe must be longer than flingDistance, or onTouchMoved would ignore it; 120 clears the
    // 100.
    return {.points = {winSize.at({0.5f, 0.35f})}, .swipe = way * 120};
}

} // namespace nivaro
