#pragma once

#include "engine/core/Handle.h"
#include "game/modes/action/boards/ActionMode.h"

#include <array>
#include <vector>

namespace nivaro {

class Armature;
class Sprite;
class TintedBurst;
class changeColorLayer;

/// The two pieces at the foot of the window and what a falling monster asks of them, free of nodes. A state is 0 or
/// 1; sides are 0 (left) and 1 (right).
struct MatchingPieces {
    enum Side { left = 0, right = 1 };
    /// How the pieces change: a tap turns one over, or a held finger changes its shape.
    enum class Style { turn = 1, hold = 2 };

    /// A tap on a side. Answers whether that piece starts a half turn now, which flips its state at once; `turning`
    /// is whether it is still in the turn before. A tap during a turn only waits for the next tap.
    bool tap(int side, bool turning);
    /// A finger lands on a side (down) or lifts from it.
    void hold(int side, bool down) { states[side] = down ? 1 : 0; }
    /// The state that a new monster asks for, for an even draw of 0 or 1: while nothing is scored, always 1.
    int stateFor(int draw) const { return draw == 1 && score != 0 ? 0 : 1; }
    /// Whether a monster that asks for `state` loses the game where it meets the piece of `side`.
    bool mismatches(int state, int side) const { return state != states[side]; }

    /// Points a second at which a new pair falls.
    static float fallSpeed(int score, Style style);
    /// How far below the top the newest pair must be before the next one starts, where the pieces stand `room`
    /// below the top (shapes only).
    static float spawnGap(int score, float room);
    static int diamonds(int score);

    std::array<int, 2> states{};
    /// Taps made while a piece turned, which decide at the next tap.
    std::array<int, 2> pendingTurns{};
    int score = 0;
};

/// Two pieces, one in each half, meet the monsters that fall in pairs above them: each monster asks for a colour on
/// top (taps turn a piece over) or for a shape (a finger held on a side changes it). A pair whose right monster is
/// met rightly scores; the first wrong meeting loses.
class Mode104 final : public ActionMode {
public:
    /// A falling monster and the state that its piece must be in.
    struct Mode104Data {
        Sprite* node = nullptr;
        int state = 0;
        int side = 0;
        /// It has met its piece.
        bool arrived = false;
    };

    const MatchingPieces& rules() const { return pieces; }
    const std::vector<Mode104Data>& fallingMonsters() const { return monsters; }
    const Sprite& piece(int side) const { return *sides[side]; }
    /// The state that the lowest monster still on its way asks of that side, if there is one.
    std::optional<int> nextAsked(int side) const;
    bool isTurning(int side) const;
    /// Where a finger lands on a side.
    Vec2 touchPoint(int side) const;

private:
    void initBaseModeStruct() override;
    void addBackdrop() override {}
    void buildBoard() override;
    void RealStart() override;
    void createMonster();
    void ModeTwoUpdate();
    void roteAction(int side);
    void arrive(Sprite& monster, int side);
    void loseAt(Sprite& monster);
    void callFunDeleteMonster(Sprite& monster);
    void deleteMonster(Sprite& monster);
    Mode104Data* getMonsterDataByNode(const Node& node);
    void getScoreAct(int side);
    void rushScore(int points);
    void changeBgColor();
    void showState(int side);
    int sideOf(const Touch& touch) const;

    bool onTouchBegan(const Touch& touch) override;
    void onTouchEnded(const Touch& touch) override;
    void onStart() override;
    void onRun() override;
    void onHalt() override;
    void funcOK() override;
    void GameOver() override;
    int earnedDiamonds() const override;
    Move moveOnBoard() const override;

    bool turns() const { return style == MatchingPieces::Style::turn; }

    MatchingPieces pieces;
    MatchingPieces::Style style = MatchingPieces::Style::turn;
    changeColorLayer* bgLayer = nullptr;
    Node* playLayer = nullptr;
    std::array<Sprite*, 2> sides{};
    std::array<Armature*, 2> ringEffects{};
    TintedBurst* burst = nullptr;
    std::vector<Mode104Data> monsters;
    Handle<Sprite> lastLeftMonster;
    float fallSpeed = 600;
    float spawnGap = 0;
    bool over = false;
};

} // namespace nivaro
