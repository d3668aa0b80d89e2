#pragma once

#include <cstdint>
#include <span>

namespace nivaro {

/// The machine's capture device, open for as long as this object lives. Without one it hears silence.
class Microphone {
public:
    Microphone();
    Microphone(const Microphone&) = delete;
    Microphone& operator=(const Microphone&) = delete;
    ~Microphone();

    /// Of the sound that has come in since the last call, or the last level if none has.
    float level();

    /// In decibels above the smallest 16-bit step: 0 for silence, 90 at full scale.
    static float levelOf(std::span<const std::int16_t> samples);

private:
    bool started = false;
    std::uint32_t device = 0;
    float lastLevel = 0;
};

} // namespace nivaro
