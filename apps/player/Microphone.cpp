/*
 * Records through SDL's capture queue and turns the samples into a loudness. The constructor opens
 * the device and sets it recording, and level() empties the queue and measures what was in it. If
 * anything fails, device stays 0, and level() keeps returning its initial 0.
 */
#include "apps/player/Microphone.h"

#include "engine/core/Log.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <vector>

namespace nivaro {

Microphone::Microphone() : started(SDL_InitSubSystem(SDL_INIT_AUDIO) == 0) {
    const SDL_AudioSpec wanted{.freq = 22050, .format = AUDIO_S16SYS, .channels = 1, .samples = 512};
    if (started)
        device = SDL_OpenAudioDevice(nullptr, SDL_TRUE, &wanted, nullptr, 0);
    if (device == 0)
        logWarning("no microphone ({}): hold the space bar for a loud voice", SDL_GetError());
    else
        SDL_PauseAudioDevice(device, 0);
}

Microphone::~Microphone() {
    if (device != 0)
        SDL_CloseAudioDevice(device);
    // Only a start that succeeded is undone, since SDL counts the starts of a subsystem.
    if (started)
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

float Microphone::level() {
    std::vector<std::int16_t> samples(device == 0 ? 0 : SDL_GetQueuedAudioSize(device) / sizeof(std::int16_t));
    if (!samples.empty()) {
        SDL_DequeueAudio(device, samples.data(), static_cast<Uint32>(std::span(samples).size_bytes()));
        lastLevel = levelOf(samples);
    }
    return lastLevel;
}

float Microphone::levelOf(std::span<const std::int16_t> samples) {
    double sum = 0;
    double squares = 0;
    for (const double sample : samples) {
        sum += sample;
        squares += sample * sample;
    }
    // Cheap microphones sit well off zero, and that offset is not sound.
    const auto count = static_cast<double>(std::max<std::size_t>(samples.size(), 1));
    // Mean square less squared mean: samples 1000 and 1200 give 10000, so 40 dB, where the offset
    // would have made it about 61. The floor of 1 keeps silence and an empty span at 0 dB.
    const double variance = squares / count - (sum / count) * (sum / count);
    return static_cast<float>(10 * std::log10(std::max(variance, 1.0)));
}

} // namespace nivaro
