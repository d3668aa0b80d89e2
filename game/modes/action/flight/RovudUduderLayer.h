#pragma once

#include "engine/scene/Layer.h"
#include "game/modes/action/flight/RovudUduderShape.h"

namespace nivaro {

class Mode93;
class Sprite;

/// The colour-switch field: a ball that each tap throws up, turning shapes above it that it may cross only where
/// they have its colour, a coin at each shape and a colour changer below it, and a view that follows the ball up.
class RovudUduderLayer final : public Layer {
public:
    explicit RovudUduderLayer(Mode93& host) : host(host) {}

    /// Builds the field and starts its frame step.
    bool init();
    /// A tap, which the host hands on: it sets the ball's speed.
    bool onTouchBegan(const Touch& touch) override;
    /// One frame of play, whatever the time.
    void upData(float = 0);
    /// A new shape on top, its coin and its changer.
    void createShape();
    /// Ten jolts sideways, the first `x` times 6 points.
    void shakeScene(float x);
    /// Unloads the game's own sounds.
    virtual void releaseEffect();

    /// Whether a good player taps now, as far as the next second and a bit can be foreseen.
    bool wantsTap() const;
    bool isOver() const { return isDead; }
    const Sprite& theBall() const { return *ball; }
    const std::vector<RovudUduderShape*>& inPlay() const { return shapes; }

private:
    struct Plan;

    void gameOver(float);
    void stopAct(float);
    void removeSprite(Node& node);
    void addCoin(Vec2 at);
    void takeCoin(Sprite& coin);
    void burst();
    /// Wrong colour, or a fall: the game ends after `delay`.
    void die(bool fell);
    /// Where a node stands on the layer.
    Vec2 screenOf(const Node& node) const;
    float ballRadius() const;

    Mode93& host;
    std::vector<RovudUduderShape*> shapes;
    std::vector<Sprite*> coins;
    std::vector<Sprite*> changers;
    std::vector<RovudUduderItem*> debris;
    Sprite* ball = nullptr;
    Node* world = nullptr;
    Size winSize;
    /// Points a frame, upwards.
    float ballSpeed = 0;
    bool waitFirstTap = true;
    bool nearShape = false;
    bool isDead = false;
    bool isChinese = false;
    std::string fontName;
};

} // namespace nivaro
