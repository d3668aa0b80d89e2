/*
 * Turns the key tone table into one list of sample paths per instrument. Each list follows the row
 * order, so one index means the same row for whichever instrument plays. `loadJson` must run
 * before `find` can give a list.
 */
#include "game/data/KeyToneJson.h"

#include "engine/core/Services.h"
#include "game/data/DataConfig.h"
#include "game/data/GlobalData.h"

namespace nivaro {

KeyToneJson& KeyToneJson::getInstance() {
    return service<KeyToneJson>();
}

bool KeyToneJson::loadJson() {
    // Pairs each instrument with the record field that names its samples; `off` is left out on
    // purpose of having no list.
    constexpr std::pair<Instrument, std::string tagDataKeyTone::*> columns[] = {
        {Instrument::piano, &tagDataKeyTone::piano},     {Instrument::drum, &tagDataKeyTone::drum},
        {Instrument::classic, &tagDataKeyTone::classic}, {Instrument::guitar, &tagDataKeyTone::guitar},
        {Instrument::zither, &tagDataKeyTone::zither},   {Instrument::harp, &tagDataKeyTone::harp},
    };
    for (const auto& [instrument, column] : columns) {
        KeyToneData& paths = tones[instrument];
        // Loading again refills the same lists instead of doubling them; pointers from `find` stay
        // valid but see the new contents.
        paths.clear();
        for (const tagDataKeyTone& record : DataConfig::getInstance().keyTones.rows())
            paths.push_back(GlobalData::getPatheByID(instrument) + record.*column);
    }
    return true;
}

const KeyToneData* KeyToneJson::find(Instrument instrument) const {
    const auto found = tones.find(instrument);
    return found == tones.end() ? nullptr : &found->second;
}

} // namespace nivaro
