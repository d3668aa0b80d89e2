#pragma once

#include "game/shell/BaseLayer.h"

namespace nivaro {

class Scene;
class VipTile;

/// The VIP games: tiles that are unlocked for diamonds and then start their game.
class VipModeMain final : public BaseLayer {
public:
    static std::unique_ptr<Scene> scene();

    VipModeMain();

private:
    void onExit() override;

    void addScenery();
    void addPages();
    Node& addBackButton();
    void createLayerCircle(const Node& backButton);

    void event_pLay(VipTile& tile);
    void unLockVipMode(VipTile& tile);
    void event_Back();
};

} // namespace nivaro
