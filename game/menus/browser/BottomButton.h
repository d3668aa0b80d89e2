#pragma once

#include "engine/ui/Layout.h"

namespace nivaro {

/// A button of the bar under the browser's pages: an icon above a word.
class BottomButton final : public Layout {
public:
    enum class Kind { back, favorites, mixer, popular, search };

    static float barHeight();
    /// Where a panel's body starts: above the bar and a thin strip.
    static float panelBottom() { return 1.15f * barHeight(); }

    /// It starts at its own place in the bar.
    explicit BottomButton(Kind kind);

    const Kind kind;
};

} // namespace nivaro
