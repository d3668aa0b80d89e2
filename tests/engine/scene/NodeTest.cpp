/*
 * Checks how nodes order, remove, place and tint their children, and how the director swaps
 * scenes. Each test builds a small tree, changes it, and reads it back either at once or after
 * step(), which runs frames of a sixtieth of a second. That difference matters throughout: a
 * removed node leaves its parent and stops immediately, while its destruction and a change of
 * scene wait for the next frame. Handles tell whether a node still exists, and Node::liveCount()
 * whether anything was left over.
 */
#include "engine/action/Actions.h"
#include "engine/scene/Layer.h"
#include "tests/support/Stage.h"

#include <algorithm>
#include <climits>
#include <cstring>
#include <fstream>
#include <string>
#include <vector>

#ifdef __GLIBC__
#include <malloc.h>
#endif

namespace nivaro {
namespace {

using NodeTest = Stage;

std::string namesOfChildren(const Node& node) {
    std::string names;
    for (const Node* child : node.children())
        names += child->name();
    return names;
}

TEST_F(NodeTest, ChildrenAreOrderedByZThenByArrival) {
    Node& a = scene().add<Node>({.z = 5, .tag = 1, .name = "a"});
    scene().add<Node>({.z = INT_MAX, .name = "b"});
    scene().add<Node>({.tag = 1, .name = "c"}).add<Node>({.tag = 9});
    scene().add<Node>({.z = -1, .name = "d"});
    EXPECT_EQ(namesOfChildren(scene()), "dcab");
    // At equal depth arrival decides: a came before c, so it goes in front of it although its
    // depth was set later.
    a.setZ(0);
    EXPECT_EQ(namesOfChildren(scene()), "dacb");
    EXPECT_EQ(scene().child(1), &a);
    // Tags pick direct children, one at a time. Tag 9 belongs to a child of c, so nothing goes; a
    // and c share tag 1, and only a, the first in order, is removed.
    scene().removeChild(9);
    scene().removeChild(1);
    EXPECT_EQ(namesOfChildren(scene()), "dcb");
}

TEST_F(NodeTest, ChildrenRemovedAnywhereLeaveTheRestInOrder) {
    // Many children of a few depths, as the sprites of a trail come and go, and some that change depth on the way.
    Node& parent = scene().add<Node>();
    std::vector<Handle<Node>> kept;
    for (int i = 0; i < 40; ++i)
        kept.emplace_back(parent.add<Node>({.z = i % 3 - 1, .name = std::string(1, static_cast<char>('A' + i))}));
    // Child 7 leaves depth 0 for the very end. Child 20 leaves depth 1 for depth -1, where it must
    // land between 18 and 21, its neighbours by arrival.
    kept[7]->setZ(5);
    kept[20]->setZ(-1);
    // By depth, and within one by arrival, also for those that changed depth.
    const auto expected = [&] {
        std::vector<const Node*> order;
        // A removed node lives on without a parent until the next frame, so a set handle alone
        // does not make it a child.
        for (const Handle<Node>& node : kept)
            if (node && node->parent())
                order.push_back(node.get());
        // The sort must be stable: kept is in order of arrival, and equal depths have to stay that
        // way.
        std::ranges::stable_sort(order, {}, &Node::z);
        std::string names;
        for (const Node* node : order)
            names += node->name();
        return names;
    };
    ASSERT_EQ(namesOfChildren(parent), expected());
    for (const int gone : {0, 39, 20, 7, 13, 1, 38, 25, 2, 26, 14})
        kept[static_cast<std::size_t>(gone)]->remove();
    EXPECT_EQ(namesOfChildren(parent), expected());
    EXPECT_EQ(parent.children().size(), 29u);
    step();
    for (const int gone : {0, 39, 20, 7, 13})
        EXPECT_FALSE(kept[static_cast<std::size_t>(gone)]);
    EXPECT_TRUE(kept[3]);
}

TEST_F(NodeTest, ARemovedNodeStopsAtOnceAndGoesWithTheFrameButAnAdoptedOneRunsOn) {
    const int before = Node::liveCount();
    Node& parent = scene().add<Node>();
    Node& mover = parent.add<Node>();
    const Handle<Node> stayer = parent.add<Node>();
    // Even a move of no length waits for a frame, so x() reaching 5 shows that the action survived
    // the adoption.
    mover.run(act::moveBy(0, {5, 0}));
    stayer->schedule("tick", 0, [] { ADD_FAILURE(); });
    scene().adopt(mover);
    parent.remove();
    ASSERT_TRUE(stayer);
    EXPECT_FALSE(stayer->isScheduled("tick"));
    step();
    EXPECT_FALSE(stayer);
    EXPECT_EQ(mover.x(), 5);

    // Adopted again before the frame that would destroy it, mover lives on. Parent and stayer are
    // gone, which leaves one node more than at the start.
    mover.remove();
    scene().adopt(mover);
    step();
    EXPECT_EQ(Node::liveCount(), before + 1);
}

TEST_F(NodeTest, ALayerIsPlacedByItsCornerAndTurnsExactlyAboutItsCentre) {
    // 540 degrees amount to a half turn. Unturned, the local point (0, 284) would lie at (10,
    // 284); turned about the centre at (330, 568) it comes to (650, 852). The comparison is exact,
    // so the turn may leave no rounding error.
    Layer& layer = scene().add<Layer>({.at = {10, 0}, .rotation = 540, .visible = false});
    EXPECT_EQ(layer.toWorld({0, 284}), Vec2(650, 852));
    EXPECT_EQ(layer.toLocal({650, 852}), Vec2(0, 284));

    Node& box = scene().add<Node>({.at = {100, 100}, .scale = 2, .rotation = 90});
    // A negative height reaches below the origin. Scaled, the far corner is (60, -20); the quarter
    // turn takes (x, y) to (y, -x), giving (-20, -60), so the box spans 80 to 100 across and 40 to
    // 100 up, with a positive size.
    box.setSize({30, -10});
    EXPECT_EQ(box.boundingBox(), Rect(80, 40, 20, 60));
}

TEST_F(NodeTest, OpacityAndTintPassDownOnlyWhenSwitchedOn) {
    Node& parent = scene().add<Node>({.color = colors::red, .opacity = 51});
    const Node& child = parent.add<Node>({.opacity = 100});
    EXPECT_EQ(child.shownColor(), Color(255, 255, 255, 100));
    parent.setCascadeOpacity(true);
    // Opacities multiply as parts of 255: 100 * 51 / 255 = 20.
    EXPECT_EQ(child.shownColor(), Color(255, 255, 255, 20));
    parent.setCascadeColor(true);
    EXPECT_EQ(child.shownColor(), Color(255, 0, 0, 20));
}

/// The memory that the system gives the process, in kilobytes.
long residentKilobytes() {
    // Reads word by word until the label, whose next word is the number. Without that label the
    // result is 0.
    std::ifstream status("/proc/self/status");
    for (std::string word; status >> word;)
        if (word == "VmRSS:") {
            long kilobytes = 0;
            status >> kilobytes;
            return kilobytes;
        }
    return 0;
}

/// Many small blocks, among which lie a few of what stays behind when it goes.
struct Hoard final : Node {
    static constexpr int blockCount = 30000;
    static constexpr std::size_t blockBytes = 1000;

    explicit Hoard(std::vector<std::unique_ptr<char[]>>& staying) {
        for (int block = 0; block < blockCount; ++block) {
            blocks.push_back(std::make_unique_for_overwrite<char[]>(blockBytes));
            // Memory counts as resident only once it has been touched, so each block is written
            // to.
            std::memset(blocks.back().get(), 1, blockBytes);
            if (block % 100 == 0)
                staying.push_back(std::make_unique<char[]>(16));
        }
    }

    std::vector<std::unique_ptr<char[]>> blocks;
};

TEST_F(NodeTest, WhatAGoneSceneFreedGoesBackToTheSystem) {
#ifndef __GLIBC__
    GTEST_SKIP() << "only the GNU C library is asked to give memory back";
#else
    // Owned by the test and not by the scene, so these 300 little blocks stay scattered through
    // the heap when the Hoard is destroyed.
    std::vector<std::unique_ptr<char[]>> staying;
    auto hoarding = std::make_unique<Scene>();
    hoarding->add<Hoard>({}, staying);
    director().replaceScene(std::move(hoarding));
    step();
    if (mallinfo2().uordblks < Hoard::blockCount * Hoard::blockBytes)
        GTEST_SKIP() << "another allocator, such as a sanitizer's, holds the blocks";
    const long held = residentKilobytes();
    director().replaceScene(std::make_unique<Scene>());
    step();
    // The blocks hold 30 million bytes, some 29,300 kilobytes; at least 20,000 of them must be
    // given back.
    EXPECT_LT(residentKilobytes(), held - 20000);
#endif
}

TEST_F(NodeTest, ScenesChangeAtTheNextFrameAndAPushedOverSceneWaits) {
    const Handle<Scene> first = scene();
    int ticks = 0;
    first->schedule("tick", 0, [&] { ++ticks; });
    director().pushScene(std::make_unique<Scene>());
    EXPECT_EQ(&scene(), first.get());
    step(5);
    // The push takes effect before the timers of the next frame run, so the covered scene gets not
    // even one tick.
    EXPECT_EQ(ticks, 0);
    director().popScene();
    step();
    EXPECT_EQ(ticks, 1);

    director().replaceScene(std::make_unique<Scene>(), {Transition::Kind::MoveInFromLeft, 0.3f});
    // 0.3 seconds are 18 frames, through which the old scene must live because it is still part of
    // the transition.
    step(18);
    EXPECT_TRUE(first);
    step();
    EXPECT_FALSE(first);

    // Two requests before one frame: the later wins, and the scene of the earlier must not be left
    // alive. A transition of no length is over within that same frame.
    director().replaceScene(std::make_unique<Scene>());
    director().replaceScene(std::make_unique<Scene>(), {Transition::Kind::Fade, 0});
    const Scene* last = director().pendingScene();
    step();
    EXPECT_EQ(&scene(), last);
    EXPECT_EQ(Node::liveCount(), 1);
}

} // namespace
} // namespace nivaro
