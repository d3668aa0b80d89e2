#pragma once

#include "engine/ui/Layout.h"

namespace nivaro {

/// A speech bubble over the dimmed carousel that points at the gallery's add button, until the player has answered it.
class CustomThemeHint final : public Layout {
public:
    static constexpr int hintTag = 123;

    static bool isDue();
    static void neverShowAgain();

    CustomThemeHint();
};

} // namespace nivaro
