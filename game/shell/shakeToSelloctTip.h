#pragma once

#include "game/shell/BaseLayer.h"

namespace nivaro {

class PopupCard;

/// The random game that a shake proposes: its tile, a play button and a way out. Keep a `Handle` to it, as it removes
/// itself.
class shakeToSelloctTip final : public BaseLayer {
public:
    shakeToSelloctTip(int gameID, int modeID);

private:
    void addProposal();
    void event_OK();
    void event_Cancel();
    void event_close();
    void PlayMusic();
    void removedialogue() { remove(); }

    const int gameID;
    const int modeID;
    PopupCard* panel = nullptr;
};

} // namespace nivaro
