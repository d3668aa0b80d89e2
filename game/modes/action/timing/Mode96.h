#pragma once

#include "game/modes/action/boards/ActionMode.h"

#include <array>
#include <cmath>

namespace nivaro {

class Label;
class Sprite;
class TintedBurst;
class changeColorLayer;

/// A white ball waits low in the window while a coloured monster ball swings across the top. A tap shoots the ball
/// straight up: a hit bursts the monster and scores, and the field scrolls up to the next; a miss bursts the ball on
/// the spikes along the top. The sub-modes play alike.
class Mode96 final : public ActionMode {
public:
    /// A hit closer than this to the monster's upright centre line, in points, is perfect.
    static constexpr float perfectOffset = 20;
    static int hitPoints(float offset) { return std::abs(offset) < perfectOffset ? 2 : 1; }
    /// Seconds of one leg of the swing, for a draw from 8 to 12.
    static float legSeconds(int score, int draw) { return score == 0 ? 1.2f : static_cast<float>(draw) / 10; }
    /// The x to which a monster that enters at x flies first: the far side, the left one from the middle.
    static float flightTarget(float x, float width) { return x < width / 2 ? width - sideMargin : sideMargin; }
    static constexpr float sideMargin = 60;

    const Sprite& ballSprite() const { return *ball; }
    const Sprite& monsterSprite() const { return *monster; }
    const Node& fieldLayer() const { return *field; }
    bool isReady() const { return ready; }
    /// It has flown in and swings from side to side.
    bool isSwinging() const { return swinging; }
    /// How far right of the ball the swinging monster will be when a ball shot now reaches it.
    float aimOffset() const;

private:
    void initBaseModeStruct() override;
    void addBackdrop() override {}
    void buildBoard() override;
    void createClouds();
    void addSpikes();
    void createMonster();
    void runReversAction();
    void createBgStar();

    bool onTouchBegan(const Touch& touch) override;
    void playStep();
    void hit();
    void moveClouds();
    void ballBreakAct();
    void showStreak();
    void hideStreak();

    void onHalt() override;
    Node* prepareResume() override;
    int earnedDiamonds() const override;
    Move moveOnBoard() const override;

    changeColorLayer* colors = nullptr;
    Node* field = nullptr;
    std::array<Sprite*, 7> clouds{};
    int lowestCloud = 6;
    Sprite* ball = nullptr;
    Sprite* monster = nullptr;
    Sprite* streak = nullptr;
    TintedBurst* burst = nullptr;
    Label* perfectLabel = nullptr;
    Vec2 ballStart;
    float hitDistance = 0;
    int starCount = 0;
    bool broken = false;
    bool ready = true;
    bool swinging = false;
    /// The monster's swing, which the bot follows to aim.
    struct Swing {
        float from = 0;
        /// Points to the right of the first leg, negative to the left.
        float reach = 0;
        float legSeconds = 1;
        /// Seconds since the swing began.
        float clock = 0;
        float xAfter(float seconds) const;
    } swing;
};

} // namespace nivaro
