#pragma once

#include "engine/draw/ColorLayer.h"

#include <array>

namespace nivaro {

/// The dark band that explains a game until its first touch, for as long as the player is new to it.
class HelpPanel final : public ColorLayer {
public:
    static constexpr const char* nodeName = "help";

    HelpPanel(int gameID, int modeID);

    /// The title's and the two lines'. A text that would not fit the window gets smaller.
    void setTextSizes(const std::array<int, 3>& sizes);
};

} // namespace nivaro
