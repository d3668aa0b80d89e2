#pragma once

#include <cstdint>

namespace nivaro {

/// How often a node has stopped running or gone: while it stays the same, every node that ran still runs.
std::uint64_t nodeStopCount();

} // namespace nivaro
