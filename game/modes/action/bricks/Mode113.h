#pragma once

#include "game/modes/action/boards/ActionMode.h"
#include "game/modes/action/bricks/BrickUnits.h"

#include <vector>

namespace nivaro {

class BitmapLabel;
class FrameAction;
class Layout;

/// Numbered blocks stand on a board of seven columns; drag to aim and release to fire every ball along the line. Each
/// touch of a ball takes one from a block's number, +1 pick-ups add a ball, and after each volley a new row comes in
/// at the top and all rows slide down. A block on the bottom line loses the game.
class Mode113 final : public ActionMode, public b2ContactListener {
public:
    ~Mode113() override;

    /// The level: the rows added in this game, which is also the number that new blocks carry.
    int level() const { return score; }
    const std::vector<Mode113BaseUnit*>& balls() const { return m_balls; }
    const std::vector<Mode113BaseUnit*>& units() const { return m_units; }
    Mode113BaseUnit* probe() const { return m_probe; }
    /// The balls rest at the launch point and a drag may aim.
    bool isAiming() const { return touchPanelOn && !m_balls.empty() && m_probe && !lossPending; }
    bool isLossPending() const { return lossPending; }
    /// The launch point, where the first ball rests.
    Vec2 launchPoint() const;
    int extraBalls() const { return m_extraBalls; }
    int ballCountShown() const { return m_ballCountShown; }
    float aimLineRotation() const;
    /// Whole degrees, of the present drag once it aims.
    std::optional<int> aimAngle() const { return m_aimAngle; }

    /// The short piece of the aim line that shows the path after the first bounce.
    bool showsBounce() const;
    bool showsAimLine() const;

    /// The drag that aims at the angle, from below the balls.
    Move dragToAim(float degrees) const;

private:
    /// The dots of the aim line, ten frames a window high.
    static constexpr const char* aimFrames = "image/Mode113Korva/xt_0100";
    static constexpr int aimFrameCount = 10;
    static constexpr Color aimColor{0, 166, 238};
    static constexpr int guideTag = 1001;

    void initBaseModeStruct() override;
    void addBackdrop() override {}
    void buildBoard() override;
    /// The bot's aim: the one whose path, bounce by bounce, meets the most.
    Move moveOnBoard() const override;
    int foreseenHits(float degrees) const;

    // Screen and flow.
    void addLayers();
    void addAimLine();
    void startGame();
    void newGame();
    void showGuide();
    void initPhysics();
    void initEdge();
    void onLoss(Loss cause) override;
    Node* prepareResume() override;
    void resurrection();
    void GameOver() override;
    int earnedDiamonds() const override;

    // Rows.
    void addUnit();
    void moveUnit(float seconds);
    void addNumber();
    void addLabelAdd(const std::string& text, Color color, Vec2 position);
    void removeUnitByUnit(Mode113BaseUnit* unit);
    void removeUnitByBody(b2Body* body);
    void removeUnitFromVector(Mode113BaseUnit* unit);
    void clearAllUnit();
    /// A block on the bottom line.
    void loseAtTheBottom();

    // The volley.
    bool onTouchBegan(const Touch& touch) override;
    void onTouchMoved(const Touch& touch) override;
    void onTouchEnded(const Touch& touch) override;
    void launchBall();
    void launchBall(std::size_t index);
    Mode113BaseUnit& createBall();
    void tick(float seconds);
    void previewAim(float seconds);
    void BeginContact(b2Contact* contact) override;
    void EndContact(b2Contact* contact) override;
    void PreSolve(b2Contact*, const b2Manifold*) override {}
    void ballLauchEnt(Mode113BaseUnit* ball);
    void checkBallEffect();
    void createDisappearAni(eUnitType kind, Vec2 position, Color color, bool shatter);
    void clearVector();
    void updateBallNumberText();
    void setBallNumberTextPosition(Vec2 point);
    float ballWidth() const;

    float m_rowShift = 0;
    /// Points of one turn's descent, a little short of a cell.
    float m_rowStep = 91;
    std::unique_ptr<b2World> m_world;
    /// Whether the board takes a drag now.
    bool touchPanelOn = false;
    int m_extraBalls = 0;
    int m_gatheredCount = 0;
    bool m_allLanded = false;
    std::vector<Mode113BaseUnit*> m_balls;
    std::vector<Mode113BaseUnit*> m_landedBalls;
    std::vector<Mode113BaseUnit*> m_gatheringBalls;
    std::vector<Mode113BaseUnit*> m_units;
    std::vector<b2Body*> m_bodiesToRemove;
    std::vector<Sprite*> m_bonusSprites;
    bool m_aimDirty = false;
    std::vector<Mode113BaseUnit*> m_nudgeBalls;
    Vec2 m_launchDirection;
    bool m_aimPreview = true;
    std::optional<int> m_aimAngle;
    Mode113BaseUnit* m_probe = nullptr;
    Layout* m_bounceSegment = nullptr;
    int m_previewBounceLimit = 6;
    bool m_aiming = false;
    bool lossPending = false;
    Node* m_hud = nullptr;
    Layout* m_aimLine = nullptr;
    Node* m_unitLayer = nullptr;
    b2Body* m_walls = nullptr;
    b2Body* m_floor = nullptr;
    BitmapLabel* m_ballCountLabel = nullptr;
    int m_ballCountShown = 0;
    int m_guideTouches = 0;
    int m_ballSkin = 101;
    /// The finger that aims; others are left alone.
    std::optional<int> aimingFinger;
    Size aimFrameSize;
};

} // namespace nivaro
