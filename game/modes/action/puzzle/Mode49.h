#pragma once

#include "game/modes/action/boards/ActionMode.h"
#include "game/modes/action/puzzle/Game2048Layer.h"

namespace nivaro {

class BackDialog;
class Button;

/// The 2048 sliding-number game: the classic one, played until no move is left or a 4096 is made, or a game against
/// a clock of thirty seconds. A skin changes its pictures, texts, keys and where the back question leads.
class Mode49 : public ActionMode, public Board2048Host {
public:
    // What the board asks of its mode.

    void autoPlaymusic() override;
    void PlayMergeMusic() override;
    void setCurScore(int points) override;
    void GameOver(float) override;
    const std::string& hintText() const override { return helpText; }

    static constexpr float startSeconds = 30;
    /// What the clock loses on each of its sixty ticks a second: it runs at 0.85 of real time.
    static constexpr float tickSeconds = 0.85f / 60;

    /// The goal above the board.
    std::string helpText;
    Game2048Layer* board = nullptr;
    Label* timeLabel = nullptr;
    float timeLeft = startSeconds;

protected:
    using ActionMode::GameOver;
    void initBaseModeStruct() override;
    void addBackdrop() override {}
    void buildBoard() override;

    bool hasClock() const { return modeID == 2 || (modeID != 1 && hasClockBeyond); }
    /// The board, over the middle of the window.
    virtual Game2048Layer& addBoard(Vec2 at);
    virtual Button& addBackButton();
    virtual void addClock();
    /// The clock's words for the time left.
    virtual std::string timeText() const;
    /// Yes to the back question.
    virtual void leave();

    /// Sub-modes beyond the second are also played against the clock.
    bool hasClockBeyond = true;

private:
    bool onTouchBegan(const Touch& touch) override;
    void onTouchEnded(const Touch& touch) override;
    /// A swipe that changes the board, keeping the big cards in the lower left corner.
    Move moveOnBoard() const override;

    void updateCountLabel();
    void showTime();
    void onBackToSelectMode();
    void onBacktoMainDialog();
    void onYesButton_callback2();
    void onNoButton_callback2();

    Button* backButton = nullptr;
    BackDialog* dialog = nullptr;
    bool ended = false;
};

} // namespace nivaro
