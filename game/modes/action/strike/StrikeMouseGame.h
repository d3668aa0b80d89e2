#pragma once

#include "game/modes/action/boards/ActionMode.h"

#include <functional>
#include <memory>
#include <vector>

namespace nivaro {

class AnimatedLayout;
class Armature;
class BarProgress;
class BitmapLabel;
class Scene;

namespace whack {

/// One hole of the garden; it puffs its rim when something comes out of it, is hit there or goes back in.
class Hole final : public Node {
public:
    Hole(int variant, bool mirrored);
    void puff();

    bool occupied = false;
    AnimatedLayout* body = nullptr;
};

/// A pumpkin, alarm clock or bomb that pops out of a hole, waits and sinks back.
class Mouse : public Node {
public:
    enum E_MouseType { pumpkin = 1, clock = 2, bomb = 3 };
    enum E_MouseState { appearing = 0, waiting = 1, sinking = 2, hit = 3 };

    explicit Mouse(E_MouseType type);

    virtual float getShowTime() const { return showTime; }
    virtual void setShowTime(float seconds) { showTime = seconds; }
    virtual int getMousePos() const { return mousePos; }
    virtual void setMousePos(int hole) { mousePos = hole; }
    virtual int getKickTimes() const { return kickTimes; }
    virtual void setKickTimes(int times) { kickTimes = times; }
    virtual E_MouseType getMouseType() const { return mouseType; }
    virtual void setMouseType(E_MouseType type) { mouseType = type; }

    /// Plays the clip of the state; out of the hole it goes on waiting, and back in it calls `onSunk`.
    void setMouseAction(E_MouseState next);
    E_MouseState getState() const { return state; }
    /// The time before it sinks runs down, to 0.
    void updateData(float dt);
    /// A bubble round it, on its parent, that takes a tap of its own.
    void createShield();
    /// Bursts the bubble.
    void deleteShield();
    bool hasShield() const { return shield != nullptr; }
    void addActionBody(E_MouseType type);

    std::function<void()> onSunk;

private:
    float showTime = 1;
    int mousePos = 0;
    int kickTimes = 1;
    E_MouseType mouseType = pumpkin;
    E_MouseState state = appearing;
    AnimatedLayout* body = nullptr;
    Armature* shield = nullptr;
};

} // namespace whack

/// Pumpkins, clocks and bombs pop out of nine holes of a Halloween garden; tap them before they sink back. A pumpkin
/// scores, four after its bubble has burst; a clock adds five seconds, a bomb takes five. A minute from the first
/// hit, the game ends.
class StrikeMouseGame final : public ActionMode {
public:
    static std::unique_ptr<Scene> createScene(int gameID, int modeID);
    ~StrikeMouseGame() override;

    /// No id leads back to this game, so the replay builds it anew.
    void onAgainGame() override;

    float getTimeLeft() const { return timeLeft; }
    bool isClockRunning() const { return clockRunning; }
    const std::vector<whack::Mouse*>& mouseList() const { return mice; }
    int spawned() const { return spawnCount; }
    /// The point of an object that a tap must come within 80 of.
    static Vec2 hitPoint(const whack::Mouse& mouse);
    /// The type of the next object, for a roll from 1 to 20 at that many seconds left and objects chosen before.
    static whack::Mouse::E_MouseType typeFor(float secondsLeft, int roll, int chosen);

    whack::Mouse::E_MouseType getNextMouseType();
    void mouseTurnUp();

private:
    void buildBoard() override;
    void addBackdrop() override {}
    void infoData();
    void loadEffect();
    void infoBg();
    void addTimeBar();
    void addFingerHint();
    whack::Mouse& createMouse(whack::Mouse::E_MouseType type);

    void update(float dt) override;
    void refreshTime(float dt);
    void refreshProgress();
    void onTouchesBegan(const Touches& touches) override;
    /// Answers whether the other touches of the event are still looked at.
    bool strike(whack::Mouse& mouse);
    void setHoleEmpty(int hole);
    void setEffect(whack::Mouse::E_MouseType type, Vec2 at);
    void showGain(const char* picture, Vec2 at, float scale);
    void gameOver();
    Node* prepareResume() override;
    int earnedDiamonds() const override { return score / 5; }
    Move moveOnBoard() const override;

    float timeLeft = 60;
    bool clockRunning = false;
    bool gameEnded = false;
    bool continued = false;
    int spawnCount = 0;
    bool loadedEffects = false;
    std::vector<whack::Hole*> holes;
    std::vector<whack::Mouse*> mice;
    BarProgress* timeBar = nullptr;
    BitmapLabel* pointsLabel = nullptr;
};

} // namespace nivaro
