#pragma once

#include "engine/ui/Layout.h"

namespace nivaro {

/// The red band that greets the player's first visit to the browser. No touch gets past until it has left.
class WelcomeBanner final : public Layout {
public:
    WelcomeBanner();
};

} // namespace nivaro
