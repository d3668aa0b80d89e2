#pragma once

#include "game/modes/action/boards/PhysicsBoard.h"

#include <algorithm>
#include <span>
#include <vector>

namespace nivaro {

class DrawNode;
class Label;
class MotionStreak;
class Node150;
class PhysicsBody;
class SNode150;
class Sprite;

/// A row of hills behind the ride whose two ends meet, drawn as plain shapes: upright strips under its crest, opaque
/// and so drawn without blending, and a rim a pixel wide along the crest that fades to nothing. Its tint is its
/// colour; it stands on its lower left corner, as wide as one turn of its waves.
class DuneHill final : public Node {
public:
    /// Of the crest's height above the row's base: `size` up and down, `count` times across its width.
    struct Wave {
        int count;
        float size;
        float phase;
    };
    static constexpr int crestPieces = 120;
    static constexpr float height = 1150;

    DuneHill(float width, float top, std::span<const Wave, 3> waves);

    /// From left to right, in its own points.
    const std::vector<Vec2>& crest() const { return crest_; }
    /// What is drawn after it hides it below this height of its own, which is then not drawn.
    void hideBelow(float height) { hiddenBelow = height; }
    float hidden() const { return hiddenBelow; }

protected:
    void draw(DrawList& list, const Matrix& toWorld) override;

private:
    std::vector<Vec2> crest_;
    float hiddenBelow = 0;
};

/// The contacts that a body has taken and not yet ended. A separation comes for every begin, also for one that was
/// refused, so it counts down only a contact that was counted up.
class ContactTally {
public:
    void take(const PhysicsBody& other) { taken.push_back(&other); }
    /// Answers whether that contact had been counted.
    bool end(const PhysicsBody& other) {
        const auto counted = std::ranges::find(taken, &other);
        if (counted == taken.end())
            return false;
        taken.erase(counted);
        return true;
    }
    int count() const { return static_cast<int>(taken.size()); }

private:
    std::vector<const PhysicsBody*> taken;
};

/// A ball rides endless hills: hold a finger down to dive down their backs, let go to be thrown up from their fronts.
/// Each flight up through the line scores, a smooth landing on a hill's back scores two more, and a hard landing on
/// a hill's front after a flight ends the ride.
class Mode150 final : public PhysicsBoard {
public:
    /// The push along a slope of `angle` degrees that holding gives, and whose upward part lifts the ball when not
    /// holding, by the order of the contact's bodies.
    static Vec2 slopeImpulse(float angle, bool ballFirst);
    /// The view's zoom, from the ball's height above the line: 1 at or below it, down to 0.6 high above it.
    static float zoomFactor(float aboveLine);

    /// What sets the world's gravity in a frame.
    struct Flight {
        bool airborne = false;
        /// Points a second, up.
        float velocityY = 0;
        /// The ball's height above the line, in the zoom layer.
        float aboveLine = 0;
        float zoom = 1;
        float baseGravity = 700;
        float gravityFactor = 1;
    };
    /// The downward pull of the world, or none where it stays as it was.
    static std::optional<float> gravityOf(const Flight& flight);

    /// A landing on a hill's back is perfect when it comes down at 300 to 500 points a second, along the slope
    /// within the tolerance.
    static bool isPerfectLanding(float slopeAngle, Vec2 velocity, int tolerance);
    /// A flown ball that lands on a hill's front this hard breaks.
    static bool isCrash(Vec2 velocity, bool airborne) { return velocity.y < -800 && airborne && velocity.x > 800; }

    /// The piece of ground under a point of the world layer and the ground's height there; none past the ends.
    struct Ground {
        const SNode150* piece = nullptr;
        float height = 0;
    };
    Ground groundUnder(float x) const;
    /// Where a flight comes down when the finger is held for that many frames and then lifted: the piece, and the
    /// velocity and airborne state with which the ball meets it.
    struct Landing {
        Ground ground;
        Vec2 velocity;
        bool airborne = false;
        /// A front follows so soon that a fast ball, skipping off the ground, meets it still flying.
        bool frontSoon = false;
    };
    Landing predictLanding(int holdFrames) const;

    // What the tests look at.
    const Sprite& ballSprite() const { return *ball; }
    const std::vector<Node150*>& terrain() const { return stretches; }
    int touchingCount() const { return contacts.count(); }
    bool airborne() const { return isAirborne; }
    bool aboveLine() const { return isAboveLine; }
    bool holding() const { return isHolding; }
    /// A scored flight has armed the perfect landing, and the crash on a hill's front.
    bool perfectArmed() const { return canPerfect; }
    bool crashArmed() const { return canCrash; }
    Vec2 ballVelocity() const;
    int tolerance() const { return perfectTolerance; }
    /// Above the world's base.
    float lineHeight() const;
    bool lineIsRising() const;
    bool landingIsPending() const { return landingPending; }
    float gravityScale() const { return gravityFactor; }
    int perfectLandings() const { return perfectCount; }

private:
    void initBaseModeStruct() override;
    void buildGame() override;
    void infoData();
    void buildLayers();
    void infoScene();
    Sprite& createBall(const Place& place);
    void placeCamera();

    bool onTouchBegan(const Touch& touch) override;
    void onTouchEnded(const Touch& touch) override;
    void update(float dt) override;
    void countTime();
    void followBall(Vec2 screen);
    void moveScenery(float amount, bool withClouds);
    void recycleScenery();
    void trimHillBlocks();
    /// Both take the world layer's transform, which the stretches stand on.
    void extendTerrain(const Matrix& world);
    void keepGroundNear(Vec2 ball, const Matrix& world);
    void pushBall();
    void zoom(Vec2 inZoom);
    void scoreFlight(Vec2 inZoom);

    bool onContactBegin(PhysicsContact& contact) override;
    void onContactSeperate(PhysicsContact& contact) override;
    void perfectAward(Vec2 at);
    void showPoints(std::string text, const char* font, float size, Vec2 at, Vec2 drift);

    void onGameOver() override;
    Node* restore() override;
    Move moveOnBoard() const override;

    /// A row of pictures behind the ride that is renewed as it scrolls by.
    struct Row {
        Node* layer = nullptr;
        std::vector<Node*> pictures;
    };
    void addCloud(Row& row, bool near);
    void addHill(Row& row, bool near);

    /// How much a good player would like that landing.
    int landingWorth(const Landing& landing) const;
    PhysicsBody& ballBody() const;

    /// The ball's contacts; none while it flies.
    ContactTally contacts;
    Vec2 slopeImpulseNow;
    Sprite* ball = nullptr;
    Sprite* helpPicture = nullptr;
    Node* worldLayer = nullptr;
    Node* zoomLayer = nullptr;
    MotionStreak* streak = nullptr;
    std::vector<Node150*> stretches;
    int perfectTolerance = 10;
    float ballDamping = 0;
    float cameraX = 0;
    float gravityFactor = 1;
    float worldBaseY = 0;
    float baseGravity = 700;
    bool isHolding = false;
    bool isAboveLine = false;
    bool canCrash = false;
    bool canPerfect = false;
    bool landingPending = false;
    bool isAirborne = false;
    float separateTimer = 0.5f;
    float baseScale = 0.8f;
    float airTimer = 0.1f;
    Row hills1, hills2, cloudsNear, cloudsFar;
    Node* backLayer = nullptr;
    DrawNode* heightLine = nullptr;
    Color skyColor, landColor, hill1Color, hill2Color, ballColor;
    int perfectCount = 0;
};

} // namespace nivaro
