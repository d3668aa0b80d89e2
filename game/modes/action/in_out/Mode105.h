#pragma once

#include "game/modes/action/boards/ActionMode.h"
#include "game/modes/action/in_out/InOutRing.h"

#include <optional>

namespace nivaro {

/// A ball sits at the top of a ring while blocks circle it, each just inside or just outside the ring's line. Every
/// tap after the first jumps the ball across the line for a point; a block that meets it on its track ends the run.
class Mode105 final : public ActionMode {
public:
    /// One block on the ring.
    using Mode105Data = InOutRing::Block;
    const InOutRing& ring() const { return *ring_; }

private:
    void initBaseModeStruct() override;
    void addBackdrop() override;
    void buildBoard() override;
    bool onTouchBegan(const Touch& touch) override;
    void turn(float seconds);
    void onLoss(Loss cause) override;
    Node* prepareResume() override;
    int earnedDiamonds() const override;
    Move moveOnBoard() const override;

    changeColorLayer* colourLayer = nullptr;
    Node* board = nullptr;
    std::optional<InOutRing> ring_;
};

} // namespace nivaro
