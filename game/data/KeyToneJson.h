#pragma once

#include "game/data/Instrument.h"

#include <map>
#include <string>
#include <vector>

namespace nivaro {

/// Sample paths without their ending.
using KeyToneData = std::vector<std::string>;

/// The notes that buttons sound, for each instrument.
class KeyToneJson {
public:
    static KeyToneJson& getInstance();

    bool loadJson();
    /// Null before loading and when the sound is off.
    const KeyToneData* find(Instrument instrument) const;

private:
    std::map<Instrument, KeyToneData> tones;
};

} // namespace nivaro
