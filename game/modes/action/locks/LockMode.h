#pragma once

#include "game/modes/action/boards/ActionMode.h"
#include "game/modes/action/boards/LevelLadder.h"

#include <optional>

namespace nivaro {

class Sprite;

/// A padlock in the middle of the window: a pointer runs over its face and a tap while it is over the target scores.
/// Level N takes N hits; the last one opens the shackles and the next lock slides in. A wrong tap, or a pointer that
/// runs past the target, shakes the lock and loses. The reset button asks whether to go back to level 1.
class LockMode : public ActionMode {
public:
    int level() const { return levelNumber; }
    int hitsLeft() const { return hits; }
    bool isWaitingForStart() const { return waitingForStart; }
    /// The pointer overlaps the target now.
    virtual bool isCollide() const = 0;
    /// Taps reach the lock: nothing covers it, no question is open.
    bool takesTaps() const;
    void onAgainGame() override { restart(); }

protected:
    struct Look {
        const char* levelKey;
        const char* scoreBoardId;
        const char* body;
        const char* shackle;
        std::optional<Color> scoreColour;
    };
    /// From a loss to the continue or the result: the lock shakes, then a pause.
    static constexpr float lossDelay = 0.64f;

    explicit LockMode(Look look) : look(look), ladder(look.levelKey) {}

    /// The target and the pointer, on the lock's body.
    virtual void addPieces(Node& face) = 0;
    /// The start of a level: the pointer at its start, the target placed, `clockwise` drawn.
    virtual void placePieces() = 0;
    /// The tap that starts a level.
    virtual void startPointer() = 0;
    /// A hit that leaves more to make: the target goes elsewhere and the pointer turns back.
    virtual void nextTarget() = 0;
    virtual void stopPointer() = 0;
    virtual void onLevelWon() {}

    /// Shakes the lock, and after a pause offers the continue or ends.
    void failAni(Loss cause);
    void onLoss(Loss cause) override;

    Node* body = nullptr;
    Sprite* target = nullptr;
    /// The way the pointer will next approach the target: true for clockwise.
    bool clockwise = true;
    /// The last loss came from a tap off the target, not from a pointer that ran past it.
    bool missedByTap = false;

private:
    void initBaseModeStruct() override { scoreBoardId = look.scoreBoardId; }
    void addBackdrop() override {}
    void buildBoard() override;
    void addLock();
    bool onTouchBegan(const Touch& touch) override;
    void onHalt() override;
    int earnedDiamonds() const override { return score; }
    Move moveOnBoard() const override;
    /// A tap now would hit.
    virtual bool isDueToTap() const = 0;

    void onHelperEnd();
    void upDATA_DATA_STRUCT();
    void hit();
    void sucessAni();
    void onCircleMove();
    void onSucessEnd();
    void onYesReset();
    void showHits();

    Look look;
    LevelLadder ladder;
    Node* lockNode = nullptr;
    Node* upperShackle = nullptr;
    Node* lowerShackle = nullptr;
    Label* countLabel = nullptr;
    ResetButton* reset = nullptr;
    bool waitingForStart = true;
    int levelNumber = 1;
    int hits = 1;
};

} // namespace nivaro
