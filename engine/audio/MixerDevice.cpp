#include "engine/audio/MixerDevice.h"

#include "engine/audio/AudioDevice.h"
#include "engine/core/LoadedLibrary.h"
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

/// SDL_mixer, loaded apart from the program and kept to itself: it brings some twenty libraries of decoders and
/// synthesisers, which would otherwise all be loaded and bound before the first frame, and make every symbol that the
/// graphics driver looks up afterwards pass them by.
class Mixer {
public:
    const LoadedLibrary library{"libSDL2_mixer-2.0.so.0"};
    decltype(&Mix_OpenAudioDevice) openAudioDevice = library.find<decltype(Mix_OpenAudioDevice)>("Mix_OpenAudioDevice");
    decltype(&Mix_CloseAudio) closeAudio = library.find<decltype(Mix_CloseAudio)>("Mix_CloseAudio");
    decltype(&Mix_Quit) quit = library.find<decltype(Mix_Quit)>("Mix_Quit");
    decltype(&Mix_AllocateChannels) allocateChannels =
        library.find<decltype(Mix_AllocateChannels)>("Mix_AllocateChannels");
    decltype(&Mix_LoadWAV_RW) loadChunk = library.find<decltype(Mix_LoadWAV_RW)>("Mix_LoadWAV_RW");
    decltype(&Mix_FreeChunk) freeChunk = library.find<decltype(Mix_FreeChunk)>("Mix_FreeChunk");
    decltype(&Mix_LoadMUS_RW) loadMusic = library.find<decltype(Mix_LoadMUS_RW)>("Mix_LoadMUS_RW");
    decltype(&Mix_FreeMusic) freeMusic = library.find<decltype(Mix_FreeMusic)>("Mix_FreeMusic");
    decltype(&Mix_PlayChannelTimed) playChannel = library.find<decltype(Mix_PlayChannelTimed)>("Mix_PlayChannelTimed");
    decltype(&Mix_HaltChannel) haltChannel = library.find<decltype(Mix_HaltChannel)>("Mix_HaltChannel");
    decltype(&Mix_ExpireChannel) expireChannel = library.find<decltype(Mix_ExpireChannel)>("Mix_ExpireChannel");
    decltype(&Mix_Playing) playing = library.find<decltype(Mix_Playing)>("Mix_Playing");
    decltype(&Mix_Pause) pause = library.find<decltype(Mix_Pause)>("Mix_Pause");
    decltype(&Mix_Resume) resume = library.find<decltype(Mix_Resume)>("Mix_Resume");
    decltype(&Mix_RegisterEffect) registerEffect = library.find<decltype(Mix_RegisterEffect)>("Mix_RegisterEffect");
    decltype(&Mix_UnregisterAllEffects) unregisterAllEffects =
        library.find<decltype(Mix_UnregisterAllEffects)>("Mix_UnregisterAllEffects");
    decltype(&Mix_PlayMusic) playMusic = library.find<decltype(Mix_PlayMusic)>("Mix_PlayMusic");
    decltype(&Mix_PauseMusic) pauseMusic = library.find<decltype(Mix_PauseMusic)>("Mix_PauseMusic");
    decltype(&Mix_ResumeMusic) resumeMusic = library.find<decltype(Mix_ResumeMusic)>("Mix_ResumeMusic");

    bool isLoaded() const {
        return openAudioDevice && closeAudio && quit && allocateChannels && loadChunk && freeChunk && loadMusic &&
               freeMusic && playChannel && haltChannel && expireChannel && playing && pause && resume &&
               registerEffect && unregisterAllEffects && playMusic && pauseMusic && resumeMusic;
    }
};

/// Loaded at the first call, on whichever thread makes it.
const Mixer& mixer() {
    static const Mixer loaded;
    return loaded;
}

using Chunk = std::unique_ptr<Mix_Chunk, decltype([](Mix_Chunk* chunk) { mixer().freeChunk(chunk); })>;
using Music = std::unique_ptr<Mix_Music, decltype([](Mix_Music* music) { mixer().freeMusic(music); })>;

/// The mixer is given a stream and no name, so it goes by content and not by ending.
SDL_RWops* openStream(const std::string& path) {
    return SDL_RWFromFile(path.c_str(), "rb");
}

Chunk loadChunk(const std::string& path) {
    return Chunk(mixer().loadChunk(openStream(path), SDL_TRUE));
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
        // The mixer stamps a pause with SDL's milliseconds and takes 0 for none: where this starts SDL's clock, a
        // pause in its first millisecond would be lost.
        if (started && SDL_GetTicks() == 0)
            SDL_Delay(1);
        if (started && !mixer().isLoaded())
            SDL_SetError("the mixer library cannot be loaded: %s", mixer().library.failure().c_str());
        else if (started)
            open = mixer().openAudioDevice(sampleRate, AUDIO_S16SYS, channels, bufferSamples, nullptr, 0) == 0;
        if (!open)
            error = SDL_GetError();
    }
    Output(const Output&) = delete;
    Output& operator=(const Output&) = delete;
    ~Output() {
        if (open)
            mixer().closeAudio();
        if (mixer().isLoaded())
            mixer().quit();
        if (started)
            SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }

    bool isOpen() const { return open; }
    /// Why it is not open.
    const std::string& whyShut() const { return error; }

private:
    bool started;
    bool open = false;
    std::string error;
};

/// Opens when it is first used, which for the game is after its first frame, and is silent if it cannot open.
class MixerDevice final : public AudioDevice {
public:
    bool isOpen() const {
        if (!output) {
            output = std::make_unique<Output>();
            if (output->isOpen())
                mixer().allocateChannels(channelCount);
            else
                logWarning("no sound device ({}): the game will be silent", output->whyShut());
        }
        return output->isOpen();
    }

    bool load(const SoundFile& file) override {
        if (!isOpen())
            return true;
        const auto [entry, isNew] = chunks.try_emplace(file.fullPath);
        if (isNew)
            entry->second = loadChunk(file.fullPath);
        return entry->second != nullptr;
    }
    void unload(const SoundFile& file) override { chunks.erase(file.fullPath); }
    void unloadAll() override { chunks.clear(); }

    void play(int voice, const SoundFile& file, bool loop) override {
        if (!isOpen())
            return;
        mixer().unregisterAllEffects(voice);
        mixer().playChannel(voice, chunks.at(file.fullPath).get(), loop ? -1 : 0, -1);
    }
    void stop(int voice) override {
        if (isOpen())
            mixer().haltChannel(voice);
    }
    void fadeOut(int voice) override {
        if (!isOpen())
            return;
        // With the effects gone the mixer's thread no longer reads the count.
        mixer().unregisterAllEffects(voice);
        fadeLeft[voice] = fadeSamples;
        mixer().registerEffect(voice, fadeDown, nullptr, &fadeLeft[voice]);
        mixer().expireChannel(voice, fadedVoiceMilliseconds);
    }
    bool isPlaying(int voice) const override { return isOpen() && mixer().playing(voice) != 0; }
    void setEffectsPaused(bool paused) override {
        if (isOpen())
            paused ? mixer().pause(-1) : mixer().resume(-1);
    }

    bool playMusic(const SoundFile& file, bool loop) override {
        if (!isOpen())
            return true;
        music.reset(mixer().loadMusic(openStream(file.fullPath), SDL_TRUE));
        return music && mixer().playMusic(music.get(), loop ? -1 : 0) == 0;
    }
    void stopMusic() override { music.reset(); }
    void setMusicPaused(bool paused) override {
        if (isOpen())
            paused ? mixer().pauseMusic() : mixer().resumeMusic();
    }

private:
    // The sounds below go before the output that plays them.
    mutable std::unique_ptr<Output> output;
    std::array<int, channelCount> fadeLeft{};
    /// Null for a file that would not decode, so that it is tried only once.
    std::unordered_map<std::string, Chunk> chunks;
    Music music;
};

} // namespace

std::unique_ptr<AudioDevice> openMixerDevice() {
    return std::make_unique<MixerDevice>();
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
