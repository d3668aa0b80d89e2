#pragma once

#include "game/modes/action/boards/PlatformJumpMode.h"

namespace nivaro {

/// The tilt-steered climb on its own. Sub-mode 1 has only still platforms; 2 adds the slower moving ones, springs
/// and wings; 3 everything; 4 starts with the widest gaps and brings big springs and rockets.
class Mode36 final : public PlatformJumpMode {
    void initBaseModeStruct() override;
    void onAgainGame() override;
};

} // namespace nivaro
