#pragma once

#include "engine/draw/Sprite.h"
#include "engine/physics/Box2dHelper.h"
#include "game/modes/action/bricks/BrickRules.h"

#include <memory>

namespace nivaro {

class BitmapLabel;
class ParticleSystem;

/// A point of the mode's layer in the board's world.
inline b2Vec2 toMetres(Vec2 point) {
    return {point.x / bricks::pixelsPerMetre, point.y / bricks::pixelsPerMetre};
}

enum class eUnitType { triangle = 1, square = 2, ball = 3, extraBall = 4, coin = 5, blocker = 6 };

/// A piece of the brick breaker's board: a ball, a numbered block, a pick-up or the blocker disc, bound to a body of
/// the board's world.
class Mode113BaseUnit : public Sprite {
public:
    /// Null for a kind outside 1 to 6. `value` is the level of a block and the skin of a ball.
    static std::unique_ptr<Mode113BaseUnit> create(eUnitType kind, int value);

    bool isBlock() const { return m_unitType == eUnitType::triangle || m_unitType == eUnitType::square; }
    /// The block's number: a tenth level's is doubled and shows the doubled art.
    void setNumber(int level);
    void updateBgColor(int level);
    /// One hit; answers whether it ended the doubled art.
    bool updateText(int level, bool blink);
    /// Whether a ball that meets a wall at its present heading needs a push, which it then keeps for `adjustBalance`.
    bool isBalance();
    void adjustBalance();
    void initColor();

    /// Places it in the middle of the cell.
    void setCell(int column, int row);
    /// Moves the node, and the body unless it is the body that moved, and keeps its cell up to date.
    void placeAt(Vec2 position, bool movesBody = true);
    virtual void addEffectParticle() {}
    virtual void removeEffect() {}

    /// Takes the body out of the world, and forgets it.
    void destroyBody();

    float m_cellWidth = bricks::cellSize;
    float m_cellHeight = bricks::cellSize;
    int m_column = 0;
    int m_row = 0;
    eUnitType m_unitType = eUnitType::square;
    bricks::BlockCount count;
    BitmapLabel* m_numberLabel = nullptr;
    std::string m_normalTexture;
    std::string m_doubledTexture;
    /// One hit for each touch.
    bool m_contactStatus = false;
    /// A ball in flight.
    bool m_movingStatus = false;
    /// A landed ball on its way to the first one.
    bool m_launchMoving = false;
    Color m_colorLow = colors::black;
    Color m_colorHigh = colors::black;
    b2Body* m_body = nullptr;
    /// Metres a second, for the step after a wall.
    Vec2 m_nudge;

protected:
    void addShadow(std::string_view picture, std::string_view name = {});
    void addNumber(Vec2 fraction);
    /// Its picture and colours from the art row.
    bool useArt(int artId);
};

/// A ball of the volley, with the trail of its skin.
class Mode113Ball final : public Mode113BaseUnit {
public:
    explicit Mode113Ball(int ballId);
    void addEffectParticle() override;
    void removeEffect() override;
    void updateParticle();

    Vec2 m_lastPosition;
    int m_ballId = 0;

private:
    Handle<ParticleSystem> m_trail;
};

class Mode113Square final : public Mode113BaseUnit {
public:
    explicit Mode113Square(int level);
};

/// A block of half a cell, its right angle in a corner drawn at random.
class Mode113Triangle final : public Mode113BaseUnit {
public:
    explicit Mode113Triangle(int level);
};

/// A pick-up that balls fly through: a +1 ball or a coin.
class Mode113Prop final : public Mode113BaseUnit {
public:
    explicit Mode113Prop(eUnitType kind);
};

/// A red disc that balls bounce off and cannot break.
class Mode113Resist final : public Mode113BaseUnit {
public:
    Mode113Resist();
};

/// Draws the board's world, 100 points a metre, to compare bodies with their pictures. The game attaches none.
using Mode113DrawBox2dHelper = Box2dDebugDraw;

/// Binds units to bodies of the board's world, 100 points a metre.
class Mode113Box2dHelper {
public:
    static inline b2World* _world = nullptr;

    /// `def` gives the fixture, or else one of friction 0, restitution 0 and density 1.
    static b2Body* createBody(const b2Shape& shape, Vec2 position, const b2FixtureDef* def, b2BodyType type);
    static b2Body* createRectBody(Mode113BaseUnit& unit, const b2FixtureDef* def, b2BodyType type);
    /// A bullet, so that it cannot pass through a thin block.
    static b2Body* createCircleBody(Mode113BaseUnit& unit, const b2FixtureDef* def, b2BodyType type);
    static b2Body* createTriangleBody(Mode113BaseUnit& unit, int artId, const b2FixtureDef* def, b2BodyType type);
    static b2Body* createPolygonBody(const std::vector<Vec2>& points, const b2FixtureDef* def, b2BodyType type);
    /// Turns the unit, degrees clockwise, and its body with it.
    static void setRotation(Mode113BaseUnit& unit, float degrees);
    /// Turns it to 360 - `degrees` and sends a dynamic body that way, `speed` points a second.
    static void setSpeed(Mode113BaseUnit& unit, float speed, float degrees);
    /// Points a second.
    static void setLineVelocity(Mode113BaseUnit& unit, float vx, float vy);
    /// Degrees anticlockwise from the right; exact on the axes.
    static float getAngle(Vec2 from, Vec2 to);
    /// Where the contact's first point lies on the unit's body, in points.
    static Vec2 getLocalContactPosition(b2Contact& contact, const Mode113BaseUnit& unit);
    /// Whether the tags of the two are those given, in either order; `a` and `b` then stand in that order.
    static bool IsType(Mode113BaseUnit*& a, Mode113BaseUnit*& b, int tagA, int tagB);
    /// The units of the contact's two bodies; false unless both have one.
    static bool getContactNode(b2Contact& contact, Mode113BaseUnit*& a, Mode113BaseUnit*& b);
    /// Upright, shown, opaque and at rest.
    static void resetNode(Mode113BaseUnit& unit);
    static void destroyBody(b2Body* body);
    static Mode113BaseUnit* unitOf(const b2Body* body);

private:
    static b2Body* bind(Mode113BaseUnit& unit, b2Body* body);
};

} // namespace nivaro
