/*
 * Checks how a table of box parts becomes physics nodes under a parent, and how masks are set on a
 * body. The nodes come back in the order of the table, which is what lets the first test compare
 * them index by index and then look parts up by name.
 */
#include "game/modes/action/boards/BodyParts.h"

#include "engine/scene/Node.h"

#include <gtest/gtest.h>

#include <array>

namespace nivaro {
namespace {

TEST(BodyParts, EachPartIsAStillMaskedBoxInItsPlaceAndTheFirstOfANameIsFound) {
    // Two parts share the name SIDE on purpose, so that the lookup below has to choose between
    // them. The last row gives no rotation and relies on the default of its field.
    constexpr std::array<BoxPart, 3> parts{{
        {"SIDE", {-75, -20}, {20, 50}, 3, 1, {}, -8},
        {"SIDE", {75, -20}, {20, 50}, 3, 1, {}, 8},
        {"UP", {0, -20}, {10, 10}, 9, 128},
    }};
    Node parent;
    const std::vector<Node*> nodes = addBoxParts(parent, parts);
    ASSERT_EQ(nodes.size(), parts.size());
    for (std::size_t i = 0; i < parts.size(); ++i) {
        const Node& node = *nodes[i];
        EXPECT_EQ(node.parent(), &parent);
        EXPECT_EQ(node.position(), parts[i].at) << i;
        EXPECT_EQ(node.rotation(), parts[i].rotation) << i;
        const PhysicsBody& body = *physicsBody(node);
        EXPECT_FALSE(body.isDynamic()) << i;
        EXPECT_EQ(body.categoryBitmask(), parts[i].category) << i;
        EXPECT_EQ(body.collisionBitmask(), parts[i].collision) << i;
        // The contact mask is 1 for each part, whatever its category and collision; the table does
        // not set it.
        EXPECT_EQ(body.contactTestBitmask(), 1u) << i;
        EXPECT_EQ(body.name(), parts[i].name) << i;
    }
    EXPECT_EQ(partNamed(nodes, "SIDE"), nodes[0]);
    EXPECT_EQ(partNamed(nodes, "UP"), nodes[2]);
    // An unknown name answers null, so a caller has to check before using the node.
    EXPECT_EQ(partNamed(nodes, "DOWN"), nullptr);
}

TEST(BodyParts, MasksWithoutANameKeepTheBodysName) {
    auto body = PhysicsBody::createCircle(5);
    body->setName("BALL");
    // Called without a name, it must leave the one already set; the contact mask still becomes 1,
    // as for the box parts.
    setMasks(*body, 17, 32);
    EXPECT_EQ(body->name(), "BALL");
    EXPECT_EQ(body->categoryBitmask(), 17u);
    EXPECT_EQ(body->collisionBitmask(), 32u);
    EXPECT_EQ(body->contactTestBitmask(), 1u);
}

} // namespace
} // namespace nivaro
