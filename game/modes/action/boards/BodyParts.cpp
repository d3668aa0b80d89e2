/*
 * Gives physics bodies their masks and builds fixed obstacles from lists of parts. `addBoxParts`
 * makes a node with a body for each part, and `partNamed` finds one of them again by the name its
 * body was given.
 */
#include "game/modes/action/boards/BodyParts.h"

#include "engine/scene/Node.h"

#include <algorithm>

namespace nivaro {

// Without `still` or `name` the body keeps the state and name it had; the three masks are
// overwritten in every case.
PhysicsBody& setMasks(PhysicsBody& body, const BodyMasks& masks) {
    if (masks.still)
        body.setDynamic(false);
    body.setCategoryBitmask(masks.category);
    body.setContactTestBitmask(masks.contactTest);
    body.setCollisionBitmask(masks.collision);
    if (masks.name)
        body.setName(masks.name);
    return body;
}

PhysicsBody& setMasks(PhysicsBody& body, std::uint32_t category, std::uint32_t collision, const char* name) {
    return setMasks(body, {.category = category, .collision = collision, .name = name});
}

// A round part takes its width as diameter and ignores its height: 40 by 10 gives a radius of 20.
// The nodes come back in the order of `parts`.
std::vector<Node*> addBoxParts(Node& parent, std::span<const BoxPart> parts) {
    std::vector<Node*> nodes;
    for (const BoxPart& part : parts) {
        auto& holder = parent.add<Node>({.at = part.at, .rotation = part.rotation});
        auto& body = setPhysicsBody(holder, part.round ? PhysicsBody::createCircle(part.size.width / 2, part.material)
                                                       : PhysicsBody::createBox(part.size, part.material));
        setMasks(body, {.category = part.category, .collision = part.collision, .still = true, .name = part.name});
        nodes.push_back(&holder);
    }
    return nodes;
}

// Every node passed in must have a body. With duplicate names the first one wins, and null means
// no match.
Node* partNamed(std::span<Node* const> nodes, std::string_view name) {
    const auto found =
        std::ranges::find_if(nodes, [name](const Node* node) { return physicsBody(*node)->name() == name; });
    return found == nodes.end() ? nullptr : *found;
}

} // namespace nivaro
