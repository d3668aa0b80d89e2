#include "engine/animation/ParticleSystem.h"
#include "engine/draw/Image.h"
#include "game/modes/framework/ModeBase.h"
#include "game/shell/CPageView.h"
#include "tests/support/BrowserTest.h"

#include <fmt/core.h>

namespace nivaro {
namespace {

using WSJLayerTest = BrowserTest;

TEST_F(WSJLayerTest, BatsFlyBackReturnsToTheBrowserAndEachSignStartsItsGame) {
    useLanguage("zh");
    openBrowser();
    openScreen(Screen::halloweenMenu);
    stepSeconds(0.4);
    EXPECT_EQ(findAll<ParticleSystem>().size(), 3u);
    tapPicture("Mode_BackBt.png");
    stepSeconds(1);
    EXPECT_EQ(get<CPageView>().currentPage(), 4);

    // Each sign shows the game that it starts.
    for (const auto& [sign, gameID] : {std::pair{"Mode_Arcade_cn.png", 400002017},
                                       {"Mode_PumpkinHit_cn.png", 400002019},
                                       {"Mode_BrainDunk_cn.png", 400002018},
                                       {"Mode_MonsConnect_cn.png", 400002020}}) {
        openScreen(Screen::halloweenMenu);
        tapPicture(sign);
        stepUntil([] { return isSettled() && find<ModeBase>() != nullptr; }, 2);
        EXPECT_EQ(screen(), Screen::halloweenGame);
        EXPECT_EQ(get<ModeBase>().gameID, gameID) << sign;
        EXPECT_EQ(get<ModeBase>().modeID, 1);
    }
}

TEST_F(WSJLayerTest, ALongSwipeToTheRightLeadsToTheMainMenu) {
    openScreen(Screen::halloweenMenu);
    drag({500, 100}, {100, 100});
    drag({100, 100}, {290, 100});
    EXPECT_EQ(screen(), Screen::halloweenMenu);
    drag({100, 100}, {400, 100});
    EXPECT_EQ(screen(), Screen::mainMenu);
}

/// How far a colour is from another, over its three channels.
int distance(Color a, Color b) {
    return std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b);
}

TEST_F(WSJLayerTest, EachSignsNameKeepsClearOfTheEndsOfItsPlate) {
    // The plate runs across the foot of the sign, the name in its middle. Its rounded ends take 16 points.
    constexpr int margin = 20;
    for (const char* sign : {"Arcade", "PumpkinHit", "BrainDunk", "MonsConnect"})
        for (const char* language : {"en", "cn"}) {
            const std::string file = fmt::format("ui/WSJ/Mode_{}_{}.png", sign, language);
            SCOPED_TRACE(file);
            const Image picture = Image::load(file);
            ASSERT_FALSE(picture.empty());
            // The plate's face, down a column just inside its left end, from above its darker lower edge.
            constexpr int inside = 8;
            int foot = picture.height() - 1;
            while (foot > picture.height() / 2 && picture.at(inside, foot).a < 255)
                --foot;
            const Color plate = picture.at(inside, foot - 10);
            int above = foot - 10;
            while (distance(picture.at(inside, above), plate) < 30)
                --above;
            int below = above + 1;
            while (distance(picture.at(inside, below), plate) < 30)
                ++below;
            const int middle = (above + below) / 2;
            int left = 0;
            while (picture.at(left, middle).a < 255)
                ++left;
            int right = picture.width() - 1;
            while (picture.at(right, middle).a < 255)
                --right;
            int first = picture.width();
            int last = -1;
            // Within each row of the face, between its ends, what is not the plate is the name.
            for (int y = above + 1; y < below; ++y) {
                int from = 0;
                while (distance(picture.at(from, y), plate) >= 30)
                    ++from;
                int to = picture.width() - 1;
                while (distance(picture.at(to, y), plate) >= 30)
                    --to;
                for (int x = from; x <= to; ++x)
                    if (distance(picture.at(x, y), plate) > 120) {
                        first = std::min(first, x);
                        last = std::max(last, x);
                    }
            }
            ASSERT_LT(first, last) << "the plate bears a name";
            EXPECT_GE(first - left, margin);
            EXPECT_GE(right - last, margin);
        }
}

} // namespace
} // namespace nivaro
