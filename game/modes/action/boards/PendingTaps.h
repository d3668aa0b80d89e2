#pragma once

namespace nivaro {

/// The taps that wait while a block flips: the first flips it at once, one more during that flip flips it back
/// right after, and a further one cancels that again, so only the parity of the waiting taps counts.
struct PendingTaps {
    int count = 0;

    /// Answers whether this tap should start a flip now.
    constexpr bool tap() {
        if (count != 0) {
            ++count;
            return false;
        }
        count = 1;
        return true;
    }

    /// A flip has ended; answers whether another should follow.
    constexpr bool flipEnded() {
        count = (count - 1) % 2;
        return count >= 1;
    }

    /// Flips still to come, the running one included.
    constexpr int flipsAhead() const { return count == 0 ? 0 : 1 + (count - 1) % 2; }
};

} // namespace nivaro
