// The score step that many action games share.

#include "game/data/GameIds.h"
#include "game/modes/action/boards/ActionMode.h"
#include "game/modes/framework/ModeFactory.h"
#include "game/modes/framework/changeColorLayer.h"
#include "tests/support/MixTest.h"

namespace nivaro {
namespace {

/// A board with nothing on it but a backdrop that walks on every fifth point.
class RushBoard final : public ActionMode {
public:
    using ActionMode::rushScore;

    changeColorLayer* backdrop = nullptr;

private:
    // Gives the score step its backdrop and the interval of 5 points; the board itself needs
    // nothing more.
    void addBackdrop() override {
        backdrop = &add<changeColorLayer>({});
        backdrop->changColor();
        rushColours = {.backdrop = backdrop, .every = 5};
    }
    void buildBoard() override {}
};

using RushScore = MixTest;

TEST_F(RushScore, CountsOnClearsAndAddsAndWalksTheBackdropAtEachMultiple) {
    bootOnce();
    showScene(ModeBase::scene(makeMode<RushBoard>, games::pillarFlight, 1));
    // The running game is handed out as const, but rushScore() changes it.
    auto& game = const_cast<RushBoard&>(get<RushBoard>());
    struct Step {
        int n;
        int score;
        bool walks;
    };
    // An n of -1 counts one point, while other values are added as they are: 0, 1, 4, 5, 6, 10.
    // The backdrop walks when the new score is a multiple of 5. The last step adds 0 and stays at
    // 10, yet walks again, since the score reached is what counts and not whether it changed.
    const Step steps[] = {{-1, 1, false}, {3, 4, false}, {-1, 5, true}, {-1, 6, false}, {4, 10, true}, {0, 0, true}};
    for (const Step& step : steps) {
        const int before = game.backdrop->currentIndex;
        game.rushScore(step.n, {100, 100});
        EXPECT_EQ(game.score, step.score) << step.n;
        EXPECT_EQ(game.backdrop->currentIndex != before, step.walks) << step.score;
        if (step.walks) {
            EXPECT_EQ(game.backdrop->tintDuration, 3);
        }
    }
}

} // namespace
} // namespace nivaro
