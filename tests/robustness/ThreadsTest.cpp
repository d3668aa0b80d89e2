// What other threads do beside the frames. These tests prove most under ThreadSanitizer, so they take no `Harness`,
// which holds the workers back, and they play through the real mixer.

#include "apps/drive/Inspection.h"
#include "engine/Engine.h"
#include "engine/audio/MixerDevice.h"
#include "engine/core/FrameTime.h"
#include "engine/input/Input.h"
#include "engine/io/Settings.h"
#include "engine/io/TemporaryFolder.h"
#include "engine/scene/Director.h"
#include "game/audio/MusicManager.h"
#include "game/bridge/BridgeAd.h"
#include "game/bridge/Http.h"
#include "game/bridge/ImagePicker.h"
#include "game/bridge/QMEventHelper.h"
#include "game/shell/AppDelegate.h"
#include "game/shell/ChangeSceneLoad.h"
#include "tests/support/LocalServer.h"

#include <algorithm>
#include <chrono>
#include <thread>

namespace nivaro {
namespace {

using namespace std::chrono_literals;

// Runs the whole game on the test's thread, with its workers and the mixer beside it. The
// constructor returns once the main menu is up, and from then on time passes only where a test
// runs frames.
class ThreadsTest : public testing::Test {
protected:
    ThreadsTest() {
        engine->launch(std::make_unique<AppDelegate>());
        runUntil([] { return ChangeSceneLoad::GetInstance().curSceneType == Screen::mainMenu; });
    }

    EngineConfig config() const {
        // Has to be set before the mixer opens, so that no sound card is needed.
        setenv("SDL_AUDIODRIVER", "dummy", 1);
        return {.writableFolder = folder.path(), .audioDevice = openMixerDevice(), .httpTransport = sendOverNetwork};
    }

    /// Frames run as fast as they can, so only the wall clock can tell that another thread is overdue.
    void runUntil(const std::function<bool()>& condition) {
        // The condition is tested before each frame, so one that already holds runs none.
        const auto deadline = std::chrono::steady_clock::now() + 2min;
        while (!condition()) {
            if (std::chrono::steady_clock::now() > deadline)
                throw std::runtime_error("waited in vain on " + mainLayerName());
            engine->runFrame();
        }
    }

    void run(int frames) {
        // Counts down after the comparison: for 2 it sees 2, 1 and 0, and runs two frames.
        runUntil([&] { return frames-- == 0; });
    }

    void show(ChangeSceneLoad::ChangeSceneData request) {
        request.transition = Slide::none;
        goTo(request);
        run(framesPerSecond);
    }

    void showInstruments() { show({.type = Screen::songChooser, .value = ChangeSceneLoad::instrumentTab}); }

    void tapPicture(const std::string& picture) {
        // The first visible node with the picture is tapped. A failed assertion leaves only this
        // function, and the test goes on.
        const std::vector<Node*> nodes = visibleNodes();
        const auto node = std::ranges::find(nodes, picture, &Node::shownPicture);
        ASSERT_NE(node, nodes.end()) << picture;
        for (const TouchPhase phase : {TouchPhase::Began, TouchPhase::Ended})
            input().queueTouch(phase, 0, (*node)->worldBox().centre());
        engine->runFrame();
    }

    // Declared before the engine, because `config` reads its path while the engine is built, and
    // so that it is removed only after the engine has gone.
    TemporaryFolder folder;
    std::optional<Engine> engine{config()};
};

TEST_F(ThreadsTest, TheInstrumentSwitchesUnderImpatientTapsAndWhileThePlayerIsAway) {
    const MusicManager& music = MusicManager::getInstance();
    showInstruments();
    for (const auto& [picture, instrument] : {std::pair{"shuqin.png", Instrument::harp},
                                              {"gu.png", Instrument::drum},
                                              {"jingdian.png", Instrument::classic}}) {
        tapPicture(picture);
        // The tap has had its frame, yet the switch is still under way, so what follows really
        // happens in the middle of it.
        ASSERT_FALSE(music.setMusicOK);
        engine->enterBackground();
        engine->enterForeground();
        // Each tap also runs a frame, which lets the switch finish. The harp tapped meanwhile must
        // not replace the instrument chosen first.
        while (!music.setMusicOK)
            tapPicture("shuqin.png");
        EXPECT_EQ(music.getCurMelodyID(), instrument);
        run(framesPerSecond);
    }
}

TEST_F(ThreadsTest, ASwitchUnderWaySurvivesTheBackKeyAndTheEndOfTheGame) {
    showInstruments();
    tapPicture("shuqin.png");
    // The back key comes in by both routes, from the host and from the input queue, while the
    // switch is going on.
    host().listener().onBackPressed();
    input().queueBackKey();
    runUntil([] { return MusicManager::getInstance().setMusicOK; });

    showInstruments();
    tapPicture("gu.png");
    // Ends the game in mid-switch. The next engine uses the same folder, so the drum can only be
    // read there if the choice was stored in time.
    engine.reset();
    engine.emplace(config());
    EXPECT_EQ(settings().getInt(instrumentSetting), static_cast<int>(Instrument::drum));
}

TEST_F(ThreadsTest, RepliesArriveBetweenFramesAndNoneAfterTheEnd) {
    const LocalServer server;
    // Lets the requests made at the start finish before their `Http` is replaced.
    runUntil([] { return !Http::getInstance().isBusy(); });
    Http& http = provide(std::make_unique<Http>(Http::Server{server.host, "key"}));
    {
        // The server answers from its own thread while this one runs frames to take in the reply.
        // The block's end joins that thread before the test moves on.
        const std::jthread answering(
            [&] { server.answer(200, R"({"ret":0,"id":"1008","msg":[{"id":1,"game_id":"10003"}]})"); });
        http.requestPopularID();
        runUntil([&] { return http.isPopularReceived(); });
    }
    show({.type = Screen::modeBrowser});

    // Declared outside the engine's life, so a reply that came too late could still be noted.
    bool answered = false;
    // Nobody answers these on the server, so they are still open when the engine ends.
    for (int request = 0; request < 3; ++request)
        httpClient().send({.url = server.url}, [&](const HttpResponse&) { answered = true; });
    engine.reset();
    EXPECT_FALSE(answered);
}

TEST_F(ThreadsTest, TheHostMayReportFromSeveralThreadsAtOnce) {
    constexpr int hosts = 3;
    constexpr int reports = 200;
    struct Ear : QMEvent {
        void onQMEvent(const tagQMEvent&) override { ++levels; }
        int levels = 0;
    } ear;
    ear.addQMHandler("vol", 0);
    show({.type = Screen::settings});
    int pictures = 0;
    ImagePicker::getInstance().setListener(*director().runningScene(), [&](const std::string&) { ++pictures; });

    // The listener is fetched once, here, and shared by all the threads.
    const auto report = [&listener = host().listener()] {
        for (int number = 0; number < reports; ++number) {
            listener.onMicrophoneLevel(static_cast<float>(number));
            listener.onAdPictureDownloaded("", "https://example.org/" + std::to_string(number));
            listener.onRatingDone();
            listener.onBackPressed();
            listener.onPictureSaved("/photo.jpg");
            std::this_thread::sleep_for(100us);
        }
    };
    std::vector<std::jthread> threads;
    for (int thread = 0; thread < hosts; ++thread)
        threads.emplace_back(report);
    // Three threads with 200 reports each make 600 of both kinds. A lost or doubled one would miss
    // the exact count and run into the deadline.
    runUntil([&] { return ear.levels == hosts * reports && pictures == hosts * reports; });
    // Each thread reports its adverts in rising order, so whichever comes last of all ends in 199.
    // Every picture follows its advert, so no advert is outstanding by now.
    EXPECT_EQ(BridgeAd::advert().url, "https://example.org/199");
}

} // namespace
} // namespace nivaro
