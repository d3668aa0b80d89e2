#pragma once

#include "engine/scene/Node.h"

namespace nivaro {

/// A dark pill near the top of the window with a few lines from the desktop. It fades once there was time to read it.
class Notice final : public Node {
public:
    explicit Notice(const std::string& text);

    /// It belongs to no scene, so this is its only clock.
    void advance();
    bool isOver() const { return age >= lifetime; }

private:
    /// In frames.
    int age = 0;
    int lifetime;
};

} // namespace nivaro
