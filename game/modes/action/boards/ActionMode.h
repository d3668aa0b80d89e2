#pragma once

#include "game/modes/framework/GestureHint.h"
#include "game/modes/framework/ModeBase.h"
#include "game/modes/framework/ThanksPanel.h"

namespace nivaro {

/// The course of a game that is not played on tiles: a board, perhaps the thanks panel, a hint, the start
/// and the halt. A game sets its keys in `initBaseModeStruct`.
class ActionMode : public ModeBase {
public:
    /// From the start of play to the loss.
    bool isUnderWay() const { return underWay; }

protected:
    void Wbody() override;
    virtual void addBackdrop() { createCloud(); }
    virtual void buildBoard() = 0;
    /// The thanks panel has left, or there was none.
    virtual void RealStart() { setTouchEnabled(true); }

    /// Keeps it as `helpFinger`.
    void showHint(std::string_view frame, Vec2 position);

    void start();
    /// Ends play and takes no more touches.
    void halt();
    virtual void onStart() {}
    virtual void onHalt() {}

    /// Adds to the score, and marks a new best at that point of the window.
    void scoreAt(Vec2 windowPoint, int points = 1);
    /// A bright colour drawn anew, whatever colour the player has chosen for tiles.
    Color anyFixedColor();

    Thanks thanks;
    /// Where an earlier version of the game stored its best.
    std::string olderBestKey;
    GestureHint* helpFinger = nullptr;

private:
    bool underWay = false;
};

} // namespace nivaro
