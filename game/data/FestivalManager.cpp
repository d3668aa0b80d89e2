/*
 * Chooses the festival once, at construction, from the language alone: new year for Chinese,
 * otherwise none. The switch is turned on either way.
 */
#include "game/data/FestivalManager.h"

#include "engine/core/Services.h"
#include "engine/io/Language.h"
#include "engine/io/Settings.h"

namespace nivaro {

FestivalManager& FestivalManager::getInstance() {
    return service<FestivalManager>();
}

void FestivalManager::initData() {
    curFestival = isChinese() ? Festival::newYear : Festival::none;
    settings().setBool("NV4_festival_use", true);
    isFestivalOn = true;
}

} // namespace nivaro
