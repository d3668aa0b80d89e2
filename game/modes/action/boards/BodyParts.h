#pragma once

#include "engine/physics/PhysicsBody.h"

#include <span>
#include <string_view>
#include <vector>

namespace nivaro {

/// The categories of a body: its own, those whose contacts it reports and those that push it.
struct BodyMasks {
    std::uint32_t category = 1;
    std::uint32_t contactTest = 1;
    std::uint32_t collision = 1;
    /// A still body stands where it is put: a wall, a rim, a sensor.
    bool still = false;
    /// For the contact handlers.
    const char* name = nullptr;
};
PhysicsBody& setMasks(PhysicsBody& body, const BodyMasks& masks);

/// Gives a body its category and the categories that push it, reports its contacts with bodies of category 1, and
/// names it for the contact handlers when a name is given.
PhysicsBody& setMasks(PhysicsBody& body, std::uint32_t category, std::uint32_t collision, const char* name = nullptr);

/// One still box (or circle) of a thing built of several, such as a basket's rim ends, net sides and sensors.
struct BoxPart {
    const char* name;
    /// The middle of the box in the parent.
    Vec2 at;
    Size size;
    std::uint32_t category;
    std::uint32_t collision;
    PhysicsMaterial material{};
    /// Degrees, clockwise.
    float rotation = 0;
    /// A circle as wide as the box, such as a rim's round end.
    bool round = false;
};

/// Adds to `parent` a node for each part, holding its box; answers the nodes in the parts' order.
std::vector<Node*> addBoxParts(Node& parent, std::span<const BoxPart> parts);
/// The first of the nodes whose body has that name, or null.
Node* partNamed(std::span<Node* const> nodes, std::string_view name);

} // namespace nivaro
