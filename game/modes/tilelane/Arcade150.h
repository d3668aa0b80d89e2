#pragma once

#include "game/modes/tilelane/ArcadeBoard.h"

namespace nivaro {

class Scene;

/// The arcade board on a winter night: ice blocks ride down four lanes, faster and faster, and burst into snow when
/// tapped. One miss ends it. No game id leads here; its scene function does.
class Arcade150 final : public ArcadeBoard {
public:
    static std::unique_ptr<Scene> scene(int gameID, int modeID);

private:
    void initBaseModeStruct() override;
    void Wbody() override;
    Color nextTileColor() override { return ArcadeBoard::nextTileColor().withAlpha(0); }
    void addSkin(Tile& tile) override;
    void markTapped(Tile& tile) override;
    Tap onPieceTouched(Tile& piece, Vec2 point) override;

    /// "iph5" on the phone window, "ipad" on any other.
    std::string pictureSize() const;
};

} // namespace nivaro
