#pragma once

#include "game/modes/framework/LightningMask.h"
#include "game/modes/framework/WarningLabel.h"
#include "game/modes/mix/MixBase.h"

namespace nivaro {

/// Seconds.
struct StormTimes {
    float firstFlash = 5;
    float period = 5;
    /// From the start of a flash to the lightning that ends its darkness.
    float dark = 1.8f;
};

/// Darkness that falls again and again from the moment it is added, each time until lightning strikes.
class Storm final : public Node {
public:
    explicit Storm(StormTimes times = {});

    /// No more flashes come. One that is under way runs its course; remove the storm to end that too.
    void calm() { unscheduleAll(); }

private:
    void lightningStart();
    void lightingAni() { mask.darkenThenStrike(times.dark); }

    StormTimes times;
    LightningMask& mask;
};

/// A game under a storm, which is announced, starts with the play and ends with it.
template <class Game>
class StormMix : public MixBase<Game> {
protected:
    void onStart() override {
        Game::onStart();
        showStormWarning(*this, 2);
        storm = Node::add<Storm>({.z = stormZ});
    }

    void onHalt() override {
        Game::onHalt();
        if (flashOutlastsLoss)
            storm->calm();
        else
            storm.discard();
    }

    /// Above the board and below the score.
    int stormZ = 5;
    bool flashOutlastsLoss = false;

private:
    Handle<Storm> storm;
};

} // namespace nivaro
