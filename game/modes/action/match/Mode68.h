#pragma once

#include "engine/draw/Sprite.h"
#include "game/modes/action/boards/ActionMode.h"

namespace nivaro {

/// A cell of the four-by-four board: unseen while dark, in the tile colour while lit, red when tapped wrongly.
class Box68 final : public Sprite {
public:
    enum State { dark = 0, lit = 1, wrong = 2 };

    Box68(int index, Color litColor);

    void setState(State value);
    State state() const { return state_; }

    const int index;

private:
    State state_ = dark;
    std::array<Color, 3> stateColours;
};

/// Cells light up one after another, each with the next note of the song; tap them in the same order to hear the
/// notes again. A chapter scores its length, and every third one adds a cell, up to seven. A wrong cell loses.
class Mode68 final : public ActionMode {
public:
    bool isAccepting() const { return accepting; }
    const std::vector<int>& sequence() const { return sequence_; }
    int chapterNumber() const { return chapter; }
    int tappedRight() const { return inputIndex; }
    /// Steps of this chapter's show that have lit up so far.
    int shownSteps() const { return static_cast<int>(shownNotes.size()); }
    const Box68& cell(int index) const { return *cells[index]; }
    /// A tap on a cell other than the one due.
    Move wrongMove() const;

    static constexpr int side = 4;
    static constexpr int cellCount = side * side;
    static constexpr int longest = 7;

private:
    void initBaseModeStruct() override;
    void buildBoard() override;
    void initCheckerboard();
    void gameStart();
    void onRun() override;
    void gameChapter();
    void showPiece();
    void showPieceIng(Box68& cell, int step);
    bool onTouchBegan(const Touch& touch) override;
    void onTouchEnded(const Touch& touch) override;
    void completeChapter();
    void tapWrong(Box68& cell);
    void onFinalLoss(Loss) override;
    void funcOK() override;
    int earnedDiamonds() const override;
    Move moveOnBoard() const override;
    Vec2 cellCentre(int index) const;

    std::vector<Box68*> cells;
    std::vector<int> sequence_;
    int sequenceLength = 3;
    int inputIndex = 0;
    int chapter = 1;
    bool accepting = false;
    bool wrongTapped = false;
    /// The song's place for the next step of the show, and the place that each step of this show took.
    int songIndex = 0;
    std::vector<int> shownNotes;
    int startTicks = 0;
    bool continued = false;
};

} // namespace nivaro
