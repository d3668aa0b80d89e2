#pragma once

namespace nivaro {

/// From the start of a program to its first frame: medians, in milliseconds. The processor time, and `toEnd`, run on
/// to the end of the process, which follows the frame.
struct LaunchTime {
    double wall = 0;
    double cpu = 0;
    double toEnd = 0;
};

struct LaunchFigures {
    LaunchTime game;
    LaunchTime floor;
    /// The most that the floor's program holds while it draws.
    double floorMegabytes = 0;
};

/// Starts the player and the floor's program by turns. A child's peak memory begins at its parent's, so this has to
/// come while the caller is still small.
LaunchFigures measureLaunches();

/// The most that this process has held so far.
double peakMegabytes();

} // namespace nivaro
