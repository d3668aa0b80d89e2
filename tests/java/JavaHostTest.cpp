/*
 * Starts one Java machine in the test process and drives the game through the static methods of a
 * Java class, `Script`. Requests go from C++ to Java, where the script logs them; the tests read
 * that log back as text. Reports and touches take the other way, from a script step into the game.
 * Each test but the one on refusals begins its play with `launch`, and the destructor runs `end`
 * after each, since all share the one machine.
 */
#include "apps/java/JavaBridge.h"
#include "engine/host/Host.h"
#include "engine/io/Language.h"
#include "engine/io/Settings.h"
#include "engine/scene/Director.h"
#include "engine/ui/Layout.h"
#include "game/bridge/BridgeAd.h"
#include "game/bridge/ImagePicker.h"
#include "game/bridge/QMEventHelper.h"

#include <gtest/gtest.h>

#include <thread>

namespace nivaro {
namespace {

/// A process can only ever make one Java machine.
JNIEnv& java() {
    // The static is set once, on the first call. The environment it holds is valid only on the
    // thread that made the machine, so threads started by a test must not call this.
    static JNIEnv* const env = [] {
        setenv("SDL_AUDIODRIVER", "dummy", 1);
        // The options below only point into these strings, which must therefore outlive the call
        // that creates the machine.
        std::string words[] = {"-Djava.class.path=" NIVARO_HOST_JAR, "-Dnivaro.library=" NIVARO_LIBRARY,
                               "-Dnivaro.package=" NIVARO_PACKAGE, "-Xcheck:jni"};
        std::vector<JavaVMOption> options;
        for (std::string& word : words)
            options.push_back({word.data()});
        // The last field stays zero, so an option that the machine doesn't know makes the creation
        // fail instead of being skipped.
        JavaVMInitArgs arguments{JNI_VERSION_1_8, static_cast<jint>(options.size()), options.data()};
        JavaVM* machine = nullptr;
        void* created = nullptr;
        if (JNI_CreateJavaVM(&machine, &created, &arguments) != JNI_OK)
            throw std::runtime_error("no Java machine");
        return static_cast<JNIEnv*>(created);
    }();
    return *env;
}

/// The real library, loaded and launched by Java. The tests reach into that same library.
class JavaHostTest : public testing::Test {
protected:
    // No Java method calls the tests, so nothing would free their local references on return. The
    // frame collects those that a test makes, and popping it drops them together.
    JavaHostTest() { java().PushLocalFrame(256); }
    ~JavaHostTest() override {
        // This makes local references of its own, so it has to come before the frame is popped.
        run("end");
        java().PopLocalFrame(nullptr);
    }

    static jclass script() { return java().FindClass("com/quillmere/nivaro/Script"); }

    static void expectNoException() {
        // The check comes first because describing an exception also clears it. Once cleared, the
        // next test step may call Java again.
        EXPECT_FALSE(java().ExceptionCheck());
        java().ExceptionDescribe();
    }

    static void run(const char* step) {
        java().CallStaticVoidMethod(script(), java().GetStaticMethodID(script(), step, "()V"));
        expectNoException();
    }

    static std::string takeLog() {
        const jmethodID method = java().GetStaticMethodID(script(), "takeLog", "()Ljava/lang/String;");
        const jobject log = java().CallStaticObjectMethod(script(), method);
        expectNoException();
        return fromJava(java(), static_cast<jstring>(log));
    }

    static Scene& showEmptyScene() {
        director().replaceScene(std::make_unique<Scene>());
        run("runFrame");
        return *director().runningScene();
    }
};

TEST_F(JavaHostTest, EveryRequestArrivesWithItsArguments) {
    run("launch");
    const std::pair<void (*)(), const char*> cases[] = {
        {BridgeAd::showAds, "[showAds]"},
        {BridgeAd::hideAds, "[hideAds]"},
        {BridgeAd::showVideo, "[showVideo]"},
        {BridgeAd::gotoMore, "[gotoMore]"},
        {BridgeAd::openPhoto, "[openPhoto]"},
        {BridgeAd::openCamera, "[openCamera]"},
        {BridgeAd::openMicrophone, "[openMicrophone]"},
        {BridgeAd::closeMicrophone, "[closeMicrophone]"},
        {BridgeAd::addLoading, "[showLoading]"},
        {BridgeAd::removeLoading, "[removeLoading]"},
        {[] { BridgeAd::showInterstitial(5); }, "[showInterstritial, 5, 0]"},
        {[] { BridgeAd::gotoLink("a琴🎹"); }, "[gotoLink, a琴🎹, 4]"},
        {[] { BridgeAd::pushMessage(30, "come back"); }, "[pushMessage, come back, 30]"},
        {[] { BridgeAd::GASend("a", "b"); }, "[GASend, a, b]"},
        {[] { showMessageBox("a", "b"); }, "[showMessageBox, a, b]"},
        {[] { BridgeAd::share(7); }, "[share, en, 7]"},
        {[] { setLanguage("zh"), BridgeAd::share(0); }, "[share, cn, 0]"},
        {[] { BridgeAd::rate(false, true); },
         "[rate, 玩得很开心？, 如果喜欢我们的游戏，请给我们一个好评，谢谢！, 欣然前往, 残忍拒绝]"},
        {[] { std::jthread unattached(BridgeAd::showAds); }, "[showAds]"},
    };
    // The order counts: `share(7)` expects `en` before the next `share` switches the language, and
    // the rating texts after that are Chinese.
    for (const auto& [request, expected] : cases) {
        // The unattached thread is joined as its lambda ends, so its request is complete before
        // the log is read. The 4 behind `a琴🎹` matches its length in UTF-16: one unit, one more,
        // and a pair for the emoji.
        request();
        EXPECT_EQ(takeLog(), expected);
    }
}

TEST_F(JavaHostTest, QuestionsGetTheHostsAnswers) {
    run("launch");
    EXPECT_TRUE(BridgeAd::isVideoReady());
    EXPECT_TRUE(BridgeAd::isTaiWanChinese());
    EXPECT_TRUE(BridgeAd::isAppInstalled("there"));
    EXPECT_FALSE(BridgeAd::isAppInstalled("elsewhere"));
    EXPECT_FALSE(BridgeAd::isAppInstalled("")) << "the host throws";
    EXPECT_EQ(BridgeAd::getMainApp(), "main 🎹");
    EXPECT_EQ(BridgeAd::getRandApp(), "");
    EXPECT_EQ(BridgeAd::getPackageName(), "test.app");
    // The exception that the host threw above must not be left pending, or later calls into Java
    // would be invalid.
    expectNoException();
}

TEST_F(JavaHostTest, AMissingClassOrMethodIsARefusal) {
    for (const char* launch : {"launchWithoutTheClass", "launchWithoutTheMethods"}) {
        run(launch);
        // A refusal is quiet: requests do nothing, and questions answer false or an empty text.
        BridgeAd::showAds();
        BridgeAd::gotoLink("link");
        EXPECT_FALSE(BridgeAd::isVideoReady());
        EXPECT_EQ(BridgeAd::getMainApp(), "");
        expectNoException();
        EXPECT_EQ(takeLog(), "");
    }
}

TEST_F(JavaHostTest, CallbacksFromAJavaThreadReachTheGameOnlyWhileItRuns) {
    // Nothing has been launched yet, so this report only has to pass without an exception.
    run("reportFromAnotherThread");
    run("launch");
    struct : QMEvent {
        void onQMEvent(const tagQMEvent& event) override { level = event.value; }
        int level = 0;
    } microphone;
    microphone.addQMHandler("vol", 0);
    std::string picture;
    ImagePicker::getInstance().setListener(showEmptyScene(), [&](const std::string& path) { picture = path; });
    director().pause();

    run("reportFromAnotherThread");
    run("finishVideo");
    EXPECT_EQ(BridgeAd::NeedDealAndroidMutexData(), 0x29u);
    EXPECT_EQ(BridgeAd::advert().imageFile, "ad.png");
    EXPECT_EQ(settings().getString("rate_ver"), "5.0");
    // The picture waits for a frame, whereas the advert and the rating above can be read before
    // one.
    EXPECT_EQ(picture, "");
    run("runFrame");
    EXPECT_EQ(microphone.level, 7850);
    EXPECT_EQ(picture, "/照片.jpg");
}

TEST_F(JavaHostTest, TouchesComeInPixelsFromTheTopLeft) {
    run("launch");
    Vec2 landed;
    showEmptyScene().add<Layout>({}, windowSize()).onTouch([&](TouchPhase, const Touch& touch) {
        landed = touch.location;
    });
    // The layout fills the window, so the touch can't miss it. Heights count up from the bottom in
    // the game, hence the large 1100 for a touch near the top.
    run("touchNearTheTop");
    run("runFrame");
    EXPECT_EQ(landed, (Vec2{100, 1100}));
}

} // namespace
} // namespace nivaro
