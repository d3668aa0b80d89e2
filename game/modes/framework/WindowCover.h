#pragma once

#include "engine/scene/Node.h"

namespace nivaro {

/// Holds a game's background at its origin, in the middle of the window. The background shakes and turns with the game,
/// and grows meanwhile by just as much as keeps the window covered.
class WindowCover final : public Node {
public:
    Matrix localTransform() const override;
};

} // namespace nivaro
