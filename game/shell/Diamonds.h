#pragma once

#include <functional>

namespace nivaro {

class Node;

bool canAfford(int price);
/// Takes the price from the balance, or answers false and takes nothing.
bool spendDiamonds(int price);
/// Whether the player has the price; if not, the diamond screen opens over `screen` and keeps its counter up to
/// date. Nothing is taken yet.
bool affordOrOpenShop(Node& screen, int price, int z = 0);

/// What the opener of the diamond screen wants to hear.
struct ShopCallbacks {
    std::function<void()> coinChangedCallback;
    std::function<void()> closeCallback;
};

void openDiamondShop(Node& screen, int z, ShopCallbacks callbacks = {});

} // namespace nivaro
