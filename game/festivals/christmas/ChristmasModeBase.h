#pragma once

#include "game/modes/action/boards/BackButton.h"
#include "game/modes/framework/ModeBase.h"

#include <functional>
#include <memory>

namespace nivaro {

class Label;
class Sprite;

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

protected:
    /// A hidden score label near the top, in `parent` with tag 10 or else in the game itself.
    void addTopButton(Node* parent = nullptr);
    /// One of the three Christmas titles for this window, with tag 1, for the caller to add.
    std::unique_ptr<Sprite> createTitle() const;

private:
    Label* topLabel = nullptr;
};

} // namespace nivaro
