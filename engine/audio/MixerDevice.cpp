#include "engine/audio/MixerDevice.h"

#include "engine/audio/AudioDevice.h"
#include "engine/core/Log.h"
#include "engine/io/Files.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <array>
#include <span>
#include <unordered_map>

namespace nivaro {
namespace {

constexpr int sampleRate = 44100;
/// Every sound of the package is mono, and the mixer keeps each decoded in the form of its output.
constexpr int channels = 1;
/// Under 6 ms, so that a note is heard with its tap.
constexpr int bufferSamples = 256;
/// How long an effect that gives way takes to fall silent: too short to hear as an ending, long enough not to click.
constexpr int fadeMilliseconds = 4;
constexpr int fadeSamples = sampleRate * fadeMilliseconds / 1000;
/// A stopped voice is only checked once a buffer, so a faded one is stopped a little after it has fallen silent.
constexpr int fadedVoiceMilliseconds = fadeMilliseconds + 3 * bufferSamples * 1000 / sampleRate;

using Chunk = std::unique_ptr<Mix_Chunk, decltype([](Mix_Chunk* chunk) { Mix_FreeChunk(chunk); })>;
using Music = std::unique_ptr<Mix_Music, decltype([](Mix_Music* music) { Mix_FreeMusic(music); })>;

/// The mixer is given a stream and no name, so it goes by content and not by ending.
SDL_RWops* openStream(const std::string& path) {
    return SDL_RWFromFile(path.c_str(), "rb");
}

Chunk loadChunk(const std::string& path) {
    return Chunk(Mix_LoadWAV_RW(openStream(path), SDL_TRUE));
}

/// An effect on the mixer's thread that brings a voice down to silence over `fadeSamples`, counting them in `left`.
void fadeDown(int /*voice*/, void* stream, int bytes, void* left) {
    int& remaining = *static_cast<int*>(left);
    for (Sint16& sample : std::span(static_cast<Sint16*>(stream), bytes / sizeof(Sint16))) {
        sample = static_cast<Sint16>(sample * remaining / fadeSamples);
        remaining = std::max(remaining - 1, 0);
    }
}

/// SDL's sound output, open for as long as this object lives.
class Output {
public:
    Output() : started(SDL_InitSubSystem(SDL_INIT_AUDIO) == 0) {
        open = started && Mix_OpenAudioDevice(sampleRate, AUDIO_S16SYS, channels, bufferSamples, nullptr, 0) == 0;
    }
    Output(const Output&) = delete;
    Output& operator=(const Output&) = delete;
    ~Output() {
        if (open)
            Mix_CloseAudio();
        Mix_Quit();
        if (started)
            SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }

    bool isOpen() const { return open; }

private:
    bool started;
    bool open;
};

class MixerDevice final : public AudioDevice {
public:
    MixerDevice() {
        if (isOpen())
            Mix_AllocateChannels(channelCount);
    }

    bool isOpen() const { return output.isOpen(); }

    bool load(const SoundFile& file) override {
        const auto [entry, isNew] = chunks.try_emplace(file.fullPath);
        if (isNew)
            entry->second = loadChunk(file.fullPath);
        return entry->second != nullptr;
    }
    void unload(const SoundFile& file) override { chunks.erase(file.fullPath); }
    void unloadAll() override { chunks.clear(); }

    void play(int voice, const SoundFile& file, bool loop) override {
        Mix_UnregisterAllEffects(voice);
        Mix_PlayChannel(voice, chunks.at(file.fullPath).get(), loop ? -1 : 0);
    }
    void stop(int voice) override { Mix_HaltChannel(voice); }
    void fadeOut(int voice) override {
        // With the effects gone the mixer's thread no longer reads the count.
        Mix_UnregisterAllEffects(voice);
        fadeLeft[voice] = fadeSamples;
        Mix_RegisterEffect(voice, fadeDown, nullptr, &fadeLeft[voice]);
        Mix_ExpireChannel(voice, fadedVoiceMilliseconds);
    }
    bool isPlaying(int voice) const override { return Mix_Playing(voice) != 0; }
    void setEffectsPaused(bool paused) override { paused ? Mix_Pause(-1) : Mix_Resume(-1); }

    bool playMusic(const SoundFile& file, bool loop) override {
        music.reset(Mix_LoadMUS_RW(openStream(file.fullPath), SDL_TRUE));
        return music && Mix_PlayMusic(music.get(), loop ? -1 : 0) == 0;
    }
    void stopMusic() override { music.reset(); }
    void setMusicPaused(bool paused) override { paused ? Mix_PauseMusic() : Mix_ResumeMusic(); }

private:
    Output output;
    std::array<int, channelCount> fadeLeft{};
    /// Null for a file that would not decode, so that it is tried only once.
    std::unordered_map<std::string, Chunk> chunks;
    Music music;
};

} // namespace

std::unique_ptr<AudioDevice> openMixerDevice() {
    auto device = std::make_unique<MixerDevice>();
    if (device->isOpen())
        return device;
    logWarning("no sound device ({}): the game will be silent", SDL_GetError());
    return nullptr;
}

std::optional<DecodedSound> decodeSound(const std::string& file) {
    SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, "dummy", SDL_HINT_OVERRIDE);
    const Output output;
    const Chunk chunk = output.isOpen() ? loadChunk(files().fullPath(file)) : nullptr;
    if (!chunk)
        return std::nullopt;

    const std::span pcm(reinterpret_cast<const Sint16*>(chunk->abuf), chunk->alen / sizeof(Sint16));
    DecodedSound sound{sampleRate};
    sound.samples.reserve(pcm.size());
    for (const Sint16 sample : pcm)
        sound.samples.push_back(static_cast<float>(sample) / 32768.0f);
    return sound;
}

} // namespace nivaro
