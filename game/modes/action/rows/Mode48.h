#pragma once

#include "game/modes/action/boards/Flight.h"
#include "game/modes/action/boards/TiltSteer.h"
#include "game/modes/action/rows/GirderMode.h"

namespace nivaro {

/// A ball that each tap throws upwards, steered by tilting, through the narrow gaps of the girders that come down;
/// leaving one side of the window brings it in at the other, and falling to the bottom loses.
class Mode48 final : public GirderMode {
public:
    const Flight& flight() const { return flight_; }
    /// Where falling ends the run.
    float lossLine() const { return ball_->size().height / 4; }

private:
    void initBaseModeStruct() override;
    void buildBoard() override;
    bool onTouchBegan(const Touch&) override;
    void onAcceleration(const Acceleration& acceleration) override { tilt.feel(acceleration); }
    /// The fall after a loss starts slowly again.
    void onHalt() override;
    void onPassed(ScrolledRow& pair) override;
    void HoresDie() override;
    void clearForContinue() override;
    void onBack() override;
    Move moveOnBoard() const override;

    void steer();
    void step();

    Flight flight_{.damping = 0.85, .leastRise = 1.4f};
    TiltSteer tilt;
    /// Until the first tap, and again after a continue.
    bool waiting = true;
};

} // namespace nivaro
