#pragma once

#include "game/modes/action/boards/ActionMode.h"

namespace nivaro {

class GestureHint;

class PatternGrid;
struct SweepRules;

/// A pattern falls towards a grid whose rows the player swipes until they match it. Quicker matches earn more.
class Mode27 : public ActionMode {
public:
    Mode27();

    /// What a level after the first is worth when it took that long.
    static int pointsFor(float seconds);

    PatternGrid* fallingGrid = nullptr;
    PatternGrid* fixedGrid = nullptr;

protected:
    explicit Mode27(const SweepRules& rules) : rules(rules) {}

private:
    void initBaseModeStruct() override;
    void addBackdrop() override;
    void buildBoard() override;
    /// The first pattern that lands unmatched ends the game.
    bool mayContinue(Loss) const override { return false; }
    /// A swipe over the lowest row that is out of place, or the touch that starts the game.
    Move moveOnBoard() const override;
    void addGrids();
    void addHints();
    void setTilePosX();
    /// One on each side of the falling grid's starting place.
    std::array<Node*, 2> addFlashes(const char* picture, int z);

    bool onTouchBegan(const Touch& touch) override;
    void onTouchMoved(const Touch& touch) override;
    void onStart() override;

    void AutoMoved();
    void Timed();
    void resetTimed();
    void gameLogic();
    void stopLevel();
    void crash();
    void HideCurrentLevel();
    void award(int points);
    void StartNextLevel();
    void onRandomGame() {}

    const SweepRules& rules;
    Vec2 fallingStart;
    /// Points a frame.
    float fallSpeed = 0.6f;
    float levelTime = 0;
    int levelsCleared = 0;
    /// The row that the next swipe moves.
    std::optional<int> selectedRow;
    std::array<GestureHint*, 2> swipeHints{};
};

/// The same with black lines, on the player's own background.
class Mode27b final : public Mode27 {
public:
    Mode27b();
};

} // namespace nivaro
