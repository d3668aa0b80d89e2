#pragma once

#include <memory>
#include <string_view>

namespace nivaro {

class AudioDevice;

/// Names one playing of an effect; 0 is none.
using SoundId = unsigned;

/// Sound effects and background music, by resource name. An empty name is silent, and so is a missing file, which is
/// reported. Safe from any thread.
class Audio {
public:
    /// Without a device everything works, silently.
    Audio();
    explicit Audio(std::unique_ptr<AudioDevice> device);
    ~Audio();

    /// Loads the file if need be. When all voices are busy the oldest effect fades out to make room, one that plays
    /// once before a loop. Answers 0 when nothing plays.
    SoundId playEffect(std::string_view file, bool loop = false);
    /// Harmless for 0 and for an effect that has finished.
    void stopEffect(SoundId id);
    void stopAllEffects();
    void pauseAllEffects();
    void resumeAllEffects();
    /// Loads the file in a frame to come, one a frame from the third frame on, so that a screen that names its
    /// effects as it is built shows up without waiting for them; one played before then is loaded as it plays.
    void preloadEffect(std::string_view file);
    /// At the end of each frame: loads the next effect whose frame has come.
    void endFrame();
    /// Preloads it for good: `unloadUnusedEffects` leaves it, as for a note that any touch may play.
    void keepEffect(std::string_view file);
    /// Also stops it. Harmless for a file that is not loaded or does not exist.
    void unloadEffect(std::string_view file);
    /// From now on an effect counts as in use only once it is loaded or played again.
    void markEffectsUnused();
    /// Unloads the effects that have been neither loaded nor played since `markEffectsUnused`, save those kept and
    /// those still sounding, so that the sounds of a screen that has gone do not stay in memory. Playing one again
    /// loads it again.
    void unloadUnusedEffects();

    void playBackgroundMusic(std::string_view file, bool loop = false);
    void stopBackgroundMusic();
    void pauseBackgroundMusic();
    void resumeBackgroundMusic();

    /// Stops and unloads everything. The next sound plays as usual.
    void end();

private:
    struct State;
    std::unique_ptr<State> state;
};

Audio& audio();

} // namespace nivaro
