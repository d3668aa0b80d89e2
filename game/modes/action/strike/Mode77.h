#pragma once

#include "game/modes/action/boards/ActionMode.h"

namespace nivaro {

/// The rules of the strike game, free of nodes: four lines of cells meet at the ball, and monsters walk in along
/// them a cell at a time; a swipe strikes the one in the cell next to the ball on that side.
struct StrikeRules {
    /// 0 is none.
    enum Direction { none = 0, up = 1, down = 2, left = 3, right = 4 };
    static constexpr int stepsPerSide = 4;
    /// The cell next to the ball, where a monster can be struck.
    static constexpr int strikeStep = stepsPerSide - 2;
    /// The window's width holds this many cells.
    static constexpr int cellsAcross = 7;
    /// Points that a finger must move, beyond which a touch is a swipe.
    static constexpr float swipeReach = 30;

    struct Walker {
        int direction = none;
        /// The cell that it stands in or moves into: 0 is three cells out, 3 the ball's own.
        int step = 0;
        /// Struck and flying off; it counts until it is gone.
        bool flying = false;
    };

    /// The finger's movement since it landed; sideways wins a tie.
    static int swipeDirection(Vec2 moved);
    /// One cell towards the side.
    static Vec2 unit(int direction);
    static Vec2 cellAt(int direction, int step, Vec2 centre, float cell) {
        return centre + unit(direction) * (cell * static_cast<float>(stepsPerSide - 1 - step));
    }
    /// The first walker that a swipe that way strikes, or -1.
    static int struck(const std::vector<Walker>& walkers, int direction);
    static bool reachesBall(const Walker& walker) { return walker.step == stepsPerSide - 1; }
    static int diamonds(int score);
};

/// A ball in the middle, and monsters that walk in on it from four sides; swipe towards one that stands next to the
/// ball to strike it away.
class Mode77 final : public ActionMode {
public:
    const std::vector<StrikeRules::Walker>& walkers() const { return rules; }

private:
    void initBaseModeStruct() override { scoreBoardId = "com.quillmere.NV4_Mode77_1"; }
    void addBackdrop() override;
    void buildBoard() override;
    void RealStart() override;
    bool onTouchBegan(const Touch& touch) override;
    void onTouchMoved(const Touch& touch) override;
    void onTouchEnded(const Touch&) override { swipeReady = true; }
    void funcOK() override;
    int earnedDiamonds() const override { return StrikeRules::diamonds(score); }
    Move moveOnBoard() const override;

    Vec2 cellAt(int direction, int step) const { return StrikeRules::cellAt(direction, step, centre, cell); }
    int indexOf(const Node& monster) const;
    void createMonsters();
    void walkInto(Node& monster, int step);
    void MonsterMove(Node& monster);
    void MosterMoveAct(Node& monster);
    void CheckGameIsOver(Node& monster);
    void roleMove(int direction);
    void attackMonsterByDirection(int direction);
    void monsterOutAct(Node& monster, int direction);
    void deleteMonster(Node& monster);
    void roleOutAct(const Node& monster);
    void clearBoard();

    Vec2 centre;
    float cell = 0;
    Node* ball = nullptr;
    Sprite* ballSprite = nullptr;
    Sprite* eye = nullptr;
    Label* hintLabel = nullptr;
    bool swipeReady = true;
    bool over = false;
    bool hintGone = false;
    /// The live monsters, oldest first, beside their places in the rules.
    std::vector<Node*> monsters;
    std::vector<StrikeRules::Walker> rules;
};

} // namespace nivaro
