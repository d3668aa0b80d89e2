/*
 * Drives a car at constant speed along a road laid piece by piece. RoadPiece::after() derives the
 * next piece from the last, and Node159 draws it and keeps the outlines of its bodies. When the
 * car touches a BOX sensor, onContactBegin() lays another piece at the far end and
 * solidifyAround() moves the live walls along; touching DEATH ends the game. A step of update()
 * takes the car's place from its body, steers, turns and scrolls, then sets the velocity. Bodies
 * stand in roadBodies and pictures in worldNode: both use the same points, though only worldNode
 * scrolls.
 */
#include "game/modes/action/physics/Mode159.h"

#include "engine/action/Actions.h"
#include "engine/draw/ColorLayer.h"
#include "engine/draw/MotionStreak.h"
#include "engine/draw/Sprite.h"
#include "engine/physics/PhysicsBody.h"
#include "engine/physics/PhysicsWorld.h"
#include "game/modes/action/boards/BodyParts.h"
#include "game/modes/action/boards/FingerHint.h"
#include "game/modes/action/boards/PlayEffects.h"
#include "game/shell/Fonts.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace nivaro {
namespace {

constexpr float roadWidth = 158;
constexpr float halfRoad = roadWidth / 2;
constexpr Color roadColour{252, 197, 60};
constexpr int firstLength = 900;
constexpr std::array<const char*, 2> curvePictures{"image/Mode159/fingerDrive_Curve_2.png",
                                                   "image/Mode159/fingerDrive_Curve_1.png"};
/// Inner and outer radius of the walls of the tight and the wide curve.
constexpr std::array<std::array<float, 2>, 2> curveWalls{{{28, 186}, {210, 368}}};
constexpr float bodyDelay = 0.1f;
constexpr int startPieces = 20;
// The road starts with 20 pieces and gains one for each piece entered, so update() first drops one
// from the front when the car enters the 31st, and 20 stay ahead of the car.
constexpr int mostPieces = 50;
/// Only the piece that the car drives on and the one behind it have walls, and the next one its sensor, which is all
/// that the car can reach before it enters another: the engine's work at each step grows with the bodies in the world.
constexpr int wallsBehind = 1;
constexpr int sensorsAhead = 1;

// At the full turn rate of 180 degrees a second the car drives a circle with a radius of 300 / pi,
// about 95 points. The middle of the tight curve, between walls at 28 and 186, has 107, so raising
// the speed by much would make that curve too tight to follow.
constexpr float carSpeed = 300;
/// Degrees a second at full lock.
constexpr float turnRate = 180;
constexpr float fullLock = 60;
/// Points of the finger beside the middle for a degree of the needle.
constexpr float fingerPerDegree = 3;
constexpr float needleRate = 250;
constexpr float recentreRate = 300;
constexpr float pointsPerSecond = 5;
constexpr float degreesToRadians = 0.017453292f;
/// How far the car may stray from the middle of the window, sideways and upwards, before the view follows.
constexpr float sideRoom = 50;
constexpr float topRoom = 200;
constexpr float lineLead = 80;

// Categories of bodies: the car meets the road's bodies without pushing them.
constexpr std::uint32_t roadCategory = 9;
// Shares no bit with the car's category of 17, which is how a wall can report the car without
// holding it up.
constexpr std::uint32_t roadCollision = 128;
constexpr std::uint32_t carCategory = 17;
constexpr PhysicsMaterial ghost{.density = 0, .restitution = 0, .friction = 0};

int draw(int low, int high) {
    return ModeBase::getRandomNumber(low, high + 1);
}

/// Tight curves come in from the eleventh piece, and from the fiftieth mostly.
int curveType(int first, int count) {
    if (count <= 10)
        return RoadPiece::wideCurve;
    // Three in four are made tight here and the rest stay as drawn. With the two curves equally
    // likely in the draw, about seven in eight come out tight.
    if (count > 49)
        return draw(1, 4) == 1 ? first : RoadPiece::tightCurve;
    return first;
}

} // namespace

// The road

RoadPiece RoadPiece::first(float windowWidth) {
    return {.pieceLength = firstLength,
            .pieceSize = {roadWidth, firstLength},
            .centre = {windowWidth / 2, firstLength / 2}};
}

// The road does not lead down: after a sideways curve comes a straight the same way or a curve
// back up, after an upward curve a straight up or a curve to either side, and after a straight a
// curve. What a rotation means depends on the type: at 90 a straight runs to the right, but a
// curve enters from the left and leaves upwards. Sizes are those before rotation, so the height of
// a straight is its length even when it lies sideways.
RoadPiece RoadPiece::after(const RoadPiece& last, int count, const std::array<Size, 2>& curveSizes) {
    const auto curve = [&](int first) {
        const int type = curveType(first, count);
        return RoadPiece{.pieceType = type, .pieceSize = curveSizes[type - tightCurve]};
    };
    const auto straightPiece = [] {
        const int length = draw(200, 400);
        return RoadPiece{.pieceLength = length, .pieceSize = {roadWidth, static_cast<float>(length)}};
    };
    const float px = last.centre.x, py = last.centre.y, pw = last.pieceSize.width, ph = last.pieceSize.height;
    RoadPiece next;
    // Returns next with its place filled in, so next has to hold the chosen piece before this is
    // called.
    const auto place = [&](float nx, float ny, int rotation) {
        next.centre = {nx, ny};
        next.rotation = rotation;
        return next;
    };
    // The halves of a straight are whole points.
    const auto half = [](const RoadPiece& piece) {
        const int whole = piece.pieceLength / 2;
        return static_cast<float>(whole);
    };

    if (last.pieceType == straight) {
        next = curve(draw(2, 3));
        const float nw = next.pieceSize.width, nh = next.pieceSize.height;
        if (last.rotation == -90)
            return place(px - ph / 2 - nw / 2, py - halfRoad + nh / 2, 180);
        if (last.rotation == 90)
            return place(px + ph / 2 + nw / 2, py - halfRoad + nh / 2, 90);
        // The curve shares its outer edge with the road. After a straight at (360, 450) that is
        // 900 long, a curve 368 points square that turns left gets its centre at x = 360 + 79 -
        // 184 = 255 and y = 450 + 450 + 184 = 1084.
        return draw(1, 2) == 2 ? place(px + halfRoad - nw / 2, py + ph / 2 + nh / 2, 0)
                               : place(px - halfRoad + nw / 2, py + ph / 2 + nh / 2, 270);
    }

    const int d = draw(1, 3);
    if (last.rotation == 0 || last.rotation == 270) {
        // It left sideways: a straight on, or the curve that turns back up.
        const float side = last.rotation == 0 ? -1 : 1;
        // The exit is the top 158 points of the curve's side. A straight is therefore centred half
        // a road below the top edge, and a curve stands with its lower edge a full road width
        // below it.
        if (d == 1) {
            next = straightPiece();
            return place(px + side * (pw / 2 + half(next)), py + ph / 2 - halfRoad, last.rotation == 0 ? -90 : 90);
        }
        next = curve(d);
        return place(px + side * (pw / 2 + next.pieceSize.width / 2),
                     py + ph / 2 + next.pieceSize.height / 2 - roadWidth, last.rotation == 0 ? 180 : 90);
    }
    // It left upwards, at the right of its top after a turn of 90, at the left after one of 180.
    const float exitX = last.rotation == 90 ? px + pw / 2 - halfRoad : px - pw / 2 + halfRoad;
    if (d == 1) {
        next = straightPiece();
        return place(exitX, py + ph / 2 + half(next), 0);
    }
    const int t = draw(1, 2);
    next = curve(d);
    const float nw = next.pieceSize.width, nh = next.pieceSize.height;
    // A curve that turns left has its entry at its right, one that turns right at its left.
    return t == 1 ? place(exitX + halfRoad - nw / 2, py + ph / 2 + nh / 2, 0)
                  : place(exitX - halfRoad + nw / 2, py + ph / 2 + nh / 2, 270);
}

// Draws the piece and lists the outlines of its bodies without making them yet. The sensor has to
// be the last entry, because setReach() takes walls.back() for it and those before it for walls. A
// reach that is set during the delay is kept in wantedReach and applied when the delay ends.
Node159::Node159(const RoadPiece& piece, int serial, Node& bodyHolder)
    : serial(serial), piece_(piece), bodyHolder(bodyHolder) {
    setPosition(piece.centre);
    setRotation(static_cast<float>(piece.rotation));
    if (piece.pieceType == RoadPiece::straight) {
        const float length = static_cast<float>(piece.pieceLength);
        add<ColorLayer>({.at = {-halfRoad, -length / 2}}, roadColour.withAlpha(255), Size{roadWidth, length});
        // Walls 10 wide, centred 5 points outside the road, have their inner faces exactly on its
        // edges.
        for (const float side : {-1.0f, 1.0f})
            walls.push_back({.offset = {side * (halfRoad + 5), 0}, .box = {10, length}, .name = "DEATH"});
    } else {
        add<Sprite>({.color = roadColour}, curvePictures[piece.pieceType - RoadPiece::tightCurve]);
        const auto& [inner, outer] = curveWalls[piece.pieceType - RoadPiece::tightCurve];
        createBallBody(inner, outer);
    }
    walls.push_back({.box = piece.pieceSize, .name = "BOX"});
    run(act::after(bodyDelay, act::call([](Node& self) {
                       auto& made = static_cast<Node159&>(self);
                       made.grown = true;
                       made.setReach(made.wantedReach);
                   })));
}

// Brings the bodies to the wanted state, and a second call with the same value doubles nothing.
// Bodies are removed at any time but made only once the piece has grown. Walls include the sensor,
// so a piece that goes from sensor to walls keeps the one it has; a new one could meet the car
// again and lay an extra piece.
void Node159::setReach(Reach value) {
    wantedReach = value;
    const bool wantsSensor = value != Reach::none;
    const bool wantsWalls = value == Reach::walls;
    if (!wantsSensor && sensorNode)
        sensorNode->remove();
    if (!wantsWalls) {
        for (Handle<Node>& wall : wallNodes)
            if (wall)
                wall->remove();
        wallNodes.clear();
    }
    if (!grown)
        return;
    if (wantsSensor && !sensorNode)
        sensorNode = &addBody(walls.back());
    if (wantsWalls && wallNodes.empty())
        for (std::size_t wall = 0; wall + 1 < walls.size(); ++wall)
            wallNodes.emplace_back(&addBody(walls[wall]));
}

Node& Node159::addBody(const Wall& wall) {
    const double turn = piece_.rotation * std::numbers::pi / 180;
    // Turns the offset clockwise, the way the node itself is turned: on a straight at 90 degrees
    // the right wall's (84, 0) becomes (0, -84), below the road.
    const Vec2 turned{static_cast<float>(wall.offset.x * std::cos(turn) + wall.offset.y * std::sin(turn)),
                      static_cast<float>(-wall.offset.x * std::sin(turn) + wall.offset.y * std::cos(turn))};
    // The holder is a child of bodyHolder, so it does not go away with this node; that is why a
    // piece has to be taken off with removeWithBodies(). Its tag leads solidifyAround() from a
    // touched sensor back to the piece.
    Node& holder = bodyHolder.add<Node>({.at = position() + turned, .tag = serial, .rotation = rotation()});
    PhysicsBody& body = setPhysicsBody(holder, wall.corners.empty() ? PhysicsBody::createBox(wall.box, ghost)
                                                                    : PhysicsBody::createPolygon(wall.corners, ghost));
    body.setDynamic(false);
    setMasks(body, roadCategory, roadCollision, wall.name);
    return holder;
}

void Node159::removeWithBodies() {
    setReach(Reach::none);
    remove();
}

// Lists the walls of a curve in its unrotated picture, where both arcs are quarter circles about
// the lower left corner. Their points lie 10 degrees apart, cut to whole coordinates. The space
// outside the outer arc is not convex, but the upright strips between neighbouring points are.
void Node159::createBallBody(float innerRadius, float outerRadius) {
    const float w = piece_.pieceSize.width, h = piece_.pieceSize.height;
    const auto arc = [](float r) {
        std::array<Vec2, 10> points;
        points[0] = {0, r};
        for (int k = 1; k <= 8; ++k) {
            const double theta = k * 10 * 3.14 / 180;
            points[k] = {static_cast<float>(std::trunc(r * std::sin(theta))),
                         static_cast<float>(std::trunc(r * std::cos(theta)))};
        }
        points[9] = {r, 0};
        return points;
    };
    const auto inner = arc(innerRadius);
    const auto outer = arc(outerRadius);
    // These strips fill the space below the inner arc and stand on the picture's lower edge. For a
    // radius of 28 the first is 4 wide, 28 high on its left and 27 on its right.
    for (int k = 1; k <= 9; ++k) {
        const float step = inner[k].x - inner[k - 1].x;
        const std::vector<Vec2> strip{{0, 0}, {0, inner[k - 1].y}, {step, inner[k].y}, {step, 0}};
        walls.push_back({.offset = {inner[k - 1].x - w / 2, -h / 2}, .corners = strip, .name = "DEATH"});
    }
    // These hang from the level of the outer radius down to the arc, hence the negative heights:
    // for 186 the first is 32 wide and goes from 0 on its left to -3 on its right.
    for (int k = 1; k <= 9; ++k) {
        const float step = outer[k].x - outer[k - 1].x;
        const std::vector<Vec2> strip{
            {0, 0}, {step, 0}, {step, outer[k].y - outerRadius}, {0, outer[k - 1].y - outerRadius}};
        walls.push_back({.offset = {outer[k - 1].x - w / 2, outerRadius - h / 2}, .corners = strip, .name = "DEATH"});
    }
}

// Building

void Mode159::initBaseModeStruct() {
    frame.world.startsAfter = {};
    frame.ending = {.once = true, .pointsPerDiamond = 15, .noContinue = true};
    frame.back = {.tint = {163, 163, 163}};
}

void Mode159::infoData() {
    roadPieces.clear();
    pieceCount = 0;
    isOver = lineCrossed = continueTaken = false;
    touchCount = 0;
    heading = 0;
    steerFactor = 0;
    touchLocation = {winSize.width / 2, 0};
}

void Mode159::buildGame() {
    infoData();
    scoreBg->setVisible(false);
    scoreLabel->setTextColor({220, 220, 220, 255});
    addColourBackdrop({50, 50, 50, 255}, "COLORLAYER");
    worldNode = &add<Node>();
    // The bodies stand still in a space of their own, which has the world node's points but does not scroll: the
    // engine would otherwise move every wall of the road at each step of the view.
    roadBodies = &add<Node>();
    infoScene();
    helpFinger = &addFingerHint(*this, {.at = winSize.at({0.5f, 0.78f}), .z = 9},
                                {{{"Hold left or right to steer", 28}, {"按住屏幕左边或右边转向", 30}, {0, 20}},
                                 {{"Keep off the edges of the road", 28}, {"别撞到路的边缘", 30}, {0, -20}}},
                                fonts::body);
    keepBelowHelp(*helpFinger);
}

void Mode159::infoScene() {
    // The sizes have to be known before the road is laid, since RoadPiece::after() places curves
    // by them.
    for (std::size_t kind = 0; kind < curvePictures.size(); ++kind)
        curveSizes[kind] = Sprite(curvePictures[kind]).size();
    for (int piece = 0; piece < startPieces; ++piece)
        createRoad();
    // Set by hand, because solidifyAround() runs when a sensor is touched, and without these two
    // pieces there would be none to touch.
    roadPieces[0]->setReach(Node159::Reach::walls);
    roadPieces[1]->setReach(Node159::Reach::sensor);
    createBall();
    auto& line = worldNode->add<ColorLayer>({.at = {0, winSize.height / 2}, .z = 10}, Color{245, 245, 245, 200},
                                            Size{winSize.width, 5});
    line.add<Label>({.at = {winSize.width / 2, 40}}, "START", fonts::body, 40);
    startLine = line;
    addDial();
}

void Mode159::createBall() {
    car_ = &worldNode->add<Sprite>({.at = {winSize.width / 2, winSize.height / 4}, .z = 3},
                                   "image/Mode159/fingerDrive_car.png");
    carBody = &roadBodies->add<Node>({.at = car_->position()});
    // Half the size of the picture each way, so the car can overlap the edge of the road a little
    // before it counts as a hit. The engine may not spin the body; turn() sets its rotation.
    auto& body = setPhysicsBody(*carBody, PhysicsBody::createBox(car_->size() * 0.5f, ghost));
    setMasks(body, carCategory, 1, "CAR");
    body.setRotationEnable(false);
    carTrail = &worldNode->add<MotionStreak>({.z = 2}, 1, 2, 40, Color{10, 10, 10}, "image/Mode157/dunkcatch001.png");
    carTrail->setFastMode(true);
}

void Mode159::addDial() {
    const Vec2 foot{winSize.width / 2, 170};
    auto& dial =
        add<Sprite>({.at = foot, .anchor = {0.5f, 0}, .z = 10, .opacity = 25}, "image/Mode159/carcontrol001.png");
    dial.add<Sprite>({.at = {dial.width() / 2, dial.height() - 10}, .anchor = {0.5f, 1}, .color = Color{233, 162, 0}},
                     "image/Mode159/carcontrol003.png");
    // The needle turns about its foot by its anchor. Like the dial it is a child of the board and
    // not of worldNode, so it stays in place while the road scrolls.
    steerNeedle = &add<Sprite>({.at = foot, .anchor = {0.5f, 0}, .z = 10}, "image/Mode159/carcontrol002.png");
}

void Mode159::createRoad() {
    // Serials begin at 1 and go on rising while pieces leave the front, so a serial is not a
    // position in roadPieces.
    ++pieceCount;
    const RoadPiece piece = roadPieces.empty() ? RoadPiece::first(winSize.width)
                                               : RoadPiece::after(roadPieces.back()->piece(), pieceCount, curveSizes);
    roadPieces.push_back(&worldNode->add<Node159>({}, piece, pieceCount, *roadBodies));
}

// Entering piece 7 leaves walls on 6 and 7, a sensor on 8 and nothing on the others. A sensor that
// has lost its node counts as that of the first piece.
void Mode159::solidifyAround(const PhysicsBody& sensor) {
    const int entered = sensor.node() ? sensor.node()->tag() : 1;
    const auto at = std::ranges::find(roadPieces, entered, &Node159::serial);
    const auto index = at - roadPieces.begin();
    for (auto piece = roadPieces.begin(); piece != roadPieces.end(); ++piece) {
        const auto away = piece - roadPieces.begin() - index;
        using enum Node159::Reach;
        (*piece)->setReach(away >= -wallsBehind && away <= 0  ? walls
                           : away <= sensorsAhead && away > 0 ? sensor
                                                              : none);
    }
}

float Mode159::needle() const {
    return steerNeedle->rotation();
}

// Driving

bool Mode159::onTouchBegan(const Touch& touch) {
    if (isOver)
        return false;
    start();
    // The newest finger sets the direction, and the count brings the wheel back to the middle when
    // the last one lifts; lifting one of two changes nothing.
    ++touchCount;
    touchLocation = touch.location;
    return true;
}

void Mode159::onTouchEnded(const Touch&) {
    if (--touchCount <= 0) {
        touchCount = 0;
        touchLocation = {winSize.width / 2, 0};
    }
}

void Mode159::update(float dt) {
    car_->setPosition(carBody->position());
    // Up to here the car drives straight on, without steering or score. In a window 1280 high it
    // starts at 320 and gets to 640 - 80 = 560 after 0.8 seconds.
    if (!lineCrossed && startLine && car_->y() > startLine->y() - lineLead) {
        lineCrossed = true;
        startLine->run(act::sequence(act::moveBy(0.25f, {-winSize.width, 0}), act::removeSelf()));
    }
    carTrail->setPosition(car_->position());
    if (lineCrossed) {
        // The order matters: the needle gives turn() its steerFactor, and turn() gives the heading
        // from which the velocity below is made.
        refreshCursor(dt);
        distance += pointsPerSecond * dt;
        // The score takes whole points and the fraction stays in distance: after 2.9 seconds that
        // is 14.5 and the score 14.
        if (static_cast<int>(distance) > score) {
            addScore(static_cast<int>(distance) - score);
            markNewBest(toLocal(car_->worldBox().centre()));
        }
        turn(dt);
        follow();
    }
    const float radians = heading * degreesToRadians;
    // A heading of 0 points up and grows clockwise, so the sine belongs to x: 90 degrees gives
    // (300, 0).
    physicsBody(*carBody)->setVelocity({std::sin(radians) * carSpeed, std::cos(radians) * carSpeed});
    if (std::ssize(roadPieces) > mostPieces) {
        roadPieces.front()->removeWithBodies();
        roadPieces.erase(roadPieces.begin());
    }
}

void Mode159::refreshCursor(float dt) {
    // Full lock needs a finger 180 points from the middle, 60 degrees times 3, and going farther
    // out adds nothing. The needle takes 0.24 seconds from the middle to full lock and 0.2 back,
    // and stops at the target without passing it.
    const float target = std::clamp((touchLocation.x - winSize.width / 2) / fingerPerDegree, -fullLock, fullLock);
    const float rate = (target != 0 ? needleRate : recentreRate) * dt;
    const float now = steerNeedle->rotation();
    steerNeedle->setRotation(now < target ? std::min(now + rate, target) : std::max(now - rate, target));
    steerFactor = steerNeedle->rotation() / fullLock;
}

void Mode159::turn(float dt) {
    // The heading is kept in whole degrees, as the road's turns are.
    float h = heading + turnRate * dt * steerFactor;
    // A heading past 360 goes through both tests: 363 plus 3 is 366, which the first cuts to 6 and
    // the second lifts to 366 again. The wrap itself adds or takes off full turns, which neither
    // the sine and cosine nor the picture can tell.
    if (h > 360)
        h = static_cast<float>(static_cast<int>(h) % 360);
    if (h < 360)
        h = static_cast<float>(static_cast<int>(h) % 360 + 360);
    heading = h;
    car_->setRotation(heading);
    carBody->setRotation(heading);
}

void Mode159::follow() {
    const Vec2 at = car_->worldBox().centre();
    Vec2 shift;
    // Shifts the road by the excess alone, so the car rests on the border of its free room: 70
    // points right of the middle gives 50 - 70 = -20. There is no lower border, so the view does
    // not scroll back down.
    if (at.x < winSize.width / 2 - sideRoom)
        shift.x = winSize.width / 2 - sideRoom - at.x;
    else if (at.x > winSize.width / 2 + sideRoom)
        shift.x = winSize.width / 2 + sideRoom - at.x;
    if (at.y > winSize.height / 2 + topRoom)
        shift.y = winSize.height / 2 + topRoom - at.y;
    worldNode->shift(shift);
}

bool Mode159::onContactBegin(PhysicsContact& contact) {
    // The car may be either of the two bodies of a contact, so both names are looked at.
    const std::string& a = contact.bodyA().name();
    const std::string& b = contact.bodyB().name();
    if (a != "CAR" && b != "CAR")
        return true;
    const std::string& other = a == "CAR" ? b : a;
    if (other == "BOX") {
        createRoad();
        solidifyAround(a == "CAR" ? contact.bodyB() : contact.bodyA());
    }
    if (other != "DEATH")
        return true;
    playBoomPartical(*this, toLocal(car_->toWorld({car_->width() / 2, car_->height()})), colors::black, 0.75f);
    gameOver();
    return false;
}

void Mode159::onGameOver() {
    car_->setVisible(false);
    carTrail->setVisible(false);
}

// The bot

Move Mode159::moveOnBoard() const {
    const Vec2 hold{winSize.width / 2, 300};
    if (!started)
        return isTouchEnabled() ? Move{.points = {hold}, .holds = true} : Move{};
    if (isOver)
        return {};
    // Pure pursuit of a point on the middle of the road a little ahead.
    constexpr float lookAhead = 90;
    std::vector<Vec2> middle;
    for (const Node159* piece : roadPieces) {
        const RoadPiece& shape = piece->piece();
        std::vector<Vec2> points;
        if (shape.pieceType == RoadPiece::straight) {
            for (int i = 0; i <= 8; ++i)
                points.push_back({0, shape.pieceLength * (i / 8.0f - 0.5f)});
        } else {
            // The middle of a curve runs about the same corner as its walls, half a road inside
            // the outer edge: a picture 186 wide gives 107.
            const float radius = shape.pieceSize.width - halfRoad;
            const Vec2 pivot{-shape.pieceSize.width / 2, -shape.pieceSize.height / 2};
            for (int i = 0; i <= 12; ++i) {
                const float angle = std::numbers::pi_v<float> / 2 * i / 12;
                points.push_back(pivot + Vec2{std::cos(angle), std::sin(angle)} * radius);
            }
        }
        for (Vec2& point : points)
            point = piece->toWorld(point);
        // Taken as listed, the points of a left turn run from entry to exit and those of a right
        // turn backwards. The end nearer to the road collected so far has to come first, or the
        // walk below would leap back and forth.
        if (!middle.empty() && points.front().distanceTo(middle.back()) > points.back().distanceTo(middle.back()))
            std::ranges::reverse(points);
        middle.insert(middle.end(), points.begin(), points.end());
    }
    const Vec2 car = car_->worldBox().centre();
    auto nearest = std::ranges::min_element(middle, {}, [&](Vec2 point) { return point.distanceTo(car); });
    float walked = 0;
    // Follows the road from the point nearest to the car until at least lookAhead points are
    // covered or the road ends.
    for (; std::next(nearest) != middle.end() && walked < lookAhead; ++nearest)
        walked += nearest->distanceTo(*std::next(nearest));
    const Vec2 toTarget = *nearest - car;
    const float radians = heading * degreesToRadians;
    const Vec2 ahead{std::sin(radians), std::cos(radians)};
    // Positive to the right, as the heading turns.
    const float alpha = -std::atan2(ahead.x * toTarget.y - ahead.y * toTarget.x, ahead.dot(toTarget));
    // The circle that leaves along the heading and meets the target bends by 2 sin(alpha) /
    // distance. A target 90 points away and 10 degrees to the right needs about 66 degrees a
    // second, a steer of 0.37.
    const float degreesPerSecond = carSpeed * 2 * std::sin(alpha) / toTarget.length() / degreesToRadians;
    const float steer = std::clamp(degreesPerSecond / turnRate, -1.0f, 1.0f);
    // Undoes the scaling of refreshCursor(): a steer of 0.37 puts the finger about 66 points right
    // of the middle, which brings the needle to 22 degrees and steerFactor to 0.37.
    return {.points = {{winSize.width / 2 + steer * fullLock * fingerPerDegree, hold.y}}, .holds = true};
}

} // namespace nivaro
