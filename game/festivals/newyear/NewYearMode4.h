#pragma once

#include "game/festivals/newyear/NewYearModeBase.h"
#include "game/modes/action/boards/ActionMode.h"

#include <vector>

namespace nivaro {

class CountdownBoard;
class Sprite;

/// A paper lantern rising from below the window, unlit until a finger lights it.
class NewYearLantern final : public Node {
public:
    static constexpr int specialTag = 10;

    explicit NewYearLantern(std::string_view picture);
    /// Shows it lit, with its glow.
    void light(std::string_view litPicture);
    /// The picture's own box about the lantern's origin, whatever the lantern's scale.
    bool isHit(Vec2 point) const;
    bool isSpecial() const { return tag() == specialTag; }

    bool unlit = true;
    /// Points a frame, sideways and upwards.
    float drift = 0;
    float rise = 0;

private:
    Sprite* picture = nullptr;
};

/// Lanterns rise for a minute; light as many as you can, with as many fingers as you like, and never touch the dark
/// one, which ends the game at once.
class NewYearMode4 final : public NewYearModeBase<ActionMode> {
public:
    /// A diamond for each twenty, and at least one.
    static int diamondsFor(int score) { return score < 20 ? 1 : score / 20; }

    const std::vector<NewYearLantern*>& lanterns() const { return lanternList; }
    bool isOver() const { return over; }
    bool isRunning() const { return running; }

private:
    void initBaseModeStruct() override;
    void addBackdrop() override {}
    void buildBoard() override;
    void onTouchesBegan(const Touches& touches) override;
    bool mayContinue(Loss) const override { return false; }
    int earnedDiamonds() const override { return diamondsFor(score); }
    Move moveOnBoard() const override;

    void touchLanterns(Vec2 point);
    void hitSpecial(NewYearLantern& lantern);
    void updateFrame(float dt);
    void updateAddLantern();
    void timeOut();
    void gameOver();

    std::vector<NewYearLantern*> lanternList;
    CountdownBoard* clock = nullptr;
    bool running = false;
    bool over = false;
    bool ended = false;
};

} // namespace nivaro
