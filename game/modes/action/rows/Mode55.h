#pragma once

#include "game/modes/action/boards/ActionMode.h"
#include "game/modes/action/boards/RowScroller.h"

#include <array>

namespace nivaro {

class ColorLayer;
class Label;
class ParticleSystem;

/// A ball with an eye hangs in the middle while walls with one gate each come down; hold the left or the right half
/// to slide it, off one edge and in at the other unless side rails close that way. Each wall passed scores.
class Mode55 final : public ActionMode {
public:
    /// One wall: its two segments at the row's height, the rails of the band below it, if any, and perhaps a coin.
    struct Wall : ScrolledRow {
        std::array<ColorLayer*, 2> segments{};
        std::array<ColorLayer*, 2> rails{};
        int gate = 0;
        bool hasRails() const { return rails[0] != nullptr; }
    };

    /// The slot, 1 to 5, of a gate drawn after one in `previous`: never the same.
    static int getGateNum(int previous);

    float ballX() const;
    float sideVelocity() const { return velocity; }
    std::array<int, 2> heldCounts() const { return {leftHeld, rightHeld}; }
    const RowScroller<Wall>& rows() const { return walls; }

private:
    void initBaseModeStruct() override;
    void buildBoard() override;
    bool onTouchBegan(const Touch& touch) override;
    void onTouchEnded(const Touch& touch) override;
    void onTouchCancelled(const Touch& touch) override { onTouchEnded(touch); }
    void onRun() override { playSongOnTimer(true); }
    void onHalt() override { playSongOnTimer(false); }
    void onLoss(Loss cause) override;
    void funcOK() override;
    int earnedDiamonds() const override;
    Move moveOnBoard() const override;

    void CreateBasicWall();
    void addWall(float y, bool isFirst);
    void step(float);
    void updateBallPosX();
    void AutoMoved();
    void gameLogic();
    void addScoreAni(Vec2 at);
    void steer(int direction);
    void clearHitPieces();

    RowScroller<Wall> walls;
    Sprite* ball = nullptr;
    Sprite* eye = nullptr;
    Sprite* arrow = nullptr;
    ParticleSystem* tail = nullptr;
    Label* coinText = nullptr;
    std::array<Sprite*, 2> hints{};
    ColorLayer* hitPiece = nullptr;
    float spacing = 0;
    float slotWidth = 0;
    float scrollStep = 0;
    float sideSpeed = 0;
    float gateMargin = 0;
    float coinRise = 0;
    float velocity = 0;
    int leftHeld = 0;
    int rightHeld = 0;
    int previousGate = 3;
    int rowsMade = 0;
    bool arrowPending = true;
    int skin = 0;
};

} // namespace nivaro
