/*
 * Builds the pieces and balls of the brick breaker and gives them Box2D bodies. A constructor
 * picks the art, adds what its kind shows on top and has the helper make a body to the picture's
 * measure; bind() then links unit and body both ways. After that placeAt() carries a unit's place
 * and turn over to its body, and contacts find their units through the body's user data. Nodes
 * work in points and clockwise degrees, bodies in metres and anticlockwise radians. A body has to
 * be unbound before its unit goes.
 */
#include "game/modes/action/bricks/BrickUnits.h"

#include "engine/action/Actions.h"
#include "engine/animation/ParticleSystem.h"
#include "engine/core/Random.h"
#include "engine/text/BitmapLabel.h"
#include "game/data/Mode113DataManager.h"
#include "game/data/Mode113JsonManager.h"

#include <array>
#include <cmath>

namespace nivaro {
namespace {

constexpr const char* unitFolder = "image/Mode113Korva/unit/";
constexpr const char* ballFolder = "image/Mode113Korva/ball/";
constexpr const char* numberFont = "image/Mode113Korva/fonts/korva_fonts.fnt";
constexpr float numberScale = 0.4f;
constexpr Color numberColor{243, 243, 243};
constexpr int blinkTag = 99;
constexpr float radiansPerDegree = 0.017453292f;
constexpr float degreesPerRadian = 57.29578f;
constexpr int squareArt = 101;
constexpr int firstTriangleArt = 201;

// Every bounce is perfectly elastic and frictionless. Balls share a negative group and never meet each other.
constexpr std::uint16_t ballCategory = 0x0001;
constexpr std::uint16_t pieceCategory = 0x0010;
constexpr std::uint16_t unitMask = 0x1111;
constexpr std::int16_t ballGroup = -4;
constexpr std::int16_t pieceGroup = -2;

// Pieces share a negative group as well, so they do not meet each other. A ball and a piece differ
// in group, so category and mask decide: 0x1111 contains both 0x0001 and 0x0010, and they collide.
b2FixtureDef unitFixture(std::uint16_t category, std::int16_t group, bool sensor = false) {
    b2FixtureDef def;
    def.friction = 0;
    def.restitution = 1;
    // A dynamic body without mass would pass through everything, and only balls move: any mass bounces alike.
    def.density = category == ballCategory ? 1 : 0;
    def.isSensor = sensor;
    def.filter.categoryBits = category;
    def.filter.maskBits = unitMask;
    def.filter.groupIndex = group;
    return def;
}

/// Where the number of each triangle stands, in its solid half.
constexpr std::array<Vec2, 4> triangleNumbers{Vec2{0.3f, 0.3f}, {0.7f, 0.3f}, {0.3f, 0.7f}, {0.7f, 0.7f}};
constexpr std::array<const char*, 4> triangleShadows{"KRV_Yinying2.png", "KRV_Yinying5.png", "KRV_Yinying3.png",
                                                     "KRV_Yinying4.png"};

} // namespace

// The caller owns the unit. `value` is the level for blocks and the id in the ball table for
// balls, and goes unused for the other kinds; a kind without a case gives null.
std::unique_ptr<Mode113BaseUnit> Mode113BaseUnit::create(eUnitType kind, int value) {
    switch (kind) {
    case eUnitType::triangle:
        return std::make_unique<Mode113Triangle>(value);
    case eUnitType::square:
        return std::make_unique<Mode113Square>(value);
    case eUnitType::ball:
        return std::make_unique<Mode113Ball>(value);
    case eUnitType::extraBall:
    case eUnitType::coin:
        return std::make_unique<Mode113Prop>(kind);
    case eUnitType::blocker:
        return std::make_unique<Mode113Resist>();
    }
    return nullptr;
}

// Needs useArt() before it, which sets the doubled picture, and addNumber() after it, which writes
// the count.
void Mode113BaseUnit::setNumber(int level) {
    count = bricks::BlockCount::forLevel(level);
    if (count.doubled)
        setPicture(m_doubledTexture);
}

void Mode113BaseUnit::updateBgColor(int level) {
    if (isBlock())
        setColor(bricks::blockTint(count, level, m_colorLow, m_colorHigh));
}

// Takes one hit and shows it. The answer is true only for the hit that ends the doubled art; a
// unit without a number label or already at 0 is left as it is. Reaching 0 does not remove the
// block here.
bool Mode113BaseUnit::updateText(int level, bool blink) {
    if (!m_numberLabel || count.number <= 0)
        return false;
    const bool shattered = count.hit();
    m_numberLabel->setNumber(count.number);
    if (shattered)
        setPicture(m_normalTexture);
    else if (blink && !hasAction(blinkTag))
        run(act::blink(0.01f, 1), blinkTag);
    updateBgColor(level);
    return shattered;
}

// True means that the ball flies too flat or too upright; the push waits in m_nudge for
// adjustBalance(). A body at rest counts as angle 0 and gets a push up.
bool Mode113BaseUnit::isBalance() {
    if (!m_body)
        return false;
    const b2Vec2 velocity = m_body->GetLinearVelocity();
    const auto push = bricks::wallNudge(std::atan2(velocity.y, velocity.x) * degreesPerRadian);
    if (!push)
        return false;
    m_nudge = *push;
    return true;
}

// The push is added to the velocity, so the speed changes a little too: 10 metres a second flat
// with 1 upward becomes about 10.05. Clearing m_nudge keeps it from being applied twice.
void Mode113BaseUnit::adjustBalance() {
    if (m_body && m_body->GetType() == b2_dynamicBody) {
        const b2Vec2 velocity = m_body->GetLinearVelocity() + b2Vec2(m_nudge.x, m_nudge.y);
        m_body->SetLinearVelocity(velocity);
        if (velocity.LengthSquared() > 0)
            m_body->SetAwake(true);
    }
    m_nudge = {};
}

void Mode113BaseUnit::initColor() {
    const auto& colours = Mode113JsonManager::getInstance().colorMap;
    if (const auto found = colours.find(Mode113DataManager::getInstance().getRandColor()); found != colours.end()) {
        m_colorLow = found->second.color2;
        m_colorHigh = found->second.color1;
    }
}

void Mode113BaseUnit::setCell(int newColumn, int newRow) {
    const auto& data = Mode113DataManager::getInstance();
    // Half a cell more reaches the cell's centre: column 2 lies 2.5 cells from the board's left
    // edge.
    placeAt({data.boardLeft + (static_cast<float>(newColumn) + 0.5f) * m_cellWidth,
             data.boardBottom + (static_cast<float>(newRow) + 0.5f) * m_cellHeight});
}

void Mode113BaseUnit::placeAt(Vec2 position, bool movesBody) {
    const auto& data = Mode113DataManager::getInstance();
    setPosition(position);
    // The casts drop the fraction, so 2.5 cells give column 2 again. Mode113::moveUnit() relies on
    // m_row to find the units at the bottom.
    m_column = static_cast<int>((position.x - data.boardLeft) / m_cellWidth);
    m_row = static_cast<int>((position.y - data.boardBottom) / m_cellHeight);
    // Box2D turns the other way and in radians, hence the minus: 90 degrees become about -1.57.
    if (m_body && movesBody)
        m_body->SetTransform(toMetres(position), -rotation() * radiansPerDegree);
}

void Mode113BaseUnit::destroyBody() {
    // Unbound first, so that the contacts that end with the m_body find no unit.
    if (m_body)
        m_body->GetUserData().pointer = 0;
    Mode113Box2dHelper::destroyBody(m_body);
    m_body = nullptr;
}

void Mode113BaseUnit::addShadow(std::string_view picture, std::string_view name) {
    // The height is read once, so the unit's picture has to be set before its shadow is added.
    add<Sprite>({.at = {0, height()}, .anchor = {0, 1}, .z = -1, .name = name}, unitFolder + std::string(picture));
}

void Mode113BaseUnit::addNumber(Vec2 fraction) {
    m_numberLabel = &add<BitmapLabel>({.at = size().at(fraction), .scale = numberScale, .color = numberColor},
                                      std::to_string(count.number), numberFont);
}

bool Mode113BaseUnit::useArt(int artId) {
    const auto& art = Mode113JsonManager::getInstance().artMap;
    const auto found = art.find(artId);
    if (found == art.end())
        return false;
    m_normalTexture = unitFolder + found->second.normal + ".png";
    m_doubledTexture = unitFolder + found->second.special + ".png";
    initColor();
    setPicture(m_normalTexture);
    return true;
}

// The pieces

Mode113Ball::Mode113Ball(int id) : m_ballId(id) {
    m_unitType = eUnitType::ball;
    const auto& balls = Mode113JsonManager::getInstance().ballMap;
    if (const auto found = balls.find(id); found != balls.end())
        setPicture(ballFolder + found->second.name + ".png");
    const b2FixtureDef def = unitFixture(ballCategory, ballGroup);
    Mode113Box2dHelper::createCircleBody(*this, &def, b2_dynamicBody);
}

// The trail hangs on the ball's parent, one z below the ball, so the ball needs a parent first and
// updateParticle() has to carry the trail along. removeEffect() must be called before the ball is
// removed, as the trail is no child of it.
void Mode113Ball::addEffectParticle() {
    const auto& balls = Mode113JsonManager::getInstance().ballMap;
    const auto found = balls.find(m_ballId);
    if (found == balls.end() || found->second.tailing.empty() || !parent())
        return;
    m_trail =
        &parent()->add<ParticleSystem>({.at = position(), .z = z() - 1}, ballFolder + found->second.tailing + ".plist",
                                       ParticleOptions{.removeWhenFinished = false});
    m_lastPosition = position();
    schedule(&Mode113Ball::updateParticle, 1.0f / 60);
}

void Mode113Ball::removeEffect() {
    m_trail.discard();
    unschedule(&Mode113Ball::updateParticle);
}

void Mode113Ball::updateParticle() {
    if (!m_trail)
        return;
    m_trail->setPosition(position());
    const Vec2 d = position() - m_lastPosition;
    // The trail turns clockwise from up: a move by (1, 1) gives 45 degrees, to the right 90 and to
    // the left -90. A move straight up or down, or none, gives 0.
    if (d.x != 0 && d.y != 0)
        m_trail->setRotation(90 - std::atan2(d.y, d.x) * degreesPerRadian);
    else if (d.x == 0)
        m_trail->setRotation(0);
    else
        m_trail->setRotation(d.x < 0 ? -90 : 90);
    m_lastPosition = position();
}

// The order matters: the art gives the size that the shadow hangs from, setNumber() fixes the
// count that the label writes and may change the picture, and the body is measured last, from the
// picture then in place.
Mode113Square::Mode113Square(int level) {
    m_unitType = eUnitType::square;
    useArt(squareArt);
    addShadow("KRV_Yinying.png");
    setNumber(level);
    addNumber({0.5f, 0.5f});
    const b2FixtureDef def = unitFixture(pieceCategory, pieceGroup);
    Mode113Box2dHelper::createRectBody(*this, &def, b2_staticBody);
}

Mode113Triangle::Mode113Triangle(int level) {
    m_unitType = eUnitType::triangle;
    // The orientation comes from the plain generator, which each new row reseeds from the clock.
    const int corner = rand31() % 4;
    // One index picks art, shadow, number place and body, so their tables must keep the same
    // order: 2 means art 203, a number at (0.3, 0.7) and the right angle upper left.
    useArt(firstTriangleArt + corner);
    addShadow(triangleShadows[corner]);
    setNumber(level);
    addNumber(triangleNumbers[corner]);
    const b2FixtureDef def = unitFixture(pieceCategory, pieceGroup);
    Mode113Box2dHelper::createTriangleBody(*this, firstTriangleArt + corner, &def, b2_staticBody);
}

Mode113Prop::Mode113Prop(eUnitType kind) {
    m_unitType = kind;
    setPicture(std::string(unitFolder) + (kind == eUnitType::coin ? "KRV_Jinbi.png" : "KRV_Jiangli.png"));
    addShadow("KRV_Yinying6.png", "shadow");
    // A sensor reports contacts without bouncing, so balls fly through the prop.
    const b2FixtureDef def = unitFixture(pieceCategory, pieceGroup, true);
    Mode113Box2dHelper::createCircleBody(*this, &def, b2_staticBody);
    // The body keeps the radius measured above while the picture pulses.
    run(act::forever(act::sequence(act::scaleTo(0.5f, 1.2f), act::scaleTo(0.5f, 1))));
}

Mode113Resist::Mode113Resist() {
    m_unitType = eUnitType::blocker;
    setPicture(std::string(ballFolder) + "KRV_Qiu.png");
    const b2FixtureDef def = unitFixture(pieceCategory, pieceGroup);
    Mode113Box2dHelper::createCircleBody(*this, &def, b2_staticBody);
    setColor({255, 0, 0});
}

// Bodies

b2Body* Mode113Box2dHelper::createBody(const b2Shape& shape, Vec2 position, const b2FixtureDef* def, b2BodyType type) {
    if (!_world)
        return nullptr;
    b2BodyDef bodyDef;
    bodyDef.type = type;
    bodyDef.position = b2Vec2(position.x, position.y);
    b2Body* body = _world->CreateBody(&bodyDef);
    b2FixtureDef fixture;
    if (def) {
        fixture = *def;
    } else {
        fixture.friction = 0;
        fixture.restitution = 0;
        fixture.density = 1;
    }
    // CreateFixture() clones the shape, so the callers' local shapes may end after this.
    fixture.shape = &shape;
    body->CreateFixture(&fixture);
    return body;
}

b2Body* Mode113Box2dHelper::createRectBody(Mode113BaseUnit& unit, const b2FixtureDef* def, b2BodyType type) {
    const Rect box = unit.boundingBox();
    b2PolygonShape shape;
    shape.SetAsBox(box.width / 2 / bricks::pixelsPerMetre, box.height / 2 / bricks::pixelsPerMetre);
    return bind(unit, createBody(shape, {}, def, type));
}

b2Body* Mode113Box2dHelper::createCircleBody(Mode113BaseUnit& unit, const b2FixtureDef* def, b2BodyType type) {
    b2CircleShape shape;
    shape.m_radius = unit.width() * 0.5f / bricks::pixelsPerMetre;
    b2Body* body = createBody(shape, {}, def, type);
    if (body)
        body->SetBullet(true);
    return bind(unit, body);
}

b2Body* Mode113Box2dHelper::createTriangleBody(Mode113BaseUnit& unit, int artId, const b2FixtureDef* def,
                                               b2BodyType type) {
    // Half the size, in metres, in one division: 90 points become 0.45.
    const float hw = unit.width() / 200;
    const float hh = unit.height() / 200;
    // The right angle lower left, lower right, upper left and upper right.
    const std::array<std::array<b2Vec2, 3>, 4> corners{{
        {{{-hw, hh}, {-hw, -hh}, {hw, -hh}}},
        {{{-hw, -hh}, {hw, -hh}, {hw, hh}}},
        {{{-hw, hh}, {-hw, -hh}, {hw, hh}}},
        {{{-hw, hh}, {hw, -hh}, {hw, hh}}},
    }};
    b2PolygonShape shape;
    // An art id outside 201 to 204 takes the nearest of the four shapes.
    shape.Set(corners[std::clamp(artId - firstTriangleArt, 0, 3)].data(), 3);
    return bind(unit, createBody(shape, {}, def, type));
}

// This body belongs to no unit and stands at the world's origin, so the points themselves carry
// its place. Box2D needs at least three of them and takes their convex hull.
b2Body* Mode113Box2dHelper::createPolygonBody(const std::vector<Vec2>& points, const b2FixtureDef* def,
                                              b2BodyType type) {
    std::vector<b2Vec2> corners;
    for (const Vec2 point : points)
        corners.emplace_back(point.x / bricks::pixelsPerMetre, point.y / bricks::pixelsPerMetre);
    b2PolygonShape shape;
    shape.Set(corners.data(), static_cast<int32>(corners.size()));
    return createBody(shape, {}, def, type);
}

// The body holds a bare pointer to the unit, so Mode113BaseUnit::destroyBody() has to run before
// the unit goes. Bodies of units are made at the origin, and this moves them into place.
b2Body* Mode113Box2dHelper::bind(Mode113BaseUnit& unit, b2Body* body) {
    if (!body)
        return nullptr;
    unit.m_body = body;
    body->GetUserData().pointer = reinterpret_cast<std::uintptr_t>(&unit);
    body->SetTransform(toMetres(unit.position()), -unit.rotation() * radiansPerDegree);
    return body;
}

void Mode113Box2dHelper::setRotation(Mode113BaseUnit& unit, float degrees) {
    unit.setRotation(degrees);
    unit.placeAt(unit.position());
}

void Mode113Box2dHelper::setSpeed(Mode113BaseUnit& unit, float speed, float degrees) {
    // An angle counted anticlockwise from the right becomes the node's clockwise turn: 90 gives
    // 270. A speed of 1000 points a second at 90 then sets 10 metres a second upward.
    setRotation(unit, 360 - degrees);
    const float radians = degrees * radiansPerDegree;
    setLineVelocity(unit, std::cos(radians) * speed, std::sin(radians) * speed);
}

void Mode113Box2dHelper::setLineVelocity(Mode113BaseUnit& unit, float vx, float vy) {
    if (unit.m_body && unit.m_body->GetType() == b2_dynamicBody)
        unit.m_body->SetLinearVelocity(toMetres({vx, vy}));
}

Vec2 Mode113Box2dHelper::getLocalContactPosition(b2Contact& contact, const Mode113BaseUnit& unit) {
    if (!unit.m_body)
        return {};
    // Box2D gives sensors no contact points, so the contact must be a touching one between solid
    // fixtures. The answer is in points from the body's origin and turns with the body.
    b2WorldManifold manifold;
    contact.GetWorldManifold(&manifold);
    const b2Vec2 local = unit.m_body->GetLocalPoint(manifold.points[0]);
    return Vec2{local.x, local.y} * bricks::pixelsPerMetre;
}

// Swaps the two pointers if they come in the other order, so after true `a` carries tagA and `b`
// tagB; after false they stand as passed.
bool Mode113Box2dHelper::IsType(Mode113BaseUnit*& a, Mode113BaseUnit*& b, int tagA, int tagB) {
    if (!a || !b)
        return false;
    if (a->tag() == tagB && b->tag() == tagA)
        std::swap(a, b);
    return a->tag() == tagA && b->tag() == tagB;
}

// False when either body has no unit bound to it; then at least one of the two pointers is null.
bool Mode113Box2dHelper::getContactNode(b2Contact& contact, Mode113BaseUnit*& a, Mode113BaseUnit*& b) {
    a = unitOf(contact.GetFixtureA()->GetBody());
    b = unitOf(contact.GetFixtureB()->GetBody());
    return a && b;
}

void Mode113Box2dHelper::resetNode(Mode113BaseUnit& unit) {
    if (b2Body* body = unit.m_body) {
        body->SetEnabled(true);
        if (body->GetType() == b2_dynamicBody) {
            body->SetLinearVelocity({0, 0});
            body->SetAngularVelocity(0);
        }
    }
    unit.setRotation(0);
    unit.setVisible(true);
    unit.setOpacity(255);
}

// Degrees anticlockwise from the right. Straight down is 270, as are two equal points, but other
// downward ways come out negative: (1, -1) gives -45.
float Mode113Box2dHelper::getAngle(Vec2 from, Vec2 to) {
    const Vec2 d = to - from;
    if (d.x == 0)
        return d.y > 0 ? 90 : 270;
    if (d.y == 0)
        return d.x > 0 ? 0 : 180;
    return std::atan2(d.y, d.x) * degreesPerRadian;
}

// The caller's pointer is dead afterwards, so it has to be cleared, as
// Mode113BaseUnit::destroyBody() does.
void Mode113Box2dHelper::destroyBody(b2Body* body) {
    if (body && _world)
        _world->DestroyBody(body);
}

Mode113BaseUnit* Mode113Box2dHelper::unitOf(const b2Body* body) {
    return body ? reinterpret_cast<Mode113BaseUnit*>(const_cast<b2Body*>(body)->GetUserData().pointer) : nullptr;
}

} // namespace nivaro
