#pragma once

#include "game/modes/action/boards/ActionMode.h"

namespace nivaro {

class Label;
class Sprite;

/// Whether a needle's ball at `flying` meets a stuck ball at `stuck`: only balls that hang lower than the dial's
/// centre by more than `reach` count, and only when they are closer than a ball's width.
bool needlesTouch(Vec2 flying, Vec2 stuck, Vec2 dialCentre, float ballRadius, float reach);

/// The time of the timed dial: it drains over `seconds` when full, and each stuck needle adds some back.
struct NeedleClock {
    float full = 0;
    float left = 0;
    float seconds = 5;

    void drain(float elapsed) { left -= elapsed * full / seconds; }
    void add(float extra) { left = std::min(full, left + full / seconds * extra); }
    /// Of a bar `width` wide at full time.
    float shownWidth(float width) const { return left > 0 ? width * left / full : 0; }
};

/// A dial turns with needles stuck in it; every tap shoots the next numbered needle up into it. A needle that meets
/// one already stuck ends the run. The second sub-mode changes speed and way every five needles, the third runs a
/// draining clock that every needle fills a little.
class Mode85 final : public ActionMode {
public:
    /// Degrees clockwise from straight down that each stuck ball will be at that many frames from now.
    std::vector<float> anglesAtArrival(int frames = 7) const;
    int waiting() const { return static_cast<int>(queueNeedles.size()); }

private:
    struct Needle {
        Node* node = nullptr;
        int number = -1;
    };

    void initBaseModeStruct() override;
    void buildBoard() override;
    void addTimeBar();
    void RealStart() override;
    void gameStart();
    void dialRotate(int direction);
    void dialStopRotate();
    Node& createBall(int number, float angle, Color colour);
    void initBallOnDial(int count);
    void addNeedleToPlay();
    bool onTouchBegan(const Touch&) override;
    void onBallMoveActOne();
    void actOneOverFunc(Node& needle);
    void removeNeedleFromDial(std::size_t index);
    void checkGameIsOver(float seconds);
    void performLoss();
    void upDATA_DATA_STRUCT();
    void addTouTime(float seconds);
    void showTime();
    void rushScore();

    bool mayContinue(Loss) const override { return !timedOut; }
    void onHalt() override { shieldTouches(true); }
    void funcOK() override;
    Node* prepareResume() override;
    void onRun() override;
    int earnedDiamonds() const override;
    void onAgainGame() override { restart(); }
    Move moveOnBoard() const override;

    Vec2 ballPosition(const Needle& needle) const;

    bool running = false;
    bool lost = false;
    bool timedOut = false;
    Node* playArea = nullptr;
    Node* dial = nullptr;
    Node* queue = nullptr;
    Label* dialScoreLabel = nullptr;
    float rotationSpeed = 60;
    /// 1 clockwise, -1 the other way.
    float turning = 1;
    float stickLength = 0;
    float queueTargetY = 0;
    float ballImageScale = 1;
    std::vector<Needle> dialNeedles;
    std::vector<Needle> queueNeedles;
    Sprite* timeBar = nullptr;
    NeedleClock clock;
    Node* failedStick = nullptr;
    Node* failedNeedle = nullptr;
};

} // namespace nivaro
