#pragma once

#include "engine/core/Color.h"
#include "engine/core/Geometry.h"

#include <algorithm>
#include <cstdint>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

namespace nivaro {

/// Where a picture is not wholly clear, with a texel to spare all round for filtering: outside it, sampling the picture
/// gives nothing at all, so that what is drawn there changes no pixel. Software GL pays for every pixel that a shape
/// covers, and many pictures are mostly clear around a slanted or round middle, or above an uneven top edge, as a
/// row of hills is.
struct Outline {
    /// From the top of the picture down, in fractions of it; across columns instead, when the bands stand upright.
    struct Band {
        float top, bottom;
        float leftTop, rightTop;
        float leftBottom, rightBottom;
        /// Columns inside it that are clear from its top to its bottom, as the middle of a ring is; empty when there
        /// are none worth leaving out.
        float holeLeft = 0, holeRight = 0;
        /// Of a band of columns: from this share of the picture's height down, every texel that filtering reaches in
        /// it is `plain`, so that a plain shape of that colour draws the same pixels there.
        float plainFrom = 1;
    };
    std::vector<Band> bands;
    /// The bands are columns from the left: read each corner with its two values swapped, top as left, left as top.
    bool upright = false;
    /// From this share of the height down, every texel is opaque, and so is each that filtering mixes in: drawn there,
    /// the picture needs no blending.
    float opaqueBelow = 1;
    /// Opaque, premultiplied; what bands of columns show below their `plainFrom`, as a row of hills shows below its
    /// crest.
    Color plain;
    bool hasPlain() const {
        return std::ranges::any_of(bands, [](const Band& band) { return band.plainFrom < 1; });
    }
};

/// Takes a picture's rows from the top, in runs of any length, and makes its outline.
class OutlineMaker {
public:
    OutlineMaker(int width, int height);

    void addRows(const Color* pixels, int rows);
    /// None when the outline would leave out too little to be worth its triangles.
    std::shared_ptr<const Outline> finish() const;

private:
    int width, height;
    /// The first and one past the last pixel of each row that is not clear; the same for a clear row.
    std::vector<std::pair<int, int>> extents;
    /// The longest run of clear pixels between them.
    std::vector<std::pair<int, int>> gaps;
    /// The same as the extents for each column, in rows from the top: the first and one past the last.
    std::vector<int> columnTops, columnBottoms;
    /// The last row with a texel that is not wholly opaque.
    int lastSeeThroughRow = -1;
    /// For each column, the row from which its texels have been one opaque colour so far, and that colour.
    std::vector<int> runStarts;
    std::vector<std::uint32_t> runColors;
};

/// A picture each of whose rows is of one colour, in even steps from the top row's to the bottom row's, as a stretched
/// strip of a gradient is: shading its corners with those colours shows the same pixels, and software GL fills shaded
/// triangles far faster than it samples a picture.
struct Ramp {
    /// Premultiplied, as the picture's pixels are.
    Color top, bottom;
    int rows = 0;

    /// As sampling the picture gives it at this fraction of its height from the top, where that is within the centres
    /// of its first and last rows, and straight on from there.
    Color at(float down) const;
};

/// Takes a picture's rows from the top, in runs of any length, and tells whether it is a ramp.
class RampFinder {
public:
    RampFinder(int width, int height);

    void addRows(const Color* pixels, int rows);
    std::optional<Ramp> finish() const;

private:
    int width, height;
    /// The colour of each row so far, while each is of one.
    std::vector<Color> rowColors;
    bool even = true;
};

} // namespace nivaro
