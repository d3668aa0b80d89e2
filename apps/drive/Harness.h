#pragma once

#include "apps/drive/EventLog.h"
#include "apps/drive/ScriptedHost.h"
#include "engine/core/Clock.h"
#include "engine/core/Geometry.h"
#include "engine/io/TemporaryFolder.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace nivaro {

class AudioDevice;
class Engine;
class ScriptedAudioDevice;

struct HarnessOptions {
    /// In pixels.
    Size frameSize{640, 1136};
    std::string language = "en";
    std::uint32_t seed = 1;
    /// Where the wall clock starts: noon on 1 January 2026.
    std::int64_t clock = 1767268800;
    /// Empty for a temporary one.
    std::string dataFolder;
    std::string packageFolder;
    bool drawEveryFrame = false;
    /// In place of the device that writes the sounds down.
    std::function<std::unique_ptr<AudioDevice>()> makeAudioDevice;
};

/// The real game without a window, a sound device or a network, advanced frame by frame. The same options and the
/// same calls give the same game. What cannot be done is thrown as `std::runtime_error`.
class Harness {
public:
    /// The engine's services work from here on, so settings can be written before the launch.
    explicit Harness(HarnessOptions options = {});
    virtual ~Harness();

    /// Runs the launch and no frame.
    void launch();
    bool isLaunched() const;
    /// Launches if need be and steps until the main menu runs. Answers how many frames that took.
    int boot();
    /// Ends the game as quitting does and sets up a new one, not yet launched, on the same data and clock.
    void restart();

    /// In the background only the wall clock advances.
    void step(int frames = 1);

    /// Asks the router for a screen, without a transition, and runs one frame.
    void open(int type, int game = 0, int mode = 1);
    void openPhotoEditor(const std::string& path);
    /// The router's current type.
    int screenType() const;

    // A finger's events wait for the next frame. Points are design points from the bottom left.
    void fingerDown(Vec2 point, int finger = 0);
    void fingerMove(Vec2 point, int finger = 0);
    void fingerUp(Vec2 point, int finger = 0);
    /// Down, one frame, up, one frame.
    void tap(Vec2 point);

    /// In g, until it is set again.
    void tilt(float x, float y, float z);
    /// Into the text field that has the focus, at the next frame.
    void type(const std::string& text);
    void pressBack();
    void enterBackground();
    void enterForeground();

    ScriptedHost& scriptedHost() { return *host_; }
    ManualClock& manualClock() { return *clock_; }
    EventLog& eventLog() { return log; }
    /// The sounds that have been started and have neither been stopped nor lasted two seconds.
    std::vector<std::string> soundsPlaying() const;
    /// Both the effects and the music.
    bool isSoundPaused() const;

    /// Draws the present frame off screen and waits for GL to finish.
    void draw();
    /// Saves the present frame as a PNG. A relative path is taken from the writable folder.
    void screenshot(const std::string& file);

protected:
    /// A change takes effect at the next `restart`.
    HarnessOptions options;

    /// A resource is missing or damaged, and is not one of those meant not to exist.
    virtual void onMissing(const std::string& /*file*/) {}

private:
    void start();
    void runFrame();
    void requireLaunched() const;

    std::optional<TemporaryFolder> temporaryData;
    EventLog log;
    std::unique_ptr<Engine> engine;
    ScriptedHost* host_ = nullptr;
    ScriptedAudioDevice* audioDevice = nullptr;
    ManualClock* clock_ = nullptr;
};

} // namespace nivaro
