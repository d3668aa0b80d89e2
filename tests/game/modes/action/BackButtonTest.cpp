/*
 * Checks a button that puts up a yes/no question and reports what was answered. The fixture shows
 * one button alone on a layout, and the callbacks made by note() append a word to a shared list,
 * so a test reads the order of calls from that list. Fingers are played onto the button and then
 * onto the answers by their text. The last test sets no callbacks and follows what YES does by
 * itself: it leads to the mode browser.
 */
#include "game/modes/action/boards/BackButton.h"
#include "engine/ui/Layout.h"
#include "tests/support/GameTest.h"

namespace nivaro {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::Not;

constexpr Vec2 at{20, 1080};

class BackButtonTest : public GameTest {
protected:
    BackButton& show(BackButton::Ask ask) {
        auto& screen = showAlone<Layout>(Size{640, 1136});
        return screen.add<BackButton>({.at = at}, std::move(ask));
    }

    std::function<void()> note(std::string what) {
        return [this, what] { calls.push_back(what); };
    }

    /// Where the finger lands on it, right of its anchor at the left middle.
    static Vec2 onIt(const BackButton& button) { return button.worldBox().centre(); }

    Texts calls;
};

TEST_F(BackButtonTest, AsksOnReleaseOrOnPressAndAnswersOnce) {
    for (const bool onPress : {false, true}) {
        // Both rounds share the list, so it must be emptied or the second round would see the four
        // words of the first.
        calls.clear();
        auto& button = show({.onPress = onPress, .onAsk = note("ask"), .onYes = note("yes"), .onNo = note("no")});
        fingerDown(onIt(button));
        step();
        // With onPress the question is up while the finger is still down; without it, it must not
        // appear before the release.
        EXPECT_EQ(findText("Back to Main Page?") != nullptr, onPress) << onPress;
        fingerUp(onIt(button));
        step();
        ASSERT_NE(findText("Back to Main Page?"), nullptr) << onPress;
        EXPECT_TRUE(button.isAsking());
        tapText("NO");
        step(3);
        EXPECT_FALSE(button.isAsking());
        // The same button is used again after NO, which is why "ask" stands twice in the list
        // below.
        tap(button);
        tapText("YES");
        step(3);
        EXPECT_THAT(calls, ElementsAre("ask", "no", "ask", "yes")) << onPress;
    }
}

TEST_F(BackButtonTest, AGuardOrAnOpenQuestionKeepsItStill) {
    bool isOver = true;
    auto& guarded = show({.mayAsk = [&] { return !isOver; }, .onceAtATime = true, .onAsk = note("ask")});
    // Drops what was recorded so far, so that the empty sound list below speaks of the refused tap
    // alone.
    forgetEvents();
    tap(guarded);
    step(2);
    EXPECT_THAT(texts(), Not(Contains("Back to Main Page?")));
    EXPECT_THAT(sounds(), IsEmpty()) << "a refused press clicks nothing";
    isOver = false;
    // With onceAtATime the second call finds the question still open and reports nothing.
    guarded.ask();
    guarded.ask();
    EXPECT_THAT(calls, ElementsAre("ask"));

    // No onceAtATime here, so both calls are reported. The list was not cleared, hence the "ask"
    // left in front.
    auto& repeating = show({.onAsk = note("again")});
    repeating.ask();
    repeating.ask();
    EXPECT_THAT(calls, ElementsAre("ask", "again", "again"));
}

TEST_F(BackButtonTest, YesLeavesForTheBrowserInTheLanguageOfTheDevice) {
    useLanguage("zh");
    auto& button = show({});
    tap(button);
    step(2);
    EXPECT_THAT(texts(), Contains("返回主界面?"));
    tapText("确认");
    stepUntil([this] { return screen() == Screen::modeBrowser; });
    EXPECT_EQ(screen(), Screen::modeBrowser);
}

} // namespace
} // namespace nivaro
