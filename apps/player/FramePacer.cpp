#include "apps/player/FramePacer.h"

#include "engine/core/FrameTime.h"

#include <algorithm>

namespace nivaro {
namespace {

constexpr int mostFramesAtOnce = 3;
/// A share of a frame. The first frame may run this early and a further one only this late, so that the jitter of a
/// 60 Hz display does not turn into refreshes with no frame and refreshes with two.
constexpr double slack = 0.25;

} // namespace

int FramePacer::advance(Seconds elapsed) {
    owed += elapsed.count() * framesPerSecond;
    if (owed < 1 - slack)
        return 0;
    if (owed >= mostFramesAtOnce + 1 + slack) {
        owed = 0;
        return mostFramesAtOnce;
    }
    const int frames = std::max(1, static_cast<int>(owed - slack));
    owed -= frames;
    return frames;
}

FramePacer::Seconds FramePacer::untilNextFrame() const {
    return Seconds(std::max(0.0, 1 - owed) / framesPerSecond);
}

} // namespace nivaro
