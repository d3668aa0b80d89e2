/*
 * Plays small scenes frame by frame and compares bodies, nodes and logged contacts with values
 * that can be worked out by hand. SmallWorld sets up the services, a running scene and its physics
 * world, and its listener writes contacts into a log that the cases read back. The table of rules
 * is played with a fresh SmallWorld for each entry; the tests after it compare whole runs with one
 * another or look at fixed bodies, the order of ends and standard output. A case either lets the
 * frames step the world or turns auto step off and calls step itself.
 */
#include "engine/action/Actions.h"
#include "engine/core/Services.h"
#include "engine/physics/PhysicsBody.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/scene/Director.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <functional>
#include <numbers>

namespace nivaro {
namespace {

/// One scene with a world of bodies, without gravity unless a case sets it, and a log of its contacts as
/// "begin A B", "pre A B" and "end A B" by the bodies' names.
struct SmallWorld {
    ServiceScope services;
    PhysicsWorld* world = nullptr;
    std::vector<std::string> log;
    /// What the begin answers, and what else it does.
    std::function<bool(PhysicsContact&)> onBegin;

    SmallWorld() {
        // A frame has to run before scene() is first used, as scene() dereferences the running
        // scene.
        director().replaceScene(std::make_unique<Scene>());
        director().runFrame();
        world = &scene().enablePhysics();
        world->setGravity({});
        // The callbacks below capture this by copy, since the local is gone when the constructor
        // returns while they live on with the listener.
        const auto line = [this](const char* kind, PhysicsContact& contact) {
            log.push_back(std::string(kind) + " " + contact.bodyA().name() + " " + contact.bodyB().name());
        };
        world->listen(scene(), {.onContactBegin =
                                    [this, line](PhysicsContact& contact) {
                                        line("begin", contact);
                                        return onBegin ? onBegin(contact) : true;
                                    },
                                .onContactPreSolve =
                                    [line](PhysicsContact& contact) {
                                        line("pre", contact);
                                        return true;
                                    },
                                .onContactSeparate = [line](PhysicsContact& contact) { line("end", contact); }});
    }
    // Runs before the members are destroyed, so a contact that ends during the shutdown still
    // finds the log and onBegin alive. Declared first, services is destroyed last.
    ~SmallWorld() { director().shutDown(); }

    static Scene& scene() { return *director().runningScene(); }
    // A frame is 1/60 s of world time, so a body at 300 points a second moves 300 in step(60).
    // With auto step off, a frame moves no body by velocity or gravity.
    static void step(int frames = 1) {
        for (int frame = 0; frame < frames; ++frame)
            director().runFrame();
    }

    /// A size-less node at a point of the parent, or of the scene, with a body that reports everything it meets.
    PhysicsBody& put(std::string name, Vec2 at, std::unique_ptr<PhysicsBody> body, bool dynamic = true,
                     Node* parent = nullptr) {
        Node& node = (parent ? *parent : scene()).add<Node>({.at = at});
        // The name is copied for the node before it is moved into the body, so callbacks can
        // compare either one.
        node.setName(name);
        body->setName(std::move(name));
        body->setDynamic(dynamic);
        // A contact is reported only if each side's mask meets the other's category. With every
        // bit set here, a case can silence a pair by narrowing one side alone.
        body->setContactTestBitmask(0xFFFFFFFF);
        return setPhysicsBody(node, std::move(body));
    }
    PhysicsBody& ball(std::string name, Vec2 at, float radius = 10, PhysicsMaterial material = {}) {
        return put(std::move(name), at, PhysicsBody::createCircle(radius, material));
    }
    PhysicsBody& wall(std::string name, Vec2 at, Size size, PhysicsMaterial material = {}) {
        return put(std::move(name), at, PhysicsBody::createBox(size, material), false);
    }

    // Whole lines are matched, so the names must stand in the order in which the world reports the
    // pair.
    int count(const std::string& line) const { return static_cast<int>(std::ranges::count(log, line)); }
    /// The log without its pre-solves.
    std::vector<std::string> events() const {
        std::vector<std::string> kept;
        for (const std::string& line : log)
            if (!line.starts_with("pre"))
                kept.push_back(line);
        return kept;
    }
};

using Events = std::vector<std::string>;

// An entry of the table below: name is shown with a failure, and play puts its own bodies into the
// empty world it is given.
struct Rule {
    const char* name;
    std::function<void(SmallWorld&)> play;
};

const Rule rules[] = {
    {"restitutions multiply: 1 on 0.75 bounces, 0 on 1 comes to rest",
     [](SmallWorld& w) {
         // BOUNCY falls from 100 to 20, where it touches the floor's top at 10. Those 80 points
         // give it sqrt(2 * 1000 * 80) = 400 points a second, and 1 * 0.75 sends it back at about
         // 300. DEAD gets 0 * 1 = 0; taking the larger of the two would keep it bouncing.
         w.world->setGravity({0, -1000});
         w.wall("LOW", {-100, 0}, {100, 20}, {.restitution = 0.75f});
         w.wall("HIGH", {100, 0}, {100, 20}, {.restitution = 1});
         auto& bouncy = w.ball("BOUNCY", {-100, 100}, 10, {.restitution = 1});
         auto& dead = w.put("DEAD", {100, 100}, PhysicsBody::createBox({20, 20}, {.restitution = 0, .friction = 1}));
         // The greatest upward speed is kept, because the bounce comes after about 0.4 s and
         // gravity has slowed the ball again by the end of the loop.
         float rising = 0;
         for (int frame = 0; frame < 60; ++frame) {
             w.step();
             rising = std::max(rising, bouncy.velocity().y);
         }
         EXPECT_GT(rising, 200) << "bounced back up";
         w.step(120);
         EXPECT_NEAR(dead.velocity().y, 0, 1);
         EXPECT_NEAR(dead.position().y, 20, 1) << "rests on the floor's top at 10";
     }},
    {"a pair collides when each category meets the other's collision mask, and is told of when each meets the "
     "other's contact-test mask",
     [](SmallWorld& w) {
         auto& floor = w.wall("FLOOR", {0, 0}, {400, 20});
         auto& ball = w.ball("BALL", {0, 50});
         // Collision: the floor's 1000 and the ball's 0011 share no bit, which is enough to let
         // the pair pass. Report: the ball's 0100 meets the floor's 0101, and the floor's test
         // mask still has every bit set by put.
         floor.setCategoryBitmask(0b0101);
         floor.setCollisionBitmask(0b1000);
         ball.setCategoryBitmask(0b0011);
         ball.setContactTestBitmask(0b0100);
         ball.setVelocity({0, -300});
         w.step(30);
         EXPECT_LT(ball.position().y, -50) << "passed through: the floor's collision mask misses the ball";
         EXPECT_EQ(w.events(), (Events{"begin BALL FLOOR", "end BALL FLOOR"})) << "reported: both tests meet";
         EXPECT_EQ(w.count("pre BALL FLOOR"), 0);

         // 1000 and 0101 share no bit, so the ball returns upwards through the floor and adds
         // nothing to the two events.
         ball.setContactTestBitmask(0b1000);
         ball.setVelocity({0, 300});
         w.step(30);
         EXPECT_EQ(w.events().size(), 2u) << "no report once the ball's test misses the floor";
         // Now 0001 meets the ball's 0011 and the ball's 0100 meets the floor's 0101, so both
         // sides agree to collide while the test masks keep the contact silent.
         floor.setCollisionBitmask(0b0001);
         ball.setCollisionBitmask(0b0100);
         ball.setVelocity({0, -300});
         w.step(30);
         EXPECT_GT(ball.position().y, 19) << "collided unreported, and bounced";
         EXPECT_GT(ball.velocity().y, 0);
     }},
    {"a refused begin lets the pair pass until they separate, and the separate still comes",
     [](SmallWorld& w) {
         w.wall("FLOOR", {0, 0}, {400, 20});
         auto& ball = w.ball("BALL", {0, 50});
         w.onBegin = [](PhysicsContact&) { return false; };
         // Twenty frames at this speed make 200 points, well past the floor. The whole log is
         // compared afterwards, which also rules out a pre-solve for the refused pair.
         ball.setVelocity({0, -600});
         w.step(20);
         EXPECT_LT(ball.position().y, -50);
         EXPECT_EQ(w.log, (Events{"begin BALL FLOOR", "end BALL FLOOR"}));
     }},
    {"a resting contact has a pre-solve on every step, and begin sees the incoming velocity",
     [](SmallWorld& w) {
         w.world->setGravity({0, -1000});
         // With auto step off the case controls the number of steps: 900 of 1/900 s make the
         // second in which the ball lands and settles.
         w.world->setAutoStep(false);
         w.wall("FLOOR", {0, 0}, {400, 20});
         auto& ball = w.ball("BALL", {0, 40}, 10, {.restitution = 0});
         ball.setVelocity({0, -500});
         Vec2 incoming;
         w.onBegin = [&](PhysicsContact& contact) {
             // Has to be read inside the callback, before the contact is solved, since restitution
             // 0 takes the speed away. Gravity has added to the starting 500 on the way down.
             incoming = contact.bodyA().velocity();
             return true;
         };
         for (int i = 0; i < 60 * 15; ++i)
             w.world->step(1.0f / 900);
         EXPECT_LT(incoming.y, -500);
         const int before = w.count("pre BALL FLOOR");
         // Thirty steps must add exactly thirty lines, also at half the step length used before. A
         // contact left out while the ball lies still would show here.
         for (int i = 0; i < 30; ++i)
             w.world->step(1.0f / 1800);
         EXPECT_EQ(w.count("pre BALL FLOOR"), before + 30);
         EXPECT_EQ(w.count("end BALL FLOOR"), 0);
     }},
    {"circles come before edges and polygons, and of two circles the older one first",
     [](SmallWorld& w) {
         // BOX and EDGES are older than the circles, so age alone would name them first. SMALL
         // reaches only 5 points from the centre, far from the edges, and the two static bodies
         // give no contact with each other, which leaves four pairs.
         w.wall("BOX", {0, 0}, {20, 20});
         w.put("EDGES", {0, 0}, PhysicsBody::createEdgeBox({100, 100}, {}, 4), false);
         auto& big = w.ball("BIG", {0, 0}, 45);
         w.ball("SMALL", {0, 0}, 5);
         big.setVelocity({1, 0});
         w.step();
         Events begins;
         for (const std::string& line : w.events())
             begins.push_back(line);
         std::ranges::sort(begins);
         EXPECT_EQ(begins, (Events{"begin BIG BOX", "begin BIG EDGES", "begin BIG SMALL", "begin SMALL BOX"}));
     }},
    {"a body removed in a callback has its separate and no later event; a position set there is kept",
     [](SmallWorld& w) {
         w.wall("FLOOR", {0, 0}, {400, 20});
         auto& ball = w.ball("BALL", {0, 30});
         auto& other = w.ball("OTHER", {100, 30});
         ball.setVelocity({0, -300});
         other.setVelocity({0, -300});
         // Circles are named before polygons, so bodyA and nodeA are the ball in both contacts.
         w.onBegin = [](PhysicsContact& contact) {
             if (contact.bodyA().name() == "BALL")
                 contact.nodeA()->remove();
             else
                 contact.nodeA()->setPosition({100, 300});
             return true;
         };
         w.step(10);
         Events events = w.events();
         // Both balls start at the same height and speed, so their lines fall in the same steps.
         // Sorting leaves the order between the two pairs out of the comparison.
         std::ranges::sort(events);
         EXPECT_EQ(events, (Events{"begin BALL FLOOR", "begin OTHER FLOOR", "end BALL FLOOR", "end OTHER FLOOR"}));
         EXPECT_EQ(w.count("pre BALL FLOOR"), 0);
         EXPECT_EQ(w.world->bodies().size(), 2u);
         EXPECT_GT(other.position().y, 290) << "went on from the place set";
     }},
    {"a fixed body whose node a callback removes leaves as that step ends, within a run of steps",
     [](SmallWorld& w) {
         w.world->setAutoStep(false);
         w.wall("FLOOR", {0, 0}, {400, 20}).setFixed(true);
         w.wall("LOWER", {0, -60}, {400, 20}).setFixed(true);
         auto& ball = w.ball("BALL", {0, 30});
         w.step();
         ball.setVelocity({0, -300});
         w.onBegin = [](PhysicsContact& contact) {
             if (contact.bodyB().name() == "FLOOR")
                 contact.nodeB()->remove();
             return true;
         };
         // One call of thirty steps. The ball touches LOWER at y = -40, 70 points below its start,
         // after 70 / 300 = 0.23 s or about 14 steps. The floor must therefore be gone long before
         // the call returns for the third event to come.
         w.world->step(1.0f / 60, 30);
         const Events events = w.events();
         ASSERT_GE(events.size(), 3u);
         EXPECT_EQ(Events(events.begin(), events.begin() + 3),
                   (Events{"begin BALL FLOOR", "end BALL FLOOR", "begin BALL LOWER"}));
         EXPECT_EQ(w.world->bodies().size(), 2u);
     }},
    {"removing a touching body, or replacing it, ends its contacts; a node added in a callback joins",
     [](SmallWorld& w) {
         w.world->setGravity({0, -1000});
         auto& floor = w.wall("FLOOR", {0, 0}, {400, 20});
         w.ball("BALL", {0, 25}, 10, {.restitution = 0});
         // Adds one body only: there are two when BALL lands, and already three when ADDED begins
         // its own contact.
         w.onBegin = [&w](PhysicsContact&) {
             if (w.world->bodies().size() < 3)
                 w.ball("ADDED", {100, 25}, 10, {.restitution = 0});
             return true;
         };
         w.step(30);
         EXPECT_EQ(w.world->bodies().size(), 3u);
         Node& floorNode = *floor.node();
         // Set on the node directly and not through put, so the new body starts dynamic and with
         // default masks until the lines below change that. The ends of the old contacts are
         // counted before any further step.
         setPhysicsBody(floorNode, PhysicsBody::createBox({400, 20})).setName("NEW");
         EXPECT_EQ(w.count("end BALL FLOOR"), 1);
         EXPECT_EQ(w.count("end ADDED FLOOR"), 1);
         physicsBody(floorNode)->setDynamic(false);
         physicsBody(floorNode)->setContactTestBitmask(0xFFFFFFFF);
         w.step(5);
         EXPECT_EQ(w.count("begin BALL NEW"), 1);
         floorNode.remove();
         w.step();
         EXPECT_EQ(w.count("end BALL NEW"), 1);

         auto early = std::make_unique<Node>();
         setPhysicsBody(*early, PhysicsBody::createCircle(5)).setName("EARLY");
         // BALL and ADDED are the two bodies left here, since the floor's node has been removed.
         w.step();
         EXPECT_EQ(w.world->bodies().size(), 2u) << "not before its node is in the scene";
         w.scene().add({.at = {300, 0}}, std::move(early));
         w.step();
         EXPECT_EQ(w.world->bodies().size(), 3u);
         // EARLY is found at the back, as the body that joined last.
         EXPECT_NEAR(w.world->bodies().back()->position().x, 300, 0.01);
     }},
    {"bodies follow every ancestor's turn, scale and mirror, and dynamic ones write back in the parent's space",
     [](SmallWorld& w) {
         // For BOX, (10, 0) scaled by 2 and -2 is (20, 0), a quarter turn clockwise makes it (0,
         // -20), and the parent's place gives (100, 80).
         Node& parent = w.scene().add<Node>({.at = {100, 100}, .rotation = 90});
         parent.setScale(2, -2);
         auto& body = w.put("BOX", {10, 0}, PhysicsBody::createBox({10, 4}), true, &parent);
         Node& holder = parent.add<Node>({.at = {0, 20}});
         // With the anchor in its corner, the holder's content runs from (0, 20) to (40, 30) in
         // the parent, so its centre is (20, 25). Scaled this is (40, -50), turned (-50, -40), and
         // in the scene (50, 60).
         holder.setSize({40, 10});
         holder.setAnchor({0, 0});
         auto& centred = setPhysicsBody(holder, PhysicsBody::createCircle(1));
         w.world->setAutoStep(false);
         // So short a step takes places and scales over from the nodes with no motion that the
         // checks could notice.
         w.world->step(1e-6f);
         EXPECT_NEAR(body.position().x, 100, 0.01);
         EXPECT_NEAR(body.position().y, 80, 0.01);
         EXPECT_NEAR(body.mass(), 0.1 * 20 * 8, 0.01) << "scaled by 2 both ways";
         EXPECT_NEAR(centred.position().x, 100 - 2 * 25, 0.01) << "at the content's centre";
         EXPECT_NEAR(centred.position().y, 100 - 2 * 20, 0.01);
         body.setVelocity({0, -60});
         w.world->step(1);
         EXPECT_NEAR(body.node()->x(), 40, 0.01) << "60 down is 30 along the parent's x";
         EXPECT_NEAR(body.node()->y(), 0, 0.01);
     }},
    {"moving and rescaling a static body keeps its contacts; its node's rotation stays as set",
     [](SmallWorld& w) {
         w.world->setGravity({0, -1000});
         Node& layer = w.scene().add<Node>({});
         auto& floor = w.put("FLOOR", {0, 0}, PhysicsBody::createBox({400, 20}), false, &layer);
         // -180 and 180 are the same turn, so writing the body's angle back to this node would
         // show as a change of sign.
         floor.node()->setRotation(-180);
         w.put("BALL", {0, 30}, PhysicsBody::createCircle(10, {.restitution = 0}), true, &layer);
         w.step(30);
         ASSERT_EQ(w.count("begin BALL FLOOR"), 1);
         // The layer goes 180 points to the left in all, drops at once from scale 1 to 0.8 and
         // then grows to 0.918. Making the floor's contacts anew at any of these changes would log
         // an end.
         for (int i = 0; i < 60; ++i) {
             layer.shift({-3, 0});
             layer.setScale(0.8f + 0.002f * static_cast<float>(i));
             w.step();
         }
         EXPECT_EQ(w.count("end BALL FLOOR"), 0);
         EXPECT_EQ(floor.node()->rotation(), -180) << "not wrapped to 180";
     }},
    {"a static body moved by code pushes a dynamic one; a node moved by code spreads its move over the steps",
     [](SmallWorld& w) {
         auto& pusher = w.wall("PUSHER", {0, 0}, {20, 100});
         auto& ball = w.ball("BALL", {30, 0});
         // Five points a frame are 300 a second, and the ball has to take up speed from that. The
         // pusher ends at 50, with its face at 60.
         for (int i = 0; i < 10; ++i) {
             pusher.node()->shift({5, 0});
             w.step();
         }
         EXPECT_GT(ball.velocity().x, 100);
         EXPECT_GT(ball.position().x, 60);

         w.world->setAutoStep(false);
         // KNIFE is 8 wide and STONE covers 217 to 223. A jump of 40 from 200 to 240 would put the
         // knife's right edge at 204 before and its left edge at 236 after, missing the stone. Ten
         // steps of 4 points cannot miss it.
         auto& knife = w.put("KNIFE", {0, 300}, PhysicsBody::createBox({8, 30}));
         w.put("STONE", {220, 300}, PhysicsBody::createCircle(3), false).setCollisionBitmask(0);
         for (int frame = 0; frame < 10; ++frame) {
             knife.node()->shift({40, 0});
             for (int i = 0; i < 10; ++i)
                 w.world->step(1.0f / 600);
             w.step();
         }
         EXPECT_EQ(w.count("begin STONE KNIFE"), 1);
         EXPECT_NEAR(knife.node()->x(), 400, 0.01);
         // At 600 points this is far more than the 40 a frame above, and the knife must be there
         // after one step of 1/600 s.
         knife.node()->setX(1000);
         w.world->step(1.0f / 600);
         EXPECT_NEAR(knife.position().x, 1000, 0.01) << "put somewhere new: no sweep through what lies between";
     }},
    {"no speed limit, per-body gravity, damping, density 0, and no tunnelling through a thin wall",
     [](SmallWorld& w) {
         // The bodies start thousands of points apart so that none meets another. One second of
         // this gravity brings FALLING to -6500, which the bodies with gravity disabled must not
         // feel.
         w.world->setGravity({0, -6500});
         auto& fast = w.ball("FAST", {0, 0});
         fast.setGravityEnable(false);
         fast.setVelocity({3500, 0});
         auto& falling = w.ball("FALLING", {0, 5000});
         auto& damped = w.ball("DAMPED", {0, -5000});
         damped.setGravityEnable(false);
         damped.setLinearDamping(2);
         damped.setVelocity({100, 0});
         auto& car = w.put("CAR", {0, 10000}, PhysicsBody::createBox({20, 40}, {.density = 0}));
         car.setGravityEnable(false);
         car.setVelocity({0, 300});
         w.step(60);
         EXPECT_NEAR(fast.velocity().x, 3500, 0.01);
         EXPECT_NEAR(falling.velocity().y, -6500, 1);
         // Reckoned as four steps of 1/240 s a frame, each dividing the speed by 1 + 2 / 240.
         // After 240 of them 100 has come down to about 13.6.
         EXPECT_NEAR(damped.velocity().x, 100 * std::pow(1 / (1 + 2.0f / 240), 240.0f), 0.5);
         EXPECT_NEAR(car.node()->y(), 10300, 0.5);

         w.world->setGravity({});
         // The cage's sides lie 200 from its centre. SHOT covers 1900 / 60, about 32 points,
         // across in a frame and flies for two seconds, so a single missed hit would leave it
         // outside.
         w.put("CAGE", {0, -20000}, PhysicsBody::createEdgeBox({400, 400}, {.restitution = 1}, 4), false);
         auto& shot = w.ball("SHOT", {0, -20000}, 10, {.restitution = 1});
         shot.setVelocity({1900, 1300});
         w.step(120);
         EXPECT_LT(std::abs(shot.position().x), 200);
         EXPECT_LT(std::abs(shot.position().y + 20000), 200);
     }},
    {"stepped by hand three times 1/180 s a frame, a ball at 1900 points a second bounces off a wall 4 points thick",
     [](SmallWorld& w) {
         w.world->setAutoStep(false);
         for (const float radius : {20.0f, 5.0f}) {
             // Puts the two rounds at heights 2000 and 500, so that their walls, 600 tall, stay
             // apart.
             const float y = radius * 100;
             w.wall("WALL", {300, y}, {4, 600}, {.restitution = 1, .friction = 0});
             auto& ball = w.ball("BALL", {0, y}, radius, {.restitution = 1, .friction = 0});
             ball.setVelocity({1900, 0});
             for (int frame = 0; frame < 30; ++frame) {
                 w.step();
                 // The ball moves 1900 / 180 = 10.6 points a step, more than the wall's 4 and, at
                 // radius 5, more than its own width of 10. Looking for overlap only where a step
                 // ends could miss the wall.
                 w.world->step(1.0f / 180, 3);
             }
             EXPECT_LT(ball.position().x, 300 - radius) << "a ball of radius " << radius << " stays on its side";
             EXPECT_NEAR(ball.velocity().x, -1900, 1);
         }
     }},
    {"rotation set by code drives a body; a ball made inside a static circle is pushed out",
     [](SmallWorld& w) {
         auto& box = w.put("BOX", {0, 0}, PhysicsBody::createBox({10, 10}));
         box.node()->setRotation(30);
         w.step();
         EXPECT_NEAR(box.rotation(), 30, 0.01);
         EXPECT_NEAR(box.node()->rotation(), 30, 0.01);
         w.put("ROCK", {300, 0}, PhysicsBody::createCircle(50), false);
         // The ball's centre starts about 11 from the rock's centre, deep inside its radius of 50.
         // It is clear at 50 + 10 = 60.
         auto& ball = w.ball("BALL", {310, 5});
         w.step(60);
         EXPECT_GT(ball.position().distanceTo({300, 0}), 59);
     }},
    {"polygons of either winding with repeated corners, even one point thin, stop a ball",
     [](SmallWorld& w) {
         // The corners go up the left side, across and down, with (0, 100) given twice. At the
         // node's place they make a wall from x = 50 to 51, so a ball of radius 10 stops at 40.
         const Vec2 clockwise[] = {{0, 0}, {0, 100}, {0, 100}, {1, 100}, {1, 0}};
         w.put("WALL", {50, -50}, PhysicsBody::createPolygon(clockwise), false);
         auto& ball = w.ball("BALL", {0, 0});
         ball.setVelocity({300, 0});
         w.step(60);
         EXPECT_LT(ball.position().x, 41);
         EXPECT_EQ(w.count("begin BALL WALL"), 1);
     }},
    {"a node re-parented in a callback keeps the place given there and then turns with its new parent; a listener "
     "ends with its owner",
     [](SmallWorld& w) {
         Node& disc = w.scene().add<Node>({.at = {0, 200}});
         auto& base = w.put("BASE", {}, PhysicsBody::createCircle(100), false, &disc);
         base.setCollisionBitmask(0);
         auto& knife = w.put("ARROW", {0, 0}, PhysicsBody::createBox({8, 30}));
         knife.setVelocity({0, 1200});
         w.onBegin = [&](PhysicsContact& contact) {
             // BASE is a circle and so is named first, which makes nodeB the box.
             Node& stuck = *contact.nodeB();
             // At 120 below the disc's centre the box, 15 to either side, is 5 points clear of the
             // rim at 100, so it doesn't touch BASE again.
             disc.adopt(stuck, {.at = {0, -120}, .rotation = 180});
             // The speed of 1200 would otherwise carry the body, and with it the node, away from
             // the place just given.
             physicsBody(stuck)->setVelocity({});
             return true;
         };
         w.step(10);
         ASSERT_EQ(knife.node()->parent(), &disc);
         EXPECT_EQ(knife.node()->position(), Vec2(0, -120));
         disc.setRotation(90);
         w.step();
         EXPECT_NEAR(knife.position().x, -120, 0.01) << "a quarter turn clockwise takes the bottom to the left";
         EXPECT_NEAR(knife.position().y, 200, 0.01);
         // The box's 180 in the disc and the disc's 90 make 270. The remainder drops whole turns,
         // so -90 would pass as well.
         EXPECT_NEAR(std::remainder(knife.rotation() - 270, 360.0f), 0, 0.01);

         Node& listener = w.scene().add<Node>({});
         int heard = 0;
         w.world->listen(listener, {.onContactBegin = [&heard](PhysicsContact&) { return ++heard > 0; }});
         listener.remove();
         // LATE lies on the rim of BASE, so a contact is sure to begin, and heard would count it
         // if the listener were still there.
         w.ball("LATE", {0, 100}, 10);
         w.step();
         EXPECT_EQ(heard, 0);
     }},
    {"a ball rolls on hundreds of columns whose layer scrolls and zooms every frame, stepped 15 times a frame",
     [](SmallWorld& w) {
         w.world->setGravity({0, -600});
         w.world->setAutoStep(false);
         Node& zoom = w.scene().add<Node>({.at = {320, 300}});
         // Set back by as much as its parent stands forward, so zoom scales the layer about the
         // scene's point (320, 300) while the shift scrolls it.
         Node& layer = zoom.add<Node>({.at = {-320, -300}});
         for (int i = 0; i < 300; ++i) {
             const float x = static_cast<float>(i) * 10;
             // Each top rises by 0.5 over its width of 10 and ends as high as the next begins: the
             // first goes from 100 to 100.5, the second from 100.5 to 101. Together they make one
             // unbroken slope up to the right.
             const Vec2 column[] = {{0, 0}, {0, 100 + x / 20}, {10, 100 + (x + 10) / 20}, {10, 0}};
             w.put("FLOOR", {x - 200, 0}, PhysicsBody::createPolygon(column), false, &layer);
         }
         auto& ball = w.put("BALL", {100, 125}, PhysicsBody::createCircle(15, {.density = 1000, .restitution = 0}),
                            true, &layer);
         for (int frame = 0; frame < 120; ++frame) {
             layer.shift({-2, 0});
             zoom.setScale(1 - 0.001f * static_cast<float>(frame));
             for (int i = 0; i < 15; ++i)
                 w.world->step(1.0f / 900);
             w.step();
         }
         // Begins less ends gives the columns touched now: one, or two when the ball lies over a
         // seam. An end lost or a begin told twice while the columns move would upset the count.
         const int touching = w.count("begin BALL FLOOR") - w.count("end BALL FLOOR");
         EXPECT_TRUE(touching == 1 || touching == 2) << touching;
         EXPECT_LT(ball.velocity().x, -5) << "rolled down the slope";
         EXPECT_GT(ball.node()->y(), 100) << "on top";
     }},
    {"two bodies that are not dynamic meet when code moves one, reported without a pre-solve",
     [](SmallWorld& w) {
         auto& floor = w.wall("FLOOR", {0, 0}, {200, 20});
         // Categories 5 and 17 share the bit 1 that both test masks hold, so the pair is reported.
         // The floor's collision mask 128 misses 17, and that doesn't stop the report.
         floor.setCategoryBitmask(5);
         floor.setContactTestBitmask(1);
         floor.setCollisionBitmask(128);
         Node& ball = w.scene().add<Node>({.at = {0, 100}});
         auto& foot = w.put("FOOT", {0, -20}, PhysicsBody::createCircle(10), false, &ball);
         foot.setCategoryBitmask(17);
         foot.setContactTestBitmask(1);
         foot.setCollisionBitmask(1);
         w.put("TOE", {5, -20}, PhysicsBody::createCircle(10), false, &ball);
         // FOOT starts at 80 in the scene and ends 150 lower at -70, below the floor's underside
         // at -10, so the contacts end as well.
         for (int frame = 0; frame < 30; ++frame) {
             ball.shift({0, -5});
             w.step();
         }
         Events events = w.events();
         std::ranges::sort(events);
         EXPECT_EQ(events, (Events{"begin FOOT FLOOR", "begin TOE FLOOR", "end FOOT FLOOR", "end TOE FLOOR"}))
             << "went through; the foot and the toe beside it, under one parent, never meet";
         EXPECT_EQ(w.count("pre FOOT FLOOR"), 0);
     }},
    {"values that are not finite, and a scale of 0, harm nothing",
     [](SmallWorld& w) {
         auto& ball = w.ball("BALL", {0, 0});
         // The ball must stay at exactly (0, 0), so each of these calls has to leave it unmoved,
         // and the gravity has to remain the zero set by the constructor.
         ball.setVelocity({NAN, 0});
         ball.applyImpulse({0, INFINITY});
         ball.setAngularVelocity(NAN);
         ball.applyForce({NAN, NAN});
         w.world->setGravity({0, NAN});
         Node& flat = w.scene().add<Node>({.at = {100, 0}, .scale = 0});
         w.put("FLAT", {}, PhysicsBody::createBox({10, 10}), true, &flat);
         auto& lost = w.ball("LOST", {0, 200});
         w.step();
         lost.node()->setPosition({NAN, 0});
         w.step(10);
         EXPECT_EQ(ball.position(), Vec2(0, 0));
         EXPECT_EQ(lost.position(), Vec2(0, 200)) << "stays where it was";
         flat.setScale(1);
         w.step();
         // FLAT is at index 1, between BALL and LOST, so it took its place in the list while its
         // parent's scale was still 0.
         EXPECT_NEAR(w.world->bodies()[1]->position().x, 100, 0.01);
     }},
    {"shapes sit at their offset from the node, for a wall and for a falling body",
     [](SmallWorld& w) {
         w.world->setGravity({0, -1000});
         // The offset makes the box cover 60 to 140 across, so it lies under LANDED at 70 and
         // HANGING at 125 but not under its own node at 0.
         w.put("FLOOR", {0, 0}, PhysicsBody::createBox({80, 20}, {}, {100, 0}), false);
         auto& missed = w.ball("MISSED", {0, 60}, 10, {.restitution = 0});
         auto& landed = w.ball("LANDED", {70, 60}, 10, {.restitution = 0});
         auto& hanging = w.put("HANGING", {125, 200}, PhysicsBody::createCircle(10, {.restitution = 0}, {0, -30}));
         // A body free to turn could tip over its circle, and then the node's height would no
         // longer tell where the circle rests.
         hanging.setRotationEnable(false);
         w.step(120);
         EXPECT_LT(missed.position().y, -100) << "nothing under the node itself";
         EXPECT_NEAR(landed.position().y, 20, 1) << "on the top of the box moved 100 to the right";
         EXPECT_NEAR(hanging.node()->y(), 20 + 30, 1) << "the circle 30 below its node rests on the box";
         EXPECT_EQ(w.count("begin MISSED FLOOR"), 0);
     }},
    {"bodies start dynamic; angular velocity is radians a second, anticlockwise",
     [](SmallWorld& w) {
         w.world->setGravity({0, -600});
         Node& node = w.scene().add<Node>({.at = {0, 0}});
         auto& plain = setPhysicsBody(node, PhysicsBody::createBox({10, 10}));
         EXPECT_TRUE(plain.isDynamic());
         plain.setGravityEnable(false);
         // Velocity is in radians and anticlockwise, but rotation is in degrees and clockwise, so
         // pi / 2 for one second reads as -90 or, a whole turn on, 270.
         plain.setAngularVelocity(std::numbers::pi_v<float> / 2);
         w.step(60);
         EXPECT_NEAR(plain.angularVelocity(), std::numbers::pi / 2, 1e-4);
         EXPECT_NEAR(std::remainder(plain.rotation() + 90, 360.0f), 0, 0.1) << "a quarter turn anticlockwise in 1 s";
         EXPECT_NEAR(std::remainder(node.rotation() + 90, 360.0f), 0, 0.1);
         plain.setGravityEnable(true);
         // Half a second at 600 gives a fall of 600 * 0.5 * 0.5 / 2 = 75 points.
         w.step(30);
         EXPECT_LT(node.y(), -50) << "falls";
     }},
    {"stepped by the mode 3 times a frame by 1/180 s, and not at all by the frame",
     [](SmallWorld& w) {
         w.world->setAutoStep(false);
         w.wall("WALL", {200, 0}, {20, 100});
         auto& ball = w.ball("BALL", {0, 0});
         ball.setVelocity({120, 0});
         w.step(10);
         EXPECT_EQ(ball.node()->x(), 0);
         // Sixty times 3 / 180 s is one second, or 120 points. The wall's near face is at 190 and
         // the ball's radius is 10, so they touch at 180, half way through the second loop.
         for (int frame = 0; frame < 60; ++frame) {
             for (int i = 0; i < 3; ++i)
                 w.world->step(1.0f / 180);
             w.step();
         }
         EXPECT_NEAR(ball.node()->x(), 120, 0.01);
         EXPECT_EQ(w.count("begin BALL WALL"), 0);
         for (int frame = 0; frame < 60; ++frame) {
             for (int i = 0; i < 3; ++i)
                 w.world->step(1.0f / 180);
             w.step();
         }
         EXPECT_EQ(w.count("begin BALL WALL"), 1);
         EXPECT_LT(ball.node()->x(), 181);
     }},
    {"a body moved only by an action reports and pushes, also after everything lay still for seconds",
     [](SmallWorld& w) {
         auto& paddle = w.wall("PADDLE", {0, 0}, {20, 100});
         Node& gates = w.scene().add<Node>({});
         w.put("GATE", {150, 40}, PhysicsBody::createBox({20, 20}), false, &gates).setCollisionBitmask(0);
         auto& ball = w.ball("BALL", {100, -20});
         // Ten seconds without motion, long enough for Box2D to put a body to sleep.
         w.step(600);
         ASSERT_TRUE(w.log.empty());
         paddle.node()->run(act::moveBy(1, {200, 0}));
         // Ten frames more than the action's one second, so the paddle has arrived when it is
         // checked.
         w.step(70);
         EXPECT_NEAR(paddle.position().x, 200, 0.01);
         // Both bodies are boxes, so their shapes don't settle which is named first and either
         // order is accepted.
         EXPECT_EQ(w.count("begin PADDLE GATE") + w.count("begin GATE PADDLE"), 1);
         EXPECT_EQ(w.count("begin BALL PADDLE"), 1);
         EXPECT_GT(ball.position().x, 200) << "woken and pushed";
     }},
    {"a damped body that is not dynamic stands exactly where its node puts it through every step, and carries what "
     "rests on it when the node moves",
     [](SmallWorld& w) {
         w.world->setGravity({0, -1000});
         // The layer's turn of 4 and the floor's of -4 cancel, so the floor is level, but by way
         // of fractions that don't come out round. The comparisons below are exact: a place worked
         // out with other rounding in some step, or a velocity left on the body, would fail them.
         Node& layer = w.scene().add<Node>({.at = {13.37f, 2.5f}, .scale = 0.7f});
         layer.setRotation(4);
         auto& floor = w.put("FLOOR", {100.3f, 50.1f}, PhysicsBody::createBox({300, 20}), false, &layer);
         floor.node()->setRotation(-4);
         floor.setLinearDamping(1);
         floor.setAngularDamping(1);
         auto& ball = w.ball("BALL", {86, 60});
         w.step();
         const Vec2 at = floor.position();
         const float angle = floor.rotation();
         for (int frame = 0; frame < 120; ++frame) {
             w.step();
             ASSERT_EQ(floor.position(), at) << "frame " << frame;
             ASSERT_EQ(floor.rotation(), angle) << "frame " << frame;
             ASSERT_EQ(floor.velocity(), Vec2{});
             ASSERT_EQ(floor.angularVelocity(), 0);
         }
         EXPECT_GT(w.count("pre BALL FLOOR"), 100) << "the listener was asked in every step";
         const float resting = ball.position().y;
         floor.node()->shift({0, 10});
         w.step(2);
         // The node moves along the layer's own y, so its 10 points are scaled by 0.7 and tilted
         // by 4 degrees, which lifts the floor by about 6.98.
         EXPECT_NEAR(floor.position().y - at.y, 10 * 0.7f * std::cos(4 * std::numbers::pi_v<float> / 180), 0.01);
         EXPECT_GT(ball.position().y, resting + 5) << "lifted by the floor's move";
     }},
    {"a body follows a parent that grows from 0.0001",
     [](SmallWorld& w) {
         Node& parent = w.scene().add<Node>({.at = {100, 100}, .scale = 0.0001f});
         auto& body = w.put("GROWN", {50, 0}, PhysicsBody::createCircle(10, {.density = 1}), true, &parent);
         // Grows in 23 rounds to about 0.75, starting from a radius of 10 * 0.0001 = 0.001 points.
         // Steps of 1.5 don't land on 1, so the full scale is set after the loop.
         for (float scale = 0.0001f; scale < 1; scale *= 1.5f) {
             parent.setScale(scale);
             w.step();
             ASSERT_TRUE(std::isfinite(body.position().x));
         }
         parent.setScale(1);
         w.step();
         EXPECT_NEAR(body.position().x, 150, 0.01);
         EXPECT_NEAR(body.mass(), std::numbers::pi * 100, 0.1);
     }},
};

TEST(Physics, Rules) {
    for (const Rule& rule : rules) {
        SCOPED_TRACE(rule.name);
        // Made inside the loop, so one rule's director is shut down before the next rule sets up
        // its own.
        SmallWorld world;
        rule.play(world);
    }
}

/// What a run of frames shows: the contacts, where the callbacks found the nodes, and after every frame each body and
/// its node.
struct Trace {
    // The bodies' names after each frame, in the world's order, followed by the whole log with a
    // marker for each frame.
    std::vector<std::string> lines;
    // Entered in the order in which things happen, so two runs can be compared index by index.
    std::vector<float> figures;
};

/// Sixty frames of thirty steps, stepped one by one or together, among balls and a box on a turned and mirrored layer,
/// a pusher moved by code, a carrier with a body on its node's child, and callbacks that read the nodes, turn the
/// layer, place a node, add a body and remove one.
Trace playFrames(bool together) {
    SmallWorld w;
    Trace trace;
    w.world->setAutoStep(false);
    w.world->setGravity({0, -900});
    Node& layer = w.scene().add<Node>({.at = {320, 300}, .rotation = 20});
    layer.setScale(-1.25f, 1.25f);
    w.put("FLOOR", {0, -150}, PhysicsBody::createBox({500, 20}), false, &layer);
    for (const float x : {-240.0f, 240.0f})
        w.put("WALL", {x, 0}, PhysicsBody::createBox({20, 300}), false, &layer);
    auto& pusher = w.put("PUSHER", {-200, -125}, PhysicsBody::createBox({20, 30}), false, &layer);
    for (int i = 0; i < 6; ++i) {
        const float at = static_cast<float>(i);
        auto& ball = w.put("BALL", {-150 + 50 * at, 20 * at}, PhysicsBody::createCircle(12, {.restitution = 0.6f}),
                           true, &layer);
        ball.setVelocity({40 * (at - 3), 0});
        ball.setAngularVelocity(1);
    }
    w.put("BOX", {0, 100}, PhysicsBody::createBox({30, 20}), true, &layer);
    // Falls by itself, away from the layer. RIDER is not dynamic but sits on a child of this
    // dynamic body's node, so its place depends on a node that the world itself moves during the
    // steps.
    Node& carrier = *w.ball("CARRIER", {700, 900}, 15).node();
    const auto addRider = [&] { return &w.put("RIDER", {0, 30}, PhysicsBody::createBox({10, 10}), false, &carrier); };
    PhysicsBody* rider = addRider();

    int frame = 0;
    int nextAction = 10;
    int action = 0;
    bool placed = false;
    bool turned = false;
    w.onBegin = [&](PhysicsContact& contact) {
        for (const Node* node : {contact.nodeA(), contact.nodeB()}) {
            const Vec2 at = node->toWorld({});
            trace.figures.insert(trace.figures.end(), {at.x, at.y, node->rotation()});
        }
        Node& first = *contact.nodeA();
        // There is no deed before frame 10 and there are at least six frames between two; other
        // begins only record figures. The fourth deed waits for a contact that names a BALL first,
        // so that no other body is removed.
        if (frame < nextAction || (action == 3 && first.name() != "BALL"))
            return true;
        nextAction = frame + 6;
        switch (action++) {
        case 0:
            layer.setRotation(layer.rotation() + 5);
            turned = true;
            break;
        case 1:
            first.shift({0, 40});
            // Leaves this frame out of the closing comparison, as the node has been put away from
            // its body. The loop clears the mark at every frame, while turned stays set.
            placed = true;
            break;
        case 2:
            w.put("LATE", {0, 120}, PhysicsBody::createCircle(8), true, &layer);
            break;
        case 3:
            first.remove();
            break;
        }
        return true;
    };
    std::size_t loggedBefore = 0;
    for (; frame < 60; ++frame) {
        pusher.node()->shift({frame < 30 ? 6.0f : -6.0f, 0});
        if (frame == 5)
            rider->node()->remove();
        if (frame == 50)
            rider = addRider();
        if (frame == 45)
            layer.setScale(-1.2f, 1.2f);
        placed = false;
        // The only difference between the two runs: one call for thirty steps, or thirty calls for
        // one. Either way 30 / 1800 s make up a frame.
        if (together)
            w.world->step(1.0f / 1800, 30);
        else
            for (int i = 0; i < 30; ++i)
                w.world->step(1.0f / 1800);
        w.step();
        // The library ends the contacts of one step in an order that follows where their shapes lie in memory.
        std::sort(w.log.begin() + static_cast<std::ptrdiff_t>(loggedBefore), w.log.end());
        // The marker goes in after the sort and is then counted too, so the next sort starts
        // behind it and no line moves from one frame to another.
        loggedBefore = w.log.size();
        w.log.push_back("frame " + std::to_string(frame));
        ++loggedBefore;
        for (const PhysicsBody* body : w.world->bodies()) {
            const Node& node = *body->node();
            trace.lines.push_back(body->name());
            trace.figures.insert(trace.figures.end(),
                                 {node.x(), node.y(), node.rotation(), body->position().x, body->position().y,
                                  body->rotation(), body->velocity().x, body->velocity().y});
            // A turn of the layer in a callback moves its nodes but not their bodies.
            if (body->isDynamic() && !placed && !(turned && node.parent() == &layer)) {
                EXPECT_LT(node.toWorld({}).distanceTo(body->position()), 0.01f)
                    << body->name() << " ends frame " << frame << " where its body is";
            }
        }
    }
    EXPECT_EQ(action, 4) << "every callback's deed was done";
    trace.lines.insert(trace.lines.end(), w.log.begin(), w.log.end());
    return trace;
}

// The figures are compared as exact floats, so both ways of stepping must give the same results
// and not merely close ones.
TEST(Physics, StepsOfAFrameTakenTogetherEndAsOneByOne) {
    const Trace single = playFrames(false);
    const Trace together = playFrames(true);
    EXPECT_EQ(single.lines, together.lines);
    // Asserted first, because mismatch stops at the end of the shorter range and would accept a
    // run that merely broke off early.
    ASSERT_EQ(single.figures.size(), together.figures.size());
    const auto differs = std::ranges::mismatch(single.figures, together.figures).in1;
    EXPECT_EQ(differs, single.figures.end()) << "figure " << differs - single.figures.begin() << " differs";
}

/// Where a ball dropped on a floor of five columns comes to rest, and what it met, while their layer moves left every
/// frame and now and then scales, as a scrolling and zooming camera does, with fifteen steps a frame.
struct Ride {
    // Taken in the layer's own space, so that the scrolling and scaling don't enter into the
    // comparison.
    Vec2 ballInLayer;
    Events events;
};

Ride rideOver(bool fixed) {
    SmallWorld w;
    w.world->setAutoStep(false);
    w.world->setGravity({0, -900});
    Node& layer = w.scene().add<Node>({.at = {320, 300}});
    std::vector<PhysicsBody*> columns;
    for (int i = 0; i < 5; ++i) {
        // The five columns stand side by side from -100 to 100, with the ball above the middle
        // one.
        auto& column =
            w.put("FLOOR", {-80 + 40 * static_cast<float>(i), 0}, PhysicsBody::createBox({40, 20}), false, &layer);
        column.setFixed(fixed);
        columns.push_back(&column);
    }
    auto& ball = w.put("BALL", {0, 60}, PhysicsBody::createCircle(10, {.restitution = 0.3f}), true, &layer);
    for (int frame = 0; frame < 120; ++frame) {
        layer.shift({-3, 0});
        // Comes at frames 5, 15, 25 and so on, where frame % 4 is 1 and 3 in turn, so the scale
        // changes between 1.02 and 1.06.
        if (frame % 10 == 5)
            layer.setScale(1 + 0.02f * static_cast<float>(frame % 4));
        w.step();
        w.world->step(1.0f / 900, 15);
        // At rest the centre is at 20, the columns' top at 10 plus the radius of 10, which leaves
        // one point for overlap.
        EXPECT_GT(ball.node()->y(), 19) << "the ball never sinks into the floor, frame " << frame;
        // The bodies' places are the scene's, however far the layer has gone.
        EXPECT_LT(ball.position().distanceTo(ball.node()->toWorld({})), 0.01f) << frame;
        for (const PhysicsBody* column : columns)
            EXPECT_LT(column->position().distanceTo(column->node()->toWorld({})), 0.02f) << frame;
    }
    EXPECT_LT(std::abs(ball.velocity().y), 1) << "at rest";
    return {ball.node()->position(), w.events()};
}

// Both rides follow the same script and differ only in setFixed. Equal events mean that fixed
// columns neither lose nor repeat a contact while the layer moves and scales.
TEST(Physics, FixedBodiesCarriedByTheirLayerHoldABallAsOtherBodiesThatAreNotDynamicDo) {
    const Ride fixed = rideOver(true);
    const Ride followed = rideOver(false);
    EXPECT_NEAR(fixed.ballInLayer.x, 0, 0.1f);
    EXPECT_NEAR(fixed.ballInLayer.y, 20, 0.5f) << "on the columns' top at 10";
    EXPECT_LT(fixed.ballInLayer.distanceTo(followed.ballInLayer), 0.05f);
    ASSERT_FALSE(fixed.events.empty());
    EXPECT_EQ(fixed.events.front(), "begin BALL FLOOR");
    EXPECT_EQ(fixed.events, followed.events);
}

TEST(Physics, AFixedBodyIsNeverDynamicAndJumpsWhereItsNodeIsPut) {
    SmallWorld w;
    w.world->setGravity({0, -900});
    auto& floor = w.wall("FLOOR", {0, 0}, {200, 20});
    auto& ball = w.ball("BALL", {0, 40});
    floor.setFixed(true);
    EXPECT_TRUE(floor.isFixed());
    EXPECT_FALSE(floor.isDynamic());
    w.step(60);
    EXPECT_NEAR(ball.position().y, 20, 0.5f);
    // Put 100 lower, it leaves the ball in the air, pushing nothing, and catches it there.
    floor.node()->setPosition({0, -100});
    w.step();
    EXPECT_LT(ball.velocity().y, 0) << "falls";
    // A fall of 100 points at 900 takes about 0.47 s, so a second is enough to land and settle.
    w.step(60);
    EXPECT_NEAR(ball.position().y, -80, 0.5f);
    EXPECT_NEAR(floor.position().y, -100, 0.01f);
    // Made dynamic, it is no longer fixed; no longer fixed, it stays not dynamic and follows its node as such, also
    // in a run of steps without contacts, over which its node's move is spread, and it ends the run still.
    ball.node()->remove();
    w.world->setAutoStep(false);
    for (int frame = 0; frame < 2; ++frame) {
        w.step();
        w.world->step(1.0f / 900, 15);
    }
    floor.setFixed(false);
    EXPECT_FALSE(floor.isFixed());
    EXPECT_FALSE(floor.isDynamic());
    w.world->step(1.0f / 900, 15);
    w.step();
    floor.node()->shift({30, 0});
    w.world->step(1.0f / 900, 15);
    // The move is complete when the run of steps ends, and no velocity may be left that would
    // carry the floor further.
    EXPECT_NEAR(floor.position().x, 30, 0.01f);
    EXPECT_EQ(floor.velocity(), Vec2{});
    floor.setFixed(true);
    floor.setDynamic(true);
    EXPECT_FALSE(floor.isFixed());
    EXPECT_TRUE(floor.isDynamic());
}

/// Contacts that end in one step are told in the order in which they began, wherever the heap put their shapes: a
/// lid lifted off six columns at once, in worlds made after different amounts of memory were taken.
TEST(Physics, ContactsThatEndTogetherAreToldInTheOrderTheyBegan) {
    // Outlives each trial's world, so the blocks stay allocated and every new world is laid out on
    // a heap that differs by 40, 128, 216 bytes and so on.
    std::vector<std::vector<char>> taken;
    for (int trial = 0; trial < 8; ++trial) {
        taken.emplace_back(static_cast<std::size_t>(40 + 88 * trial));
        SmallWorld w;
        w.world->setGravity({0, -900});
        for (int i = 0; i < 6; ++i)
            w.wall("C" + std::to_string(i), {-50 + 20 * static_cast<float>(i), 0}, {18, 20});
        // The lid covers -65 to 65 and so all six columns. It starts 4 points above their tops and
        // drops onto them.
        auto& lid = w.put("LID", {0, 24}, PhysicsBody::createBox({130, 20}));
        w.step(60);
        // Replays the log into the pairs that still touch, in the order of their latest begin: a
        // pair that ends is taken out and goes to the back if it begins again. Cutting off "begin
        // " or "end " leaves the same two names for both.
        Events touching;
        for (const std::string& line : w.events())
            if (line.starts_with("begin "))
                touching.push_back(line.substr(6));
            else
                std::erase(touching, line.substr(4));
        ASSERT_EQ(touching.size(), 6u) << "the lid rests on every column";
        const std::size_t before = w.log.size();
        // Lifted far clear in one move, so the six contacts end together.
        lid.node()->setPosition({0, 300});
        w.step();
        Events ended;
        for (std::size_t i = before; i < w.log.size(); ++i)
            if (w.log[i].starts_with("end "))
                ended.push_back(w.log[i].substr(4));
        EXPECT_EQ(ended, touching) << "trial " << trial;
    }
}

// The driver answers on standard output, so the physics must say nothing there, also as its library first starts.
TEST(PhysicsDeathTest, SaysNothingOnStandardOutput) {
    // The threadsafe style starts the test program afresh for the child, so the library's first
    // start falls under the capture even when earlier tests have used it.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    const auto play = [] {
        testing::internal::CaptureStdout();
        {
            // The inner block destroys the world before the output is read, so what the shutdown
            // prints counts too.
            SmallWorld world;
            world.ball("BALL", {});
            world.step();
        }
        // The exit code carries the result out of the child process: 0 if nothing was printed,
        // otherwise 1.
        std::exit(testing::internal::GetCapturedStdout().empty() ? 0 : 1);
    };
    EXPECT_EXIT(play(), testing::ExitedWithCode(0), "");
}

} // namespace
} // namespace nivaro
