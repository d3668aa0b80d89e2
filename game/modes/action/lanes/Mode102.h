#pragma once

#include "engine/core/Clock.h"
#include "game/modes/action/boards/ActionMode.h"
#include "game/modes/action/lanes/Box56.h"

namespace nivaro {

class ColorLayer;

/// The touch layer over the two-car road: it starts the road at the first tap, turns every tap into a lane change and
/// passes the road's events on to the game.
class CarsLayer final : public BaseLayer {
public:
    static constexpr int fieldTag = 110011;

    /// A scene that holds only the layer; the game builds its own.
    static std::unique_ptr<Scene> scene(int);

    CarsLayer();
    void GameOver();
    /// Touches and the road again after a continue.
    void gameReStart();
    void CameraShockBig(float strength);
    void BiankuangCameraShock(float) { CameraShockBig(2.5f); }
    void recoveryGame();
    static int getRandomNumber(int low, int high);
    static int random(float) { return getRandomNumber(0, 10); }
    void GetTime() { today = wallClock().localNow(); }

    cars::Box56& field() const { return *box; }
    bool isStarted() const { return started; }

    std::function<void()> startCallback;
    std::function<void(int)> scoreCallback;
    std::function<void()> failCallback;
    std::function<void()> tapCallback;
    std::function<void()> scoreSoundCallback;

private:
    bool onTouchBegan(const Touch& touch) override;
    void Wbody();
    void createBox(int);

    bool started = false;
    cars::Box56* box = nullptr;
    int pickedUp = 0;
    CalendarTime today;
};

/// Two cars on a road of four lanes: a tap on a half moves that half's car to its other lane, every circle must be
/// picked up and every square dodged; a circle is a point.
class Mode102 final : public ActionMode {
public:
    const CarsLayer& cars() const { return *carsLayer; }

private:
    void initBaseModeStruct() override;
    void addBackdrop() override {}
    void buildBoard() override;
    void onLoss(Loss cause) override;
    void funcOK() override;
    void GameOver() override;
    int earnedDiamonds() const override;
    Move moveOnBoard() const override;

    void gameStart();
    /// -1 adds a point, 0 clears the score, and any other number is added.
    void rushScore(int delta);

    ColorLayer* roadPanel = nullptr;
    CarsLayer* carsLayer = nullptr;
};

} // namespace nivaro
