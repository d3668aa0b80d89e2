#pragma once

#include "game/modes/action/boards/ActionMode.h"
#include "game/modes/action/boards/TwoHalves.h"
#include "game/modes/action/puzzle/NoughtsAndCrosses.h"

#include <array>
#include <optional>
#include <vector>

namespace nivaro {

class Label;
class Sprite;

/// Noughts and crosses on a dark board, a match of rounds won by a line of three: against the computer, two players
/// face to face across the phone, or two side by side. The first to win three rounds takes the match; the colour
/// button swaps both players' colours.
class Mode99 final : public ActionMode {
public:
    using Cell = NoughtsAndCrosses::Cell;

    const NoughtsAndCrosses& rules() const { return match; }
    /// A cell takes taps now.
    bool takesTap() const;
    /// The middle of a cell, in the window.
    Vec2 cellPoint(Cell cell) const;
    /// The best cell for the player whose turn it is: a win, a block, a fork, the middle, a corner.
    std::optional<Cell> bestCell() const;
    Move moveOnBoard() const override;
    /// A tap for the player whose turn it is that neither completes a line nor blocks one, where there is such a cell.
    Move losingMove() const;

private:
    static constexpr int computerSubMode = 1;
    static constexpr int faceToFaceSubMode = 2;

    void initBaseModeStruct() override;
    void buildBoard() override;
    void addButtons();
    void createScoreLayer();
    /// Player one's or two's name and score, and the ball under the score.
    void addPlayer(Node& parent, int player, const char* name, float nameX, float scoreX, float y);
    Node& addColourButton(Node& parent, Vec2 at);
    void resetColors();
    bool initChess(bool first);
    bool onTouchBegan(const Touch& touch) override;
    void place(Cell cell);
    void computerMove();
    void checkFuncForTip();
    void endRound(int player);
    void createLineWin();
    /// The round won by that player pops onto the score; the second number is not read.
    void addScore(int player, int);
    /// Every piece pops away, and input opens again.
    void clearPieces(bool opensInput);
    void explainOut(const std::string& text, Color color, int size);
    void explainHide();
    void modeTwoTextOut(const std::string& text, Color color, float rotation);
    void explainLabelOut();
    /// A new match, started by either player.
    void resetGame();
    void GameOver() override;
    int earnedDiamonds() const override;

    Color colourOf(int player) const;
    bool againstComputer() const { return modeID == computerSubMode; }

    NoughtsAndCrosses match;
    Node* root = nullptr;
    Sprite* board = nullptr;
    Label* tip = nullptr;
    std::array<Label*, 2> names{};
    std::array<Label*, 2> scores{};
    std::vector<Node*> colourButtons;
    std::optional<TwoHalves> halves;
    /// The shade that says who starts, face to face, which takes every tap while it shows.
    Handle<Node> overlay;
    int colourIndex = 0;
    bool firstColourCall = true;
    bool inputOpen = true;
    float tipY = 0;
};

} // namespace nivaro
