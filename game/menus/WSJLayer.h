#pragma once

#include "game/shell/BaseLayer.h"

namespace nivaro {

class Scene;

/// The Halloween menu: a haunted hill with a sign for each of the festival's four games.
class WSJLayer final : public BaseLayer {
public:
    static std::unique_ptr<Scene> scene();

    WSJLayer();

private:
    void addGames();
    void releaseBats();
    void goBack();

    Node& hill;
};

} // namespace nivaro
