#pragma once

#include "engine/audio/AudioDevice.h"

#include <cstdint>
#include <memory>

namespace nivaro {

/// An audio device that decodes and keeps sounds as the player's does, but in place of playing a note finds out whether
/// it had to wait for a file.
class NoteProbe final : public AudioDevice {
public:
    enum class Outcome { noNote, atOnce, afterFileRead };

    NoteProbe();

    /// A touch is about to arrive.
    void listen();
    /// Of the first note since then.
    Outcome stopListening();

    bool load(const SoundFile& file) override { return mixer->load(file); }
    void unload(const SoundFile& file) override { mixer->unload(file); }
    void unloadAll() override { mixer->unloadAll(); }
    void play(int voice, const SoundFile& file, bool loop) override;

private:
    std::unique_ptr<AudioDevice> mixer;
    bool isListening = false;
    std::int64_t readsAtTouch = 0;
    Outcome outcome = Outcome::noNote;
};

} // namespace nivaro
