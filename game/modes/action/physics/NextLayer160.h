#pragma once

#include "game/shell/BaseLayer.h"

#include <functional>

namespace nivaro {

/// The knife disc's level-clear panel: "LEVEL n", "DONE!" and a "NEXT" button, over a dim sheet that takes every touch
/// until the panel has slid away.
class NextLayer160 final : public BaseLayer {
public:
    /// `onNext` runs once the panel has slid away, just before it goes.
    NextLayer160(int level, Color colour, std::function<void()> onNext);

    /// The "NEXT" button, once the panel has come to rest.
    Node* restingButton() const { return panel->actionCount() == 0 && actionCount() == 0 && !leaving ? next : nullptr; }

private:
    void event_play();

    Node* panel = nullptr;
    Node* next = nullptr;
    std::function<void()> onNext;
    bool leaving = false;
};

} // namespace nivaro
