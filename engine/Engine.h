#pragma once

#include "engine/Application.h"
#include "engine/audio/AudioDevice.h"
#include "engine/core/Clock.h"
#include "engine/core/Geometry.h"
#include "engine/core/Services.h"
#include "engine/host/Host.h"
#include "engine/io/HttpClient.h"

#include <cstdint>
#include <memory>
#include <string>

namespace nivaro {

class FolderLock;

/// Everything that comes from outside. The defaults are silent and offline, and keep nothing.
struct EngineConfig {
    /// In pixels.
    Size frameSize{640, 1136};
    std::string language = "en";
    std::uint32_t seed = 1;
    std::string packageFolder;
    std::string writableFolder;
    std::unique_ptr<Host> host;
    std::unique_ptr<AudioDevice> audioDevice;
    std::unique_ptr<Clock> clock;
    HttpTransport httpTransport;
};

/// One run of a game, from its launch to its last save. One exists at a time, and it owns every service.
class Engine {
public:
    /// Throws `std::runtime_error`, with a line fit for the player, when another game has the writable folder.
    explicit Engine(EngineConfig config = {});
    ~Engine();

    bool launch(std::unique_ptr<Application> game);
    bool isLaunched() const { return application != nullptr; }

    /// Advances the game by 1/60 s and saves what it wrote; it does not draw. Does nothing in the background.
    void runFrame();

    void enterBackground();
    void enterForeground();
    bool isInBackground() const { return inBackground; }

private:
    std::unique_ptr<FolderLock> folderLock;
    ServiceScope services;
    std::unique_ptr<Application> application;
    bool inBackground = false;
};

} // namespace nivaro
