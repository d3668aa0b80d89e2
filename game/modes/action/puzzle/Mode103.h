#pragma once

#include "game/modes/action/boards/ActionMode.h"
#include "game/modes/action/boards/LevelLadder.h"
#include "game/modes/action/puzzle/FlowBoard.h"

#include <deque>
#include <optional>

namespace nivaro {

class BackButton;
class BarProgress;
class CountdownBoard;
class Label;
struct structMode103Data;

/// A square of cells with pairs of coloured balls: drag a path from each ball to the other of its colour, until the
/// paths cover every cell, before the bar runs out. A solved board slides away for the next one.
class Mode103 final : public ActionMode {
public:
    static constexpr const char* levelKey = "Mode103Level";
    static constexpr const char* scoreKey = "Mode103Score";

    const FlowBoard& board() const { return *rules; }
    int level() const { return levelNumber; }
    int levelId() const { return currentId; }
    /// Percent of the bar that is left.
    float timeLeft() const;
    float timeLimit() const { return limitSeconds; }
    /// The middle of a cell in the window.
    Vec2 cellCentre(FlowBoard::Cell cell) const;
    /// The board between its win and the next board's arrival.
    bool isChanging() const { return changing; }

private:
    /// What shows a cell's tint square and its connector bar.
    struct CellNodes {
        Node* chooseLayer = nullptr;
        Node* connectLayer = nullptr;
    };

    void initBaseModeStruct() override;
    void addBackdrop() override;
    void buildBoard() override;
    void addButtons();
    /// While the leave question is open.
    void holdStill();

    // The board
    void initChessDataByID();
    int nextLevelId();
    void addCell(FlowBoard::Cell cell);
    /// The middle of a cell on the board layer.
    Vec2 onBoard(FlowBoard::Cell cell) const;
    void addGrid();
    void showBoard();
    std::optional<FlowBoard::Cell> getDataByPosition(Vec2 point) const;

    // Touches
    bool onTouchBegan(const Touch& touch) override;
    void onTouchMoved(const Touch& touch) override;
    void onTouchEnded(const Touch& touch) override;
    void onTouchCancelled(const Touch& touch) override;
    void endFunc();
    void fengerShow(Vec2 at, std::optional<FlowBoard::Cell> under);

    // The bar and the end of time
    void createProcessBar(Vec2 at);
    void addClock();
    void countDown(float seconds);
    void timeOut();
    void funcOK() override;
    void GameOver() override;
    int earnedDiamonds() const override;
    void forgetProgress() const;

    // From one board to the next
    void rushScore(int points);
    void win();
    void onCircleMove();
    void onSucessEnd();

    Move moveOnBoard() const override;

    LevelLadder ladder{levelKey};
    std::optional<FlowBoard> rules;
    std::vector<CellNodes> cellNodes;
    std::deque<int> levelQueue;
    int levelNumber = 1;
    int currentId = 0;
    float limitSeconds = 0;
    bool changing = false;
    float boardBottom = 0;
    float cellSize = 0;
    float boardLeft = 0;
    std::optional<int> activeTouch;
    Node* boardLayer = nullptr;
    BarProgress* bar = nullptr;
    CountdownBoard* clock = nullptr;
    Node* finger = nullptr;
    BackButton* backButton = nullptr;
    Handle<Node> timeOutBanner;
    /// The bot's way through the board on show, looked for once a board; none where the search gave up.
    mutable std::optional<FlowBoard::Paths> plan;
    mutable bool planned = false;
};

} // namespace nivaro
