#pragma once

#include "game/shell/BaseLayer.h"

#include <functional>

namespace nivaro {

/// A titled message with two buttons that drops in from above. Either button closes it.
class DialogButton final : public BaseLayer {
public:
    struct Choice {
        std::string caption;
        std::function<void()> onChosen;
    };

    /// The first choice is the bolder one, on the right.
    DialogButton(const std::string& title, const std::string& message, Choice first, Choice second);

private:
    void addChoice(Node& panel, Vec2 at, Color color, const std::string& font, Choice choice);
};

} // namespace nivaro
