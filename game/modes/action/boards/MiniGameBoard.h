#pragma once

#include "game/modes/action/boards/PhysicsBoard.h"

namespace nivaro {

/// The frame of the small games with a red score and no backdrop of the frame's: their world, if they have one, steps
/// from the set-up, a loss sounds, shakes and ends without a continue, and ten points earn a diamond. A game changes
/// what differs in `initBaseModeStruct` after calling this one's, and builds itself in `buildMiniGame`.
class MiniGameBoard : public PhysicsBoard {
protected:
    void initBaseModeStruct() override;
    virtual void buildMiniGame() = 0;

private:
    void buildGame() final;
};

} // namespace nivaro
