#pragma once

#include "engine/scene/Node.h"
#include "game/shell/Fonts.h"

namespace nivaro {

/// The tiles of the two or three games that a mix combines, in a row around its origin.
class MixIcons final : public Node {
public:
    explicit MixIcons(int mixID, const char* font = fonts::body);
};

} // namespace nivaro
