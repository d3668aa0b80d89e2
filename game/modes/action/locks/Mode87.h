#pragma once

#include "game/modes/action/boards/ActionMode.h"
#include "game/modes/action/boards/LevelLadder.h"

#include <map>

namespace nivaro {

class Label;
class ResetButton;
class Sprite;

/// A wheel of four coloured quarters with a stick turning over it; tap while the stick lies over the quarter of the
/// stick's colour. Sub-modes 1 and 3 climb a ladder of levels, level N taking N taps; sub-mode 2 counts taps without
/// end, the stick turning faster as the score grows.
class Mode87 final : public ActionMode {
public:
    static constexpr const char* levelKey = "mode_87_level";
    static constexpr int colourCount = 4;

    /// Degrees a second.
    static float levelSpeed(int level);
    static float endlessSpeed(int score);
    static Color getColorByType(int index);

    int target() const { return targetColour; }
    int count() const { return counter; }
    bool turnsCounterClockwise() const { return counterClockwise; }
    bool isInTarget() const { return inTarget; }
    float stickAngle() const;
    float speed() const { return degreesPerSecond; }
    int getCurLevel() const { return ladder.storedLevel(); }
    /// Taps reach the wheel: it is not sliding, no question is open and the run is not lost.
    bool takesTaps() const;
    void onAgainGame() override { restart(); }

    struct MonsterData {
        int type = 0;
        Vec2 sideStart;
        Vec2 sideEnd;
        Sprite* piece = nullptr;
    };

private:
    void initBaseModeStruct() override;
    void addBackdrop() override {}
    void buildBoard() override;
    void addControls();
    void createRotateWheel();
    int getRandomType() const;
    void updateLevelData();
    void stickRotate();
    void stickStopRotate();
    bool onTouchBegan(const Touch& touch) override;
    void turnStep();
    void onRun() override { stickRotate(); }
    void fail(Loss cause);
    Node* prepareResume() override;
    int earnedDiamonds() const override;
    void GameOver() override;
    Move moveOnBoard() const override;

    void rushScore();
    void showCount();
    void onChangeLevel();
    void onCircleMoveEnd();
    void onSucessEnd();
    void resetGame();
    void cancleReset();
    void setCurLevel(int level) const { ladder.storeLevel(level); }

    bool isEndless = false;
    bool counterClockwise = true;
    float degreesPerSecond = 120;
    int targetColour = 0;
    int counter = 1;
    int currentQuarter = 0;
    bool inTarget = false;
    bool wrongTap = false;
    bool sliding = false;
    Vec2 centre;
    std::map<int, MonsterData> quarters;
    Node* container = nullptr;
    Node* wheel = nullptr;
    Sprite* stick = nullptr;
    Sprite* hub = nullptr;
    Label* centreNumber = nullptr;
    ResetButton* reset = nullptr;
    LevelLadder ladder{levelKey};
};

} // namespace nivaro
