#pragma once

#include "game/modes/action/boards/ActionMode.h"

namespace nivaro {

class Button;
class Game2048Layer;

/// The 2048 sliding-number game: the classic one, played until no move is left or a 4096 is made, or a game against
/// a clock of thirty seconds.
class Mode49 final : public ActionMode {
public:
    // What the board asks of its mode.

    /// The next note of the song, for a move.
    void autoPlaymusic();
    void PlayMergeMusic();
    void setCurScore(int points);
    /// Ends the game once, whether the board or the clock asks; the argument is unused.
    void GameOver(float);

    static constexpr float startSeconds = 30;
    /// What the clock loses on each of its sixty ticks a second: it runs at 0.85 of real time.
    static constexpr float tickSeconds = 0.85f / 60;

    /// The goal above the board.
    std::string helpText;
    Game2048Layer* board = nullptr;
    Label* timeLabel = nullptr;
    float timeLeft = startSeconds;

private:
    using ActionMode::GameOver;
    void initBaseModeStruct() override;
    void addBackdrop() override {}
    void buildBoard() override;
    bool onTouchBegan(const Touch& touch) override;
    void onTouchEnded(const Touch& touch) override;
    /// A swipe that changes the board, keeping the big cards in the lower left corner.
    Move moveOnBoard() const override;

    bool hasClock() const { return modeID != 1; }
    void addClock();
    void updateCountLabel();
    void showTime();
    void onBackToSelectMode();
    void onBacktoMainDialog();
    void onYesButton_callback2();
    void onNoButton_callback2();
    void closeDialog();

    Button* backButton = nullptr;
    Node* dialog = nullptr;
    bool ended = false;
};

} // namespace nivaro
