#pragma once

#include "game/modes/action/boards/PhysicsBoard.h"

namespace nivaro {

/// A bottle stands on a table: swipe up to throw it spinning, and score when it comes to rest standing upright. It
/// bursts when it comes to rest on its side or upside down.
class Mode116 final : public PhysicsBoard {
public:
    /// The speed of a throw: a swipe `rise` points up held `seconds`; 0 when it throws nothing.
    static float throwSpeed(float rise, float seconds);
    /// Whether a bottle turned that many degrees stands upright, and whether it is near enough to any multiple of 90
    /// degrees to be judged.
    static bool standsUpright(float degrees);
    static bool isSquare(float degrees);
    /// A diamond for each point, at most 100.
    static int diamondsFor(int score);

    const Node* bottle() const { return bottle_; }
    bool isThrown() const { return thrown; }
    bool mayThrow() const { return bottle_ && !thrown && !isOver; }

private:
    void initBaseModeStruct() override;
    void buildGame() override;
    void createGround();
    void createRoleBody();

    bool onTouchBegan(const Touch& touch) override;
    void onTouchEnded(const Touch& touch) override;
    void onTouchCancelled(const Touch&) override;
    void update(float dt) override;
    bool onContactBegin(PhysicsContact& contact) override;
    void checkFaild();
    Node* restore() override;
    int earnedDiamonds() const override;
    Move moveOnBoard() const override;

    Node* bottle_ = nullptr;
    Color bottleColour;
    Vec2 touchStart;
    float holdTime = 0;
    bool touching = false;
    bool thrown = false;
    bool spinning = false;
    bool judging = true;
};

} // namespace nivaro
