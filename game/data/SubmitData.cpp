/*
 * Keeps a play counter per data id in the settings, and walks the entries of `Date` to reset the
 * counters or to list those above zero as JSON.
 */
#include "game/data/SubmitData.h"

#include "engine/core/Services.h"
#include "engine/io/Settings.h"
#include "game/data/Date.h"

#include <fmt/core.h>

namespace nivaro {
namespace {

std::string counterKey(int dataID) {
    return fmt::format("playing_num_{}", dataID);
}

} // namespace

SubmitData& SubmitData::getInstance() {
    return service<SubmitData>();
}

void SubmitData::saveSumitData(int dataID) {
    settings().setInt(counterKey(dataID), settings().getInt(counterKey(dataID)) + 1);
}

void SubmitData::clear() {
    for (const auto& [dataID, entry] : Date::GetInstance().entries())
        settings().setInt(counterKey(dataID), 0);
}

std::string SubmitData::getSendData() const {
    std::string members;
    for (const auto& [dataID, entry] : Date::GetInstance().entries())
        if (const int count = settings().getInt(counterKey(dataID)); count > 0)
            members += fmt::format("{}\"{}\":{}", members.empty() ? "" : ",", dataID, count);
    // Counts of 2 for id 5 and 1 for id 9 give {"5":2,"9":1}, in the order of the entries.
    return members.empty() ? members : "{" + members + "}";
}

} // namespace nivaro
