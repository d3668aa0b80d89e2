#pragma once

#include "engine/scene/Layer.h"

namespace nivaro {

/// An empty layer; the prompt to rate the game is a `DialogButton`.
class RateLayer final : public Layer {
public:
    void createPageView() {}
};

} // namespace nivaro
