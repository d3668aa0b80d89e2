#pragma once

#include "engine/scene/Node.h"

namespace nivaro {

/// A child of a game whose contents stand upright and still in the window, however the game shakes or turns.
class StillLayer final : public Node {
public:
    Matrix localTransform() const override { return parent()->localTransform().inverse(); }
};

} // namespace nivaro
