#pragma once

namespace nivaro {

/// What the notes are played on. The values are stored in the settings.
enum class Instrument { piano = 0, guitar = 1, zither = 2, harp = 3, drum = 98, classic = 99, off = 100 };

/// The setting that holds the chosen `Instrument`.
inline constexpr const char* instrumentSetting = "Melody_ID";

} // namespace nivaro
