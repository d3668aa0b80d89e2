#pragma once

#include "engine/draw/Sprite.h"
#include "game/modes/action/boards/PhysicsBoard.h"

#include <array>
#include <optional>

namespace nivaro {

class Label;

/// Swipe up on the ball to throw it into the depth of the picture, through the hoop near the top. A clean basket
/// scores two, one after a touch of the rim. Sub-mode 1 gives one ball at a time and ends at the first miss; in
/// sub-mode 2 a ball comes with every throw against a 20-second clock. From some points on the hoop moves.
class Mode106 final : public PhysicsBoard {
public:
    /// The basketball: it shrinks as it rises and falls behind the rim from the top of its flight.
    class Ball final : public Sprite {
    public:
        enum State { ready = 1, rising = 2, falling = 3 };
        static constexpr const char* picture = "image/Mode106Res/Ball_9.png";

        explicit Ball(Mode106& game);
        void update(float dt) override;

        State state = ready;
        bool rimTouched = false;
        bool belowHalf = false;
        /// The categories of the sensors it has scored in, ORed into 1.
        int scoredSensors = 1;
        float shrink = 1;
        std::function<void()> onRemoved;

    private:
        Mode106& game;
    };

    /// The hoop: a rim whose two edges stop a falling ball and a sensor below them, with its backboard.
    class BallFrameNode final : public Node {
    public:
        enum MOVE_MODE { slide = 0, slideAndFly = 3, stand = 4 };

        BallFrameNode(Node& layer, bool withBackboard, int sensorCategory);
        void startMove(MOVE_MODE mode);
        void update(float dt) override;
        void removeSelf();
        /// Brings the backboard and the board's front along.
        void follow();

        MOVE_MODE moveMode = stand;
        /// 1 to the right, 0 to the left.
        int direction = 1;
        bool flyNext = false;
        bool stopRequested = false;
        Sprite* rim = nullptr;

    private:
        void flyTo(float x, bool next, int then);

        Sprite* backboard = nullptr;
        Sprite* front = nullptr;
    };

    static constexpr int ballCategory = 7, rimCategory = 1025, sensorCategory = 3;
    /// A ball scores once in a hoop: a sensor counts while this bit of the ball's record is clear.
    static constexpr int sensorBit = 2;
    static bool scoresIn(int scoredSensors) { return (scoredSensors & sensorBit) == 0; }
    static int basketPoints(bool rimTouched) { return rimTouched ? 1 : 2; }
    /// The way a swipe from `from` to `to` throws the ball: leaning half as far from upright, never to the left of
    /// the start for a swipe to the right; none for a swipe of 20 points or less upwards.
    static std::optional<Vec2> throwDirection(Vec2 from, Vec2 to);
    /// The score shown in sub-mode 2: whole seconds, hundredths and the seconds mark.
    static std::string clockText(float seconds);

    int playStyle() const { return style; }
    const Ball* currentBall() const { return ball; }
    const BallFrameNode& hoop() const { return *hoops; }
    float clockSeconds() const { return clock; }
    /// The ball thrown last, which may still fly after the next has come.
    const Ball* lastThrown() const { return thrown; }

private:
    void initBaseModeStruct() override;
    void buildGame() override;
    /// The hoop and the first ball; a reset first takes away those there are.
    void initMode106(int playStyle, bool reset);
    void addBallFrame(bool withBackboard, Vec2 at, int category);
    void addNewBall();
    void addTimeLabel();
    void addHint();

    bool onTouchBegan(const Touch& touch) override;
    void onTouchEnded(const Touch& touch) override;
    void throwBall(Vec2 direction);
    void gameStart();
    void update(float dt) override;
    bool onContactBegin(PhysicsContact& contact) override;
    void calcGetPoint(Ball& scorer, int category);
    void addPointLabel(int points, Ball& scorer);
    void PerFectAniB();
    /// The banner of a game that the clock has ended.
    void showTimeOut();

    void onHalt() override;
    bool mayContinue(Loss) const override { return modeID == 1; }
    void GameOver() override;
    Node* restore() override;
    int earnedDiamonds() const override;
    Move moveOnBoard() const override;

    int style = 1;
    BallFrameNode* hoops = nullptr;
    Ball* ball = nullptr;
    Ball* thrown = nullptr;
    Sprite* shadow = nullptr;
    Vec2 touchStart;
    float clock = 20;
    float rimSoundTimer = 2;
    Label* perfectLabel = nullptr;
    std::array<Label*, 5> perfectLabels{};
    bool bannerShown = false;
};

} // namespace nivaro
