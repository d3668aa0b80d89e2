/*
 * Opens the game's dialogs over a screen that records the taps reaching it, then answers them by
 * finger, button or back key. Answers and stray taps go into the same list, calls, so its content
 * and order show both what was chosen and whether a dialog let a touch through. Several dialogs
 * open or close over a number of frames, which is why the tests step before they look.
 */
#include "engine/io/Files.h"
#include "engine/text/Label.h"
#include "engine/ui/Layout.h"
#include "game/data/FestivalManager.h"
#include "game/data/ModeBaseData.h"
#include "game/shell/DialogButton.h"
#include "game/shell/DialogueTip.h"
#include "game/shell/DialogueTipForAndroid.h"
#include "game/shell/LoadingLayer.h"
#include "game/shell/PopupCard.h"
#include "game/shell/UnNetWorkLayer.h"
#include "game/shell/shakeToSelloctTip.h"
#include "tests/support/GameTest.h"

namespace nivaro {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;
using testing::UnorderedElementsAre;

constexpr Vec2 corner{5, 5};

/// Dialogs open over a screen that notes every tap which gets through to it.
class DialogsTest : public GameTest {
protected:
    Node& showScreen() {
        auto& below = showAlone<Layout>(Size{640, 1136});
        below.onTap(note("screen"));
        // Forgets the sounds and calls made while the screen was being shown, so that later checks
        // see only the dialog's.
        forgetEvents();
        return below;
    }

    std::function<void()> note(std::string what) {
        // The text is captured by copy, because the callback runs long after this function has
        // returned.
        return [this, what] { calls.push_back(what); };
    }

    void back() {
        pressBack();
        step(2);
    }

    Texts calls;
};

TEST_F(DialogsTest, AQuestionBlocksTheScreenUntilEitherAnswer) {
    showScreen();
    DialogueTip::create({.onOk = note("ok"), .onCancel = note("cancel")});
    EXPECT_THAT(texts(), UnorderedElementsAre("Cost Diamond!", "YES", "NO"));
    tap(corner);
    // A press that starts on YES but is released elsewhere must not count as an answer.
    drag(findText("YES")->worldBox().centre(), corner);
    tapText("NO");
    step(2);
    // NO closes the question silently, while the positive answer below makes one sound.
    EXPECT_THAT(sounds(), IsEmpty());

    DialogueTip::create({.okText = "Sure", .onOk = note("ok")});
    tapText("Sure");
    step(2);
    EXPECT_THAT(sounds(), SizeIs(1));
    // The question is gone by now, so this tap reaches the screen. The first tap in the same
    // corner did not, which is why "screen" appears only once, at the end.
    tap(corner);
    EXPECT_THAT(calls, ElementsAre("cancel", "ok", "screen"));
}

TEST_F(DialogsTest, AQuestionTakesOneAnswerFromTwoFingers) {
    useLanguage("zh");
    showScreen();
    DialogueTip::create({.onOk = note("ok"), .onCancel = note("cancel")});
    const Vec2 no = findText("取消")->worldBox().centre();
    const Vec2 yes = findText("确定")->worldBox().centre();
    // Both buttons are held before either finger lifts. Which answer wins is left open, but the
    // other one must be dropped.
    fingerDown(no, 0);
    fingerDown(yes, 1);
    step();
    fingerUp(no, 0);
    fingerUp(yes, 1);
    step(3);
    EXPECT_THAT(calls, SizeIs(1));
}

TEST_F(DialogsTest, TheTwoButtonDialogGrowsWithItsTextAndRunsOneChoice) {
    Node& below = showScreen();
    const auto open = [&](const std::string& message) {
        // The second choice has no callback, so Later only closes the dialog and leaves nothing in
        // calls.
        below.add<DialogButton>({}, "Rate", message, DialogButton::Choice{"Now", note("now")},
                                DialogButton::Choice{"Later"});
        stepSeconds(0.5);
        return get<PopupCard>().worldBox();
    };
    const Rect small = open("Short");
    tap(corner);
    tapText("Later");
    const Rect large = open("A message that is far too long to fit on a single line of the card");
    EXPECT_GT(large.height, small.height);
    // 568 is half of 1136: the card grows evenly up and down and stays centred.
    EXPECT_NEAR(large.centre().y, 568, 0.01);
    EXPECT_GT(findText("Now")->x(), findText("Later")->x());
    tapText("Now");
    EXPECT_THAT(calls, ElementsAre("now"));
    EXPECT_FALSE(find<DialogButton>());
}

TEST_F(DialogsTest, TheLoadingVeilTakesTouchesAndCyclesItsDots) {
    showScreen().add<LoadingLayer>();
    tap(corner);
    // The fourth text is the first again, so the dots must start over after three.
    for (const char* text : {"Loading.", "Loading..", "Loading...", "Loading."}) {
        EXPECT_THAT(texts(), ElementsAre(text));
        stepSeconds(0.4);
    }
    EXPECT_THAT(calls, IsEmpty());
}

TEST_F(DialogsTest, TheNoNetworkNoticeLeavesOnlyByItsButton) {
    showScreen().add<UnNetWorkLayer>();
    tap(corner);
    stepSeconds(0.5);
    tapText("Got it");
    step(10);
    // Ten frames after the tap the notice is still closing, and eight more see it gone.
    EXPECT_TRUE(find<UnNetWorkLayer>());
    step(8);
    EXPECT_FALSE(find<UnNetWorkLayer>());
    EXPECT_THAT(calls, IsEmpty());
}

TEST_F(DialogsTest, AProposalClosesFromOutsideItsCardAndPlaysFromItsButton) {
    Node& below = showScreen();
    below.add<shakeToSelloctTip>({}, 10003, 1);
    stepSeconds(0.5);
    EXPECT_FALSE(findPicture("XMS_xmasHat.png"));
    // A tap on the card itself must not close the proposal; only one outside does.
    tapText("Try this mode?");
    stepSeconds(0.5);
    EXPECT_TRUE(find<shakeToSelloctTip>());
    tap(corner);
    // The second tap arrives while the card is closing and still must not reach the screen below.
    tap(corner);
    stepSeconds(0.5);
    EXPECT_FALSE(find<shakeToSelloctTip>());
    EXPECT_THAT(calls, IsEmpty());

    FestivalManager::getInstance().curFestival = Festival::christmas;
    FestivalManager::getInstance().isFestivalOn = true;
    below.add<shakeToSelloctTip>({}, 10003, 1);
    stepSeconds(0.5);
    EXPECT_TRUE(findPicture("XMS_xmasHat.png"));
    tapPicture("Icon_Replay.fw.png");
    EXPECT_EQ(screen(), Screen::game);
    EXPECT_EQ(ModeBaseData::GetInstance().getCurGameID(), 10003);
}

TEST_F(DialogsTest, TheBackKeyTogglesTheExitDialogUntilItIsAnswered) {
    showScreen();
    back();
    // A handle turns false once its node is gone, so it can tell a hidden dialog from a destroyed
    // one. The back key only hides the dialog and brings the same one back, whereas an answer
    // removes it for good.
    const Handle<Node> first = get<DialogueTipForAndroid>();
    EXPECT_FALSE(findPicture("android_kuang.png"));
    tap(corner);
    EXPECT_THAT(calls, IsEmpty());
    back();
    tap(corner);
    EXPECT_THAT(calls, ElementsAre("screen"));
    back();
    EXPECT_TRUE(first && first->isVisible());

    tapText("MORE");
    EXPECT_THAT(hostCalls(), ElementsAre("gotoMore"));
    tapText("NO");
    step(4);
    EXPECT_FALSE(first);
    back();
    tapText("YES");
    EXPECT_TRUE(director().hasQuit());
}

TEST_F(DialogsTest, TheExitDialogShowsTheHostsAdvertAndOpensItsLinkOnTouchDown) {
    showScreen();
    // The picture has to exist as a file before the host reports it as downloaded; any readable
    // image will do.
    files().write("advert.png", *files().read("icon.png"));
    scriptedHost().listener().onAdPictureDownloaded("advert.png", "https://example.test/game");
    back();
    stepSeconds(0.5);
    const Rect frame = findPicture("android_kuang.png")->worldBox();
    // y is the lower edge and top() the upper one, so the question lies above the advert's frame
    // and the buttons below it.
    EXPECT_GE(findText("EXIT THE GAME?")->worldBox().y, frame.top());
    EXPECT_LT(findText("NO")->worldBox().top(), frame.y);
    // The finger is never lifted, so the link must open on the touch itself.
    fingerDown(frame.centre());
    step();
    EXPECT_THAT(hostCalls(), Contains("gotoLink(https://example.test/game)"));
}

TEST_F(DialogsTest, TheExitDialogDoesNotOpenOnASceneThatIsLeaving) {
    showScreen();
    // No frame is stepped after this, so the change of scene is still pending when the dialog is
    // asked for.
    director().replaceScene(std::make_unique<Scene>());
    EXPECT_FALSE(DialogueTipForAndroid::addTip("", ""));
}

} // namespace
} // namespace nivaro
