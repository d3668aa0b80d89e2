#include "game/modes/action/slice/Mode64.h"

#include "tests/support/MixTest.h"

namespace nivaro {

class Mode64Test : public MixTest {
protected:
    Mode64& open(int subMode) {
        bootOnce();
        auto& game = openGame<Mode64>(10071, subMode);
        stepUntil([&] { return game.isTouchEnabled(); });
        return game;
    }
};

namespace {

TEST_F(Mode64Test, Debug) {
    auto& game = open(1);
    stepSeconds(2);
    fingerDown({320, 500}, 2);
    step();
    fingerMove({300, 400}, 2);
    step();
    fingerUp({300, 400}, 2);
    step();
    EXPECT_TRUE(game.isStarted());
}

} // namespace
} // namespace nivaro
