#pragma once

#include "game/modes/action/boards/ActionMode.h"
#include "game/modes/action/boards/TwoHalves.h"
#include "game/modes/action/in_out/InOutRing.h"

#include <array>
#include <optional>

namespace nivaro {

/// Two players face to face, a ring each on their half of the window, jump their balls in and out of the blocks that
/// circle them. The first one whose ball is hit loses.
class Mode105b final : public ActionMode {
public:
    /// One block on a ring.
    using Mode105bData = InOutRing::Block;
    using Half = TwoHalves::Half;

    const InOutRing& ring(Half half) const { return *rings[index(half)]; }
    bool isReady(Half half) const { return ready[index(half)]; }

private:
    static std::size_t index(Half half) { return half == Half::lower ? 0 : 1; }

    void initBaseModeStruct() override { showsBanner = false; }
    void addBackdrop() override;
    void buildBoard() override;
    /// The play time is not counted.
    void onFirstMove() override {}
    bool onTouchBegan(const Touch& touch) override;
    void turn(float seconds);
    void hit(Half half);
    bool mayContinue(Loss) const override { return false; }
    void GameOver() override;
    Move moveOnBoard() const override;

    std::optional<TwoHalves> halves;
    std::array<std::optional<InOutRing>, 2> rings;
    std::array<bool, 2> ready{};
};

} // namespace nivaro
