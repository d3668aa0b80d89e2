/*
 * Makes a stand-alone game tile by looking the game up among the regular entries, then adjusts the
 * tile to the wanted form.
 */
#include "game/menus/ButtonCreate.h"

#include "engine/text/Label.h"
#include "game/data/ModeConfig.h"
#include "game/shell/Fonts.h"

namespace nivaro {

std::unique_ptr<ButtonCreate> ButtonCreate::createButtonByID(int gameID, int modeID, Form form) {
    const ModeConfig::Entries& games = ModeConfig::GetInstance().regularEntries();
    const auto found = games.find(gameID);
    return found == games.end() ? nullptr : std::make_unique<ButtonCreate>(*found->second, modeID, form);
}

ButtonCreate::ButtonCreate(const MODE_DATA_STRUCT& game, int modeID, Form form) : button(add<ModeTile>({}, game)) {
    button.addCaption(modeID);
    if (form != Form::titled) {
        button.setPressZoom(0);
        button.showOwnColors();
    } else if (isChinese()) {
        // Applies to titled tiles in Chinese. In English they keep the font that ModeTile gave
        // them.
        button.title().setFont(fonts::body);
    }
}

} // namespace nivaro
