#pragma once

#include <algorithm>
#include <limits>

namespace nivaro {

/// What a catch pays before extras, and the run of clean catches it leaves: a clean catch pays one more than the
/// clean catch before it, starting at 2, up to `most`; one that touched a rim pays 1 and ends the run.
struct CleanCatch {
    int points = 1;
    int run = 0;

    static constexpr CleanCatch after(bool clean, int run, int most = std::numeric_limits<int>::max()) {
        return clean ? CleanCatch{std::min(run + 2, most), run + 1} : CleanCatch{};
    }
};

} // namespace nivaro
