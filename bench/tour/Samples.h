#pragma once

#include <algorithm>
#include <vector>

namespace nivaro {

/// Measurements of one thing. Without any, every figure is 0.
class Samples {
public:
    void add(double value) { sorted.insert(std::ranges::upper_bound(sorted, value), value); }

    /// The value that this share of them stays below.
    double quantile(double share) const {
        return sorted.empty() ? 0 : sorted[static_cast<std::size_t>(share * static_cast<double>(sorted.size()))];
    }
    double median() const { return quantile(0.5); }

private:
    std::vector<double> sorted;
};

} // namespace nivaro
