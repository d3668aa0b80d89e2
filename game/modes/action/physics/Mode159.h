#pragma once

#include "game/modes/action/boards/PhysicsBoard.h"

#include <array>

namespace nivaro {

class MotionStreak;
class PhysicsBody;
class Sprite;

/// Where a piece of the winding road lies: its kind, its unrotated size, its middle and its turn.
struct RoadPiece {
    enum Type { straight = 1, tightCurve = 2, wideCurve = 3 };

    int pieceType = straight;
    /// Of a straight; 0 for a curve.
    int pieceLength = 0;
    /// Unrotated: 158 by `pieceLength` for a straight, the picture's for a curve.
    Size pieceSize;
    Vec2 centre;
    /// Degrees clockwise: 0, 90, 180, 270 or -90.
    int rotation = 0;

    /// The first piece of a game: a straight up from the bottom edge.
    static RoadPiece first(float windowWidth);
    /// The piece after `last`, the `count`th of the game, drawn from the shared generator. A curve's size is that of
    /// its picture, tight then wide.
    static RoadPiece after(const RoadPiece& last, int count, const std::array<Size, 2>& curveSizes);
};

/// A piece of the winding road, with the walls beside it that end the drive and the sensor that lays the next piece.
class Node159 final : public Node {
public:
    /// The `serial`th of the game. Its bodies stand in `bodyHolder`, which has the same points, tagged with the serial.
    Node159(const RoadPiece& piece, int serial, Node& bodyHolder);

    const RoadPiece& piece() const { return piece_; }
    /// Which of its bodies it has: a piece that the car cannot reach needs none.
    enum class Reach { none, sensor, walls };
    /// Gives it its bodies or takes them away; never earlier than a tenth of a second after it was made.
    void setReach(Reach value);
    void removeWithBodies();

    const int serial;

private:
    /// The walls inside and outside the ring of a curve, in strips under the chords of its arcs.
    void createBallBody(float innerRadius, float outerRadius);
    /// A wall or the sensor, at that offset from the middle of the unturned piece: a polygon, or else a box.
    struct Wall {
        Vec2 offset;
        std::vector<Vec2> corners;
        Size box;
        const char* name;
    };

    RoadPiece piece_;
    Node& bodyHolder;
    Node& addBody(const Wall& wall);

    /// The sensor last.
    std::vector<Wall> walls;
    Handle<Node> sensorNode;
    std::vector<Handle<Node>> wallNodes;
    bool grown = false;
    Reach wantedReach = Reach::none;
};

/// A car drives itself up a winding road at a constant speed; a finger left or right of the middle steers it, harder
/// the farther out. Every second on the road scores 5, and the walls beside it end the drive.
class Mode159 final : public PhysicsBoard {
public:
    const Sprite& car() const { return *car_; }
    const std::vector<Node159*>& road() const { return roadPieces; }
    bool hasCrossedTheLine() const { return lineCrossed; }
    /// Degrees from -60 to 60, the steering.
    float needle() const;

private:
    void initBaseModeStruct() override;
    void buildGame() override;
    /// The play state of a new game.
    void infoData();
    void infoScene();
    void createBall();
    void createRoad();
    /// The car has entered the piece of that sensor.
    void solidifyAround(const PhysicsBody& sensor);
    void addDial();

    bool onTouchBegan(const Touch& touch) override;
    void onTouchMoved(const Touch& touch) override { touchLocation = touch.location; }
    void onTouchEnded(const Touch&) override;
    void update(float dt) override;
    void refreshCursor(float dt);
    void turn(float dt);
    void follow();
    bool onContactBegin(PhysicsContact& contact) override;
    void onGameOver() override;
    Move moveOnBoard() const override;

    Node* worldNode = nullptr;
    /// The walls and sensors of every piece, and the car's body.
    Node* roadBodies = nullptr;
    Node* carBody = nullptr;
    Sprite* car_ = nullptr;
    MotionStreak* carTrail = nullptr;
    Handle<Node> startLine;
    Sprite* steerNeedle = nullptr;
    std::vector<Node159*> roadPieces;
    std::array<Size, 2> curveSizes{};
    int pieceCount = 0;
    bool lineCrossed = false;
    /// Degrees clockwise from up.
    float heading = 0;
    float steerFactor = 0;
    /// Points, 5 a second while racing.
    float distance = 0;
    int touchCount = 0;
    Vec2 touchLocation;
};

} // namespace nivaro
