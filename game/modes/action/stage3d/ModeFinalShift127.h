#pragma once

#include "game/modes/action/boards/Stage3DMode.h"

#include <array>
#include <deque>

namespace nivaro {

class ParticleSystem3D;

/// One stretch of the lane runner's course, from its near end at `startZ` to `endZ` ahead.
struct FINAL_SHIFT_DATA {
    enum Kind { floor, broken, rampGap, boost };

    float startZ = 0;
    float endZ = 0;
    float length = 0;
    int kind = floor;
    /// From 1; the tag of its floor pieces.
    int index = 0;
};

/// A fog colour and the colour of the houses in it.
struct COLOR_DATA {
    Color fog;
    Color house;
};

/// A ball rolls by itself down an endless course of five lanes in a coloured fog, between rows of houses; sweep left or
/// right to change lane, past the edge to the other side. Walls, rolling boxes and falling cones crash it, holes drop
/// it, a ramp hops it over a gap, a strip speeds it up, a gate changes its colour and a row of colours lets it through
/// its own. One point for each 80 units run.
class ModeFinalShift127 final : public Stage3DMode {
public:
    enum ObstacleTag { wallBox = 1, rollingBox = 2, colourBox = 3, fallingCone = 4 };
    enum EffectTag { sinkingTile = 1, boostIcon = 2, ramp = 3, coneShadow = 4, gateBanner = 5, gatePost = 6 };
    static constexpr int firedGate = 1111;
    static constexpr int laneCount = 5;
    /// The top of every floor piece. What stands on the course is drawn from here up, after the floor, which hides
    /// the rest of it.
    static constexpr float floorTop = 5;

    static float laneX(int lane) { return 10.0f * lane - 20; }

    const std::deque<FINAL_SHIFT_DATA>& records() const { return records_; }
    const std::vector<Sprite3D*>& floors() const { return floors_; }
    const std::vector<Sprite3D*>& obstacles() const { return obstacles_; }
    const std::vector<Node*>& effects() const { return effects_; }
    const Sprite3D& ball() const { return *ball_; }
    int ballColour() const { return colourIndex; }
    /// The lane that the ball is in, or is moving to.
    int lane() const { return lane_; }
    float speed() const { return speed_; }
    bool isRunning() const { return running; }
    bool isOver() const { return over; }
    bool isAirborne() const { return airborne; }
    int fogScheme() const { return scheme; }
    /// Whether the floor holds the ball up where it stands.
    bool isSupported() const;

private:
    static constexpr const char* fogPicture = "image/ModeFinalShift127/fogBox.png";
    static constexpr float boostLength = 600;
    /// Between the floor and what stands on it, in the order of the world's drawing: what lies flat on the floor, and
    /// the lane dashes.
    static constexpr float lyingOrder = -0.7f;
    static constexpr float dashOrder = -0.6f;

    void initBaseModeStruct() override;
    void buildBoard() override;
    void initAllColor();
    void addScene();
    void addBall();
    void addStartHint();

    // The course
    void addLine();
    /// How much of a floor piece the camera may see.
    enum class Hidden { nothing, sides, sidesAndFront };
    /// `hidden` says which faces the pieces about it always hide: a lane beside it with a piece alongside hides its
    /// sides, and a piece before it in the same lane its front.
    Sprite3D& createFloor(Color colour, int index, float length, Vec3 centre, bool lines,
                          Hidden hidden = Hidden::nothing);
    /// A floor piece in a model of the unit box, `length` along the course, its middle at `at`.
    Sprite3D& layPiece(Color colour, const char* model, int index, float length, Vec3 at);
    /// Gives their whole model back to the pieces of the stretch after `index`, whose pieces go, and forgets those of
    /// `index`.
    void showFrontsAfter(int index);
    void createCollision(const FINAL_SHIFT_DATA& record);
    void createChongciIcon(const FINAL_SHIFT_DATA& record, int lane);
    void createWaterFloor(const FINAL_SHIFT_DATA& record, int lane);
    void createTiaoTaiTrigger(const FINAL_SHIFT_DATA& record);
    /// A box on the course; `onFloor` says that it stands on a floor piece, whose top hides its foot.
    Sprite3D& addBox(Color colour, Vec3 at, Vec3 scale, int tag, bool onFloor = true);
    /// A model that stands on the course, drawn from the floor's top up.
    Sprite3D& addStanding(const Model& look);
    void addCone(int lane, float z);
    void addGate(float z);
    /// Lane numbers 0 to `count` - 1 in the order of the course's shuffle.
    template <std::size_t N>
    void shuffle(std::array<int, N>& lanes);

    // The run
    bool onTouchBegan(const Touch& touch) override;
    void onTouchMoved(const Touch& touch) override;
    void onTouchEnded(const Touch& touch) override;
    void onRun() override;
    void onHalt() override;
    void sweep(int direction);
    void step(float dt);
    void followCamera();
    void recycle();
    void checkAllEffect(float dt);
    void checkAllCollision(float dt);
    void checkBallFall(float dt);
    void playSong();
    void updateSecond();

    // The look
    void changeFogColor();
    void resetShaderColor();
    void createHouse();
    void checkAllHouse();
    /// Tells each house which house before it on its side hides part of it.
    void linkHouses();
    void checkAllRoadLine();
    /// Puts what the world camera sees in the order in which it is drawn, back to front, since it is drawn without a
    /// depth buffer: the houses, the floor, what lies flat on it, and what stands on it.
    void orderForPainting();
    void replaceTrail();
    ParticleSystem3D& addEffect(std::string particles, std::string_view material, Vec3 at);

    // The end
    void crash();
    void fall();
    void endRun();
    void funcOK() override;
    void relive();
    /// Around where the ball is put back.
    void clearAround(float z);
    int earnedDiamonds() const override { return score / 10; }
    Move moveOnBoard() const override;
    /// Units ahead of the ball that the lane keeps clear, up to `reach`.
    float clearAhead(int lane, float reach) const;

    std::array<Color, 5> ballColours{};
    std::array<Color, 2> laneColours{};
    std::array<COLOR_DATA, 5> schemes{};
    int scheme = 0;
    Color fogColour;
    Node* fogCarrier = nullptr;
    Node* houseCarrier = nullptr;
    SceneCamera* effectsCamera = nullptr;
    FogStates floorFog;
    FogStates houseFog;
    Node* fogBackdrop = nullptr;
    Sprite3D* ball_ = nullptr;
    /// The ball's lower part, under its shadow.
    Node* underside = nullptr;
    Sprite* shadow = nullptr;
    ParticleSystem3D* trail = nullptr;
    Node* startHint = nullptr;

    std::deque<FINAL_SHIFT_DATA> records_;
    std::vector<Sprite3D*> floors_;
    /// A piece drawn without its front while the piece before it in its lane hides it, with its whole model.
    struct Frontless {
        Sprite3D* piece;
        const char* model;
        float length;
    };
    std::vector<Frontless> frontless;
    std::vector<Sprite3D*> obstacles_;
    std::vector<Node*> effects_;
    std::vector<Node*> roadLines;
    /// Tiles that sink and boxes that shrink away, until they have gone.
    std::vector<Node*> sinking;
    std::vector<Node*> vanishing;
    std::vector<Sprite3D*> houses;
    bool houseModelDrawn = false;
    float boostThreshold = -1200;
    float gateThreshold = -600;

    int colourIndex = 0;
    int lane_ = 2;
    bool armed = false;
    bool airborne = false;
    bool boosted = false;
    bool running = false;
    bool over = false;
    float speed_ = 100;
    float targetSpeed = 100;
    Vec3 cameraOffset;
};

} // namespace nivaro
