#pragma once

#include "game/modes/action/boards/ActionMode.h"
#include "game/modes/action/slice/FruitRules.h"

#include <array>

namespace nivaro {

class BackDialog;
class Button;
class CharMapLabel;
class Label;
class MotionStreak;

/// A whole fruit, bomb, banana or the boss, thrown up from below the window after its own short wait.
class Box64 final : public Sprite {
public:
    explicit Box64(std::string_view picture);

    /// Waits out the launch delay, then spins and flies; the throw is heard as it leaves.
    void step(float seconds);
    bool isFalling() const { return velocity.y <= 0; }
    bool isWaiting() const { return launchDelay > 0; }

    /// Points a second, and points a second squared.
    Vec2 velocity;
    Vec2 acceleration;
    /// Degrees, and degrees a second.
    float angle = 0;
    float spinSpeed = 720;
    /// Seconds before it leaves; -101 once it has.
    float launchDelay;
    /// What the cut hands to the halves.
    float baseScale = 1;
    /// A bomb's two fuse sounds.
    std::array<unsigned, 2> fuseSounds{};
    std::string baseName;
    std::string particle;
};

/// One half of a cut fruit, spinning away as it falls.
class BoxSplit final : public Sprite {
public:
    using Sprite::Sprite;
    void step(float seconds);

    Vec2 velocity;
    Vec2 acceleration;
    float angle = 0;
    float spinSpeed = 0;
    int spinDirection = 0;
};

/// Fruit flies up from both sides of a wooden board; swipe through it to cut it in two. Three lives, a minute with
/// bombs, bananas and a pomegranate to hack at the end, or ninety seconds of fruit alone.
class Mode64 : public ActionMode {
public:
    Mode64();
    /// What the cut hands to `boxSplit`.
    struct boxSplitData {
        float unused = 0;
        Vec2 position;
        float launchHeight = 0;
        Color color;
        bool critical = false;
        int tag = 0;
        float scale = 1;
        std::string baseName;
    };

    bool isOver() const { return gameOver; }
    bool isStarted() const { return started; }
    int lives() const { return tally.lives; }
    int hits() const { return swipes.hits; }
    bool isFrozen() const { return freezeOn; }
    bool hasBoss() const { return boss != nullptr; }
    bool isFighting() const { return fightOn; }
    const std::vector<Box64*>& flying() const { return fruits; }
    const std::vector<BoxSplit*>& halves() const { return splits; }
    const std::string& timerText() const;

protected:
    explicit Mode64(const slice::Skin& skin);
    /// The picture behind the play, which the board scales to cover the window; none over a palette's background.
    virtual Sprite* addBoard();

private:
    friend class Mode64Test;

    // Set-up and flow
    void initBaseModeStruct() override;
    void addBackdrop() override {}
    void buildBoard() override;
    void RealStart() override;
    void onExit() override;
    /// The help stays until the first touch, not the start of the throws.
    void onFirstMove() override {}
    void buildWoodBoard();
    void buildHitsNode();
    void buildClock();
    void modeStart();
    void gameStart();
    void rushGameTime();
    void timeColorChange();
    void frameStep(float seconds);
    void checkLives();
    void checkTime();
    void GameOver() override;
    void overSceneShow();
    int earnedDiamonds() const override { return slice::diamondsFor(playedAs, score); }
    void BacktoMainDialog();
    void yesButton_callback2();
    void noButton_callback2();
    void buttonMain_callback();
    void scheduleNormal();
    void stopThrows();
    /// A word in the middle that pops up, holds a second and shrinks away before `then`.
    void endWithPicture(std::string_view word, int z, std::function<void()> then);
    static Action popInAndOut();

    // Flight
    Box64* createBox(Vec2 velocity, Vec2 acceleration, int kind, float scale);
    void addBoxL() { throwRegular(true); }
    void addBoxR() { throwRegular(false); }
    void throwRegular(bool fromLeft);
    void throwVolley(bool fromLeft);
    void throwBomb(bool fromLeft);
    Box64& launch(Box64& box, Vec2 at, int tag);
    void injectionBoxL() { injectVolley(true); }
    void injectionBoxR() { injectVolley(false); }
    void injectVolley(bool fromLeft);
    void addBoxes();
    void stepFlight(float seconds);
    void onFallenOut(Box64& box);
    void stepBurstTimer(float seconds);
    void removeBox(Box64& box);

    // Cutting
    bool onTouchBegan(const Touch& touch) override;
    void onTouchMoved(const Touch& touch) override;
    void onTouchEnded(const Touch& touch) override;
    void whoosh(Vec2 point);
    void cut(Box64& box, float distance);
    void boxSplit(const boxSplitData& data);
    void addDaoGuang(Vec2 point);
    static void labMoveEnd(Node& node) { node.remove(); }

    // Score and lives
    void rushScore(int points);
    void addScorePicByStr(const std::string& name);
    void placeScorePicture();
    void fixScorePosition(float margin);
    void scorePicRemove(Node& picture);
    void rushLifeItem(int count);
    void loseLife();

    // Bombs and bananas
    /// Answers whether the touch goes on to the boss.
    bool onBombTouched(Box64& bomb);
    void deletaAllBox();
    void deletaAllSplitBox();
    void stopFuse(Box64& bomb);
    void createNight(float angle, Vec2 at);
    void mode1DieAct();
    void deleteNight();
    void CameraShockBig2();
    void throwSpecials();
    void throwBanana(int kind, int tag);
    void beginFreeze();
    void stepFreeze(float seconds);
    void endFreeze();
    void BingdongVisibleFalse();

    // The boss
    void bigBoxUp();
    void stepBoss(float seconds);
    void touchBoss(Vec2 point);
    void burstBoss();
    void addBossCutNight(Vec2 point);
    void hideBigBox();
    void addShuiGuoZhi();
    void addPieceFruit();
    void shuiguozhiOut();
    void modeTwoBgOut();
    void addStain(Vec2 at, float scale);

    // Shakes
    void CameraShockBig(float strength, float timeFactor, float angle);
    void CameraShockBig3(float strength) { ModeBase::CameraShockBig(strength); }
    void fruitShockAni(float strength, float timeFactor);
    void BiankuangCameraShock() { CameraShockBig(2.5f, 1, 30); }
    void changeShock(float strength, float timeFactor);

    Move moveOnBoard() const override;
    Vec2 safeFingerPoint() const;

    const slice::Skin& skin;
    /// The sub-mode whose rules are played: the nearest listed one, or the first.
    int playedAs = 1;
    const slice::SubMode* rules = nullptr;
    slice::Tally tally;
    slice::Combo combo;
    slice::BossSwipes swipes;

    std::vector<Box64*> fruits;
    std::vector<BoxSplit*> splits;
    std::vector<Node*> scorePictures;
    std::vector<Node*> lifeIcons;
    std::vector<Node*> bombRays;
    std::vector<Node*> bossRays;
    std::vector<Node*> pieces;
    std::vector<Node*> stains;

    int throwsCounted = 0;
    float burstTimer = 0;
    /// Seconds of the clock: -1 until the board is built.
    int elapsed = -1;
    int startTicks = 0;
    bool gameOver = false;
    int frenzySecond = 0;
    std::vector<int> frozenSeconds;
    bool freezeOn = false;
    float freezeTime = 0;

    MotionStreak* knifeTrail = nullptr;
    bool touchDown = false;
    Vec2 whooshAnchor;
    bool whooshToggle = false;
    Vec2 scorePicturePosition;

    Box64* boss = nullptr;
    Node* bossGlow = nullptr;
    bool bossPhase = false;
    bool fightOn = false;
    bool fingerLifted = false;
    float liftTimer = 0;
    bool burstDone = false;
    bool burstByTime = false;
    Node* piecesHolder = nullptr;

    Label* hintLabel = nullptr;
    Label* timerLabel = nullptr;
    Button* backButton = nullptr;
    BackDialog* backDialog = nullptr;
    Node* whiteFlash = nullptr;
    Node* bossOverlay = nullptr;
    Node* frost = nullptr;
    Node* freezeLabel = nullptr;
    Node* hitsNode = nullptr;
    CharMapLabel* hitCount = nullptr;
    CharMapLabel* hitBonus = nullptr;
};

} // namespace nivaro
