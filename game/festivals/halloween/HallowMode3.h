#pragma once

#include "game/festivals/halloween/HallowModeBase.h"
#include "game/modes/action/boards/DeckJumpMode.h"

namespace nivaro {

class Scene;

/// The Halloween ball's flight over the decks.
using HallowMode3Ball = Mode108Ball;

/// The deck jumper on a Halloween night: a monster ball over black decks. Its middle, three tenths of the deck
/// beyond each side, is wide; a perfect landing lets loose a swarm of bats. No continue.
class HallowMode3 final : public HallowModeBase<DeckJumpMode> {
public:
    static std::unique_ptr<Scene> scene(int gameID, int modeID);

    /// A perfect landing lies within three tenths of the deck's width and 16 points more of its middle.
    static bool isPerfect(float offset, float width);
    bool isPerfectOn(float offset, float width) const override { return isPerfect(offset, width); }

private:
    void initBaseModeStruct() override;
    void addBackdrop() override;
    void onLanded(Node& deck, bool perfect) override;
    float perfectMarkWidth(float deckWidth) const override { return deckWidth / 2; }
};

} // namespace nivaro
