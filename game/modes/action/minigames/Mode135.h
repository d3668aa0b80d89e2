#pragma once

#include "game/modes/action/boards/MiniGameBoard.h"
#include "game/modes/action/boards/PaletteBackdrop.h"

#include <optional>
#include <vector>

namespace nivaro {

class Sprite;

/// The colour spinner: a three-armed spinner turns low in the window, each arm ending in a ball of its colour, while
/// balls of those colours fall. Each must meet the arm of its colour; a tap turns the spinner the other way. From
/// four points white stars fall too, worth two on any arm. A wrong colour, or a ball that falls past, ends the game.
class Mode135 final : public MiniGameBoard {
public:
    enum Kind { orange = 1, yellow = 2, blue = 3, star = 4 };
    /// Points for a falling ball of kind `ball` meeting the arm of kind `arm`; none: the meeting ends the game.
    static std::optional<int> meeting(int arm, int ball);
    /// The greatest kind that may fall at that score.
    static int greatestKind(int points) { return points <= 3 ? blue : star; }

    /// A tap now, if turning the other way makes the next falling ball meet its colour (or, with `toCatch` false,
    /// another colour) where it would not.
    Move steer(bool toCatch) const;

    float spinSpeed = 0;
    float fallSpeed = 0;
    const std::vector<Sprite*>& falling() const { return fallingBalls; }

private:
    void initBaseModeStruct() override;
    void buildMiniGame() override;
    Move moveOnBoard() const override { return steer(true); }
    bool onTouchBegan(const Touch& touch) override;
    bool onContactBegin(PhysicsContact& contact) override;
    void onGameOver() override;
    void update(float dt) override;

    void infoMainSp();
    /// An arm's ball does not move by itself, and turns with the spinner.
    Sprite& createBall(int kind, float radius, bool moves = true);
    void addFallBall();
    void deleteBall(Sprite& ball, int points);
    /// Which arm the next falling ball meets first when the spinner turns at `speed`: 1 a catch, -1 a loss, 0 none.
    int firstMeeting(float speed) const;

    bool started = false;
    Node* spinner = nullptr;
    Node* spinnerShadow = nullptr;
    std::optional<PaletteBackdrop> backdrop;
    std::vector<Sprite*> fallingBalls;
    /// Beside each falling ball, in the same order.
    std::vector<Sprite*> shadows;
};

} // namespace nivaro
