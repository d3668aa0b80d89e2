/*
 * Finds out whether a note had to wait for a file, by comparing the thread's count of reads at the
 * touch with the count when the note is asked for.
 */
#include "bench/tour/NoteProbe.h"

#include "engine/audio/MixerDevice.h"
#include "game/data/GlobalData.h"

#include <SDL.h>

#include <fstream>
#include <stdexcept>
#include <utility>

namespace nivaro {
namespace {

/// The kernel's count of this thread's reads, of which looking it up is one.
std::int64_t readCount() {
    std::ifstream counters("/proc/thread-self/io");
    std::string name;
    for (std::int64_t count = 0; counters >> name >> count;)
        if (name == "syscr:")
            return count;
    throw std::runtime_error("this kernel does not count a thread's reads");
}

} // namespace

NoteProbe::NoteProbe() {
    SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, "dummy", SDL_HINT_OVERRIDE);
    mixer = openMixerDevice();
    if (!mixer)
        throw std::runtime_error("there is no mixer to decode sounds with");
}

void NoteProbe::listen() {
    isListening = true;
    readsAtTouch = readCount();
}

NoteProbe::Outcome NoteProbe::stopListening() {
    isListening = false;
    // The exchange clears the answer, so a later touch that plays nothing reports noNote and not
    // this outcome again.
    return std::exchange(outcome, Outcome::noNote);
}

void NoteProbe::play(int, const SoundFile& file, bool) {
    if (!isListening || !file.name.starts_with(GlobalData::getMusicPath()))
        return;
    isListening = false;
    // Looking up the count at the touch has since been counted as a read itself. So 500 then and
    // 501 now is atOnce, while 502 means that a file was read in between.
    outcome = readCount() > readsAtTouch + 1 ? Outcome::afterFileRead : Outcome::atOnce;
}

} // namespace nivaro
