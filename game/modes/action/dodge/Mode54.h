#pragma once

#include "game/modes/action/boards/ActionMode.h"
#include "game/modes/action/boards/MovingSprite.h"

#include <array>

namespace nivaro {

class ParticleSystem;

/// The ball with an eye: it flies by its speed and falls by gravity; once dead it fades and spins as it falls.
class Ball54 final : public MovingSprite {
public:
    explicit Ball54(std::string_view frame);

    void step(float seconds);

    /// Degrees, and an opacity from 0 to 255, shown while it is dead.
    float spin = 0;
    float fade = 255;
    bool live = false;
};

/// A ball flies from wall to wall and each tap kicks it up; every bounce scores, clears the spikes from that wall and
/// slides a new set onto the other, and spikes close the floor and the ceiling.
class Mode54 final : public ActionMode {
public:
    /// The spikes on the side walls, and on the wall the ball flies towards.
    int sideSpikes() const { return static_cast<int>(leftSpikes.size() + rightSpikes.size()); }
    int coinCount() const { return coinsTaken; }
    const Ball54& theBall() const { return *ball; }

private:
    struct Spike {
        Sprite* sprite;
        /// Where it comes to rest.
        Vec2 rest;
    };
    static constexpr int slotRoom = 12;

    void initBaseModeStruct() override;
    void buildBoard() override;
    bool onTouchBegan(const Touch& touch) override;
    void onRun() override;
    Node* prepareResume() override;
    int earnedDiamonds() const override;
    Move moveOnBoard() const override;

    void drawUi();
    Sprite& addFramePart(Vec2 at, float rotation);
    void createBall();
    void addTrail(bool relative);
    void addCoin();
    void gradeArr(std::vector<Spike>& spikes, const std::array<Vec2, slotRoom>& slots, float inward, int count);
    void hide(std::vector<Spike>& spikes, float outward);
    std::vector<int> shuffle(int count);
    void update(float seconds) override;
    void bounceOffWall(bool left);
    void ballCollision();
    void coinCollosion();
    void gameIsOver();
    void holdSpikes(bool on);

    Ball54* ball = nullptr;
    int ballPicture = 0;
    ParticleSystem* trail = nullptr;
    std::vector<Spike> leftSpikes;
    std::vector<Spike> rightSpikes;
    std::vector<Sprite*> frameParts;
    std::vector<Sprite*> coins;
    /// Room for every number that a draw can give; the places beyond the wall's slots stay at the origin.
    std::array<Vec2, slotRoom> rightSlots{};
    std::array<Vec2, slotRoom> leftSlots{};
    int slotCount = 8;
    int spikeCount = 3;
    int wallHits = 0;
    int coinsTaken = 0;
    bool waiting = true;
    bool dead = false;
    Color wallColour;
};

} // namespace nivaro
