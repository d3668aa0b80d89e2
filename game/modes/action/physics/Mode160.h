#pragma once

#include "game/data/KnifeLevel.h"
#include "game/modes/action/boards/LevelLadder.h"
#include "game/modes/action/boards/PhysicsBoard.h"

namespace nivaro {

class Data160;
class Label;
class NextLayer160;
class Node160;
class PhysicsContact;

/// The knife disc: a tap throws the waiting knife up into a turning disc. A knife that sticks turns with the disc; one
/// that meets a stone or a stuck knife loses. When the level's last knife sticks, the next level follows; the coins
/// that knives pass through on levels not played before are the diamonds of the game.
class Mode160 final : public PhysicsBoard {
public:
    /// Knives stick this far from the disc's centre.
    static constexpr float stickRadius = 120;

    /// Where a knife that arrives while the disc has turned that far sits on the disc, and how it is turned there:
    /// straight below the centre, pointing where it flew.
    struct Stuck {
        Vec2 at;
        float rotation;
    };
    static Stuck stuckPose(float discRotation);

    /// The bearing on the disc, clockwise from its own top, that a knife thrown now would meet.
    float landingBearing() const;

    /// Builds level `number` from the table, or level 0 from the tuning panel.
    void createWithData(int number);

    int level = 0;
    int knivesInLevel = 0;
    int knivesThrown = 0;
    bool levelClearing = false;
    int levelCoins = 0;
    int diamondTotal = 0;
    Node* gameRoot = nullptr;
    Node160* disc = nullptr;
    Node* currentKnife = nullptr;
    Label* levelLabel = nullptr;
    Label* knivesLeftLabel = nullptr;
    Data160* tuningPanel = nullptr;
    Handle<NextLayer160> clearPanel;

private:
    void initBaseModeStruct() override;
    void addBackdrop() override;
    void buildGame() override;
    void addButtons();
    void addHint();
    bool onTouchBegan(const Touch& touch) override;
    bool mayContinue(Loss) const override { return false; }
    void GameOver() override;
    Move moveOnBoard() const override;
    /// A clear bearing, near a coin while coins are left and the player has not waited long.
    bool isGoodThrow() const;

    void infoData();
    void infoScene() { createWithData(level); }
    void createArrow();
    void addArrowBody();
    void update(float seconds) override;
    bool onContactBegin(PhysicsContact& contact) override;
    void stick(Node& knife);
    void hitObstacle(Node& knife, Node& obstacle);
    void arrowColEffect();
    void lvClearEd();
    void nextLevel();
    void resetToFirstLevel();
    void openTuningPanel();

    KnifeLevel values;
    Color levelColour;
    Vec2 rootHome;
    /// Seconds since the disc began its program.
    float spinClock = 0;
    float throwCooldown = 0;
    /// The disc's clock at the last throw or build, for the bot.
    float lastThrowAt = 0;
    bool helpDismissed = false;
    LevelLadder ladder{"MODE160_LEVEL"};
    ResetButton* resetButton = nullptr;
    bool newGround = false;
};

} // namespace nivaro
