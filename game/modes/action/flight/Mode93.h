#pragma once

#include "game/modes/action/boards/ActionMode.h"

namespace nivaro {

class RovudUduderLayer;

/// The colour switch: taps throw a ball up through turning shapes, across the parts of its own colour only; each coin
/// scores, and a wrong colour or a fall ends the game, with no continue.
class Mode93 final : public ActionMode {
public:
    // What the field asks of its host.

    /// The first tap: play starts and the hint fades.
    void hideHelp();
    void autoPlayMusic();
    void getscoreSound();
    /// A coin: one point.
    void rushScore();
    /// The ball is lost; the result shows after `delay` seconds.
    void endGame(Loss cause, float delay);

    const RovudUduderLayer* field() const { return layer.get(); }

private:
    void initBaseModeStruct() override { scoreBoardId = "com.quillmere.NV4_Mode93_1"; }
    void addBackdrop() override {}
    void buildBoard() override;
    bool onTouchBegan(const Touch& touch) override;
    bool mayContinue(Loss) const override { return false; }
    int earnedDiamonds() const override;
    Move moveOnBoard() const override;

    Handle<RovudUduderLayer> layer;
};

} // namespace nivaro
