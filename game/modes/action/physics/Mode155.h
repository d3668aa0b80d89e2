#pragma once

#include "game/modes/action/boards/PhysicsBoard.h"

#include <array>
#include <vector>

namespace nivaro {

class Sprite;

/// A hoop seen from the front with its net: its rim posts bounce the ball, the sensor inside catches it, and the
/// trigger under it notices a ball dropping through. The seat where a resting ball sits sinks as the net is pulled.
class Basket155 final : public Node {
public:
    Basket155();

    /// A stick beside the hoop (-1 left, 1 right) or across the way above it (0).
    void addSpeNode(int dir);
    /// Keeps the seat on the stretched net.
    void follow();

    Sprite* net = nullptr;
    Node* seatAnchor = nullptr;
    Handle<Node> bottomTrigger;

private:
    void addBodies();
};

/// Baskets hang one above the other, left and right of the middle in turn. Drag to pull the lower basket's net and
/// turn it, and let go to throw the ball into the one above; a throw that touches no rim builds a combo, and each
/// bounce off a side wall adds a point. A ball that falls out of the window ends the game, once something is scored.
class Mode155 final : public PhysicsBoard {
public:
    /// Where a basket made after `count` others goes above the basket at `reference`, and what it does there.
    struct Placement {
        enum Extra { none, tilt, verticalMover, horizontalMover, sideStick, topStick };
        Vec2 at;
        Extra extra = none;
        /// Degrees, clockwise, of a tilted basket.
        float rotation = 0;
    };
    static Placement placeBasket(int count, Vec2 reference);
    /// The preview of a throw `v`: where the ten dots stand, from the ball's centre `start`.
    static std::array<Vec2, 10> previewDots(Vec2 start, Vec2 v);

    const std::vector<Basket155*>& hoops() const { return baskets; }
    bool isAiming() const { return currentBasket && !ballInFlight; }
    bool isFlying() const { return ballInFlight; }
    int combo() const { return perfectCombo; }
    const Sprite& ballSprite() const { return *ball; }

private:
    void initBaseModeStruct() override;
    void buildGame() override;
    void infoData();
    void infoScene();
    void createBall();
    void addBallbody();
    void dropBallIn();
    void createBasket();
    void resetBasket(Basket155& basket);
    void createLineBalls();
    void refreshLineBalls(Vec2 v);
    void addNewParent(Basket155& basket);
    void scoreCatch(Basket155& basket);
    void seatBall(Basket155& basket);
    /// The ball drops again into the lower basket, which stands up straight.
    void putBack();

    bool onTouchBegan(const Touch& touch) override;
    void onTouchMoved(const Touch& touch) override;
    void onTouchEnded(const Touch& touch) override;
    void update(float dt) override;
    bool onContactBegin(PhysicsContact& contact) override;
    void onContactSeperate(PhysicsContact& contact) override;
    Node* restore() override;
    Move moveOnBoard() const override;

    Node* worldNode = nullptr;
    Sprite* ball = nullptr;
    Sprite* aimArrow = nullptr;
    Node* helpHand = nullptr;
    Node* helpLine = nullptr;
    Basket155* currentBasket = nullptr;
    Node* followAnchor = nullptr;
    std::vector<Basket155*> baskets;
    std::vector<Sprite*> trajectoryDots;
    Vec2 touchStart;
    int basketCount = 0;
    int bounceCount = 0;
    int perfectCombo = 0;
    int colorIndex = 0;
    bool ballInFlight = false;
    bool cleanShot = true;
};

} // namespace nivaro
