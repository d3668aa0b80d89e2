#pragma once

#include "engine/ui/Widget.h"
#include "tests/support/Stage.h"

#include <gmock/gmock.h>

namespace nivaro {

/// A stage for trying widgets with fingers.
class TouchStage : public Stage {
protected:
    /// Lands and moves evenly, a frame for each move, and stays down.
    static void pull(Vec2 from, Vec2 to, int frames = 10, int finger = 0) {
        touch(TouchPhase::Began, from, finger);
        for (int frame = 1; frame <= frames; ++frame)
            touch(TouchPhase::Moved, from + (to - from) * static_cast<float>(frame) / static_cast<float>(frames),
                  finger);
    }

    /// Lifts while still moving.
    static void flick(Vec2 from, Vec2 to, int frames = 5) {
        pull(from, to, frames);
        touch(TouchPhase::Ended, to);
    }

    /// Comes to a stop before it lifts.
    static void drag(Vec2 from, Vec2 to) {
        pull(from, to);
        step(10);
        touch(TouchPhase::Ended, to);
    }

    /// Notes each phase that the widget reports in `phases`, as a letter.
    void watch(Widget& widget) {
        widget.onTouch([this](TouchPhase phase, const Touch&) { phases += "BMEC"[static_cast<int>(phase)]; });
    }

    std::string phases;
};

} // namespace nivaro
