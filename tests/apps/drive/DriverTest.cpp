/*
 * Sends text commands to a Driver and checks its JSON replies against the state of the engine.
 * Most checks go through run, which demands success, or expectError, which demands a failure with
 * a certain complaint. Tests that need a quiet stage call bootToEmptyLayer and add their own nodes
 * or listeners to the layer it returns. Input and scheduled work take effect when a step command
 * runs frames, so a step stands between cause and check.
 */
#include "apps/drive/Driver.h"

#include "engine/audio/Audio.h"
#include "engine/core/MainThread.h"
#include "engine/draw/ColorLayer.h"
#include "engine/io/Files.h"
#include "engine/scene/Director.h"
#include "engine/ui/Button.h"
#include "engine/ui/TextField.h"
#include "game/bridge/BridgeAd.h"
#include "game/bridge/QMEventHelper.h"

#include <fmt/core.h>
#include <gmock/gmock.h>
#include <unistd.h>

namespace nivaro {
namespace {

using testing::HasSubstr;
using testing::StartsWith;

class DriverTest : public testing::Test {
protected:
    std::string ask(std::string_view line) { return driver.execute(line); }

    void run(std::initializer_list<const char*> lines) {
        // A failed assertion leaves only this helper, so the remaining lines are skipped but the
        // calling test goes on.
        for (const char* line : lines)
            ASSERT_THAT(ask(line), StartsWith(R"({"ok":true)")) << line;
    }

    // Both parts matter: the reply must be an error, and it must be the expected one rather than
    // some other failure.
    void expectError(const char* line, const char* complaint) {
        EXPECT_THAT(ask(line), testing::AllOf(StartsWith(R"({"ok":false,"error":")"), HasSubstr(complaint))) << line;
    }

    /// Boots, and puts a plain layer in place of the main menu.
    Layer& bootToEmptyLayer() {
        run({"boot"});
        director().replaceScene(Scene::with(std::make_unique<Layer>()));
        // The step lets the new scene take over. Asking for the events empties the log, so that a
        // test sees only what it caused itself.
        run({"step 1", "events"});
        return static_cast<Layer&>(*director().runningScene()->mainLayer());
    }

    // The framework builds a new fixture for each test, so a test starts with a driver that has
    // not been launched.
    Driver driver{{}};
};

TEST_F(DriverTest, SettingsOfEveryKindComeBackAsTheyWereWritten) {
    // Text is taken literally after one space, so the second space and the trailing one belong to
    // the value, and no text at all gives an empty string. A quoted key is read as JSON, which
    // makes the escaped and the plain spelling the same key. The rows before the launch show that
    // settings work without it, and a key that was never set gives null.
    const char* cases[][3] = {
        {"set coins int -7", "get coins", "-7"},  {"set time float 0.1", "get time", "0.1"},
        {"set seen bool 1", "get seen", "true"},  {"set name text  two \"words\" ", "get name", R"(" two \"words\" ")"},
        {"set blank text", "get blank", R"("")"}, {R"(set "a \u94a2" int 1)", R"(get "a 钢")", "1"},
        {"launch", "get absent", "null"}};
    for (const auto& [write, read, value] : cases) {
        run({write});
        EXPECT_EQ(ask(read), std::string(R"({"ok":true,"value":)") + value + "}");
    }
    EXPECT_FALSE(driver.hasFailed());
}

TEST_F(DriverTest, ACommandThatCannotBeDoneFailsAndChangesNothing) {
    // These run before the boot, as they can fail in this way only while nothing is launched.
    expectError("step 1", "not launched");
    expectError("festival christmas", "not launched");
    run({"boot"});
    // The reply is kept as a yardstick: after the whole table of failures the screen has to read
    // the same.
    const std::string before = ask("screen");
    const char* cases[][2] = {{"jump", "unknown command"},
                              {"step", "missing"},
                              {"step -1", "negative"},
                              {"step 1 2", "unexpected"},
                              {"tap 1 nan", "not a number"},
                              {"set a int 1.5", "not an integer"},
                              {"get \"a", "JSON string"},
                              {"launch", "already"},
                              {"type abc", "no text field"},
                              {"host video-end 1", "no video"},
                              {"shot /dev/null/a.png", "cannot write"},
                              {"festival easter", "no such festival"},
                              {"show Nowhere", "no such screen"},
                              {"show NewYearGameOver", "no result"}};
    for (const auto& [line, complaint] : cases)
        expectError(line, complaint);
    EXPECT_EQ(ask("screen"), before);
    // It comes after the comparison, which therefore says nothing about the screen that this
    // command leaves.
    expectError("open 12 12345", "no scene");
    EXPECT_TRUE(driver.hasFailed());
}

TEST_F(DriverTest, AFestivalDecoratesTheResultAndItsGiftComesOverIt) {
    run({"boot", "open 13"});
    // Without a festival there must be no snow, or finding it later would prove nothing.
    EXPECT_THAT(ask("nodes"), testing::Not(HasSubstr(R"("kind":"SnowLayer")")));
    // The game is opened again once the festival is set, so the result is one made during it.
    run({"festival christmas", "open 13", "show ChristmasGameOver"});
    const std::string nodes = ask("nodes");
    EXPECT_THAT(nodes, HasSubstr(R"("kind":"SnowLayer")"));
    EXPECT_THAT(nodes, HasSubstr(R"("kind":"ChristmasGameOver")"));
    run({"show HallowModeSelect"});
    EXPECT_THAT(ask("screen"), HasSubstr(R"("layer":"HallowModeSelect")"));
}

TEST_F(DriverTest, NodesAreListedInDrawingOrderWithWindowBoxes) {
    // The box is in window units: the child's corner is 100 + 2 * 5 = 110 and 200 + 2 * 5 = 210,
    // and its size of 10 by 20 doubles to 20 by 40.
    auto& parent = bootToEmptyLayer().add<Node>({.at = {100, 200}, .scale = 2});
    parent.add<ColorLayer>({.at = {5, 5}, .z = -1, .tag = 3, .name = "under"}, Color{1, 2, 3, 4}, Size{10, 20});
    parent.add<Node>({.visible = false}).add<Node>({.name = "hidden"});
    parent.add<Button>({}, "android_backbutton.png").setTitle("Go", "", 20, colors::white);

    const std::string nodes = ask("nodes");
    // The child with z -1 is drawn beneath its parent and so is listed before it. The parent has
    // no size, hence the two zeros.
    EXPECT_THAT(nodes, HasSubstr(R"({"kind":"ColorLayer","box":[110,210,20,40],"color":[1,2,3],"opacity":4,"tag":3,)"
                                 R"("name":"under","touchable":false},{"kind":"Node","box":[100,200,0,0])"));
    EXPECT_THAT(nodes, HasSubstr(R"("touchable":true,"text":"Go","picture":"android_backbutton.png")"));
    // The named node is visible itself, but its parent is not, and that keeps it out of the list.
    EXPECT_THAT(nodes, testing::Not(HasSubstr("hidden")));
}

TEST_F(DriverTest, FingersTiltAndTypingReachTheGameAtTheNextFrame) {
    Layer& layer = bootToEmptyLayer();
    Touches landed;
    Acceleration felt;
    layer.listen({.touchesBegan = [&](const Touches& touches) { landed = touches; },
                  .acceleration = [&](const Acceleration& value) { felt = value; }});
    auto& field = layer.add<TextField>({}, "", "", 20);

    run({"down 4 10 20", "down 2 30.5 40", "tilt 0.5 -1 2"});
    // The commands have been accepted, yet nothing may reach the listener until a frame runs.
    EXPECT_TRUE(landed.empty());
    run({"step 1"});
    ASSERT_EQ(landed.size(), 2u);
    // Fingers arrive in the order of the commands, not of their ids: 4 was put down before 2.
    EXPECT_EQ(landed[0].id, 4);
    EXPECT_EQ(landed[1].location, Vec2(30.5, 40));
    EXPECT_EQ(std::tie(felt.x, felt.y, felt.z), std::tuple(0.5f, -1.0f, 2.0f));

    // Typing needs a field with the keyboard attached; without one the command fails with "no text
    // field".
    field.attachKeyboard();
    run({"type my 钢琴", "step 1"});
    EXPECT_EQ(field.text(), "my 钢琴");
}

TEST_F(DriverTest, EventsTellWhatLeftTheGameAndWhen) {
    // The four calls leave a sound, a host call, a message and a missing file, and the log must
    // keep them in this order.
    bootToEmptyLayer().scheduleOnce("speak", 0, [] {
        audio().playEffect("music/musicOther/over.mp3");
        BridgeAd::share(12);
        showMessageBox("Title", "Text");
        files().readResource("absent.png");
    });
    run({"step 3"});
    // With no delay the work runs in the first of the three frames, which is two before the
    // current one.
    const std::string stamp = R"({"frame":)" + std::to_string(director().frame() - 2) + R"(,"kind":)";
    EXPECT_EQ(ask("events"), R"({"ok":true,"events":[)" + stamp + R"("sound","file":"music/musicOther/over.mp3"},)" +
                                 stamp + R"("host","method":"share","args":["en",12]},)" + stamp +
                                 R"("message","title":"Title","text":"Text"},)" + stamp +
                                 R"("missing","file":"absent.png"}]})");
    // Reading took the events out of the log, so a second request finds nothing.
    EXPECT_EQ(ask("events"), R"({"ok":true,"events":[]})");
}

TEST_F(DriverTest, AVideoIsReadyAndEndsOnlyWhenTheScriptSaysSo) {
    bootToEmptyLayer();
    EXPECT_FALSE(BridgeAd::isVideoReady());
    run({"host video-ready 1"});
    EXPECT_TRUE(BridgeAd::isVideoReady());
    BridgeAd::showVideo();
    // The pause is made by the test itself. It has to outlast 600 steps, and the script's
    // video-end is what lifts it.
    director().pause();
    run({"step 600"});
    EXPECT_TRUE(director().isPaused());
    run({"host video-end 1"});
    EXPECT_FALSE(director().isPaused());
    // The video has ended once, so there is none left to end.
    expectError("host video-end 1", "no video");
}

TEST_F(DriverTest, TheMicrophoneLevelReachesAVoiceGameAsHundredths) {
    struct : QMEvent {
        void onQMEvent(const tagQMEvent& event) override { heard = event.value; }
        // It starts at -1, which is none of the expected levels, so an event that never came would
        // be noticed.
        int heard = -1;
    } game;
    bootToEmptyLayer();
    game.addQMHandler("vol", 0);
    BridgeAd::openMicrophone();
    // Speaking runs; a small jump takes 7801 to 7879 and a big one 7881 on.
    const std::pair<const char*, int> levels[] = {{"74", 7400}, {"78.01", 7801}, {"78.79", 7879}, {"86", 8600}};
    for (const auto& [level, heard] : levels) {
        // The string behind c_str is a temporary, but it lives until run has returned.
        run({("host mic " + std::string(level)).c_str(), "step 2"});
        EXPECT_EQ(game.heard, heard) << level;
    }
    // Every hundredth from 78.01 to 78.79 is tried, since a rounding slip could push one to 7800
    // or 7880. The padding matters: 1 has to become 78.01 and not 78.1.
    for (int hundredths = 1; hundredths <= 79; ++hundredths) {
        run({("host mic 78." + fmt::format("{:02}", hundredths)).c_str(), "step 2"});
        EXPECT_GT(game.heard, 7800);
        EXPECT_LT(game.heard, 7880);
    }
}

TEST_F(DriverTest, InTheBackgroundOnlyTheWallClockAdvances) {
    run({"launch", "background", "step 120"});
    // The 120 steps in the background leave the frame count at 0, and the first one in the
    // foreground makes it 1.
    EXPECT_EQ(director().frame(), 0);
    EXPECT_EQ(wallClock().seconds(), 1767268802);
    run({"foreground", "step 1"});
    EXPECT_EQ(director().frame(), 1);
}

TEST_F(DriverTest, AWorkerAlwaysHandsBackInTheFrameAfterItWasStarted) {
    std::int64_t handedBack = 0;
    bootToEmptyLayer().scheduleOnce("work", 0, [&] {
        runOnWorker([&] { runOnMainThread([&] { handedBack = director().frame(); }); });
        // The 20 milliseconds give the worker time to finish within the frame that started it.
        // Even so, its result must wait for the next frame, which is the second of the two steps.
        usleep(20000);
    });
    run({"step 2"});
    EXPECT_EQ(handedBack, director().frame());
}

TEST_F(DriverTest, TheMonkeyFindsASmallButtonLiftsItsFingersAndNeverQuits) {
    Layer& layer = bootToEmptyLayer();
    int taps = 0;
    std::size_t fingersDown = 0;
    // At this scale random taps would hardly hit the button, so more than five hits show that the
    // monkey aims at it.
    layer.add<Button>({.at = {50, 50}, .scale = 0.02f}, "android_backbutton.png").onTap([&] {
        ++taps;
        director().quit();
    });
    layer.listen({.touchesBegan = [&](const Touches& touches) { fingersDown += touches.size(); },
                  .touchesEnded = [&](const Touches& touches) { fingersDown -= touches.size(); }});
    const std::int64_t start = director().frame();
    EXPECT_EQ(ask("monkey 600"), R"({"ok":true,"screens":["Layer"]})");
    // The button asks to quit at each tap, and still the full 600 frames have to pass.
    EXPECT_EQ(director().frame(), start + 600);
    EXPECT_GT(taps, 5);
    // Landings add and lifts subtract, so zero means that no finger was left on the screen.
    EXPECT_EQ(fingersDown, 0u);

    // An ordinary tap on the same button does quit, which shows that the request was held back
    // only for the monkey.
    run({"tap 50 50"});
    expectError("screen", "has quit");
}

} // namespace
} // namespace nivaro
