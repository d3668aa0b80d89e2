#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace nivaro {

class AudioDevice;

/// Opens the machine's sound output, and is silent when it has none.
std::unique_ptr<AudioDevice> openMixerDevice();

/// A sound as the mixer would play it, its channels averaged into one.
struct DecodedSound {
    int sampleRate = 0;
    /// From -1 to 1.
    std::vector<float> samples;

    double seconds() const { return static_cast<double>(samples.size()) / sampleRate; }
};

/// Decodes a resource with the real mixer. It needs no sound device, and none may be open. Empty for a missing or
/// damaged file.
std::optional<DecodedSound> decodeSound(const std::string& file);

} // namespace nivaro
