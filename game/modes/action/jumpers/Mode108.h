#pragma once

#include "game/modes/action/boards/DeckJumpMode.h"

namespace nivaro {

/// The deck jumper on a light sky: a dark ball over decks in the player's tile colour, puffs of the deck's colour
/// where it lands, and a narrow middle that counts as perfect.
class Mode108 final : public DeckJumpMode {
public:
    /// A landing this near the deck's middle, in points, is perfect.
    static constexpr float perfectReach = 6;
    static bool isPerfect(float offset) { return offset >= -perfectReach && offset <= perfectReach; }
    bool isPerfectOn(float offset, float) const override { return isPerfect(offset); }

private:
    void initBaseModeStruct() override;
    void onLanded(Node& deck, bool perfect) override;
    float perfectMarkWidth(float) const override { return 12; }
};

} // namespace nivaro
