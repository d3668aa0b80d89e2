#pragma once

// The 3D bodies' side in the physics library, built as a library of its own that is loaded when the first body or
// world is made: few games have them, and the physics library with its two companions would otherwise cost every
// launch their loading and binding. Only what is defined here and in headers crosses between the two.

#include "engine/core/Geometry.h"

#include <functional>
#include <memory>
#include <vector>

namespace nivaro::bodies3d {

struct Contact {
    Vec3 onFirst;
    Vec3 onSecond;
    /// Of length 1, from the second body towards the first.
    Vec3 towardsFirst;
    float distance = 0;
};

struct Line {
    Vec3 from;
    Vec3 to;
    /// Red, green and blue from 0 to 1.
    Vec3 color;
};

/// A solid box. Turns are in degrees about x, then y, then z, with z clockwise as seen from the front.
class Body {
public:
    virtual ~Body() = default;
    virtual void place(Vec3 position, Vec3 turn) = 0;
    virtual Vec3 position() const = 0;
    virtual Vec3 turn() const = 0;
    virtual Vec3 linearVelocity() const = 0;
    virtual void setLinearVelocity(Vec3 velocity) = 0;
    /// Degrees a second about each axis.
    virtual Vec3 angularVelocity() const = 0;
    virtual void setAngularVelocity(Vec3 degrees) = 0;
    virtual void setFriction(float friction) = 0;
    virtual void setRestitution(float restitution) = 0;
};

class World {
public:
    /// The owners of two bodies that touch after a step, and where.
    using Touch = std::function<void(void* first, void* second, const std::vector<Contact>& points)>;

    virtual ~World() = default;
    virtual void setGravity(Vec3 gravity) = 0;
    virtual void add(Body& body) = 0;
    virtual void remove(Body& body) = 0;
    /// A body has been put somewhere by code.
    virtual void moved(Body& body) = 0;
    /// One step of exactly that time.
    virtual void step(float seconds) = 0;
    virtual void touches(const Touch& take) const = 0;
    /// Adds the wireframes of the bodies.
    virtual void drawLines(std::vector<Line>& lines) = 0;
};

struct Library {
    /// `box` is the full size of each side; a body of mass 0 is static. `owner` is what its touches name.
    std::unique_ptr<Body> (*makeBody)(float mass, Vec3 box, void* owner);
    /// What the library warns of goes to `warn`, which must not be null.
    std::unique_ptr<World> (*makeWorld)(void (*warn)(const char* warning));
};

/// Loaded on the first call, from beside the program or where an installation puts it. Throws `std::runtime_error`
/// when it cannot be loaded.
const Library& library();

} // namespace nivaro::bodies3d

/// What the library gives.
extern "C" const nivaro::bodies3d::Library nivaroBodies3D;
