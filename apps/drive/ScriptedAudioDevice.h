#pragma once

#include "apps/drive/EventLog.h"
#include "engine/audio/AudioDevice.h"

#include <array>

namespace nivaro {

/// Writes down every sound instead of playing it. Nothing is decoded, so every effect is taken to last two seconds.
class ScriptedAudioDevice final : public AudioDevice {
public:
    explicit ScriptedAudioDevice(EventLog& log) : log(log) {}

    /// The effects that have neither ended nor been stopped, then the music.
    std::vector<std::string> playing() const;
    bool isPaused() const { return effectsPaused && musicPaused; }

    void unload(const SoundFile& file) override;
    void play(int voice, const SoundFile& file, bool loop) override;
    void stop(int voice) override { voices[voice] = {}; }
    bool isPlaying(int voice) const override { return log.frame() < voices[voice].endFrame; }
    void setEffectsPaused(bool paused) override { effectsPaused = paused; }
    bool playMusic(const SoundFile& file, bool loop) override;
    void stopMusic() override { music.clear(); }
    void setMusicPaused(bool paused) override { musicPaused = paused; }

private:
    struct Voice {
        SoundFile file;
        std::int64_t endFrame = 0;
    };

    EventLog& log;
    std::array<Voice, channelCount> voices;
    std::string music;
    bool effectsPaused = false;
    bool musicPaused = false;
};

} // namespace nivaro
