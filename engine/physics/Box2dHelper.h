#pragma once

// For the games that run a Box2D world of their own. Only their sources include it.

#include <box2d/box2d.h>

namespace nivaro {

class DrawList;
struct Matrix;

/// Points of the game layer in one metre of the driving games' worlds.
inline constexpr float pointsPerMetre = 32;

/// Gives a wheel joint the spring of a frequency in hertz and a damping ratio, as a stiffness and a damping that
/// follow from the masses of its two bodies. The bodies must have their fixtures already.
void setWheelSpring(b2WheelJointDef& joint, float hertz, float dampingRatio);
void setWheelSpring(b2WheelJoint& joint, float hertz, float dampingRatio);

/// Draws the shapes of a Box2D world into the frame, to compare bodies with the pictures that stand for them.
/// Positions are multiplied by the ratio, the points in a metre.
///
///     Box2dDebugDraw debug(100);
///     debug.drawWorld(world, list, toWorld);
class Box2dDebugDraw final : public b2Draw {
public:
    explicit Box2dDebugDraw(float ratio = 1);

    /// Draws what the flags ask for; shapes by default.
    void drawWorld(b2World& world, DrawList& list, const Matrix& toWorld);

    void DrawPolygon(const b2Vec2* vertices, int32 vertexCount, const b2Color& color) override;
    void DrawSolidPolygon(const b2Vec2* vertices, int32 vertexCount, const b2Color& color) override;
    void DrawCircle(const b2Vec2& center, float radius, const b2Color& color) override;
    void DrawSolidCircle(const b2Vec2& center, float radius, const b2Vec2& axis, const b2Color& color) override;
    void DrawSegment(const b2Vec2& p1, const b2Vec2& p2, const b2Color& color) override;
    void DrawTransform(const b2Transform& xf) override;
    void DrawPoint(const b2Vec2& p, float size, const b2Color& color) override;
    void DrawAABB(const b2AABB& box, const b2Color& color);

private:
    float ratio;
    DrawList* list = nullptr;
    const Matrix* toWorld = nullptr;
};

} // namespace nivaro
