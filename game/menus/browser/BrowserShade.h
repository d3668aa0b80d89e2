#pragma once

#include "engine/ui/Layout.h"

namespace nivaro {

/// Dims the browser under a fan or a panel. A tap on it asks that to close.
class BrowserShade : public Layout {
public:
    BrowserShade() : Layout(windowSize(), colors::black.withAlpha(200)) {
        onTap([this] { onShadeEvt(); });
    }

protected:
    /// The tag of an action during which taps are ignored.
    static constexpr int moving = 1;

    virtual void onShadeEvt() = 0;
};

} // namespace nivaro
