#pragma once

#include "game/modes/action/boards/PillarFlightMode.h"

namespace nivaro {

/// Tap to fly the ball between the pillars. After a continue the pair that was hit bursts, and the ball comes back
/// flapping.
class Mode17 : public PillarFlightMode {
protected:
    void initBaseModeStruct() override;
    void onAgainGame() override { restart(); }
};

/// The openings are wider, and each pair glides up and down.
class Mode17b final : public Mode17 {
    void initBaseModeStruct() override;
};

/// The openings are wider, and from four seconds in the ball hides for a while, again and again.
class Mode17c final : public Mode17 {
public:
    bool isHidden() const { return hidden; }

private:
    void initBaseModeStruct() override;
    void onStart() override;
    void onHalt() override;
    void ballHideOrShow();

    bool hidden = false;
};

/// Five seconds in, the pillars start to speed up and slow down in turn, and each turn is announced.
class Mode17d final : public Mode17 {
public:
    static constexpr float speedMax = 15;
    static constexpr float speedMin = 4.5f;

    bool phasesHaveStarted() const { return phasesStarted; }

private:
    void initBaseModeStruct() override;
    void buildBoard() override;
    void AutoMoved() override;
    void ChangeTTF(Label& label);

    /// Points a frame by which the speed changes each frame, once the phases run.
    float speedStep = 0.01f;
    /// Frames of play.
    int phaseFrames = 0;
    bool phasesStarted = false;
    Label* speedUpLabel = nullptr;
    Label* slowDownLabel = nullptr;
};

} // namespace nivaro
