#pragma once

#include "game/festivals/halloween/HallowModeBase.h"
#include "game/modes/tilelane/ArcadeBoard.h"

namespace nivaro {

class Scene;

/// The arcade board on a Halloween night: haunted tiles ride down four lanes, faster and faster, and each one tapped
/// lets loose a swarm of bats.
class HallowMode2 final : public HallowModeBase<ArcadeBoard> {
public:
    static std::unique_ptr<Scene> scene(int gameID, int modeID);

private:
    void initBaseModeStruct() override;
    void Wbody() override;
    void addSkin(Tile& tile) override;
    void markTapped(Tile& tile) override;
    Tap onPieceTouched(Tile& piece, Vec2 point) override;
    void onAgainGame() override;
};

} // namespace nivaro
