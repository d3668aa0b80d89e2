#include "game/modes/action/physics/Mode150.h"

#include "engine/action/Actions.h"
#include "engine/animation/ParticleSystem.h"
#include "engine/core/Random.h"
#include "engine/draw/ColorLayer.h"
#include "engine/draw/DrawNode.h"
#include "engine/draw/MotionStreak.h"
#include "engine/draw/Sprite.h"
#include "engine/draw/TextureCache.h"
#include "engine/physics/PhysicsBody.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/text/Label.h"
#include "game/audio/MusicManager.h"
#include "game/festivals/drive/HillRow.h"
#include "game/modes/action/boards/BodyParts.h"
#include "game/modes/action/physics/Node150.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

namespace nivaro {
namespace {

constexpr float frameSeconds = 1.0f / 60;
constexpr float degreesPerRadian = 180 / std::numbers::pi_v<float>;
/// Of every push along a slope, in mass times points a second.
constexpr float slopePush = 6500000;
constexpr Vec2 diveOffTheGround{10000000, -20000000};
constexpr Vec2 diveInTheAir{5000000, -30000000};
constexpr float groundGravity = 200;
/// The line that a flight rises through to score, above the world's base, and how much it rises at each landing
/// after a scored flight.
constexpr float lineStart = 1110;
constexpr float lineRise = 10;
constexpr float gravityEase = 0.9975f;
constexpr float airDelay = 0.1f;
constexpr float separatePause = 0.05f;
constexpr float duneHitSpeed = -300;
constexpr int leastTolerance = 5;
constexpr float perfectDelay = 0.3f;
constexpr int perfectPoints = 2;
constexpr float trailLead = 0.016f;
/// The camera keeps the ball at this share of the width, and lets it fall back 30 points.
constexpr float cameraShare = 0.2f;
constexpr float cameraSlack = 30;
/// Ground further from the ball than this, in a stretch's own points, has no body: the fastest ball seen covers about
/// 40 of them in a frame, and every column with a body costs each frame in which the zoom changes.
constexpr float groundReach = 200;
constexpr int textZ = 9;
// How the bot plays. Points a second: slower than this, the ball needs a push up a hill's front; faster than the
// other, the bot neither pushes it down the backs nor dives but to save it, for long fast flights come down where no
// ground is made yet.
constexpr float slowInADip = 400;
constexpr float fastEnough = 900;
/// Frames of the longest dive that the bot weighs, and what it thinks of a landing that breaks the ball.
constexpr int longestDive = 48;
constexpr int crashWorth = -1000;
constexpr float crashSpeedMargin = 1.15f;
/// Seconds for which a ball that comes down hard on a back may skip along it, still flying.
constexpr float skipSeconds = 0.15f;
/// Points by which the bot keeps clear of a front.
constexpr float crestMargin = 5;
/// The top of the highest hill, above a stretch's base line.
constexpr float highestGround = 915;
/// A landing beyond the ground made so far may be anything.
constexpr int unseenWorth = -20;

struct Palette {
    Color sky, land, hill1, hill2, ball;
};

constexpr std::array<Palette, 4> palettes{{
    {{29, 22, 31}, {110, 55, 225}, {84, 28, 75}, {55, 24, 45}, {251, 134, 60}},
    {{22, 31, 31}, {89, 160, 53}, {57, 68, 47}, {50, 45, 33}, {65, 253, 248}},
    {{42, 42, 42}, {223, 41, 95}, {101, 41, 85}, {55, 42, 65}, {250, 252, 72}},
    {{32, 33, 41}, {44, 131, 223}, {40, 54, 111}, {41, 34, 65}, {251, 60, 227}},
}};

/// How a cloud row is laid: the gaps between clouds, their heights, how faint and how large they are.
struct CloudLook {
    int leastGap, mostGap, lowest, highest, opacity, leastScale, mostScale;
};
constexpr CloudLook nearClouds{250, 500, 1200, 1500, 25, 70, 80};
constexpr CloudLook farClouds{300, 600, 1400, 1800, 12, 60, 70};
constexpr int cloudsPerRow = 10;
/// The two rows of hills, near and far: their widths, the crest's middle height and its waves.
constexpr float nearHillWidth = 1000, farHillWidth = 1300;
constexpr float nearHillTop = 980, farHillTop = 1000;
constexpr std::array<DuneHill::Wave, 3> nearHillWaves{{{2, 70, 0.4f}, {3, 30, 1.9f}, {5, 10, 0.7f}}};
constexpr std::array<DuneHill::Wave, 3> farHillWaves{{{2, 90, 2.2f}, {3, 40, 0.3f}, {7, 12, 1.1f}}};
/// The lowest top edge of any land, above a stretch's base line, less its soft rim; and the band of the land's colour
/// along the bottom of the window.
constexpr float landsOpaqueBelow = 775;
constexpr float bottomBandHeight = 100;

struct Contact {
    PhysicsBody* ball = nullptr;
    bool ballFirst = false;
    SNode150* piece = nullptr;
};

Contact ofBall(PhysicsContact& contact) {
    const bool first = contact.bodyA().name() == "BALL";
    if (!first && contact.bodyB().name() != "BALL")
        return {};
    return {&(first ? contact.bodyA() : contact.bodyB()), first,
            dynamic_cast<SNode150*>(first ? contact.nodeB() : contact.nodeA())};
}

/// Adds the points of a circle's arc from `from` to `to` of `radius`, as a picture's path draws it (y down): the larger
/// or the smaller of the two arcs, clockwise on the page or not.
void addArc(std::vector<Vec2>& points, Vec2 from, Vec2 to, float radius, bool larger, bool clockwise) {
    constexpr int pieces = 16;
    const Vec2 half = (from - to) / 2;
    const float chord = half.x * half.x + half.y * half.y;
    const float reach = std::sqrt(std::max(0.0f, (radius * radius - chord) / chord)) * (larger == clockwise ? -1 : 1);
    const Vec2 centre = Vec2{half.y, -half.x} * reach + (from + to) / 2;
    const float start = std::atan2(from.y - centre.y, from.x - centre.x);
    float turn = std::atan2(to.y - centre.y, to.x - centre.x) - start;
    if (clockwise && turn < 0)
        turn += 2 * std::numbers::pi_v<float>;
    if (!clockwise && turn > 0)
        turn -= 2 * std::numbers::pi_v<float>;
    for (int piece = 1; piece <= pieces; ++piece) {
        const float a = start + turn * static_cast<float>(piece) / pieces;
        points.push_back(centre + Vec2{std::cos(a), std::sin(a)} * radius);
    }
}

/// The ride's white cloud, 360 by 180 as its picture was: three puffs on a flat foot, cut by the picture's edges, as
/// one plain shape of its opacity, which blends without sampling anything.
class DuneCloud final : public Node {
public:
    static constexpr Size shown{360, 180};

    DuneCloud() {
        setSize(shown);
        // The puffs, on a page 100 across with its middle at 0 and y down, then placed on the picture.
        std::vector<Vec2> page{{-27, 29}};
        addArc(page, {-27, 29}, {-30, -12}, 21, false, true);
        addArc(page, {-30, -12}, {24, -12}, 28, false, true);
        addArc(page, {24, -12}, {29, 29}, 21, true, true);
        constexpr float scale = 3.4f * 0.97f;
        for (const Vec2 at : page) {
            const Vec2 onPicture = Vec2{180, 95} + (at + Vec2{-2, 2}) * scale;
            outline.push_back({onPicture.x, shown.height - std::clamp(onPicture.y, 0.0f, shown.height)});
        }
    }

protected:
    void draw(DrawList& list, const Matrix& toWorld) override {
        if (const Color color = shownColor(); color.a > 0)
            list.polygon(toWorld, outline, color);
    }

private:
    std::vector<Vec2> outline;
};

} // namespace

DuneHill::DuneHill(float width, float top, std::span<const Wave, 3> waves) {
    setSize({width, height});
    setAnchor({0, 0});
    crest_.reserve(crestPieces + 1);
    for (int step = 0; step <= crestPieces; ++step) {
        const float x = width * static_cast<float>(step) / crestPieces;
        float y = top;
        for (const Wave& wave : waves)
            y += wave.size *
                 std::sin(2 * std::numbers::pi_v<float> * (static_cast<float>(wave.count) * x / width) + wave.phase);
        crest_.push_back({x, y});
    }
}

void DuneHill::draw(DrawList& list, const Matrix& toWorld) {
    const Color shown = shownColor();
    if (shown.a == 0)
        return;
    // Only the pieces of the crest that the window shows.
    const auto [placed, first, end] = shownCrest(crest_, toWorld, list.shown());
    if (first >= end)
        return;
    // One block up to the lowest of the crest shown, and an upright strip above it under each piece, which meet edge
    // to edge and so hide what is behind them without blending.
    const float bottom = std::max(hiddenBelow, 0.0f);
    float lowest = INFINITY;
    for (std::size_t i = first - 1; i < end; ++i)
        lowest = std::min(lowest, crest_[i].y);
    std::vector<Vertex> body;
    body.reserve(6 * (end - first + 1));
    const float left = crest_[first - 1].x, right = crest_[end - 1].x;
    if (lowest > bottom)
        for (const Vec2 corner : {Vec2{left, bottom}, Vec2{right, bottom}, Vec2{right, lowest}, Vec2{left, bottom},
                                  Vec2{right, lowest}, Vec2{left, lowest}})
            body.push_back({.at = corner, .color = shown});
    for (std::size_t i = first; i < end; ++i) {
        const Vec2 a = crest_[i - 1], b = crest_[i];
        const float from = std::max(bottom, lowest);
        if (from >= std::max(a.y, b.y))
            continue;
        for (const Vec2 corner : {Vec2{a.x, from}, Vec2{b.x, from}, b, Vec2{a.x, from}, b, a})
            body.push_back({.at = corner, .color = shown});
    }
    list.triangles(toWorld, body);
    // The rim, placed in the window so that it is a pixel at any scale.
    const std::vector<Vec2> rim(placed.begin() + static_cast<std::ptrdiff_t>(first - 1),
                                placed.begin() + static_cast<std::ptrdiff_t>(end));
    list.triangles(Matrix{}, fadingEdge(rim, shown, 1 / list.pixelsPerPoint()));
}

// The rules

Vec2 Mode150::slopeImpulse(float angle, bool ballFirst) {
    const float radians = std::abs(angle) / degreesPerRadian;
    if (angle < 0)
        return {slopePush * std::cos(radians), -0.9f * slopePush * std::sin(radians)};
    if (ballFirst)
        return {2.4f * slopePush * std::cos(radians), std::max(3 * slopePush * std::sin(radians), slopePush)};
    return {slopePush * std::cos(radians), slopePush * std::sin(radians)};
}

float Mode150::zoomFactor(float aboveLine) {
    const float q = 1 - aboveLine / 700;
    return q < 0 ? 0.6f : std::clamp(std::pow(q, 0.25f), 0.6f, 1.0f);
}

std::optional<float> Mode150::gravityOf(const Flight& flight) {
    if (!flight.airborne)
        return -groundGravity;
    if (flight.velocityY < 0) {
        if (flight.aboveLine <= 100)
            return {};
        const float p = (flight.aboveLine - 100) / 500;
        const float f = p > 0.75f ? 0.25f : 1 - p;
        return -flight.baseGravity * f * flight.zoom;
    }
    const float rising = flight.baseGravity * flight.gravityFactor;
    return flight.aboveLine >= 0 ? -rising / 0.6f / flight.zoom : -rising;
}

bool Mode150::isPerfectLanding(float slopeAngle, Vec2 velocity, int tolerance) {
    const float heading = std::atan2(velocity.y, velocity.x) * degreesPerRadian;
    return velocity.y < -300 && velocity.y > -500 && std::abs(slopeAngle - heading) < static_cast<float>(tolerance);
}

float Mode150::lineHeight() const {
    return heightLine->y() - worldBaseY;
}

bool Mode150::lineIsRising() const {
    return heightLine->actionCount() > 0;
}

// Building

void Mode150::initBaseModeStruct() {
    playsOnAfterContinue = 0.0f;
    frame.world = {.gravity = {0, -600}, .subSteps = 15, .subStep = 1.0f / 900, .pausesWhileAsking = true};
    frame.ending = {.once = true, .pointsPerDiamond = 15};
    frame.back = {.below = 6, .opacity = 153, .z = 9, .onPress = true, .guarded = true};
}

void Mode150::infoData() {
    // The rest of the ride's state starts as its members are declared.
    cameraX = winSize.width * cameraShare;
    const Palette& palette = palettes[static_cast<std::size_t>(randomInt(0, 3))];
    skyColor = palette.sky;
    landColor = palette.land;
    hill1Color = palette.hill1;
    hill2Color = palette.hill2;
    ballColor = palette.ball;
}

void Mode150::buildGame() {
    infoData();
    addOwnScoreLabel(9, colors::white);
    add<ColorLayer>({.at = {0, 0}, .z = 9}, landColor.withAlpha(255), Size{winSize.width, bottomBandHeight});
    addColourBackdrop(skyColor.withAlpha(255));
    buildLayers();
    infoScene();
    helpPicture = &add<Sprite>({.at = winSize.at({0.5f, 0.78f}), .z = 9},
                               isChinese ? "image/Mode150/dune_help_cn.png" : "image/Mode150/dune_help_en.png");
    placeCamera();
}

void Mode150::buildLayers() {
    backLayer = &add<Node>({.at = {winSize.width / 2, winSize.height * 3 / 5}, .z = 0, .scale = baseScale});
    zoomLayer = &add<Node>({.at = {winSize.width / 2, 300}, .z = 0});
    worldLayer = &zoomLayer->add<Node>({.at = zoomLayer->toLocal({0, -400}), .z = 3});
    zoomLayer->setScale(baseScale);
    worldBaseY = worldLayer->y();
    heightLine = &zoomLayer->add<DrawNode>({.at = {0, worldBaseY + lineStart}, .z = 9});
    heightLine->drawLine({-2 * winSize.width, 0}, {2 * winSize.width, 0}, colors::white.withAlpha(77), 4);
    ball = &createBall({.at = {cameraX, winSize.width == 640 ? winSize.height / 2 + 314 : 882.0f}, .z = 3});
    streak = &worldLayer->add<MotionStreak>({.z = 2}, 0.2f, 2, 40, ballColor, "image/Mode150/streak_1.png");
    streak->setFastMode(true);
    const auto rowAt = [this](Vec2 inZoom, float raise) {
        return &backLayer->add<Node>({.at = backLayer->toLocal(zoomLayer->toWorld(inZoom)) + Vec2{0, raise}, .z = 0});
    };
    hills2.layer = rowAt({-200, -600}, 100);
    hills1.layer = rowAt({-200, -600}, 0);
    cloudsFar.layer = rowAt({-200, -800}, 0);
    cloudsNear.layer = rowAt({-200, -800}, 0);
}

Sprite& Mode150::createBall(const Place& place) {
    auto& sprite = worldLayer->add<Sprite>(place, "image/Mode150/ball30.png");
    sprite.setName("BALL");
    sprite.setColor(ballColor);
    auto& body = setPhysicsBody(
        sprite, PhysicsBody::createCircle(sprite.width() / 2, {.density = 1000, .restitution = 0, .friction = 0}));
    setMasks(body, {.name = "BALL"}).setLinearDamping(ballDamping);
    return sprite;
}

void Mode150::infoScene() {
    auto& start = worldLayer->add<Node150>({.at = {-400, 0}, .z = 0});
    start.infoRoad(Node150::flatStart, landColor);
    stretches.push_back(&start);
    auto& descent = worldLayer->add<Node150>({.at = start.position() + Vec2{start.landWidth, 0}, .z = start.z()});
    descent.infoRoad(Node150::descent, landColor);
    stretches.push_back(&descent);
    for (int k = 0; k < 2; ++k) {
        addHill(hills2, false);
        addHill(hills1, true);
    }
    for (int k = 0; k < cloudsPerRow; ++k)
        addCloud(cloudsNear, true);
    for (int k = 0; k < cloudsPerRow; ++k)
        addCloud(cloudsFar, false);
}

void Mode150::addHill(Row& row, bool near) {
    // Each stands on the row's base line, less what the lands hide of its block.
    const Vec2 at =
        row.pictures.empty() ? Vec2{-400, 0} : Vec2{row.pictures.back()->x() + row.pictures.back()->width(), 0};
    auto& hill = row.layer->add<DuneHill>({.at = at, .color = near ? hill1Color : hill2Color},
                                          near ? nearHillWidth : farHillWidth, near ? nearHillTop : farHillTop,
                                          near ? nearHillWaves : farHillWaves);
    row.pictures.push_back(&hill);
}

void Mode150::addCloud(Row& row, bool near) {
    const CloudLook& look = near ? nearClouds : farClouds;
    const float x = row.pictures.empty()
                        ? static_cast<float>(randomInt(-200, 200))
                        : row.pictures.back()->x() + static_cast<float>(randomInt(look.leastGap, look.mostGap));
    auto& cloud = row.layer->add<DuneCloud>({.at = {x, static_cast<float>(randomInt(look.lowest, look.highest))},
                                             .anchor = anchor::centre,
                                             .opacity = look.opacity});
    cloud.setScale(static_cast<float>(randomInt(look.leastScale, look.mostScale)) / 100);
    row.pictures.push_back(&cloud);
}

void Mode150::placeCamera() {
    const float d = worldLayer->toWorld(ball->position()).x - cameraX;
    if (d <= 0)
        return;
    worldLayer->shift({-d - 20, 0});
    hills2.layer->shift({-0.1f * d - 20, 0});
    hills1.layer->shift({-0.2f * d - 20, 0});
    cloudsNear.layer->shift({-0.05f * d - 20, 0});
    cloudsFar.layer->shift({-0.02f * d - 20, 0});
    ball->shift({-20, 0});
}

// Playing

bool Mode150::onTouchBegan(const Touch&) {
    if (isOver || isPaused)
        return false;
    isHolding = true;
    helpPicture->run(act::fadeOut(0.5f));
    start();
    return true;
}

void Mode150::onTouchEnded(const Touch&) {
    isHolding = false;
}

void Mode150::update(float) {
    countTime();
    const Vec2 centre = ball->toWorld(ball->size().centre());
    const Vec2 inZoom = zoomLayer->toLocal(centre);
    streak->setPosition(ball->position() + ballVelocity() * trailLead * (baseScale / zoomLayer->scale()));
    streak->update(0);
    followBall(centre);
    recycleScenery();
    const Matrix world = worldLayer->worldTransform();
    extendTerrain(world);
    keepGroundNear(centre, world);
    pushBall();
    zoom(inZoom);
    scoreFlight(inZoom);
    trimHillBlocks();
}

void Mode150::countTime() {
    separateTimer -= frameSeconds;
    if (contacts.count() == 0) {
        airTimer -= frameSeconds;
        if (airTimer < 0)
            isAirborne = true;
    } else {
        isAirborne = false;
        airTimer = airDelay;
    }
}

void Mode150::followBall(Vec2 screen) {
    const float d = screen.x - cameraX;
    if (d > 0)
        moveScenery(d, true);
    else if (screen.x < cameraX - cameraSlack)
        moveScenery(screen.x - (cameraX - cameraSlack), false);
}

void Mode150::moveScenery(float amount, bool withClouds) {
    worldLayer->shift({-amount, 0});
    hills2.layer->shift({-0.1f * amount, 0});
    hills1.layer->shift({-0.2f * amount, 0});
    if (!withClouds)
        return;
    cloudsNear.layer->shift({-0.05f * amount, 0});
    cloudsFar.layer->shift({-0.02f * amount, 0});
}

void Mode150::recycleScenery() {
    const float farLeft = -2 * winSize.width;
    const Matrix back = backLayer->worldTransform();
    const auto renew = [&](Row& row, auto&& addNext) {
        // A row's pictures all stand on its layer, and the rows on the back layer.
        const Matrix layer = back * row.layer->localTransform();
        const Node* last = row.pictures.back();
        if ((layer * row.pictures.front()->localTransform()).apply({0, 0}).x < farLeft) {
            row.pictures.front()->remove();
            row.pictures.erase(row.pictures.begin());
        }
        if ((layer * last->localTransform()).apply({last->width(), last->height()}).x < winSize.width)
            addNext(row);
    };
    renew(cloudsNear, [this](Row& row) { addCloud(row, true); });
    renew(cloudsFar, [this](Row& row) { addCloud(row, false); });
    renew(hills1, [this](Row& row) { addHill(row, true); });
    renew(hills2, [this](Row& row) { addHill(row, false); });
}

void Mode150::trimHillBlocks() {
    // The lands hide the hills below their lowest top edge, where they reach across the window and down to the band
    // at its bottom; drawing those parts would only cost the frame.
    const Node150* last = stretches.back();
    const Matrix world = worldLayer->worldTransform();
    const bool landsCover = (world * stretches.front()->localTransform()).apply({0, 0}).x <= 0 &&
                            (world * last->localTransform()).apply({last->landWidth, 0}).x >= winSize.width &&
                            world.apply({0, 0}).y <= toWorld({0, bottomBandHeight}).y;
    const Vec2 hiddenBelow = world.apply({0, landsOpaqueBelow});
    const Matrix back = landsCover ? backLayer->worldTransform() : Matrix{};
    for (Row* row : {&hills1, &hills2}) {
        const float hidden = landsCover ? (back * row->layer->localTransform()).inverse().apply(hiddenBelow).y : 0;
        for (Node* hill : row->pictures)
            static_cast<DuneHill*>(hill)->hideBelow(hidden);
    }
}

void Mode150::keepGroundNear(Vec2 ball, const Matrix& world) {
    for (Node150* stretch : stretches) {
        const float x = (world * stretch->localTransform()).inverse().apply(ball).x;
        stretch->keepBodiesWithin(x - groundReach, x + groundReach);
    }
}

void Mode150::extendTerrain(const Matrix& world) {
    Node150* last = stretches.back();
    if ((world * stretches.front()->localTransform()).apply({0, 0}).x < -2 * winSize.width) {
        stretches.front()->remove();
        stretches.erase(stretches.begin());
    }
    // Written so that a place that is not a number makes nothing.
    if (!((world * last->localTransform()).apply({last->landWidth, 0}).x < winSize.width))
        return;
    auto& next = last->parent()->add<Node150>({.at = last->position() + Vec2{last->landWidth, 0}, .z = last->z()});
    next.infoRoad(randomInt(Node150::firstHills, Node150::lastHills), landColor);
    stretches.push_back(&next);
}

void Mode150::pushBall() {
    PhysicsBody& body = ballBody();
    if (isHolding)
        body.applyImpulse(contacts.count() < 1 ? (isAirborne ? diveInTheAir : diveOffTheGround) : slopeImpulseNow);
    else if (contacts.count() > 0)
        body.applyImpulse({0, slopeImpulseNow.y});
}

void Mode150::zoom(Vec2 inZoom) {
    const float c = zoomFactor(inZoom.y - heightLine->y());
    zoomLayer->setScale(c * baseScale);
    backLayer->setScale(c * std::sqrt(c) * baseScale);
    const std::optional<float> gravity = gravityOf({.airborne = isAirborne,
                                                    .velocityY = ballVelocity().y,
                                                    .aboveLine = inZoom.y - heightLine->y(),
                                                    .zoom = c,
                                                    .baseGravity = baseGravity,
                                                    .gravityFactor = gravityFactor});
    if (gravity)
        world()->setGravity({0, *gravity});
}

void Mode150::scoreFlight(Vec2 inZoom) {
    if (inZoom.y <= heightLine->y() || isOver) {
        isAboveLine = false;
        return;
    }
    if (!isAboveLine && ballVelocity().y > 0) {
        addScore();
        MusicManager::getInstance().getScoreSound();
        canCrash = canPerfect = landingPending = true;
        showPoints("+1", "texgyreadventor-bold.ttf", 40, ball->toWorld(ball->size().centre()) + Vec2{100, 0},
                   {200, 50});
    }
    isAboveLine = true;
}

void Mode150::showPoints(std::string text, const char* font, float size, Vec2 at, Vec2 drift) {
    auto& label = add<Label>({.at = toLocal(at), .z = textZ, .color = colors::white}, std::move(text), font, size);
    label.run(act::sequence(act::spawn(act::fadeOut(1), act::moveBy(1, drift)), act::removeSelf()));
}

bool Mode150::onContactBegin(PhysicsContact& contact) {
    if (isOver || isPaused)
        return false;
    const Contact touch = ofBall(contact);
    if (!touch.ball || !touch.piece)
        return true;
    if (ball->toWorld({0, 0}).y > heightLine->toWorld({0, 0}).y)
        return false;
    const Vec2 velocity = touch.ball->velocity();
    const std::string& kind = touch.piece->name();
    slopeImpulseNow = slopeImpulse(touch.piece->angle, touch.ballFirst);
    if (landingPending) {
        landingPending = false;
        heightLine->run(act::moveBy(0.5f, {0, lineRise}));
        gravityFactor *= gravityEase;
    }
    if (kind == "COL" && contacts.count() == 0 && velocity.y < duneHitSpeed) {
        worldLayer->add<ParticleSystem>(
            {.at = worldLayer->toLocal(ball->toWorld({ball->width() / 2, 0})), .z = -1, .scale = 0.5f},
            "image/Mode150/DuneHit.plist", ParticleOptions{.color = ballColor.withAlpha(255)});
    }
    contacts.take(touch.ballFirst ? contact.bodyB() : contact.bodyA());
    if (kind == "PERFECT" && velocity.y < duneHitSpeed && canPerfect &&
        isPerfectLanding(touch.piece->angle, velocity, perfectTolerance)) {
        perfectTolerance = std::max(perfectTolerance - 1, leastTolerance);
        canPerfect = false;
        run(act::after(perfectDelay, act::call([this, first = touch.ballFirst](Node&) {
                           const Vec2 centre = ball->toWorld(ball->size().centre());
                           perfectAward(first ? centre + Vec2{200, 0} : centre);
                       })));
    }
    if (kind == "COL" && canCrash) {
        canPerfect = canCrash = false;
        if (isCrash(velocity, isAirborne))
            gameOver();
    }
    return true;
}

void Mode150::perfectAward(Vec2 at) {
    showPoints(isChinese ? "完美着陆 +2" : "Perfect Landing +2", "", 36, at, {100, 30});
    ++perfectCount;
    addScore(perfectPoints);
    MusicManager::getInstance().getScoreSound();
}

void Mode150::onContactSeperate(PhysicsContact& contact) {
    const Contact touch = ofBall(contact);
    if (!touch.ball)
        return;
    if (touch.piece && separateTimer < 0) {
        const float angle = touch.piece->angle;
        const float radians = std::abs(angle) / degreesPerRadian;
        const Vec2 velocity = touch.ball->velocity();
        if (angle < 0 && velocity.y < 0)
            touch.ball->setVelocity(Vec2{std::cos(radians), -std::sin(radians)} * velocity.length());
        else if (angle >= 0 && velocity.x > 0)
            touch.ball->setVelocity(Vec2{std::cos(radians), std::sin(radians)} * velocity.length());
    }
    // A contact refused at its begin, after a crash or above the line, was never counted up.
    contacts.end(touch.ballFirst ? contact.bodyB() : contact.bodyA());
    separateTimer = separatePause;
}

// Losing and continuing

void Mode150::onGameOver() {
    isHolding = false;
    ballBody().setLinearDamping(1);
}

Node* Mode150::restore() {
    ballBody().setLinearDamping(ballDamping);
    return ball;
}

// Helpers

PhysicsBody& Mode150::ballBody() const {
    return *physicsBody(*ball);
}

Vec2 Mode150::ballVelocity() const {
    return ballBody().velocity();
}

Mode150::Ground Mode150::groundUnder(float x) const {
    for (const Node150* stretch : stretches) {
        const float local = x - stretch->x();
        if (local < 0 || local >= stretch->landWidth)
            continue;
        const std::span<const Node150::Data150> outline = Node150::outline(stretch->type);
        const auto after = std::ranges::upper_bound(outline, local, {}, &Node150::Data150::x);
        const std::size_t piece = std::clamp<std::size_t>(after - outline.begin(), 1, outline.size() - 1);
        const Node150::Data150& from = outline[piece - 1];
        const Node150::Data150& to = outline[piece];
        const float share = (local - from.x) / (to.x - from.x);
        return {stretch->pieces[piece - 1], stretch->y() + from.y + share * (to.y - from.y)};
    }
    return {};
}

Mode150::Landing Mode150::predictLanding(int holdFrames) const {
    Vec2 at = ball->position();
    Vec2 velocity = ballVelocity();
    float gravity = world()->gravity().y;
    bool airborne = isAirborne;
    float airLeft = airTimer;
    const float radius = ball->width() / 2;
    const float massAtFullScale = ballBody().mass() / (zoomLayer->scale() * zoomLayer->scale());
    for (int frame = 0; frame < 600; ++frame) {
        airLeft -= frameSeconds;
        airborne = airborne || airLeft < 0;
        const float aboveLine = worldLayer->y() + at.y - heightLine->y();
        const float c = zoomFactor(aboveLine);
        const float scale = c * baseScale;
        if (frame < holdFrames)
            velocity += (airborne ? diveInTheAir : diveOffTheGround) / (massAtFullScale * scale * scale);
        const std::optional<float> pull = gravityOf({.airborne = airborne,
                                                     .velocityY = velocity.y,
                                                     .aboveLine = aboveLine,
                                                     .zoom = c,
                                                     .baseGravity = baseGravity,
                                                     .gravityFactor = gravityFactor});
        gravity = pull.value_or(gravity);
        velocity.y += gravity * frameSeconds;
        at += velocity * (frameSeconds / scale);
        if (at.y - radius > highestGround)
            continue;
        // In three steps a frame, the circle meets the edge anywhere under it; a front that it touches in the same
        // step as a back counts, since the ball still flies then.
        const Vec2 travel = velocity * (frameSeconds / scale / 3);
        for (int part = 0; part < 3; ++part) {
            const Vec2 centre = at - travel * static_cast<float>(2 - part);
            std::optional<Ground> met;
            for (const float aside : {0.0f, -0.35f, 0.35f, -0.7f, 0.7f, -0.95f, 0.95f}) {
                const Ground ground = groundUnder(centre.x + aside * radius);
                if (!ground.piece)
                    return {};
                // Fronts are given a margin: a ball that grazes a crest at speed breaks.
                const float reach = ground.piece->name() == "COL" ? radius + crestMargin : radius;
                if (centre.y - reach * std::sqrt(1 - aside * aside) > ground.height)
                    continue;
                if (!met || ground.piece->name() == "COL")
                    met = ground;
            }
            if (!met)
                continue;
            bool frontSoon = false;
            const float skip = velocity.x * skipSeconds / scale;
            for (float ahead = radius; ahead <= skip && !frontSoon; ahead += radius)
                if (const Ground next = groundUnder(centre.x + ahead); next.piece && next.piece->name() == "COL")
                    frontSoon = true;
            return {*met, velocity, airborne, frontSoon};
        }
    }
    return {};
}

int Mode150::landingWorth(const Landing& landing) const {
    if (!landing.ground.piece)
        return unseenWorth;
    const std::string& kind = landing.ground.piece->name();
    const float angle = landing.ground.piece->angle;
    // With a margin: the ball may come down a little faster than foreseen.
    if (kind == "COL" && canCrash && isCrash(landing.velocity * crashSpeedMargin, landing.airborne))
        return crashWorth;
    if (kind == "PERFECT" && canPerfect && isPerfectLanding(angle, landing.velocity, perfectTolerance))
        return 100;
    if (landing.frontSoon && canCrash && isCrash(landing.velocity * crashSpeedMargin, true))
        return crashWorth / 2;
    // Along a falling slope the ball keeps its speed; into a rising one it loses it.
    const float heading = std::atan2(landing.velocity.y, landing.velocity.x) * degreesPerRadian;
    return angle < 0 ? 50 - static_cast<int>(std::abs(angle - heading)) : -static_cast<int>(std::abs(angle - heading));
}

Move Mode150::moveOnBoard() const {
    if (isOver || !isTouchEnabled())
        return {};
    bool hold = false;
    if (contacts.count() > 0) {
        const Ground under = groundUnder(ball->x());
        // Slow in a dip, the ball climbs out only when pushed up the front.
        const float speed = ballVelocity().x;
        hold = speed < slowInADip || (speed < fastEnough && (!under.piece || under.piece->angle <= 0));
    } else {
        // Falling, it looks at dives of a few lengths and takes the first frames of the best one; fast or rising, it
        // dives only to come down short of a front that would break the ball.
        const int coasting = landingWorth(predictLanding(0));
        const bool mayDive = ballVelocity().y < 0 && ballVelocity().x <= fastEnough;
        if (mayDive || coasting <= crashWorth) {
            int best = coasting;
            for (int frames = framesPerMove; frames <= longestDive; frames += framesPerMove)
                if (const int worth = landingWorth(predictLanding(frames)); worth > best) {
                    best = worth;
                    hold = true;
                }
        }
    }
    const Vec2 thumb = winSize.at({0.5f, 0.3f});
    if (hold)
        return {.points = {thumb}, .holds = true, .slides = isHolding};
    return isHolding ? Move{.points = {thumb}} : Move{};
}

} // namespace nivaro
