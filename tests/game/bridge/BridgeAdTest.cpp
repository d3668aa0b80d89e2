/*
 * Checks how news from the host reaches the game: flags, microphone levels and pictures, along
 * with the rating prompt. Much of it is left waiting and picked up later: flags when they are
 * taken, events at update(), pictures on the next step. The tests look at both sides of that gap.
 * Ear listeners write into one shared log, so the order of its text is the order of delivery.
 */
#include "game/bridge/BridgeAd.h"

#include "engine/scene/Layer.h"
#include "engine/ui/Layout.h"
#include "game/bridge/ImagePicker.h"
#include "game/bridge/QMEventHelper.h"
#include "tests/support/GameTest.h"

#include <thread>

namespace nivaro {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::StartsWith;

/// Writes what it hears into a log that several may share.
struct Ear : QMEvent {
    Ear(std::string& log, char mark, int priority) : log(log), mark(mark) { addQMHandler("vol", priority); }
    void onQMEvent(const tagQMEvent& event) override {
        // Logs before reacting, so a reaction that removes this listener still leaves its entry.
        log += mark + std::to_string(event.value);
        if (reaction)
            reaction();
    }

    std::string& log;
    char mark;
    std::function<void()> reaction;
};

class BridgeAdTest : public GameTest {
protected:
    BridgeAdTest() { BridgeAd::Init(); }

    static void post(int value) { QMEventHelper::getInstance().dispatchQMEvent("vol", "", value); }
    std::string deliver() {
        QMEventHelper::getInstance().update();
        return std::exchange(heardLog, {});
    }

    std::string heardLog;
};

TEST_F(BridgeAdTest, FlagsGatherUntilTakenAndAnyVideoEndResumesTheDirector) {
    director().pause();
    // A video that ends with false sets no flag, yet still resumes the director.
    host().listener().onVideoFinished(false);
    EXPECT_FALSE(director().isPaused());
    EXPECT_EQ(BridgeAd::NeedDealAndroidMutexData(), 0u);

    host().listener().onBackPressed();
    host().listener().onBackPressed();
    host().listener().onVideoFinished(true);
    // The two back presses merge into one bit, and the finished video adds another. Taking the
    // flags clears them.
    EXPECT_EQ(BridgeAd::NeedDealAndroidMutexData(), 0x9u);
    EXPECT_EQ(BridgeAd::NeedDealAndroidMutexData(), 0u);
}

TEST_F(BridgeAdTest, PromptsAtEveryFifteenthGameUntilThePlayerHasRated) {
    // The first call counts to 14 and stays quiet; the second reaches 15, prompts and puts the
    // count back to 0.
    settings().setInt("gamen", 13);
    BridgeAd::rate(false, false);
    EXPECT_THAT(hostCalls(), IsEmpty());
    BridgeAd::rate(false, false);
    EXPECT_THAT(hostCalls(), ElementsAre(StartsWith("rate(Enjoy Nivaro 4?")));
    EXPECT_EQ(settings().getInt("gamen"), 0);

    forgetEvents();
    BridgeAd::rate(true, false);
    BridgeAd::rate(false, true);
    EXPECT_THAT(hostCalls(), ElementsAre("gotoLink(market://details?id=com.quillmere.nivaro4And)"));
    EXPECT_EQ(settings().getString("rate_ver"), "5.0");
}

TEST_F(BridgeAdTest, MicrophoneLevelsFromAnotherThreadArriveInOrderAndByPriority) {
    Ear last(heardLog, 'c', 5), first(heardLog, 'a', -1), middle(heardLog, 'b', 9);
    // Registering again moves the listener from priority 9 to 0 instead of adding it twice: b is
    // heard once per event, and before c with its 5.
    middle.addQMHandler("vol", 0);
    middle.addQMHandler("vol", 0);
    // Joined before the delivery, so both levels are already queued. A level becomes a whole
    // percentage with the rest cut off: 0.456 gives 45 and 78.5 gives 7850.
    std::jthread([] {
        host().listener().onMicrophoneLevel(0.456f);
        host().listener().onMicrophoneLevel(78.5f);
    }).join();
    EXPECT_EQ(deliver(), "a45b45c45a7850b7850c7850");
}

TEST_F(BridgeAdTest, ChangesDuringADeliveryWaitForTheNextButADestroyedListenerIsSpared) {
    Ear leaver(heardLog, 'a', 0);
    auto doomed = std::make_unique<Ear>(heardLog, 'b', 1);
    std::optional<Ear> newcomer;
    // During event 1 the first listener removes itself, destroys the second and adds a third,
    // which posts 3. It still hears event 2, because its removal waits for the delivery to end;
    // the destroyed one hears nothing, and the third starts with the next delivery. The check on
    // newcomer keeps event 2 from adding and posting again.
    leaver.reaction = [&] {
        leaver.QM_cleanup();
        doomed.reset();
        if (!newcomer) {
            newcomer.emplace(heardLog, 'c', 0);
            post(3);
        }
    };
    post(1);
    post(2);
    EXPECT_EQ(deliver(), "a1a2");
    EXPECT_EQ(deliver(), "c3");
}

class ImagePickerTest : public GameTest {
protected:
    void openPicker() {
        forgetEvents();
        ImagePicker::getInstance().callImagePickerWithPhotoAndCamera(
            owner, [this](const std::string& path) { paths.push_back(path); }, {500, 1000});
        // The popup comes up after a delay, so five frames show nothing yet; twenty more bring it
        // up for the taps.
        step(5);
        EXPECT_EQ(find<Layout>(), nullptr);
        step(20);
    }

    Layer& owner = showAlone<Layer>();
    Texts paths;
};

TEST_F(ImagePickerTest, EachButtonAsksTheHostAndClosesAtOnceAndTheBackdropOnlyCloses) {
    // No step follows the tap: a button closes the popup at once, whereas the backdrop below takes
    // between 15 and 20 frames.
    for (const auto& [point, request] : {std::pair{Vec2{356, 961}, "openPhoto"}, {{466, 858}, "openCamera"}}) {
        openPicker();
        tap(point);
        EXPECT_THAT(hostCalls(), ElementsAre(request));
        EXPECT_EQ(find<Layout>(), nullptr);
    }
    openPicker();
    tap({100, 100});
    step(15);
    EXPECT_NE(find<Layout>(), nullptr);
    step(5);
    EXPECT_EQ(find<Layout>(), nullptr);
    EXPECT_THAT(hostCalls(), IsEmpty());
}

TEST_F(ImagePickerTest, PicturesArriveAfterThePopupHasGoneButNotAfterTheScreenHas) {
    // Opening the picker for the same owner replaces this listener, which fails the test if it is
    // called.
    ImagePicker::getInstance().setListener(owner, [](const std::string&) { ADD_FAILURE() << "it was replaced"; });
    openPicker();
    tapPicture("theme_album.png");
    scriptedHost().deliverPhoto("/a.jpg");
    scriptedHost().deliverPhoto("/b.jpg");
    // Pictures wait for the next step and then arrive in order. The last one comes after the
    // owner's screen has been replaced, so it is dropped.
    EXPECT_THAT(paths, IsEmpty());
    step();
    showAlone<Layer>();
    scriptedHost().deliverPhoto("/late.jpg");
    step();
    EXPECT_THAT(paths, ElementsAre("/a.jpg", "/b.jpg"));
}

} // namespace
} // namespace nivaro
