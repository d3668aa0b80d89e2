/*
 * Shows a Box2D world's shapes through a DebugPen and turns a spring's frequency and damping ratio
 * into the stiffness and damping of a wheel joint. drawWorld lends the frame's list and transform
 * to the object, and Box2D then calls back into the Draw methods during DebugDraw. Those scale
 * metres by the ratio and hand the points to a pen made for the one call. Outside drawWorld the
 * list is null and the callbacks draw nothing.
 */
#include "engine/physics/Box2dHelper.h"

#include "engine/physics/DebugPen.h"

#include <vector>

namespace nivaro {
namespace {

/// The length of the axes that a transform shows, in metres.
constexpr float axisLength = 0.4f;

// Box2D's channels run from 0 to 1 and the fraction is cut off, so 0.5 becomes 127. The alpha is
// dropped.
Color full(const b2Color& color) {
    return {static_cast<int>(color.r * 255), static_cast<int>(color.g * 255), static_cast<int>(color.b * 255)};
}

} // namespace

void setWheelSpring(b2WheelJointDef& joint, float hertz, float dampingRatio) {
    b2LinearStiffness(joint.stiffness, joint.damping, hertz, dampingRatio, joint.bodyA, joint.bodyB);
}

void setWheelSpring(b2WheelJoint& joint, float hertz, float dampingRatio) {
    float stiffness = 0;
    float damping = 0;
    // The joint already exists, so the results go into locals first and reach it through its
    // setters.
    b2LinearStiffness(stiffness, damping, hertz, dampingRatio, joint.GetBodyA(), joint.GetBodyB());
    joint.SetStiffness(stiffness);
    joint.SetDamping(damping);
}

Box2dDebugDraw::Box2dDebugDraw(float ratio) : ratio(ratio) {
    // Joints, boxes and centres of mass stay hidden until a caller sets more flags.
    SetFlags(e_shapeBit);
}

void Box2dDebugDraw::drawWorld(b2World& world, DrawList& into, const Matrix& transform) {
    list = &into;
    toWorld = &transform;
    world.SetDebugDraw(this);
    world.DebugDraw();
    // The world keeps only a pointer to this object, so it is taken back before the object can go.
    // The list and transform are borrowed for this call alone as well.
    world.SetDebugDraw(nullptr);
    list = nullptr;
    toWorld = nullptr;
}

namespace {

std::vector<Vec2> scaled(const b2Vec2* vertices, int32 count, float ratio) {
    std::vector<Vec2> points;
    for (int32 i = 0; i < count; ++i)
        points.push_back({vertices[i].x * ratio, vertices[i].y * ratio});
    return points;
}

} // namespace

void Box2dDebugDraw::DrawPolygon(const b2Vec2* vertices, int32 vertexCount, const b2Color& color) {
    if (list)
        DebugPen(*list, *toWorld).loop(scaled(vertices, vertexCount, ratio), full(color));
}

void Box2dDebugDraw::DrawSolidPolygon(const b2Vec2* vertices, int32 vertexCount, const b2Color& color) {
    if (list)
        DebugPen(*list, *toWorld).solidPolygon(scaled(vertices, vertexCount, ratio), full(color));
}

void Box2dDebugDraw::DrawCircle(const b2Vec2& center, float radius, const b2Color& color) {
    if (list)
        DebugPen(*list, *toWorld)
            .loop(DebugPen::circleCorners({center.x * ratio, center.y * ratio}, radius * ratio), full(color));
}

// The axis is the body's own x axis as a direction, so it is not scaled; (0, 1) stands for a
// quarter turn anticlockwise.
void Box2dDebugDraw::DrawSolidCircle(const b2Vec2& center, float radius, const b2Vec2& axis, const b2Color& color) {
    if (list)
        DebugPen(*list, *toWorld)
            .circle({center.x * ratio, center.y * ratio}, radius * ratio, Vec2{axis.x, axis.y}.angle(), full(color));
}

void Box2dDebugDraw::DrawSegment(const b2Vec2& p1, const b2Vec2& p2, const b2Color& color) {
    if (list)
        DebugPen(*list, *toWorld).line({p1.x * ratio, p1.y * ratio}, {p2.x * ratio, p2.y * ratio}, full(color));
}

void Box2dDebugDraw::DrawTransform(const b2Transform& xf) {
    // DrawSegment multiplies by the ratio, so the ends stay in metres here: at a ratio of 100 each
    // axis is 40 points long.
    DrawSegment(xf.p, xf.p + axisLength * xf.q.GetXAxis(), b2Color(1, 0, 0));
    DrawSegment(xf.p, xf.p + axisLength * xf.q.GetYAxis(), b2Color(0, 1, 0));
}

// The size is ignored in favour of the pen's own default.
void Box2dDebugDraw::DrawPoint(const b2Vec2& p, float, const b2Color& color) {
    if (list)
        DebugPen(*list, *toWorld).dot({p.x * ratio, p.y * ratio}, full(color));
}

void Box2dDebugDraw::DrawAABB(const b2AABB& box, const b2Color& color) {
    // The corners go round anticlockwise from the lower left and stay in metres, as DrawPolygon
    // does the scaling.
    const b2Vec2 corners[] = {
        box.lowerBound, {box.upperBound.x, box.lowerBound.y}, box.upperBound, {box.lowerBound.x, box.upperBound.y}};
    DrawPolygon(corners, 4, color);
}

} // namespace nivaro
