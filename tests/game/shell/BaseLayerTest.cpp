/*
 * Checks the parts that screens inherit or borrow from their base layer: the diamond counter,
 * count badges, page dots and the unloading of pictures. The stored balance changes at once, while
 * the counter catches up frame by frame, so the tests read the setting and the label separately.
 */
#include "game/shell/BaseLayer.h"

#include "engine/draw/TextureCache.h"
#include "engine/text/Label.h"
#include "game/shell/DiamondCounter.h"
#include "tests/support/GameTest.h"

namespace nivaro {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::Not;

class BaseLayerTest : public GameTest {
protected:
    BaseLayer& showCounterAt(int diamonds) {
        auto& layer = showAlone<BaseLayer>();
        // The balance has to be stored before the counter is shown, so that the counter starts
        // from it.
        settings().setInt("coins", diamonds);
        layer.coinUIShow();
        return layer;
    }

    static std::string balance() { return findName("Label_coin")->shownText(); }
};

TEST_F(BaseLayerTest, TheBalanceIsStoredAtOnceAndCountedTo) {
    // A count takes at most 50 frames here: 100 diamonds go by in steps of 2, so 502 comes first,
    // while 30 go one by one in 30 frames. Losses run downwards in the same way but show no note.
    const struct {
        int amount;
        const char* first;
        int frames;
        const char* note;
    } cases[] = {{100, "502", 50, "(+100)"}, {30, "501", 30, "(+30)"}, {-100, "498", 50, ""}, {0, "500", 1, ""}};
    for (const auto& [amount, first, frames, note] : cases) {
        SCOPED_TRACE(amount);
        showCounterAt(500).showAddCoinAnimation(amount, true);
        EXPECT_EQ(settings().getInt("coins"), 500 + amount);
        step();
        EXPECT_EQ(balance(), first);
        const std::string total = std::to_string(500 + amount);
        // The 1 stands for the frame already stepped above, so 100 diamonds need 49 more.
        EXPECT_EQ(1 + stepUntil([&] { return balance() == total; }), frames);
        step(3);
        EXPECT_EQ(texts(), *note ? (Texts{total, note}) : Texts{total});
    }
}

TEST_F(BaseLayerTest, ACountEndsAtWhateverTheBalanceHasBecome) {
    auto& layer = showCounterAt(500);
    layer.showAddCoinAnimation(100, true);
    step(10);
    // The balance changes in the middle of the count towards 600. The counter must jump to the
    // stored 200 instead of finishing its old run.
    settings().setInt("coins", 200);
    step();
    EXPECT_EQ(balance(), "200");
}

TEST_F(BaseLayerTest, TheIconKeepsItsDistanceFromALongerBalanceAndANewCounterReplacesTheOld) {
    auto& layer = showCounterAt(5);
    layer.coinUIShow();
    layer.showAddCoinAnimation(99995, false);
    ASSERT_EQ(findAll<DiamondCounter>().size(), 1u);
    // With false the total of 5 + 99995 stands there without any frames being stepped.
    EXPECT_EQ(balance(), "100000");
    EXPECT_EQ(findName("Label_coin")->boundingBox().x - get<DiamondCounter>().icon().x(), 40);
    EXPECT_EQ(get<DiamondCounter>().worldBox().right(), 640);
}

TEST_F(BaseLayerTest, DiamondsAreCreditedWithoutACounter) {
    auto& layer = showAlone<BaseLayer>();
    settings().setInt("coins", 7);
    layer.showAddCoinAnimation(3, true);
    EXPECT_EQ(settings().getInt("coins"), 10);
}

TEST_F(BaseLayerTest, ABadgeShowsItsCountAndBouncesBackToItsPlace) {
    auto& button = showAlone<Node>();
    // There is no badge yet, so this call must pass without effect.
    BaseLayer::setTipText(button, "no badge yet");
    const Node& badge = button.add({.at = {50, 50}}, BaseLayer::createTipCircle(7));
    EXPECT_THAT(texts(), ElementsAre("7"));
    step(8);
    EXPECT_NEAR(badge.y(), 76, 4);
    stepSeconds(1);
    EXPECT_EQ(badge.y(), 50);

    BaseLayer::setTipText(button, "8");
    EXPECT_THAT(texts(), ElementsAre("8"));
    BaseLayer::HideTipCircle(button);
    EXPECT_THAT(texts(), Not(Contains("8")));
    // A count of zero leaves the label empty instead of showing 0.
    EXPECT_EQ(BaseLayer::createTipCircle(0)->child<Label>("child_label")->text(), "");
}

TEST_F(BaseLayerTest, TheHighlightFollowsThePageAndIgnoresOneThatIsNotThere) {
    auto& layer = showAlone<BaseLayer>();
    const Node& dots = layer.add({}, layer.createCirclePagesShow(3, 10, 20, colors::red));
    const Node& highlight = *dots.children().at(0);
    // Three dots of radius 10 and two gaps of 20 make 3 * 20 + 2 * 20 = 100. Centres are 40 apart,
    // so page 2 puts the highlight at 10 + 2 * 40 = 90.
    EXPECT_EQ(dots.size(), Size(100, 20));
    EXPECT_EQ(highlight.position(), Vec2(10, 10));
    // Pages 3 and -1 do not exist, so the highlight has to stay where page 2 left it.
    for (const int page : {2, 3, -1}) {
        layer.onPageViewEvent(page);
        EXPECT_EQ(highlight.position(), Vec2(90, 10));
    }
}

TEST_F(BaseLayerTest, UnloadsThePicturesThatItWasTold) {
    auto& layer = showAlone<BaseLayer>();
    textureCache().load("diamondsBg.png");
    textureCache().load("gameLogo.png");
    layer.addPictureHalfName("diamondsBg", false);
    layer.removeAlLPictures();
    EXPECT_FALSE(textureCache().find("diamondsBg.png"));
    EXPECT_TRUE(textureCache().find("gameLogo.png"));
}

} // namespace
} // namespace nivaro
