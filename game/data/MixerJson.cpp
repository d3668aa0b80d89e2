/*
 * Copies the mixer table into a map from mix id to its games. `loadJson` has to run first; before
 * it, `find` gives null and `mixes` is empty.
 */
#include "game/data/MixerJson.h"

#include "engine/core/Services.h"
#include "game/data/DataConfig.h"

namespace nivaro {

MixerJson& MixerJson::getInstance() {
    return service<MixerJson>();
}

bool MixerJson::loadJson() {
    for (const tagDataMixer& record : DataConfig::getInstance().mixers.rows()) {
        MixerData mix{.id = record.id, .gameIDs = {record.gameIDs.begin(), record.gameIDs.end()}};
        // A 0 marks an unused place: 10001, 10002, 0 becomes a list of two.
        std::erase(mix.gameIDs, 0);
        mixes_[record.id] = std::move(mix);
    }
    return true;
}

const MixerData* MixerJson::find(int id) const {
    const auto found = mixes_.find(id);
    return found == mixes_.end() ? nullptr : &found->second;
}

} // namespace nivaro
