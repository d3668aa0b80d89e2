#pragma once

#include "game/modes/framework/ModeBase.h"

namespace nivaro {

class MainGame;

/// The classic song game within the frame of a mode: a best score for each song, stars, and no continue.
class ModeMax final : public ModeBase {
public:
    void onAgainGame() override { restart(); }

    /// Null when the package holds no song that can be played.
    MainGame* board() const { return board_; }
    /// Every tile of the lowest row as it reaches the bottom quarter, held down for a held note.
    Move chooseMove() const override;

private:
    void initBaseModeStruct() override;
    void Wbody() override;
    void refuseToPlay();
    void GameOver() override;
    int earnedDiamonds() const override;
    gameOverParam makeResult(int diamonds, bool isSuccess, bool lowerIsBetter) const override;

    MainGame* board_ = nullptr;
    std::string songName;
    int starCount = 0;
};

} // namespace nivaro
