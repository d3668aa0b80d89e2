#include "engine/physics/Box2dHelper.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <vector>

namespace nivaro {
namespace {

/// Counts the contacts that begin with one body.
struct BeginCounter final : b2ContactListener {
    explicit BeginCounter(const b2Body* watched) : watched(watched) {}

    void BeginContact(b2Contact* contact) override {
        if (contact->GetFixtureA()->GetBody() == watched || contact->GetFixtureB()->GetBody() == watched)
            ++begins;
    }

    const b2Body* watched;
    int begins = 0;
};

b2Body* edgeBody(b2World& world, const std::vector<b2Vec2>& points, float friction) {
    b2BodyDef definition;
    b2Body* body = world.CreateBody(&definition);
    for (std::size_t i = 1; i < points.size(); ++i) {
        b2EdgeShape edge;
        edge.SetTwoSided(points[i - 1], points[i]);
        b2FixtureDef fixture;
        fixture.shape = &edge;
        fixture.density = 0;
        fixture.friction = friction;
        body->CreateFixture(&fixture);
    }
    return body;
}

b2Body* ballBody(b2World& world, b2Vec2 at, float radius, float density, float friction, float restitution) {
    b2BodyDef definition;
    definition.type = b2_dynamicBody;
    definition.position = at;
    definition.bullet = true;
    b2Body* body = world.CreateBody(&definition);
    b2CircleShape circle;
    circle.m_radius = radius;
    b2FixtureDef fixture;
    fixture.shape = &circle;
    fixture.density = density;
    fixture.friction = friction;
    fixture.restitution = restitution;
    body->CreateFixture(&fixture);
    return body;
}

// The brick breaker's aim preview puts its probe on the floor line, fires it and steps the world 60 times, stopping
// the probe when it begins to touch the floor. With this release a probe that starts touching the floor begins its
// contact in the first step, before it has left: the preview has to ignore that first touch. One that comes back
// down begins a new contact with the floor.
TEST(Box2d, APreviewProbeOnTheFloorLineTouchesItAtOnceAndAgainWhenItComesBack) {
    constexpr float metresPerPixel = 0.01f;
    constexpr float radius = 20 * metresPerPixel;
    b2World world({0, 0});
    edgeBody(world, {{0, 0}, {6.4f, 0}}, 0.2f);
    edgeBody(world, {{0, 0}, {0, 8.2286f}, {6.4f, 8.2286f}, {6.4f, 0}}, 0.2f);
    b2Body* probe = ballBody(world, {3.2f, radius}, radius, 0, 0, 1);
    BeginCounter floor(probe);
    world.SetContactListener(&floor);

    const float angle = 80 * std::numbers::pi_v<float> / 180;
    probe->SetLinearVelocity({10 * std::cos(angle), 10 * std::sin(angle)});
    world.Step(1.0f / 60, 8, 3);
    EXPECT_EQ(floor.begins, 1) << "touching at the launch point";
    EXPECT_GT(probe->GetPosition().y, radius) << "and on its way up, though of density 0";
    for (int i = 0; i < 120 && floor.begins < 3; ++i)
        world.Step(1.0f / 60, 8, 3);
    EXPECT_GE(floor.begins, 2) << "back on the floor after the top edge";
    EXPECT_NEAR(probe->GetLinearVelocity().Length(), 10, 0.01) << "every bounce is elastic";
}

// The hill drive destroys its ground body and builds it anew every frame from a few hundred edges. The wheels and
// the car on their springs must ride on it as on a lasting ground.
TEST(Box2d, AGroundRebuiltEveryFrameCarriesTheCarOnItsSprings) {
    b2World world({0, -35});
    world.SetAllowSleeping(false);
    world.SetContinuousPhysics(true);
    const auto groundY = [](float x) { return 1 + 0.5f * std::cos(x / 4); };

    b2BodyDef chassisDefinition;
    chassisDefinition.type = b2_dynamicBody;
    chassisDefinition.position = {10, groundY(10) + 1.9f};
    b2Body* chassis = world.CreateBody(&chassisDefinition);
    const b2Vec2 outline[] = {{-2.0f, -0.8f}, {2.4f, -0.8f}, {2.4f, 0}, {1.2f, 1.2f}, {-1.0f, 1.2f}, {-2.0f, 0}};
    b2PolygonShape body;
    body.Set(outline, 6);
    chassis->CreateFixture(&body, 0.1f);
    std::vector<b2WheelJoint*> springs;
    std::vector<b2Body*> wheels;
    for (float offset : {-1.0f, 1.5f}) {
        b2Body* wheel = ballBody(world, {10 + offset, groundY(10 + offset) + 0.9f}, 0.84375f, 0.5f, 0.9f, 0);
        wheels.push_back(wheel);
        b2WheelJointDef joint;
        joint.Initialize(chassis, wheel, wheel->GetPosition(), {0, 1});
        setWheelSpring(joint, 4, 0.7f);
        EXPECT_GT(joint.stiffness, 0);
        EXPECT_GT(joint.damping, 0);
        joint.maxMotorTorque = 45;
        springs.push_back(static_cast<b2WheelJoint*>(world.CreateJoint(&joint)));
    }
    // The spring of 4 Hz on the wheel's share of the masses: k = m (2 pi f)^2.
    const float mass = chassis->GetMass() * wheels[0]->GetMass() / (chassis->GetMass() + wheels[0]->GetMass());
    EXPECT_NEAR(springs[0]->GetStiffness(), mass * std::pow(2 * std::numbers::pi_v<float> * 4, 2.0f), 0.01);
    EXPECT_NEAR(springs[0]->GetDamping(), 2 * mass * 0.7f * 2 * std::numbers::pi_v<float> * 4, 0.01);

    b2Body* ground = nullptr;
    for (int frame = 0; frame < 240; ++frame) {
        if (ground)
            world.DestroyBody(ground);
        std::vector<b2Vec2> points;
        for (float x = -20; x <= 60; x += 10.0f / pointsPerMetre)
            points.push_back({x, groundY(x)});
        ground = edgeBody(world, points, 10);
        springs[0]->SetMotorSpeed(frame < 120 ? 0 : -40);
        springs[0]->EnableMotor(true);
        world.Step(1.0f / 60, 2, 10);
        for (b2Body* wheel : wheels)
            ASSERT_GT(wheel->GetPosition().y, groundY(wheel->GetPosition().x) + 0.84375f - 0.05f) << frame;
    }
    EXPECT_GT(chassis->GetPosition().x, 12) << "the rear motor drove it to the right";
    EXPECT_GT(chassis->GetPosition().y, groundY(chassis->GetPosition().x) + 0.5f) << "upright on its wheels";
}

} // namespace
} // namespace nivaro
