#pragma once

#include "game/modes/action/boards/ActionMode.h"

#include <map>
#include <optional>

namespace nivaro {

class ColorLayer;
class FadingTrail;
class ParticleSystem;

/// A ball runs up and down between two elastic bands and a tap turns it round; it takes the coin that waits at one
/// band, while blocks trailing fading copies of themselves cross the screen in lanes between.
class Mode72 final : public ActionMode {
public:
    /// How many lanes fit between the bands.
    int laneCount() const;
    /// The lanes that blocks hold now, the one that hit the ball included, until a continue frees it.
    std::vector<int> heldLanes() const;
    int liveBlocks() const { return static_cast<int>(monsters.size()); }

private:
    struct Monster {
        ColorLayer* layer;
        FadingTrail* trail;
        int lane;
        /// Points a second.
        float speed;
    };

    void initBaseModeStruct() override;
    void buildBoard() override;
    bool onTouchBegan(const Touch& touch) override;
    void onRun() override;
    void onHalt() override;
    Node* prepareResume() override;
    int earnedDiamonds() const override;
    Move moveOnBoard() const override;

    void createMoveDiamond();
    void addPad(Sprite*& pad, Vec2 at, float turn, float postRise);
    void diamondMoveAct();
    void play();
    bool hitTest();
    void getIntegralAndSetScoreImage();
    void rebound(Sprite& pad);
    void createMonster();
    std::optional<int> freeLane();
    void removeMonster(int number);
    void holdAll(bool on);
    Vec2 coinPlace() const;
    float ballHalf() const;

    Sprite* ball = nullptr;
    ParticleSystem* ballTail = nullptr;
    Color ballColor;
    int colorNumber = 1;
    bool movingDown = true;
    Vec2 topPoint;
    Vec2 bottomPoint;
    Sprite* topPad = nullptr;
    Sprite* bottomPad = nullptr;
    Sprite* lanePost = nullptr;
    Sprite* coin = nullptr;
    bool coinAtTop = true;
    Size bigSize;
    int frameCount = 0;
    int monsterCount = 0;
    std::map<int, Monster> monsters;
    std::optional<Monster> killer;
    Label* helpLabel = nullptr;
};

} // namespace nivaro
