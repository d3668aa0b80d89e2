#pragma once

#include "engine/scene/Layer.h"

namespace nivaro {

class Scene;

/// The first thing the player sees: the loading picture, for a moment before any loading starts.
class LogoLayer final : public Layer {
public:
    static std::unique_ptr<Scene> scene();

    LogoLayer();

    static void hideAds();
    static void goToStartLayer();
    static void close();
};

} // namespace nivaro
