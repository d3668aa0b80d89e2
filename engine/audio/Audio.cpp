#include "engine/audio/Audio.h"

#include "engine/audio/AudioDevice.h"
#include "engine/core/Services.h"
#include "engine/io/Files.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <deque>
#include <optional>
#include <unordered_map>

namespace nivaro {
namespace {

std::optional<SoundFile> locate(std::string_view name) {
    if (name.empty())
        return std::nullopt;
    SoundFile file{std::string(name), files().fullPath(name)};
    if (file.fullPath.empty()) {
        files().reportMissing(name);
        return std::nullopt;
    }
    return file;
}

/// Frames from the one in which a screen is built to the first in which its preloaded effects may load: the screen
/// is shown, and drawn for the first time, in the frame after it.
constexpr std::int64_t preloadDelayFrames = 3;

} // namespace

struct Audio::State {
    struct Effect {
        SoundFile file;
        bool kept = false;
        bool used = true;
    };

    std::mutex mutex;
    std::unique_ptr<AudioDevice> device;
    /// Those loaded, by full path.
    std::unordered_map<std::string, Effect> effects;
    struct Preload {
        SoundFile file;
        std::int64_t dueAt;
    };
    /// In the order asked for.
    std::deque<Preload> preloads;
    std::int64_t frames = 0;
    /// What each voice played last. Ids only grow, so the lowest is the oldest.
    std::array<SoundId, AudioDevice::channelCount> voices{};
    /// By full path.
    std::array<std::string, AudioDevice::channelCount> voiceFiles;
    std::array<bool, AudioDevice::channelCount> looping{};
    /// Those that gave way and are dying away.
    std::array<bool, AudioDevice::channelCount> fading{};
    SoundId lastId = 0;

    /// Null when the file would not load.
    Effect* load(const SoundFile& file) {
        if (!device->load(file)) {
            files().reportMissing(file.name);
            return nullptr;
        }
        Effect& effect = effects.try_emplace(file.fullPath, Effect{file}).first->second;
        effect.used = true;
        return &effect;
    }

    bool isSounding(const std::string& fullPath) const {
        for (int voice = 0; voice < AudioDevice::channelCount; ++voice)
            if (voiceFiles[voice] == fullPath && device->isPlaying(voice))
                return true;
        return false;
    }

    bool isSounding(int voice) const { return !fading[voice] && device->isPlaying(voice); }

    /// Of those that match, the one that started first; -1 for none.
    template <class Match>
    int oldest(Match matches) const {
        int found = -1;
        for (int voice = 0; voice < AudioDevice::channelCount; ++voice)
            if (matches(voice) && (found < 0 || voices[voice] < voices[found]))
                found = voice;
        return found;
    }

    /// When every voice that may be heard is busy, the oldest effect fades out to make room, one that plays once
    /// before a loop, which would not come back.
    void makeRoom() {
        int sounding = 0;
        for (int voice = 0; voice < AudioDevice::channelCount; ++voice)
            sounding += isSounding(voice);
        if (sounding < AudioDevice::voiceCount)
            return;
        int stolen = oldest([&](int voice) { return isSounding(voice) && !looping[voice]; });
        if (stolen < 0)
            stolen = oldest([&](int voice) { return isSounding(voice); });
        device->fadeOut(stolen);
        fading[stolen] = true;
    }

    int chooseVoice() {
        makeRoom();
        for (int voice = 0; voice < AudioDevice::channelCount; ++voice)
            if (!device->isPlaying(voice))
                return voice;
        // Every spare voice is still fading, and the one that gave way first is all but silent.
        return oldest([&](int voice) { return fading[voice]; });
    }

    void stopEffects() {
        for (int voice = 0; voice < AudioDevice::channelCount; ++voice)
            device->stop(voice);
    }
};

Audio::Audio() : Audio(nullptr) {}

Audio::Audio(std::unique_ptr<AudioDevice> device) : state(std::make_unique<State>()) {
    state->device = device ? std::move(device) : std::make_unique<AudioDevice>();
}

Audio::~Audio() = default;

SoundId Audio::playEffect(std::string_view name, bool loop) {
    const auto file = locate(name);
    const std::lock_guard lock(state->mutex);
    if (!file || !state->load(*file))
        return 0;
    const int voice = state->chooseVoice();
    state->device->play(voice, *file, loop);
    state->voiceFiles[voice] = file->fullPath;
    state->looping[voice] = loop;
    state->fading[voice] = false;
    return state->voices[voice] = ++state->lastId;
}

void Audio::stopEffect(SoundId id) {
    const std::lock_guard lock(state->mutex);
    const auto voice = std::ranges::find(state->voices, id);
    if (id != 0 && voice != state->voices.end())
        state->device->stop(static_cast<int>(voice - state->voices.begin()));
}

void Audio::stopAllEffects() {
    const std::lock_guard lock(state->mutex);
    state->stopEffects();
}

void Audio::pauseAllEffects() {
    const std::lock_guard lock(state->mutex);
    state->device->setEffectsPaused(true);
}

void Audio::resumeAllEffects() {
    const std::lock_guard lock(state->mutex);
    state->device->setEffectsPaused(false);
}

void Audio::preloadEffect(std::string_view name) {
    const auto file = locate(name);
    const std::lock_guard lock(state->mutex);
    if (!file)
        return;
    if (const auto loaded = state->effects.find(file->fullPath); loaded != state->effects.end()) {
        loaded->second.used = true;
        return;
    }
    const auto isAsked = [&](const State::Preload& preload) { return preload.file.fullPath == file->fullPath; };
    if (std::ranges::none_of(state->preloads, isAsked))
        state->preloads.push_back({*file, state->frames + preloadDelayFrames});
}

void Audio::endFrame() {
    const std::lock_guard lock(state->mutex);
    ++state->frames;
    if (state->preloads.empty() || state->preloads.front().dueAt > state->frames)
        return;
    const SoundFile file = std::move(state->preloads.front().file);
    state->preloads.pop_front();
    if (!state->effects.contains(file.fullPath))
        state->load(file);
}

void Audio::keepEffect(std::string_view name) {
    const auto file = locate(name);
    const std::lock_guard lock(state->mutex);
    if (State::Effect* effect = file ? state->load(*file) : nullptr)
        effect->kept = true;
}

void Audio::unloadEffect(std::string_view name) {
    const SoundFile file{std::string(name), files().fullPath(name)};
    const std::lock_guard lock(state->mutex);
    state->device->unload(file);
    state->effects.erase(file.fullPath);
}

void Audio::markEffectsUnused() {
    const std::lock_guard lock(state->mutex);
    // Those that a screen asked for and that have not loaded yet go with it.
    state->preloads.clear();
    for (auto& [path, effect] : state->effects)
        effect.used = false;
}

void Audio::unloadUnusedEffects() {
    const std::lock_guard lock(state->mutex);
    std::erase_if(state->effects, [&](const auto& entry) {
        const auto& [path, effect] = entry;
        if (effect.kept || effect.used || state->isSounding(path))
            return false;
        state->device->unload(effect.file);
        return true;
    });
}

void Audio::playBackgroundMusic(std::string_view name, bool loop) {
    const auto file = locate(name);
    const std::lock_guard lock(state->mutex);
    state->device->stopMusic();
    if (file && !state->device->playMusic(*file, loop))
        files().reportMissing(name);
}

void Audio::stopBackgroundMusic() {
    const std::lock_guard lock(state->mutex);
    state->device->stopMusic();
}

void Audio::pauseBackgroundMusic() {
    const std::lock_guard lock(state->mutex);
    state->device->setMusicPaused(true);
}

void Audio::resumeBackgroundMusic() {
    const std::lock_guard lock(state->mutex);
    state->device->setMusicPaused(false);
}

void Audio::end() {
    const std::lock_guard lock(state->mutex);
    state->device->stopMusic();
    state->stopEffects();
    state->device->unloadAll();
    state->effects.clear();
    state->preloads.clear();
}

Audio& audio() {
    return service<Audio>();
}

} // namespace nivaro
