#pragma once

#include "engine/draw/Sprite.h"
#include "game/modes/action/boards/PhysicsBoard.h"
#include "game/modes/action/physics/CutBoard.h"

#include <array>

namespace nivaro {

class Button;
class ColorLayer;
class DrawNode;
class Label;

/// The cutter: a disc with its two arms, a bar straight through or a corner, turned to the way it cuts.
class Button145 final : public Sprite {
public:
    Button145(CutDirection type, bool isRota);

    CutDirection getType() const { return type; }
    void setType(CutDirection value) { type = value; }
    bool getIsRota() const { return isRota; }
    /// The type after a quarter turn clockwise, and the rotation at which that type is first shown.
    static CutDirection turned(CutDirection type);
    static float rotationOf(CutDirection type);

private:
    CutDirection type;
    bool isRota;
};

/// A square board with a ball bouncing inside it. The player drags a cutter onto the board; its two lines run out to
/// the edges and, if the ball does not touch them on the way, cut the board, and the part without the ball is gone.
/// Cutting away enough of the board clears the level; a touched line costs one of three lives.
class Mode145 final : public PhysicsBoard {
public:
    /// Lines ahead of a cut lie this far from the ball's centre when they are touched.
    static constexpr float hitReach = 20;

    const CutBoard& cutBoard() const { return board; }
    int lives() const { return lives_; }
    bool isCutting() const { return cutting; }
    bool isPlacing() const { return placing; }
    bool isBetweenLevels() const { return levelTransition; }
    bool isBallOnCutter() const { return ballOnCutter; }
    bool isSpeedActive() const { return speedActive; }
    int speedPrice() const { return speedPrice_; }
    int cutterPrice() const { return cutterPrice_; }
    float cutSpeed() const { return cutSpeed_; }
    float cutTarget() const { return cutTarget_; }
    float startArea() const { return startArea_; }
    const Button145* cutter() const { return cutter_; }
    const Node* ball() const { return ball_; }
    const Button& speedItem() const { return *speedButton; }
    const Button& cutterItem() const { return *cutterButton; }
    /// Whether the cutter waits at home, ready to be dragged or turned.
    bool isReady() const;
    /// The drag that puts the cutter where its lines will meet the ball, or none yet.
    Move failingMove() const;

private:
    struct Plan {
        Vec2 at;
        CutDirection type;
        float removed = 0;
    };

    void initBaseModeStruct() override;
    void buildGame() override;
    void infoData();
    void initAllColor();
    void addItemButtons();
    Button& addItemButton(const char* picture, Vec2 at, Vec2 anchor, int price);
    void addCutLines();
    void createBall();

    // The board.
    void refreshPosData();
    void refreshLine();
    void drawPolygon();
    void refreshBoard();

    // Touches and the cutter.
    bool onTouchBegan(const Touch& touch) override;
    void onTouchMoved(const Touch& touch) override;
    void onTouchEnded(const Touch& touch) override;
    void onTouchCancelled(const Touch& touch) override { onTouchEnded(touch); }
    void createButton(bool forceRotatable);
    void sendCutterHome();
    void placeCutter();
    void teaching();
    /// Takes an item's price from the diamonds and raises it, or opens the shop when they do not cover it.
    bool pay(int& price, Button& item);
    void buySpeed();
    void buyCutter();
    void endSpeed();
    void showSpeedItem(bool used);

    // The cut.
    void startCut();
    void nodeMoveToPoint(Sprite& head, Vec2 to);
    void cutProgress();
    bool touchesLine(Vec2 head) const;
    void refreshScene();
    void deleteLine();
    /// The lines are gone and a new cutter waits at home.
    void endCut();

    // Levels, lives and the end.
    void update(float dt) override;
    void onStepped() override;
    void refreshBarSp(float dt);
    void refreshCenterPoint();
    void moveBetweenLevels(float dt);
    void showLevel();
    void nextLevel();
    void createBaseNode();
    void setColorIndex();
    void rushLifeItem(int count);
    void onGameOver() override;
    Node* restore() override;
    void GameOver() override;
    int earnedDiamonds() const override { return 2 * finalLevel; }
    /// During play the score is the level; the continue and its gap count in the points of the best instead.
    int points() const { return 5 * (score - 1); }
    int reliveProgress() const override { return points(); }
    Shortfall shortfall() const override { return {best - points(), points() >= best}; }

    bool onContactBegin(PhysicsContact& contact) override;
    void onContactSeperate(PhysicsContact& contact) override;
    bool isBallAndCutter(PhysicsContact& contact) const;

    // The bot.
    Move moveOnBoard() const override;
    /// Whether a cut from there would meet the ball on that path, and how much of the board it would take away.
    std::optional<Plan> judge(const std::vector<Vec2>& path, Vec2 at, CutDirection type, bool wantsHit) const;
    std::optional<Plan> bestPlan(bool wantsHit) const;
    Move moveFor(const Plan& plan) const;

    // The board and the cut.
    CutBoard board;
    float currentArea = 0;
    Vec2 boardCentre;
    std::vector<Node*> lineNodes;
    /// The fill, whose own colour is the board's.
    DrawNode* colorHolder = nullptr;
    /// The faint board as the level began.
    DrawNode* baseNode = nullptr;
    Sprite* ball_ = nullptr;
    Button145* cutter_ = nullptr;
    std::optional<CutPath> cutPath;
    Sprite* cutHeadA = nullptr;
    Sprite* cutHeadB = nullptr;
    Sprite* cutOriginMarker = nullptr;
    DrawNode* cutLineA = nullptr;
    DrawNode* cutLineB = nullptr;
    /// Points a second.
    float cutSpeed_ = 350;
    bool cutting = false;
    /// From the drop of the cutter to the start of its cut, when no touch is taken.
    bool placing = false;
    int headsArrived = 0;
    bool ballOnCutter = false;
    int cutCombo = 1;

    // The scene and touches.
    ColorLayer* backdrop = nullptr;
    Sprite* bottomImage = nullptr;
    Button* speedButton = nullptr;
    Button* cutterButton = nullptr;
    int speedPrice_ = 20;
    int cutterPrice_ = 20;
    bool speedActive = false;
    bool rotatable = false;
    float cutterScale = 0.9f;
    Sprite* rotateHint = nullptr;
    Label* rotateLabel = nullptr;
    Sprite* tutorialHand = nullptr;
    int tutorialCount = 0;
    Vec2 touchStart;
    bool touching = false;
    bool grabbed = false;
    bool dragged = false;
    bool insideBoard = false;

    // Levels.
    float startArea_ = 0;
    float cutTarget_ = 0;
    float goalFraction = 0.5f;
    float barValue = 0;
    /// The full bar's length, and the longer side of the board at the start of each level.
    static constexpr float boardSize = 604;
    Sprite* barFill = nullptr;
    bool levelTransition = false;
    int lives_ = 3;
    std::array<Sprite*, 3> lifeIcons{};
    Label* levelLabel = nullptr;
    int colorIndex = 0;
    bool firstColor = true;
    /// The level reached, once the game is over.
    int finalLevel = 1;
    /// The move between levels: where the corners and the ball go from and to, and how far it has come.
    CutBoard movingFrom, movingTo;
    Vec2 ballFrom, ballTo, ballVelocity;
    float moveSeconds = 0;
};

} // namespace nivaro
