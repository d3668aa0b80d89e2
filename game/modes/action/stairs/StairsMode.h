#pragma once

#include "game/modes/action/boards/ActionMode.h"

#include <vector>

namespace nivaro {

class ColorLayer;
class CountdownBoard;
class Sprite;

/// A column of steps, each one column left or right of the one below it; tap the side of the next step to hop onto
/// it. The variants differ in how the board moves, how long a run lasts and what it scores.
class StairsMode : public ActionMode {
public:
    enum class End {
        /// The run ends at the goal step, and the score is the time taken.
        atGoal,
        /// As many steps as the clock allows.
        atTimeOut,
        /// The steps scroll away by themselves until one that was never stood on leaves the window.
        atMissedStep,
    };
    struct Rules {
        const char* scoreBoardId;
        End end = End::atGoal;
        int columns = 4;
        int floorRows = 3;
        int stepsAhead = 10;
        /// Of the character's size on a window 640 wide.
        float characterShare = 1;
        /// The step under the character at the start; those below it are the start's.
        int startStep = 0;
        /// The board is drawn upside down: the stairs lead down the window.
        bool upsideDown = false;
        float hintScale = 1;
        /// Diamonds for a run that ends without reaching its end.
        int consolation = 0;
    };

    static constexpr int goal = 50;
    static constexpr float stepSeconds = 0.15f;
    static constexpr float timeLimit = 15;

    bool nextIsRight() const { return toRight; }
    int stepsTaken() const { return score; }
    float clockTime() const;
    /// The x of each row's left edge, bottom first.
    std::vector<float> rowLefts() const;
    float stepSize() const { return side; }
    bool isScrolling() const { return rules.end == End::atMissedStep; }
    bool isRace() const { return rules.end == End::atGoal; }
    /// A tap on the side away from the next step.
    Move wrongMove() const { return {{tapPoint(!toRight)}}; }

protected:
    explicit StairsMode(const Rules& rules) : rules(rules) {}

private:
    void initBaseModeStruct() override;
    void addBackdrop() override;
    void buildBoard() override;
    void CreateTiles();
    void addHints();
    void addClock();
    ColorLayer& addStep(float x, float y);
    float nextStepX();
    bool onTouchBegan(const Touch& touch) override;
    void onTouchEnded(const Touch&) override { tapReady = true; }
    void Moved();
    void climb();
    /// The direction from the step just reached, which the character now stands on.
    void getNextDirection();
    void markVisited(std::size_t row);
    void updateDirection(std::size_t row);
    void AutoMoved();
    void loseOnMissedStep(ColorLayer& step);
    void BeOver();
    void onHalt() override;
    Node* prepareResume() override;
    Shortfall shortfall() const override;
    void timeOut();
    void GameOver() override;
    void Win();
    void showResult(int diamonds, bool isSuccess);
    Vec2 tapPoint(bool right) const;
    Move moveOnBoard() const override;

    Rules rules;
    float side = 0;
    float characterScale = 1;
    float lastStepX = 0;
    /// In the rows, the step that the character stands on.
    std::size_t stand = 0;
    bool toRight = true;
    bool tapReady = true;
    bool clockStarted = false;
    Color stepColor;
    /// Holds the rows, the character and its markers; it scrolls, or is turned over.
    Node* board = nullptr;
    std::vector<ColorLayer*> rows;
    Sprite* character = nullptr;
    ColorLayer* missBlock = nullptr;
    Sprite* fallPicture = nullptr;
    std::vector<Node*> hints;
    CountdownBoard* clock = nullptr;
    float scrollSpeed = 9;
};

/// Climb fifty steps as fast as you can.
class Mode79a final : public StairsMode {
public:
    Mode79a() : StairsMode({.scoreBoardId = "com.quillmere.Stairs_1", .hintScale = 0.8f}) {}
};

/// As many steps as you can in fifteen seconds.
class Mode79b final : public StairsMode {
public:
    Mode79b() : StairsMode({.scoreBoardId = "com.quillmere.Stairs_2", .end = End::atTimeOut}) {}
};

/// Six narrow columns that scroll down by themselves, faster and faster.
class Mode79c final : public StairsMode {
public:
    Mode79c()
        : StairsMode({.scoreBoardId = "com.quillmere.Stairs_3",
                      .end = End::atMissedStep,
                      .columns = 6,
                      .floorRows = 4,
                      .stepsAhead = 12,
                      .characterShare = 4.0f / 6}) {}
};

/// Fifty steps down a staircase drawn upside down.
class Mode79d final : public StairsMode {
public:
    Mode79d()
        : StairsMode({.scoreBoardId = "com.quillmere.Stairs_4",
                      .floorRows = 2,
                      .startStep = 1,
                      .upsideDown = true,
                      .consolation = 1}) {}
};

} // namespace nivaro
