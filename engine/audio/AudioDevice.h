#pragma once

#include <string>

namespace nivaro {

struct SoundFile {
    /// As the game asked for it.
    std::string name;
    std::string fullPath;
};

/// What makes the noise. As it stands it is a device that accepts everything and stays silent.
/// `Audio` never calls it from two threads at once.
class AudioDevice {
public:
    /// Effects heard at once; one more takes the place of the oldest.
    static constexpr int voiceCount = 32;
    /// Voices on top of those, in which the effects that gave way die away.
    static constexpr int fadingVoiceCount = 8;
    static constexpr int channelCount = voiceCount + fadingVoiceCount;

    virtual ~AudioDevice() = default;

    /// False when the file is damaged. Loading a loaded file costs nothing.
    virtual bool load(const SoundFile&) { return true; }
    /// Also stops the voices that play it.
    virtual void unload(const SoundFile&) {}
    virtual void unloadAll() {}

    /// Plays a loaded file in place of whatever the voice was playing.
    virtual void play(int /*voice*/, const SoundFile&, bool /*loop*/) {}
    virtual void stop(int /*voice*/) {}
    /// Brings the voice to silence within a few milliseconds, so that it does not click, and then stops it.
    virtual void fadeOut(int voice) { stop(voice); }
    virtual bool isPlaying(int /*voice*/) const { return false; }
    virtual void setEffectsPaused(bool) {}

    /// False when the file is damaged.
    virtual bool playMusic(const SoundFile&, bool /*loop*/) { return true; }
    virtual void stopMusic() {}
    virtual void setMusicPaused(bool) {}
};

} // namespace nivaro
