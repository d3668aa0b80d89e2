#pragma once

#include <vector>

namespace nivaro {

/// The lottery's draw among ids: one not yet owned comes with the square of their share, so repeats grow commoner as a
/// collection fills. An empty list gives way to the other; 0 when both are empty.
int drawPrize(const std::vector<int>& notOwned, const std::vector<int>& owned);

} // namespace nivaro
