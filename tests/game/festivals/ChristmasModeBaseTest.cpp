/*
 * Exercises what the Christmas base gives its games by running it with no game on top: the reset
 * and back questions, the top label and the choice of picture for a window. Two tests put the bare
 * game on screen through the scene factory and then call the base directly. The picture names come
 * from a static function, so that test opens no scene.
 */
#include "game/festivals/christmas/ChristmasModeBase.h"
#include "engine/text/Label.h"
#include "tests/support/GameTest.h"

namespace nivaro {
namespace {

/// The base with nothing of a game's own.
class BareChristmasGame final : public ChristmasModeBase {
public:
    using ChristmasModeBase::addTopButton;

private:
    void Wbody() override {}
};

class ChristmasModeBaseTest : public GameTest {
protected:
    BareChristmasGame& openBare() {
        bootOnce();
        showScene(ModeBase::scene(makeBare, 500000, 1));
        return get<BareChristmasGame>();
    }
    static std::unique_ptr<ModeBase> makeBare() { return std::make_unique<BareChristmasGame>(); }
};

TEST_F(ChristmasModeBaseTest, ResetRunsOnlyACallbackThatIsSetAndBackLeadsToTheChristmasMenu) {
    BareChristmasGame& game = openBare();
    // With no callback set this call has to pass quietly. The count of 1 below comes from the
    // second reset alone.
    game.resetGame();
    int resets = 0;
    game.resetCallback = [&] { ++resets; };
    game.resetGame();
    EXPECT_EQ(resets, 1);
    EXPECT_EQ(game.resetQuestion().tip, "Do you want to RESET?");
    game.backQuestion().onYes();
    EXPECT_EQ(screen(), Screen::christmasMenu);
}

TEST_F(ChristmasModeBaseTest, TheTopLabelIsHiddenWithTag10InItsParentOrUntaggedInTheGame) {
    BareChristmasGame& game = openBare();
    Node& holder = game.add<Node>();
    game.addTopButton(&holder);
    EXPECT_EQ(holder.child<Label>(10), game.topScoreLabel());
    EXPECT_FALSE(game.topScoreLabel()->isVisible());
    game.addTopButton();
    EXPECT_EQ(game.topScoreLabel()->parent(), &game);
    EXPECT_EQ(game.topScoreLabel()->tag(), noTag);
}

TEST_F(ChristmasModeBaseTest, PicturesHaveAVariantForTheShortAndTheTabletWindows) {
    const std::string stem = "HolidayRes/Christmas/classic/christmas_classic_common_";
    // The number is padded to two digits, so 2 gives "02.png". 1136 adds nothing before it, 960
    // adds "ip4_" and 1024 adds "ipad_".
    EXPECT_EQ(ChristmasModeBase::forWindow(stem, 2, 1136), stem + "02.png");
    EXPECT_EQ(ChristmasModeBase::forWindow(stem, 1, 960), stem + "ip4_01.png");
    EXPECT_EQ(ChristmasModeBase::forWindow(stem, 3, 1024), stem + "ipad_03.png");
}

} // namespace
} // namespace nivaro
