#pragma once

#include "engine/draw/Sprite.h"

namespace nivaro {

/// A still picture of the gesture that plays a game, which stays until play starts.
class GestureHint final : public Sprite {
public:
    /// A frame of the sheet of hints.
    explicit GestureHint(std::string_view frame);

    void dismiss();
};

} // namespace nivaro
