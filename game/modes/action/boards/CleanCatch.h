#pragma once

namespace nivaro {

/// What a catch pays before extras, and the run of clean catches it leaves: a clean catch pays one more than the
/// clean catch before it, starting at 2; one that touched a rim pays 1 and ends the run.
struct CleanCatch {
    int points = 1;
    int run = 0;

    static constexpr CleanCatch after(bool clean, int run) {
        return clean ? CleanCatch{run + 2, run + 1} : CleanCatch{};
    }
};

} // namespace nivaro
