#pragma once

#include "game/modes/action/boards/ActionMode.h"
#include "game/modes/action/catch/CatchPlan.h"

#include <map>

namespace nivaro {

class Armature;
class Mode84;

/// Balls that hop in from either edge across three points and out at the far edge; the block under one of the points
/// catches each ball that lands there, and the first ball to land beside it loses the game.
class CatchBoard : public Node {
public:
    /// One ball on the board, as `Mode84::NodeData` and `Mode84Child::NodeData` hold it.
    struct NodeData {
        Node* node = nullptr;
        /// Seconds of a hop across the board.
        float jump = 0;
        int side = CatchPlan::fromLeft;
        /// The point it last reached: its side while it drops in.
        int point = CatchPlan::fromLeft;
        int height = 0;
        CatchPlan::Landings landings{};
        bool pendingMiss = false;
        /// From a landing to its check.
        bool squashing = false;
    };

    /// How the two boards of the game differ.
    struct Setup {
        float landingHeight = 400;
        /// The block has the burst that plays at a catch, and a ball put right during its squash is saved at once.
        bool isMain = true;
        /// The tolerance narrows with the game's seconds instead of its score.
        bool narrowsWithTime = false;
    };

    CatchBoard(Mode84& mode, Setup setup);

    void Wbody();
    void gameStart();
    /// Puts the block under point 1, 2 or 3; any other keeps it where it is.
    void setPositionByType(int point);
    Vec2 getPositionByType(int point) const;
    int blockPoint() const { return block; }
    float clock() const { return gameClock; }
    const CatchPlan& plan() const { return planner; }
    const std::map<Node*, NodeData>& balls() const { return ballTable; }
    /// Where the block should be now: under the ball that squashes, or else under the next landing.
    std::optional<int> pointDue() const;

private:
    void updataTime(float dt);
    void updateGameIsOver();
    void MonserOut();
    void getTime();
    void createMonster();
    void monsetMove(Node& ball);
    void setCanCheck(Node& ball);
    void checkGameIsOver(Node& ball);
    void lose(Node& ball);
    /// Whether a ball has yet to leave.
    static bool isOnBoard(const NodeData& data);

    Mode84& mode;
    Setup setup;
    Node* playLayer = nullptr;
    Node* blockNode = nullptr;
    Armature* armature = nullptr;
    int block = 1;
    int nextSide = CatchPlan::fromLeft;
    std::map<Node*, NodeData> ballTable;
    CatchPlan planner;
    float gameClock = 0;
    float delay = 0;
    float jump = 0;
    CatchPlan::Landings landings{};
};

/// The upper board of the two-board game: steered from the upper half, narrowing with time, and its balls must find
/// the block waiting at their first landing.
class Mode84Child final : public CatchBoard {
public:
    explicit Mode84Child(Mode84& mode);
    bool init();
};

/// Catch the hopping balls with a block under one of three points: one board in the middle, or for sub-modes 2 and 3
/// a lower board and an upper one, each steered from its half of the window. No continue.
class Mode84 final : public ActionMode {
public:
    bool isOver() const { return halted; }
    const CatchBoard& board() const { return *mainBoard; }
    const Mode84Child* secondBoard() const { return child; }

    void rushScore();
    Color getRoleColor() const { return getColorRandom(-1); }
    Color getMonsterColor() const;
    int getCurrentNum() const { return static_cast<int>(mainBoard->clock()); }
    MusicManager& getCurMusic() const { return *musicManager; }
    /// A board has let a ball land beside its block.
    void boardLost();

private:
    void initBaseModeStruct() override;
    void buildBoard() override;
    bool onTouchBegan(const Touch& touch) override;
    bool mayContinue(Loss) const override { return false; }
    void onFinalLoss(Loss) override;
    int earnedDiamonds() const override;
    void onAgainGame() override { restart(); }
    Move moveOnBoard() const override;

    CatchBoard* mainBoard = nullptr;
    Mode84Child* child = nullptr;
};

} // namespace nivaro
