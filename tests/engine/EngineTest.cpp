/*
 * Runs a whole Engine with a small game and checks when settings reach the disk. The game's node
 * and its background callback write to the shared settings, while onDisk opens the file afresh and
 * so sees only what was saved. The order matters: frames, background, foreground, then the
 * engine's end with a worker still busy.
 */
#include "engine/Engine.h"

#include "engine/core/MainThread.h"
#include "engine/io/Settings.h"
#include "engine/io/TemporaryFolder.h"
#include "engine/scene/Director.h"

#include <gtest/gtest.h>

#include <thread>

namespace nivaro {
namespace {

/// Counts its frames in the settings, and notes there when it ends.
class Counter final : public Node {
public:
    Counter() { scheduleUpdate(); }
    // The setting is on disk later only if the scene is destroyed before the last save.
    ~Counter() override { settings().setBool("ended", true); }

private:
    void update(float) override { settings().setInt("frames", settings().getInt("frames") + 1); }
};

class CountingGame final : public Application {
    bool onLaunch() override {
        director().replaceScene(Scene::with(std::make_unique<Counter>()));
        return true;
    }
    void onEnterBackground() override { settings().setInt("left", settings().getInt("left") + 1); }
    void onEnterForeground() override {}
};

class EngineTest : public testing::Test {
protected:
    EngineTest() { engine->launch(std::make_unique<CountingGame>()); }

    int onDisk(const char* key) const { return Settings(folder.path() + "settings.db", nullptr).getInt(key); }

    // Declared before the engine, so that it is there for the engine's file and is removed after
    // the engine has ended.
    TemporaryFolder folder;
    std::unique_ptr<Engine> engine = std::make_unique<Engine>(EngineConfig{.writableFolder = folder.path()});
};

TEST_F(EngineTest, SavesAtTheEndOfAFrameOnLeavingAndAtExit) {
    settings().setInt("coins", 5);
    EXPECT_EQ(onDisk("coins"), 0);
    engine->runFrame();
    EXPECT_EQ(onDisk("coins"), 5);
    EXPECT_EQ(onDisk("frames"), 1);

    engine->enterBackground();
    // A second call while already in the background must not reach the game again.
    engine->enterBackground();
    EXPECT_EQ(onDisk("left"), 1);
    // No update happens in the background, so the count goes from 1 to 2 and not to 3.
    engine->runFrame();
    engine->enterForeground();
    engine->runFrame();
    EXPECT_EQ(onDisk("frames"), 2);

    runOnWorker([] {
        // The sleep keeps the worker busy when the engine is destroyed, which must wait for it
        // before saving.
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
        settings().setBool("worked", true);
    });
    engine.reset();
    EXPECT_EQ(onDisk("ended"), 1);
    EXPECT_EQ(onDisk("worked"), 1);
}

} // namespace
} // namespace nivaro
