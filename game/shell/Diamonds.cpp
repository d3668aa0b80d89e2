#include "game/shell/Diamonds.h"

#include "game/data/ModeBaseData.h"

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
    openDiamondShop(screen, z);
    return false;
}

void openDiamondShop(Node& /*screen*/, int /*z*/, ShopCallbacks /*callbacks*/) {
    // PENDING(BuyDiamond): add one to `screen` at `z` and hand it the two callbacks
}

} // namespace nivaro
