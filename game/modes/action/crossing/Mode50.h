#pragma once

#include "game/modes/action/boards/RoadCrossingMode.h"

namespace nivaro {

/// A ball hops row by row across grass and busy roads; each row forward scores, each row back costs, a car ends it.
class Mode50 final : public RoadCrossingMode {
    void initBaseModeStruct() override;
    void GameStartShow(int modeID, bool showBanner) override;
    bool onTouchBegan(const Touch& touch) override;
    int earnedDiamonds() const override;
    void onAgainGame() override { restart(); }
};

} // namespace nivaro
