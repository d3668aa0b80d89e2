#pragma once

#include "game/modes/action/boards/ActionMode.h"
#include "game/modes/action/boards/LevelLadder.h"

#include <array>

namespace nivaro {

/// The way of the cube along one arm of the cross and back: twelve steps, each some cells from the centre.
struct CentreCross {
    static constexpr int steps = 12;
    /// From an outer end to the centre, both counted.
    static constexpr int armLength = 4;
    /// The window's width holds this many cells.
    static constexpr int cellsAcross = 2 * armLength - 1;
    /// Where a new run may start: an outer end, or two cells short of the centre on the way back.
    static constexpr std::array<int, 2> starts{0, cellsAcross};

    /// Cells from the centre, to the right on the level line and downwards on the upright one.
    static constexpr int offset(int index) { return index <= 6 ? index - 3 : 9 - index; }
    static constexpr int next(int index) { return index == steps - 1 ? 0 : index + 1; }
    static constexpr int previous(int index) { return index == 0 ? steps - 1 : index - 1; }
    /// A tap on this step scores; no step (-1) is a miss.
    static constexpr bool isCentre(int index) { return index == 3 || index == 9; }
};

/// A cube runs to and fro along one arm of a cross of cells; tap when it stands on the centre. Sub-mode 1 climbs a
/// ladder of levels, each one centre tap longer; sub-mode 2 gives the cube a new pace after every tap.
class Mode80 final : public ActionMode {
public:
    static constexpr const char* levelKey = "mode80_max_number_2";

    static int getMaxNumber();
    static void setMaxNumber(int level);

    int cubeIndex() const { return index; }
    int level() const { return levelNumber; }
    /// A new game in place of this one, without the router.
    void onAgainGame() override { restart(); }
    int hitsLeft() const { return hits; }
    float stepTime() const { return stepSeconds; }
    /// Taps reach the board: nothing holds it still or covers it.
    bool takesTaps() const { return isTouchEnabled() && !touchShield; }

private:
    enum Line { across, upright };

    void initBaseModeStruct() override;
    void addBackdrop() override {}
    void buildBoard() override;
    void addLevelControls();
    void addSquares();
    Node& createLayerRole(Vec2 at);
    bool onTouchBegan(const Touch& touch) override;
    void onHalt() override;
    Node* prepareResume() override;
    void onRun() override;
    int earnedDiamonds() const override;
    Move moveOnBoard() const override;

    Node& square(Line on, int step) const { return *squares[on][static_cast<std::size_t>(step)]; }
    void drawStepTime();
    void resetRolePosition();
    void resetActMove(bool afterHit);
    void roleMoveCall() { schedule(&Mode80::roleMove, stepSeconds); }
    void roleMove();
    bool checkIsFaild() const { return !CentreCross::isCentre(index); }
    void miss();
    void hit();

    // The ladder of sub-mode 1.
    void upDATA_DATA_STRUCT();
    void completeLevel();
    /// The whole cross lights up before it folds away.
    void showSquare();
    void sucessAni(std::size_t nth);
    void onCircleMove();
    void onCircleMoveEnd();
    void onSucessEnd();
    void onYesReset();

    bool hasLadder = false;
    Vec2 centre;
    float cell = 0;
    float stepSeconds = 0.1f;
    /// On the line, or -1 while no cube runs.
    int index = -1;
    Line line = across;
    int levelNumber = 1;
    int hits = 0;
    /// Holds the cross, so that it can slide out of the window at the end of a level.
    Node* board = nullptr;
    std::array<std::array<Node*, CentreCross::steps>, 2> squares{};
    Node* trail = nullptr;
    LevelLadder ladder{levelKey};
    Label* counterLabel = nullptr;
};

} // namespace nivaro
