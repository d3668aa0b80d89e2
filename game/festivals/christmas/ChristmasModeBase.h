#pragma once

#include "game/modes/action/boards/BackButton.h"
#include "game/modes/framework/ModeBase.h"

#include <functional>
#include <string>
#include <string_view>

namespace nivaro {

class Label;

/// What the Christmas games share: a hidden score label, a title picture, the questions for going back and for
/// restarting, and the way back to the Christmas menu.
class ChristmasModeBase : public ModeBase {
public:
    /// Back to the Christmas menu, sliding in from the left.
    void backToModeSelect();
    /// Runs the reset callback if a game has set one.
    void resetGame();

    /// "Back to Main Page?": yes leads to the Christmas menu.
    BackButton::Ask backQuestion();
    /// "Do you want to RESET?": yes runs `resetGame`.
    BackButton::Ask resetQuestion();

    /// A game may set these; only `resetGame` runs the reset callback.
    std::function<void()> backCallback;
    std::function<void()> resetCallback;

    Label* topScoreLabel() const { return topLabel; }

    /// One of the three Christmas gift pictures, in the size of a race tile on this window.
    static std::string createTitle();
    /// The same name for a window `height` high: with "ip4_" at 960 points, "ipad_" at 1024.
    static std::string forWindow(std::string_view stem, int number, float height);

protected:
    /// A hidden score label near the top, in `parent` with tag 10 or else in the game itself.
    void addTopButton(Node* parent = nullptr);

private:
    Label* topLabel = nullptr;
};

} // namespace nivaro
