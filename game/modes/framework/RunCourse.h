#pragma once

#include "game/modes/framework/ModeBase.h"

#include <optional>

namespace nivaro {

/// Why a run ended.
enum class Loss { missedTile, wrongTap, trap, crash, fall };

/// The course of a run, the same on every board: the start, the steps that run while it is under way, the loss, the
/// continue offer, and the resume at the first touch after a continue.
class RunCourse : public ModeBase {
public:
    /// From the start, or the touch after a continue, to the loss.
    bool isUnderWay() const { return underWay; }

protected:
    /// Starts the run; only the first call does anything.
    void start();

    /// Calls `step` at that interval, 0 for each frame, from the start to a loss and again after each continue.
    template <class Self, class... Seconds>
    void whileUnderWay(void (Self::*step)(Seconds...), float interval = 0) {
        addRunStep({step, interval, {static_cast<Self*>(this), step}});
    }
    /// The start, once.
    virtual void onStart() {}
    /// The start, and each touch that resumes the game.
    virtual void onRun() {}
    /// Each loss, and every other stop.
    virtual void onHalt() {}

    /// Stops the run's steps and takes no more touches.
    void halt();
    /// Holds the run's steps and touches while a question is open, without a loss.
    void pauseRun();
    /// Goes on after `pauseRun`; before the start, and after a loss, it only gives the touches back.
    void resumeRun();
    /// Stops the run and sounds the loss. After `delay` seconds the continue screen opens, if `mayContinue` and the
    /// frame allow one, or else the result shows. With `offerDelay` the choice is made at once, and the continue
    /// screen opens after that many seconds.
    void lose(Loss cause, float delay = 0, std::optional<float> offerDelay = {});
    /// For a run that has halted and played out its fall: the continue screen, or else the result.
    void settleLoss(Loss cause);
    /// A loss with no way back.
    void endRun(float delay);
    /// A game's own condition for a continue, beside the frame's.
    virtual bool mayContinue(Loss) const { return true; }
    /// The sound of a loss.
    virtual void onLoss(Loss);
    /// No continue follows this loss.
    virtual void onFinalLoss(Loss) {}

    /// Makes the game playable, shows the resume hint on what `prepareResume` answers, and waits for a touch.
    void funcOK() override;
    /// Tidies the board after a continue, and answers the node on which the resume hint stands, if any.
    virtual Node* prepareResume() { return nullptr; }
    virtual void showResumeHint(Node& next) { fengerStartAct(next); }
    /// The first touch after a continue sets the run going again; answers whether this one did.
    bool resumeOnTouch();

    /// The start has been made.
    bool started = false;
    /// From a loss to the continue.
    bool halted = false;

private:
    struct RunStep {
        TimerKey key;
        float interval;
        TimerCallback callback;
    };

    /// What the board clears away at its start.
    virtual void onFirstMove() {}
    void addRunStep(RunStep step);
    void beginRun();

    std::vector<RunStep> runSteps;
    bool underWay = false;
};

} // namespace nivaro
