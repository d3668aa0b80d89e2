#pragma once

#include "game/shell/ModeTile.h"

namespace nivaro {

/// The tile of one game and sub-mode outside the browser's pages, centred on its origin.
class ButtonCreate final : public Node {
public:
    /// A picture does not swell under a finger, and is not tinted if it is the game's own.
    enum class Form { picture = 0, titled = 1 };

    /// Null for a game that is not in the browser.
    static std::unique_ptr<ButtonCreate> createButtonByID(int gameID, int modeID, Form form = Form::titled);

    ButtonCreate(const MODE_DATA_STRUCT& game, int modeID, Form form);

    ModeTile& button;
};

} // namespace nivaro
