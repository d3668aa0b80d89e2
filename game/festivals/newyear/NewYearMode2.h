#pragma once

#include "game/modes/action/puzzle/Mode49.h"

namespace nivaro {

/// The 2048 board in New Year colours: red cards on a gold board standing on a plinth.
class NYGame2048Layer final : public Game2048Layer {
public:
    explicit NYGame2048Layer(Board2048Host& mode);
};

/// The 2048 game of the New Year: the same board and clock under fireworks, leading back to the New Year menu.
class NewYearMode2 final : public Mode49 {
    void initBaseModeStruct() override;
    void addBackdrop() override;
    void buildBoard() override;
    Game2048Layer& addBoard(Vec2 at) override;
    Button& addBackButton() override;
    void addClock() override;
    std::string timeText() const override;
    void leave() override;
    int earnedDiamonds() const override;

    /// A burst of gold fireworks, and the next in a few seconds.
    void playParticle();
};

} // namespace nivaro
