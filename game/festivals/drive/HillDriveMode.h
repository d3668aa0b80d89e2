#pragma once

#include "engine/input/Input.h"
#include "game/festivals/drive/CarTerrain.h"
#include "game/modes/framework/ModeBase.h"

#include <memory>

class b2Body;
class b2World;
class b2WheelJoint;

namespace nivaro {

class Button;
class HillRow;
class Label;
class ParticleSystem;
class SnowLayer;
class Sprite;
class CarContactListener;

/// Counts of a drive, for the log.
struct CarGameData {
    static inline int iPoint = 0;
    static inline int iWaterMelon = 0;
};

/// A car on endless hills: the gas and the brake turn its rear wheel, the score is the farthest it has come, gift boxes
/// add diamonds and fuel cans refill the tank. The drive ends on an empty tank or on the roof. A drive gives its look
/// and what stands beside its road.
class HillDriveMode : public ModeBase {
public:
    enum CarState { normal = 0, lowFuel = 1 };
    static constexpr float gasSpeed = -40;
    static constexpr float brakeSpeed = 40;

    ~HillDriveMode() override;

    /// 0 before the first pedal, 1 while driving, 2 once the drive has ended.
    int playState() const { return state; }
    bool IsGamePlaying() const { return state == 1; }
    int giftCount() const { return gifts; }
    const CarTerrain& terrain() const { return *ground; }
    CarTerrain& terrain() { return *ground; }
    b2Body& chassis() const { return *carBody; }
    bool hasWheelsOn() const { return rearJoint != nullptr; }
    Vec2 gasButton() const;
    Vec2 brakeButton() const;

    /// Holds the gas while driving.
    Move chooseMove() const override;

    void GameOverOnBroken();
    void GameOverOnNoOil();
    void UpdateOilPercent(float fraction);

protected:
    explicit HillDriveMode(HillTheme theme);
    virtual std::unique_ptr<Roadside> makeRoadside(Node& stage, const CarTerrain& terrain) = 0;
    /// The distance driven, at the top of the controls.
    virtual Label& addDistanceLabel(Node& holder);

private:
    void initBaseModeStruct() override;
    void Wbody() override;
    void buildCar();
    void addHud();
    void addMountainFar();
    void addMountainNear();
    void updateMounatin();
    /// How high the near rows of hills hide the far ones, the lowest between two places of the stage's x.
    float nearCover(float from, float to) const;
    /// Hides the flakes behind the stage that its ground and rows of hills hide whole, and shows the others.
    void hideBuriedFlakes();
    void update(float dt) override;

    void SpeedupTouchEvent(TouchPhase phase) { pedal(phase, true); }
    void SpeeddownTouchEvent(TouchPhase phase) { pedal(phase, false); }
    void pedal(TouchPhase phase, bool gas);
    void setMotor(float speed);
    void ChangeCarState(CarState next);
    void StartSmoke();
    void StopSmoke();
    void StartShakeCar();
    void StopShakeCar();
    void StartShineNoOil();
    void StopShineNoOil();
    void stopSounds();
    void updateStartPlay();
    void updatePlayEngine();
    void updatePlayDrive();
    void updatePlaySpeedUp();
    void updateStopEngine();
    void updateStopDrive();
    void playSong();
    void hitCoin() {}
    void hitLihe();
    /// The drive is over: the motor, the shaking, the smoke, the loops and the song stop.
    void halt();
    void gameOver(bool broken);
    void DestoryCar();
    void showResult();

    std::unique_ptr<b2World> world;
    std::unique_ptr<CarContactListener> listener;
    b2Body* carBody = nullptr;
    b2Body* rearWheel = nullptr;
    b2Body* frontWheel = nullptr;
    b2WheelJoint* rearJoint = nullptr;
    b2WheelJoint* frontJoint = nullptr;
    std::unique_ptr<CarTerrain> ground;

    Node* stage = nullptr;
    Sprite* carPicture = nullptr;
    ParticleSystem* smoke = nullptr;
    std::array<HillRow*, 4> mountains{};
    Node* hud = nullptr;
    Button* gas = nullptr;
    Button* brake = nullptr;
    Sprite* fuelBar = nullptr;
    Handle<Node> helpFinger;
    SnowLayer* frontSnow = nullptr;
    SnowLayer* backSnow = nullptr;
    Label* distanceLabel = nullptr;
    const HillTheme theme;

    int state = 0;
    CarState carState = normal;
    unsigned engineSound = 0;
    unsigned drivingSound = 0;
    unsigned accelerationSound = 0;
    float secondsDriven = 0;
    int gifts = 0;
    bool gasHeld = false;
};

} // namespace nivaro
