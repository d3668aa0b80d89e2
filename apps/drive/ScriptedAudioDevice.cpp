/*
 * Keeps a record of sounds in place of an audio output: a start goes to the event log, and whether
 * an effect still plays is worked out from the log's frame number, with no timer to advance.
 */
#include "apps/drive/ScriptedAudioDevice.h"

#include "engine/core/FrameTime.h"

#include <limits>

namespace nivaro {
namespace {

constexpr int effectFrames = 2 * framesPerSecond;

} // namespace

std::vector<std::string> ScriptedAudioDevice::playing() const {
    std::vector<std::string> names;
    for (int voice = 0; voice < channelCount; ++voice)
        if (isPlaying(voice))
            names.push_back(voices[voice].file.name);
    if (!music.empty())
        names.push_back(music);
    return names;
}

void ScriptedAudioDevice::unload(const SoundFile& file) {
    for (Voice& voice : voices)
        if (voice.file.fullPath == file.fullPath)
            voice = {};
}

void ScriptedAudioDevice::play(int voice, const SoundFile& file, bool loop) {
    // The end frame is the first one in which the voice is silent. A looping effect gets the
    // largest number, so it lasts until `stop`, `unload` or another `play` on the voice.
    voices[voice] = {file, loop ? std::numeric_limits<std::int64_t>::max() : log.frame() + effectFrames};
    log.add({OutsideEvent::Kind::sound, file.name});
}

bool ScriptedAudioDevice::playMusic(const SoundFile& file, bool) {
    music = file.name;
    log.add({OutsideEvent::Kind::sound, file.name});
    return true;
}

} // namespace nivaro
