#pragma once

#include "engine/scene/Layer.h"
#include "game/shell/Diamonds.h"

namespace nivaro {

class Label;
class PopupCard;

/// The diamond shop: the player's balance and one offer, diamonds for a video. `openDiamondShop` opens it.
class BuyDiamond final : public Layer {
public:
    /// The shop that is open, or null.
    static BuyDiamond* getIntance();

    /// With `shortfall` it begins by saying that the diamonds did not suffice.
    explicit BuyDiamond(bool shortfall, ShopCallbacks callbacks = {});

private:
    void Wbody();
    void createItemByID();
    void addDiamondInsufficient();

    void event_play();
    void grantReward();
    /// The label pops up showing `shownLess` below the balance, and then catches up.
    void updateCoinNum(int shownLess);
    void resetCoinNUm();
    void onCloseEvt();

    ShopCallbacks callbacks;
    PopupCard* panel = nullptr;
    Label* coinLabel = nullptr;
};

} // namespace nivaro
