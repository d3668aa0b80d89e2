#pragma once

#include <chrono>

namespace nivaro {

/// Turns real time into sixty frames a second, whatever the display's rate.
class FramePacer {
public:
    using Seconds = std::chrono::duration<double>;

    /// How many frames to run now that `elapsed` has passed; after a stall, three at most.
    int advance(Seconds elapsed);
    Seconds untilNextFrame() const;

private:
    /// Frames that time has paid for and that have not been run.
    double owed = 0;
};

} // namespace nivaro
