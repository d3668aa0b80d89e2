#include "game/modes/framework/MixIcons.h"

#include "engine/draw/Sprite.h"
#include "engine/text/Label.h"
#include "game/data/GlobalData.h"
#include "game/data/MixerJson.h"
#include "game/data/ModeConfig.h"
#include "game/shell/Fonts.h"

namespace nivaro {

MixIcons::MixIcons(int mixID) {
    constexpr float spacing = 143;
    const MixerData* mix = MixerJson::getInstance().find(mixID);
    if (!mix || mix->gameIDs.size() < 2)
        return;
    float x = -spacing * static_cast<float>(mix->gameIDs.size() - 1) / 2;
    for (const int gameID : mix->gameIDs) {
        addGameIcon(x, gameID);
        x += spacing;
    }
}

void MixIcons::addGameIcon(float x, int gameID) {
    const MODE_DATA_STRUCT* entry = ModeConfig::GetInstance().getdataByID(gameID);
    if (!entry)
        return;
    const tagDataMod& game = *entry->record;
    auto& icon =
        add<Sprite>({.at = {x, 0}, .scale = 0.764f, .color = game.color}, GlobalData::getResoureWithModeID(gameID));
    const std::string& name = game.name.local();
    icon.add<Label>({.at = icon.size().centre()}, name, fonts::body, ModeConfig::getFontSizeWithString(name))
        .setTextColor(game.titleStyle == TitleStyle::white ? colors::white : colors::black);
}

} // namespace nivaro
