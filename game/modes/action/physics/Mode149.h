#pragma once

#include "game/modes/action/boards/PhysicsBoard.h"

namespace nivaro {

class BarProgress;
class BitmapLabel;
class Sprite;

/// A basket on its board, with its ring ends, net sides and the two sensors above the ring and below the net.
class Basket149 final : public Node {
public:
    /// A hot basket, which follows a swish, glows.
    explicit Basket149(bool hot);

    /// Once for each basket: glowing after a swish, plain otherwise.
    void switchPicture(bool swish);
    int getDirType() const { return direction; }
    void setDirType(int value) { direction = value; }
    /// The middle of the ring in the window, where a swish passes.
    Vec2 ringCentre() const;

    Sprite* picture = nullptr;
    Node* upSensor = nullptr;
    Node* downSensor = nullptr;

private:
    int direction = -1;
    bool switched = false;
};

/// What a goal pays: a plain one point; a swish, one that touches no ring end, two and then four for each further one
/// in a row. A swish shows its word and sounds its own note; `step` is 0 for a plain goal.
struct GoalPay {
    int points = 1;
    int step = 0;
    const char* english = "";
    const char* chinese = "";
    Color colour;
};

/// Alternating baskets: a tap gives the brain one jump up towards the basket's side; drop it down through the ring.
/// After each goal the basket comes in at the other side, and from the first goal on the clock runs: each goal
/// refills it, to a little less each time. When it runs out the game ends as the brain touches the floor.
class Mode149 final : public PhysicsBoard {
public:
    static std::unique_ptr<Scene> scene(int gameID, int modeID);
    /// No id leads back to this game, so the replay builds it anew.
    void onAgainGame() override { restart(); }

    /// What a goal pays with `streak` swishes in a row before it.
    static GoalPay payFor(bool swish, int streak);
    /// The time of a full bar after a goal, from the time before it.
    static float nextTimeLimit(float limit, bool isPhone);

    float timeLeft() const { return secondsLeft; }
    float timeLimit() const { return secondsLimit; }
    int swishStreak() const { return streak; }
    const Sprite& brain() const { return *ball; }
    const Basket149* basket() const { return rightBasket ? rightBasket : leftBasket; }

private:
    void initBaseModeStruct() override;
    void buildGame() override;
    void infoData();
    void addBackButton();
    void addTimeBar();
    void addScenery();
    void createBall();
    void createFloor();
    Basket149& addBasket(bool hot, Vec2 at, bool onLeft);
    void goals(bool swish);
    void changeBasket(bool swish);
    void PerfectAni(Label& label);
    void refreshShadow();
    void refreshProgress();

    bool onTouchBegan(const Touch& touch) override;
    void update(float dt) override;
    bool onContactBegin(PhysicsContact& contact) override;
    bool onContactPreSlove(PhysicsContact& contact) override;
    Move moveOnBoard() const override;
    /// Whether a ball from `at` with `velocity` would drop through the ring, clear of its ends.
    bool dropsIn(Vec2 at, Vec2 velocity) const;

    bool firstGoalMade = false;
    Sprite* ball = nullptr;
    Sprite* shadow = nullptr;
    Basket149* rightBasket = nullptr;
    Basket149* leftBasket = nullptr;
    Vec2 throwVelocity{300, 1200};
    float spin = -10;
    int topPassed = 0;
    float passWindow = 0;
    bool ringTouched = false;
    int streak = 0;
    Sprite* rightBack = nullptr;
    Sprite* leftBack = nullptr;
    BarProgress* timeBar = nullptr;
    float secondsLeft = 8;
    float secondsLimit = 8;
    Node* trail = nullptr;
    BitmapLabel* ownScore = nullptr;
};

} // namespace nivaro
