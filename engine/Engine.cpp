/*
 * Sets up the engine's services, runs one game on them and takes both down in order. After
 * construction comes `launch`, then `runFrame` for each frame, which also commits the settings.
 * Between entering the background and the foreground, frames do nothing.
 */
#include "engine/Engine.h"

#include "engine/audio/Audio.h"
#include "engine/core/MainThread.h"
#include "engine/core/Random.h"
#include "engine/input/Input.h"
#include "engine/io/Files.h"
#include "engine/io/FolderLock.h"
#include "engine/io/Language.h"
#include "engine/io/Settings.h"
#include "engine/scene/Director.h"

namespace nivaro {
namespace {

std::unique_ptr<Settings> openSettings(bool lasting) {
    // Without a writable folder the settings get no database file.
    if (!lasting)
        return std::make_unique<Settings>();
    return std::make_unique<Settings>(files().writablePath() + "settings.db",
                                      [](const std::string& problem) { showMessageBox("Nivaro", problem); });
}

} // namespace

Engine::Engine(EngineConfig config) {
    const bool lasting = !config.writableFolder.empty();
    // The lock is taken before the files and settings services start to use the folder.
    if (lasting)
        folderLock = std::make_unique<FolderLock>(config.writableFolder);

    // Services end in the reverse of this order, so all of these outlast whatever the game makes.
    provide(std::make_unique<Files>(config.packageFolder, config.writableFolder));
    setLanguage(config.language);
    seedRandom(config.seed);
    provide(config.clock ? std::move(config.clock) : std::make_unique<Clock>());
    provide(config.host ? std::move(config.host) : std::make_unique<Host>());
    provide(openSettings(lasting));
    provide(std::make_unique<Audio>(std::move(config.audioDevice)));
    httpClient().setTransport(std::move(config.httpTransport));
    director().setFrameSize(config.frameSize);
}

Engine::~Engine() {
    // Requests are cancelled and workers waited for first, so that no worker is still busy when
    // the scenes and then the game go.
    httpClient().cancelAll();
    waitForWorkers();
    host().setListener(nullptr);
    director().shutDown();
    application.reset();
}

bool Engine::launch(std::unique_ptr<Application> game) {
    application = std::move(game);
    return application->onLaunch();
}

void Engine::runFrame() {
    if (inBackground)
        return;
    director().runFrame();
    audio().endFrame();
    settings().commit();
}

void Engine::enterBackground() {
    // Does nothing before launch or when already in the background, so the game hears of each
    // change once.
    if (!application || inBackground)
        return;
    inBackground = true;
    input().cancelTouches();
    application->onEnterBackground();
    // Committed after the game's handler, so that what it stores there is included; no frame will
    // follow to do it.
    settings().commit();
}

void Engine::enterForeground() {
    if (!inBackground)
        return;
    inBackground = false;
    application->onEnterForeground();
}

} // namespace nivaro
