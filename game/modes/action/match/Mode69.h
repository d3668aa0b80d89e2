#pragma once

#include "engine/draw/Sprite.h"
#include "engine/draw/TextureCache.h"
#include "game/modes/action/boards/ActionMode.h"
#include "game/modes/action/boards/CandleBar.h"

#include <array>
#include <vector>

namespace nivaro {

/// What the shape memory game judges, free of nodes.
struct ShapeRecall {
    static constexpr int yes = 1;
    static constexpr int no = 2;
    static constexpr int shapes = 3;

    /// The button that is right for a shape that follows `earlier`.
    static int answer(int shape, int earlier) { return shape == earlier ? yes : no; }
    static int diamonds(int score);
    /// The answer time is a length that falls by this much a second, and starts at `fullTime`: 0.75 s.
    static float drainPerSecond(float width) { return width / 10 * 12; }
    static float fullTime(float width) { return width / 10 * 9; }
};

/// One of the three white shapes, tinted.
class Box69 final : public Sprite {
public:
    explicit Box69(int shape);
    static std::string pictureOf(int shape);

    int shape = 0;
};

/// Shapes slide in one after another; within 0.75 s the player taps YES when one is the shape before it and NO when it
/// differs. The sub-modes play alike.
class Mode69 final : public ActionMode {
public:
    bool isAnswerOpen() const { return answerOpen && !dead; }
    /// The button that is right for the shape on show.
    const Sprite& rightButton() const;
    const Sprite& wrongButton() const;
    const std::vector<Box69*>& line() const { return boxes; }
    int judged() const { return current; }

private:
    void initBaseModeStruct() override;
    void addBackdrop() override;
    void buildBoard() override;
    void initBoxLine();
    Box69& addBox(int shape);
    void boxLineMove();
    void timeStep(float seconds);
    void fail();
    void boxBackMove();
    void rushScore();

    bool onTouchBegan(const Touch& touch) override;
    void onTouchEnded(const Touch& touch) override;
    void onStart() override;
    void onRun() override;
    void onHalt() override;
    void funcOK() override;
    void GameOver() override;
    int earnedDiamonds() const override;
    Move moveOnBoard() const override;

    /// Loaded before play, so that no answer waits for a picture.
    std::vector<TexturePtr> shapePictures;
    std::array<Sprite*, 2> buttons{};
    Node* boxLine = nullptr;
    std::vector<Box69*> boxes;
    CandleBar timeBar;
    Color tileColour;
    GestureHint* hintOfNo = nullptr;
    Handle<Box69> earlierCopy;
    Handle<Box69> judgedCopy;
    int current = 0;
    int previousShape = 0;
    float timeLeft = 0;
    float fullTime = 0;
    bool answerOpen = false;
    bool dead = false;
    bool continued = false;
};

} // namespace nivaro
