/*
 * Gathers the language, two starting values and a fixed list of video networks into one object at
 * construction. The starting values are copied out of `JsonManager`, whose tables are therefore
 * read first.
 */
#include "game/classic/DataManager.h"

#include "engine/core/Services.h"
#include "engine/io/Language.h"
#include "game/classic/JsonManager.h"

namespace nivaro {

namespace {

constexpr int firstInitialValueId = 101;
constexpr int secondInitialValueId = 102;

int initialValue(int id) {
    const auto& values = JsonManager::getInstance().initialValues;
    const auto found = values.find(id);
    return found == values.end() ? 0 : found->second.Value;
}

} // namespace

const DataManager& DataManager::getInstance() {
    return service<DataManager>();
}

// The qualified `nivaro::isChinese()` is needed because the plain name means the member here.
DataManager::DataManager()
    : isChinese(nivaro::isChinese()), firstInitialValue(initialValue(firstInitialValueId)),
      secondInitialValue(initialValue(secondInitialValueId)), awardVideos{{"1", "ChartBoost", "0", "0"},
                                                                          {"2", "Vungle", "1", "2"},
                                                                          {"3", "UnityAds", "2", "1"}} {}

} // namespace nivaro
