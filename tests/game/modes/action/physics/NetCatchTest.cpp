/*
 * Plays each animation of the net's armature by itself and checks that 1 and 2 end while 0 goes
 * on.
 */
#include "engine/animation/Armature.h"
#include "game/modes/action/physics/Mode155.h"
#include "tests/support/GameTest.h"

namespace nivaro {
namespace {

class NetCatch : public GameTest {};

TEST_F(NetCatch, TheNetRestsInALoopAndItsRimHitAndCatchEnd) {
    // Any game's layer will hold it.
    Node& holder = openGame<Mode155>(300029);
    armatureCache().add("image/Mode157/Basketball_lankuang/Basketball_lankuang.ExportJson");
    auto& net = holder.add<Armature>({}, "Basketball_lankuang");
    ASSERT_EQ(net.animationCount(), 3);
    for (const int index : {1, 2}) {
        SCOPED_TRACE(index);
        int ends = 0;
        net.setOnComplete([&] { ++ends; });
        net.play(index);
        step(120);
        // Exactly one call in 120 frames shows that the animation neither loops nor reports its
        // end twice.
        EXPECT_EQ(ends, 1);
        EXPECT_FALSE(net.isPlaying());
    }
    net.removeOnComplete();
    net.play(0);
    step(400);
    EXPECT_TRUE(net.isPlaying()) << "the rest pose sways on";
}

} // namespace
} // namespace nivaro
