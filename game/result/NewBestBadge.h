#pragma once

#include "engine/draw/Sprite.h"

namespace nivaro {

/// The golden "New Best" ribbon of a result.
class NewBestBadge final : public Sprite {
public:
    NewBestBadge();

    /// Slams it down in a shower of stars.
    void stamp(std::function<void()> onImpact);
    /// Shows it without the fanfare.
    void rest();

private:
    void onNewBest1();
    void onNewBest3();
};

} // namespace nivaro
