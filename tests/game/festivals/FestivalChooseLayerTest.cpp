/*
 * Walks through the festival chooser: its plinths, its ways home, its drifting clouds and the
 * pumpkin picture it shows. Touches are aimed by turning a plinth's record into window
 * coordinates, and the screen router then tells where they led. The cloud test watches the sky
 * frame by frame, and the pumpkin test reads the pixels of the picture file itself.
 */
#include "game/festivals/FestivalChooseLayer.h"
#include "engine/draw/Image.h"
#include "engine/draw/Sprite.h"
#include "game/data/FestivalManager.h"
#include "tests/support/BrowserTest.h"

namespace nivaro {
namespace {

class FestivalChooseLayerTest : public BrowserTest {
protected:
    FestivalChooseLayer& openChooser() {
        bootOnce();
        return openScreen<FestivalChooseLayer>(Screen::festivalChooser);
    }
    /// The middle of a plinth's button, in window coordinates.
    static Vec2 plinthAt(const FestivalChooseLayer& chooser, std::size_t index) {
        // A record's position is relative to the sky picture, so it goes through that node's
        // transform. That keeps the touch on the button wherever the window places the sky.
        const auto& record = chooser.plinths()[index];
        const Node* sky = findPicture("jieri_bg.jpg");
        return sky->toWorld({record.x, record.y});
    }
};

TEST_F(FestivalChooseLayerTest, EachFestivalPlinthOpensItsMenuWhoseBackReturnsHere) {
    // A null back picture means that the case checks the opening of the menu and leaves out the
    // return.
    const struct {
        std::size_t plinth;
        Screen menu;
        const char* back;
    } cases[] = {{0, Screen::halloweenMenu, "Mode_BackBt.png"},
                 {1, Screen::christmasMenu, "christmas_1010_return.png"},
                 {2, Screen::newYearMenu, nullptr}};
    for (const auto& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.plinth));
        FestivalChooseLayer& chooser = openChooser();
        stepSeconds(1);
        // A press and a release in one frame still ask the router once, so the menu knows the chooser came first.
        const Vec2 at = plinthAt(chooser, c.plinth);
        fingerDown(at);
        fingerUp(at);
        step();
        EXPECT_EQ(screen(), c.menu);
        EXPECT_EQ(ChangeSceneLoad::GetInstance().preSceneType, Screen::festivalChooser);
        if (c.back) {
            stepSeconds(1);
            tapPicture(c.back);
            EXPECT_EQ(screen(), Screen::festivalChooser);
        }
    }
}

TEST_F(FestivalChooseLayerTest, ComingSoonOnlyPlaysANoteForEachEventOfItsButton) {
    FestivalChooseLayer& chooser = openChooser();
    stepSeconds(1);
    // Sounds from the opening are dropped here, so the count below covers this press and release
    // alone.
    forgetEvents();
    const Vec2 at = plinthAt(chooser, 3);
    fingerDown(at);
    step();
    fingerUp(at);
    step();
    EXPECT_EQ(screen(), Screen::festivalChooser);
    EXPECT_EQ(sounds().size(), 1u);
}

TEST_F(FestivalChooseLayerTest, BackButtonAndALongRightSwipeLeadHome) {
    openChooser();
    // 200 points to the right are still too short; the next drag is one point longer and leaves.
    drag({100, 300}, {300, 300});
    EXPECT_EQ(screen(), Screen::festivalChooser);
    drag({100, 300}, {301, 300});
    EXPECT_EQ(screen(), Screen::mainMenu);

    openChooser();
    tapPicture("sky_button_back2.png");
    EXPECT_EQ(screen(), Screen::mainMenu);
}

TEST_F(FestivalChooseLayerTest, CloudsFillTheSkyThenEnterFromTheRightOneAtATime) {
    // The phone window has to come first, because the switch to the tablet stays in force for the
    // rest of the test.
    for (const bool tablet : {false, true}) {
        if (tablet)
            useTablet();
        FestivalChooseLayer& chooser = openChooser();
        const float width = windowSize().width;
        const float height = windowSize().height;
        const std::size_t count = chooser.clouds().size();
        ASSERT_GE(count, 3u);
        ASSERT_LE(count, 5u);
        for (const Node* cloud : chooser.clouds()) {
            const Vec2 at = cloud->parent()->toWorld(cloud->position());
            EXPECT_GE(at.x, 0);
            EXPECT_LE(at.x, width);
            // The tags run from 10 to 24 and set the clouds apart from other children.
            EXPECT_GE(cloud->tag(), 10);
            EXPECT_LE(cloud->tag(), 24);
            EXPECT_LT(cloud->opacity(), 255);
        }
        int replaced = 0;
        for (int frame = 0; frame < 6000 && replaced < 3; ++frame) {
            // Handles read as empty once their node is gone, so the clouds that left during the
            // step can be counted without touching freed memory. Plain pointers could not tell.
            const std::vector<Handle<Node>> before(chooser.clouds().begin(), chooser.clouds().end());
            step();
            // The number of clouds never changes, so a cloud that leaves is replaced within the
            // same frame.
            ASSERT_EQ(chooser.clouds().size(), count);
            const auto gone =
                std::count_if(before.begin(), before.end(), [](const Handle<Node>& cloud) { return !cloud; });
            ASSERT_LE(gone, 1);
            if (gone == 1) {
                ++replaced;
                // The newcomer stands at the back of the list. It starts 150 to 300 points beyond
                // the right edge: in a window 640 wide that is 790 to 940, and the slack of 2.5
                // accepts 787.5 for a cloud that has already drifted a little.
                const Node* newest = chooser.clouds().back();
                const Vec2 at = newest->parent()->toWorld(newest->position());
                EXPECT_GE(at.x, width + 150 - 2.5f);
                EXPECT_LE(at.x, width + 300);
                EXPECT_LE(at.y, height - 150 + 0.5f);
            }
        }
        EXPECT_EQ(replaced, 3);
        EXPECT_EQ(chooser.clouds().size(), count);
    }
}

TEST_F(FestivalChooseLayerTest, TheHalloweenPumpkinGrinsWithTheGlowOfItsEyes) {
    openChooser();
    ASSERT_NE(findPicture("HallowSelectBtn.png"), nullptr);
    const Image pumpkin = Image::load("HolidayRes/HalloweenRes/HallowModeSelect/HallowSelectBtn.png");
    ASSERT_FALSE(pumpkin.empty());
    // Sums the differences of the three channels, so equal colours give 0 and (200, 100, 0)
    // against (190, 105, 0) gives 15. Below 30 counts as the same glow.
    const auto distance = [](Color a, Color b) {
        return std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b);
    };
    // Here the pumpkin bears no name, which the Halloween menu puts across its mouth, 71 points above its foot.
    const int middle = pumpkin.width() / 2;
    const int nameLine = pumpkin.height() - 71;
    // This pixel inside an eye is the reference that the mouth is compared with.
    const Color eye = pumpkin.at(middle - 30, 76);
    EXPECT_LT(distance(pumpkin.at(middle, nameLine), eye), 30) << "the mouth glows as the eyes do, no pale label";
    // The top of the glow below the eyes: a grin's corners rise above its middle, a label's ends do not.
    const auto mouthTop = [&](int x) {
        // The search starts ten rows below the eye sample, so the eye itself is not taken for the
        // mouth. It goes down until the colour matches and stops at the name line at the latest,
        // so a column without glow returns that line.
        int y = 86;
        while (y < nameLine && distance(pumpkin.at(x, y), eye) >= 30)
            ++y;
        return y;
    };
    // Rows count from the top, so a smaller result lies higher. The corner has to start at least
    // six rows above the middle.
    EXPECT_LE(mouthTop(10), mouthTop(middle) - 6);
}

} // namespace
} // namespace nivaro
