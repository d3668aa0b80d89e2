#pragma once

#include "engine/scene/Node.h"

namespace nivaro {

/// The photo editor's crop frame, centred on its position, with everything outside it darkened.
class EditorNode final : public Node {
public:
    explicit EditorNode(Size frameSize) { initWithSize(frameSize); }

    /// The part of the window that becomes the theme's picture.
    Rect getCutScreen() const;

private:
    void initWithSize(Size frameSize);
    void createShadow();

    Size borderSize;
};

} // namespace nivaro
