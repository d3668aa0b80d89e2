/*
 * Sends scripted touches, text input and frames through a running scene and checks how layouts,
 * images, buttons and text fields answer. A watched widget adds a letter to phases for each touch
 * event it hears: B for began, M moved, E ended and C cancelled. That string grows until a test
 * empties it, so an expectation covers all that was heard before it. Looks are checked through
 * bounding boxes and through what a node puts into a draw list.
 */
#include "engine/draw/DrawList.h"
#include "engine/scene/Layer.h"
#include "engine/text/Label.h"
#include "engine/ui/Button.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Layout.h"
#include "engine/ui/TextField.h"
#include "tests/support/TouchStage.h"

#include <utility>

namespace nivaro {
namespace {

using enum TouchPhase;
using testing::ElementsAre;

constexpr const char* smallPicture = "ui/theme/button_add.png";
constexpr const char* largePicture = "ui/Http/buttonYes.png";

class WidgetTest : public TouchStage {
protected:
    // The panel spans x 100 to 300 and y 100 to 200, so it holds the point inside but not outside.
    static Layout& addPanel() { return scene().add<Layout>({.at = {100, 100}}, Size{200, 100}); }

    static DrawList drawn(Node& node) {
        DrawList list({{}, windowSize()});
        node.drawTree(list, {});
        return list;
    }

    static constexpr Vec2 inside{150, 150};
    static constexpr Vec2 outside{50, 50};
};

TEST_F(WidgetTest, OnlyAReleaseInsideIsATap) {
    int taps = 0;
    int presses = 0;
    auto& panel = addPanel();
    watch(panel);
    panel.onTap([&] { ++taps; }).onPress([&] { ++presses; });

    pull(inside, outside, 1);
    EXPECT_FALSE(panel.isPressed());
    touch(Moved, inside);
    EXPECT_TRUE(panel.isPressed());
    touch(Ended, inside);
    flick(inside, outside, 1);
    flick(outside, inside, 1);
    touch(Began, inside);
    touch(Cancelled, inside);

    // One string for each gesture that began on the panel. A release outside is heard as C and is
    // no tap, and the flick that began outside adds nothing although it ended on the panel.
    EXPECT_EQ(phases, "BMME"
                      "BMC"
                      "BC");
    EXPECT_EQ(taps, 1);
    EXPECT_EQ(presses, 3);
}

TEST_F(WidgetTest, SwallowsOnlyWhileEnabledShownAndUnclipped) {
    int passed = 0;
    scene().listen({.touchesBegan = [&](const Touches&) { ++passed; }});
    auto& frame = scene().add<Layout>({}, Size{120, 120});
    auto& panel = frame.add<Layout>({.at = {100, 100}, .opacity = 0}, Size{200, 100});
    const auto swallows = [&] {
        passed = 0;
        tap(inside);
        return passed == 0;
    };

    // With neither a handler nor touch enabled, the panel lets the touch through to the scene's
    // listener.
    EXPECT_FALSE(swallows());
    panel.setTouchEnabled(true);
    EXPECT_TRUE(swallows());
    frame.setVisible(false);
    EXPECT_FALSE(swallows());
    frame.setVisible(true);
    // The clip ends at 120, so a tap at 150 is cut off although it still lies on the panel.
    frame.setClipping(true);
    EXPECT_FALSE(swallows());
    frame.setClipping(false);
    panel.setSwallowTouches(false);
    // The panel now hears the tap and the scene does too: hearing a touch and swallowing it are
    // separate.
    watch(panel);
    EXPECT_FALSE(swallows());
    EXPECT_EQ(phases, "BE");
}

TEST_F(WidgetTest, AHandlerDoesNotOverruleADisabledTouch) {
    auto& panel = addPanel();
    // Elsewhere watching is enough to make a panel touchable. An explicit refusal made beforehand
    // must win over that.
    panel.setTouchEnabled(false);
    watch(panel);
    tap(inside);
    EXPECT_EQ(phases, "");
    EXPECT_FALSE(panel.isTouchable());
}

TEST_F(WidgetTest, EveryFingerIsFollowedToItsEndButTwoTogetherMakeOneTap) {
    int taps = 0;
    auto& panel = addPanel();
    watch(panel);
    panel.onTap([&] { ++taps; });
    touch(Began, inside, 0);
    touch(Began, inside, 1);
    touch(Ended, inside, 0);
    // The first finger to lift inside makes the tap. The other still holds the panel pressed, and
    // its own end is heard but not counted.
    EXPECT_EQ(taps, 1);
    EXPECT_TRUE(panel.isPressed());
    touch(Moved, inside, 1);
    touch(Ended, inside, 1);
    EXPECT_EQ(phases, "BBEME");
    EXPECT_EQ(taps, 1);

    touch(Began, inside, 0);
    // A finger that leaves and lifts outside does not use up the tap, so the one still inside
    // makes it.
    pull(inside, outside, 1, 1);
    touch(Ended, outside, 1);
    touch(Ended, inside, 0);
    EXPECT_EQ(taps, 2);
}

TEST_F(WidgetTest, AHitFollowsEveryAncestorsTransform) {
    // Scaled and turned, the layout covers x 300 to 340 and y 380 to 580. The first tap would hit
    // only if the turn were ignored, and the second lies near the far corner, out of reach without
    // the scale.
    auto& turned = scene().add<Node>({.at = {300, 600}, .scale = 2, .rotation = 90});
    watch(turned.add<Layout>({.at = {10, 0}}, Size{100, 20}));
    tap({340, 620});
    EXPECT_EQ(phases, "");
    tap({335, 385});
    EXPECT_EQ(phases, "BE");
}

TEST_F(WidgetTest, AnImageIsHitWhereItsOwnScaleAndTurnPutIt) {
    // 100 x 20, doubled and stood on end about its middle: 40 wide and 200 high.
    auto& image = scene().add<ImageView>({.at = {300, 600}, .scale = 2, .rotation = 90}, smallPicture);
    image.setSize({100, 20});
    watch(image);
    const std::pair<Vec2, const char*> taps[] = {
        {{300, 690}, "BE"}, {{315, 510}, "BE"}, {{330, 600}, ""}, {{390, 600}, ""}, {{300, 705}, ""}};
    for (const auto& [point, heard] : taps) {
        tap(point);
        // Emptying phases here keeps one point's letters out of the next comparison.
        EXPECT_EQ(std::exchange(phases, {}), heard) << point.x << "," << point.y;
    }
}

TEST_F(WidgetTest, APressOutlastsAShieldButNotBeingDisabledOrLeavingTheScene) {
    auto& panel = addPanel();
    watch(panel);
    touch(Began, inside);
    // The shield lies above the panel and covers the window, yet the release still reaches the
    // panel where the touch began. It is removed afterwards so that it cannot take the next press.
    auto& shield = scene().add<Layout>({.z = 1}, windowSize());
    shield.setTouchEnabled(true);
    touch(Ended, inside);
    shield.remove();

    touch(Began, inside);
    panel.setTouchEnabled(false);
    // Enabling the panel again does not revive the press, so the release goes unheard, and no C is
    // sent either.
    panel.setTouchEnabled(true);
    touch(Ended, inside);

    touch(Began, inside);
    director().pushScene(std::make_unique<Scene>());
    step();
    EXPECT_FALSE(panel.isPressed());
    director().popScene();
    touch(Ended, inside);
    EXPECT_EQ(phases, "BE"
                      "B"
                      "B");
}

TEST_F(WidgetTest, AFlipMirrorsAboutTheAnchor) {
    auto& panel = scene().add<Layout>({.at = {300, 100}}, Size{200, 100});
    // The anchor is at x 300, so the mirrored panel covers 100 to 300 instead of 300 to 500. The
    // tap at 350 therefore misses and the one at 150 hits.
    panel.setFlippedX(true);
    EXPECT_EQ(panel.boundingBox(), (Rect{100, 100, 200, 100}));
    watch(panel);
    tap({350, 150});
    tap(inside);
    EXPECT_EQ(phases, "BE");
}

TEST_F(WidgetTest, ABackgroundsOpacityMultipliesWithTheLayouts) {
    auto& panel = addPanel();
    EXPECT_TRUE(drawn(panel).shapes().empty());
    panel.setBackground({0, 0, 0, 102});
    panel.setOpacity(125);
    // 102 * 125 / 255 = 50.
    EXPECT_EQ(drawn(panel).points().at(0).color.a, 50);
}

TEST_F(WidgetTest, AnImageFollowsItsPictureUntilItIsSized) {
    auto& image = scene().add<ImageView>({.at = inside}, smallPicture);
    image.setPicture(largePicture);
    // The large picture is 220 on a side and centred on 150, so its box starts at 150 - 110 = 40.
    EXPECT_EQ(image.boundingBox(), (Rect{40, 40, 220, 220}));
    image.setNineSlice({400, 60});
    image.setPicture(smallPicture);
    EXPECT_EQ(image.size(), (Size{400, 60}));
}

TEST_F(WidgetTest, AButtonsPicturesAndTitleAreNotItsChildren) {
    auto& button = scene().add<Button>({.at = inside}, smallPicture, largePicture).setTitle("Go", "Arial", 30);
    button.removeAllChildren();
    EXPECT_EQ(button.child(noTag), nullptr);
    EXPECT_EQ(button.shownText(), "Go");
    touch(Began, inside);
    EXPECT_EQ(button.shownPicture(), largePicture);
    touch(Ended, inside);
    EXPECT_EQ(button.shownPicture(), smallPicture);
}

TEST_F(WidgetTest, APressedButtonSwellsOnlyToTheEye) {
    auto& button = scene().add<Button>({.at = inside}, smallPicture);
    const auto drawnWidth = [&] { return drawn(button).shapes().at(0).box.width; };
    const float resting = drawnWidth();
    touch(Began, inside);
    step(5);
    EXPECT_GT(drawnWidth(), resting + 2);
    // Only the drawing grows; the box that layout code reads keeps the resting width.
    EXPECT_EQ(button.boundingBox().width, button.width());
    touch(Ended, inside);
    step(5);
    EXPECT_EQ(drawnWidth(), resting);
}

TEST_F(WidgetTest, ATextFieldCountsCharactersAndReportsWhatChanged) {
    using enum TextFieldEvent;
    std::vector<TextFieldEvent> events;
    auto& field = scene().add<TextField>({.at = {100, 150}, .anchor = anchor::left}, "Name", "Arial", 32);
    field.setMaxLength(4);
    field.setTouchSize({400, 100});
    field.onEvent([&](TextFieldEvent event) { events.push_back(event); });
    EXPECT_EQ(field.shownText(), "Name");

    // The touch area reaches from x 100 to 500 and y 100 to 200, so this tap gives focus whatever
    // the width of the text.
    tap({480, 190});
    input().queueText("a\n钢琴");
    input().queueText("曲子");
    input().queueText("x");
    step();
    // The line break is dropped and takes no place: three characters, then one of the next two,
    // make four. The x finds the field full and reports no event.
    EXPECT_EQ(field.text(), "a钢琴曲");
    input().queueDeleteBackward();
    tap({480, 150});
    // One deletion takes a whole character, not one of its UTF-8 bytes. The tap on the field that
    // already has focus sends no second Attached.
    EXPECT_EQ(field.shownText(), "a钢琴");
    EXPECT_EQ(field.width(), Label("a钢琴", "Arial", 32).width());

    tap(outside);
    EXPECT_EQ(input().textFocus(), nullptr);
    EXPECT_THAT(events, ElementsAre(Attached, Inserted, Inserted, Deleted, Detached));
}

} // namespace
} // namespace nivaro
