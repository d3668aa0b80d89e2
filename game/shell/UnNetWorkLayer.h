#pragma once

#include "game/shell/BaseLayer.h"

namespace nivaro {

class PopupCard;

/// Tells the player that free diamonds need an internet connection.
class UnNetWorkLayer final : public BaseLayer {
public:
    UnNetWorkLayer();

private:
    void addMessage();
    void event_play();

    PopupCard* panel = nullptr;
};

} // namespace nivaro
