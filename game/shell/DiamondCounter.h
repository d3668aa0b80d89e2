#pragma once

#include "engine/ui/Layout.h"

namespace nivaro {

class Label;

/// The player's diamonds in a corner of a screen: an icon, the balance and a plus sign.
class DiamondCounter final : public Layout {
public:
    static constexpr int plusTag = 100;
    static constexpr int iconTag = 101;

    /// The compact one is a small plate anchored at its top left corner; the other is anchored at its top right.
    explicit DiamondCounter(bool compact);

    /// The diamond, for rewards to fly to.
    Node& icon() const { return *icon_; }
    /// Shows that the stored balance has just changed by `amount`, at once or by counting.
    void showChange(int amount, bool animate);

private:
    void makeCompact();
    void showBalance(int diamonds);
    void UpdateCoinPosition();
    void updateCoinLabel();
    void coinAddNum();

    const bool coinCompact;
    Node* plus = nullptr;
    Node* icon_ = nullptr;
    Label* coinLabel = nullptr;
    Label* coinAddLabel = nullptr;
    int coinShowNum = 0;
    int coinStep = 0;
    int coinAddValue = 0;
};

} // namespace nivaro
