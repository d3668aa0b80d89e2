/*
 * Checks prices against the balance in `ModeBaseData`, takes them from it, and opens the
 * `BuyDiamond` screen. A caller that gets true from `affordOrOpenShop` still has to call
 * `spendDiamonds`, which checks the balance again before it takes the price.
 */
#include "game/shell/Diamonds.h"

#include "game/data/ModeBaseData.h"
#include "game/economy/BuyDiamond.h"
#include "game/shell/BaseLayer.h"

namespace nivaro {

bool canAfford(int price) {
    return ModeBaseData::GetInstance().getCurCoinNum() >= price;
}

bool spendDiamonds(int price) {
    if (!canAfford(price))
        return false;
    ModeBaseData::GetInstance().addCoin(-price);
    return true;
}

bool affordOrOpenShop(Node& screen, int price, int z) {
    if (canAfford(price))
        return true;
    ShopCallbacks callbacks;
    // Any other kind of node has no `showAddCoinAnimation` to call, so the shop then gets an empty
    // callback.
    if (auto* layer = dynamic_cast<BaseLayer*>(&screen))
        callbacks.coinChangedCallback = [layer] { layer->showAddCoinAnimation(0, false); };
    screen.add<BuyDiamond>({.z = z}, true, std::move(callbacks));
    return false;
}

void openDiamondShop(Node& screen, int z, ShopCallbacks callbacks) {
    screen.add<BuyDiamond>({.z = z}, false, std::move(callbacks));
}

} // namespace nivaro
