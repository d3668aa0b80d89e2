#pragma once

#include "engine/core/Services.h"
#include "engine/input/Input.h"
#include "engine/scene/Director.h"

#include <gtest/gtest.h>

namespace nivaro {

/// The engine alone, with an empty scene running.
class Stage : public testing::Test {
    ServiceScope services;

protected:
    Stage() {
        director().replaceScene(std::make_unique<Scene>());
        step();
    }
    ~Stage() override { director().shutDown(); }

    static Scene& scene() { return *director().runningScene(); }

    static void step(int frames = 1) {
        for (int frame = 0; frame < frames; ++frame)
            director().runFrame();
    }

    /// One event of one finger, in a frame of its own.
    static void touch(TouchPhase phase, Vec2 point, int finger = 0) {
        input().queueTouch(phase, finger, point);
        step();
    }

    static void tap(Vec2 point) {
        touch(TouchPhase::Began, point);
        touch(TouchPhase::Ended, point);
    }
};

} // namespace nivaro
