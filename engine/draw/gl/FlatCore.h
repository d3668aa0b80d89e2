#pragma once

#include "engine/core/Color.h"

#include <memory>
#include <optional>

namespace nivaro {

/// Where a picture is of one colour. Sampling a picture costs software GL about twice what shading a colour costs,
/// and a picture of one colour throughout, as a stretched white texel is, can be shaded instead.
class FlatRuns {
public:
    /// The colour of a picture that is all of one; premultiplied, as the picture's pixels are.
    std::optional<Color> uniform() const { return uniform_; }

private:
    friend class FlatRunsMaker;

    std::optional<Color> uniform_;
};

/// Takes a picture's rows from the top, in runs of any length, and finds where it is of one colour.
class FlatRunsMaker {
public:
    FlatRunsMaker(int width, int height);

    void addRows(const Color* pixels, int rows);
    /// None when it has found nothing of one colour worth knowing.
    std::shared_ptr<const FlatRuns> finish() const;

private:
    int width, height;
    int rowsSeen = 0;
    std::optional<Color> first;
    bool uniform;
};

} // namespace nivaro
