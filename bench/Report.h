#pragma once

#include "bench/Launch.h"
#include "bench/tour/Tour.h"

namespace nivaro {

struct Results {
    LaunchFigures launch;
    std::vector<Figures> stops;
    /// Milliseconds.
    double floorFrame = 0;
    double peakMegabytes = 0;
};

/// The table of all stops, worst first, and below it each goal with whether it is met.
void printReport(Results results);

} // namespace nivaro
