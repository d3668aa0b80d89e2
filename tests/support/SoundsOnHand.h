#pragma once

#include "engine/audio/AudioDevice.h"

#include <set>
#include <string>

namespace nivaro {

/// A silent device that knows which sounds are loaded, by the names that the game gave.
class SoundsOnHand : public AudioDevice {
public:
    bool load(const SoundFile& file) override {
        loaded.insert(file.name);
        return true;
    }
    void unload(const SoundFile& file) override { loaded.erase(file.name); }
    void unloadAll() override { loaded.clear(); }

    std::set<std::string> loaded;
};

} // namespace nivaro
