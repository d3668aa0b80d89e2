#include "engine/draw/gl/Outline.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdlib>

namespace nivaro {
namespace {

/// Filtering reaches half a texel beyond each texel; a whole one leaves room for rounding.
constexpr int margin = 1;
constexpr int mostRowBands = 16;
constexpr int mostColumnBands = 32;
constexpr int fewestLinesPerBand = 8;
/// An outline that covers more of the picture than this is not used.
constexpr float worthwhileShare = 0.8f;
/// A hole narrower than this many texels, or than this share of its band, costs more triangles than it saves.
constexpr int narrowestHole = 24;
constexpr float smallestHoleShare = 0.25f;
/// Beyond the centres of its outer rows a ramp goes straight on, where the picture would keep their colour: with this
/// many rows the two part by at most a 128th of the colours' difference, and only in the outer half rows.
constexpr int fewestRampRows = 64;
/// How far a row may be from its place in the even steps, as the picture's own rounding puts it.
constexpr int rampSlack = 1;

struct Banding {
    std::vector<Outline::Band> bands;
    /// How much of the picture they cover.
    float share = 0;
};

/// Bands along `extents`, each line's reach across `across` pixels; an empty line has its first at or past its last.
/// With `gaps`, the longest clear run within each line, a band may leave out a hole in its middle.
Banding bandsAlong(const std::vector<std::pair<int, int>>& extents, int across, int mostBands,
                   const std::vector<std::pair<int, int>>* gaps) {
    const int length = static_cast<int>(extents.size());
    const int linesPerBand = std::max(fewestLinesPerBand, (length + mostBands - 1) / mostBands);
    const int bandCount = (length + linesPerBand - 1) / linesPerBand;
    struct Reach {
        int left = INT_MAX, right = INT_MIN;
        bool isEmpty() const { return left >= right; }
    };
    std::vector<Reach> bands(bandCount), holes(bandCount);
    for (int band = 0; band < bandCount; ++band) {
        Reach &reach = bands[band], &hole = holes[band];
        hole = {0, across};
        const int end = std::min(length, (band + 1) * linesPerBand + margin);
        for (int line = std::max(0, band * linesPerBand - margin); line < end; ++line)
            if (const auto [first, last] = extents[line]; first < last) {
                reach.left = std::min(reach.left, std::max(first - margin, 0));
                reach.right = std::max(reach.right, std::min(last + margin, across));
                if (gaps)
                    hole = {std::max(hole.left, (*gaps)[line].first + margin),
                            std::min(hole.right, (*gaps)[line].second - margin)};
            }
        if (!gaps || hole.right - hole.left <
                         std::max(narrowestHole, static_cast<int>((reach.right - reach.left) * smallestHoleShare)))
            hole = {};
    }
    // Each line between two bands is as wide as either needs, so that the trapezoids meet edge to edge.
    const auto lineAt = [&](int line) {
        Reach reach;
        for (const int band : {line - 1, line})
            if (band >= 0 && band < bandCount && !bands[band].isEmpty()) {
                reach.left = std::min(reach.left, bands[band].left);
                reach.right = std::max(reach.right, bands[band].right);
            }
        return reach;
    };
    Banding made;
    const float wide = static_cast<float>(across), along = static_cast<float>(length);
    for (int band = 0; band < bandCount; ++band) {
        if (bands[band].isEmpty())
            continue;
        const Reach top = lineAt(band), bottom = lineAt(band + 1);
        const Outline::Band& added = made.bands.emplace_back(Outline::Band{
            .top = static_cast<float>(band * linesPerBand) / along,
            .bottom = static_cast<float>(std::min((band + 1) * linesPerBand, length)) / along,
            .leftTop = static_cast<float>(top.left) / wide,
            .rightTop = static_cast<float>(top.right) / wide,
            .leftBottom = static_cast<float>(bottom.left) / wide,
            .rightBottom = static_cast<float>(bottom.right) / wide,
            .holeLeft = holes[band].isEmpty() ? 0 : static_cast<float>(holes[band].left) / wide,
            .holeRight = holes[band].isEmpty() ? 0 : static_cast<float>(holes[band].right) / wide,
        });
        made.share +=
            (added.bottom - added.top) * ((added.rightTop - added.leftTop + added.rightBottom - added.leftBottom) / 2 -
                                          (added.holeRight - added.holeLeft));
    }
    return made;
}

} // namespace

OutlineMaker::OutlineMaker(int width, int height) : width(width), height(height) {
    extents.reserve(height);
    columnExtents.assign(std::max(width, 0), {INT_MAX, INT_MIN});
}

void OutlineMaker::addRows(const Color* pixels, int rows) {
    for (int row = 0; row < rows; ++row, pixels += width) {
        const int at = static_cast<int>(extents.size());
        const auto isClear = [](Color pixel) { return pixel == colors::clear; };
        const Color* end = pixels + width;
        const Color* first = std::find_if_not(pixels, end, isClear);
        const Color* last =
            std::find_if_not(std::make_reverse_iterator(end), std::make_reverse_iterator(first), isClear).base();
        extents.emplace_back(static_cast<int>(first - pixels), static_cast<int>(last - pixels));
        std::pair<int, int> gap{0, 0};
        for (const Color* run = first; run < last;) {
            const Color* end = std::find_if_not(run, last, isClear);
            if (end - run > gap.second - gap.first)
                gap = {static_cast<int>(run - pixels), static_cast<int>(end - pixels)};
            run = std::find_if(end, last, isClear);
        }
        gaps.push_back(gap);
        for (const Color* pixel = first; pixel < last; ++pixel)
            if (!isClear(*pixel)) {
                auto& [top, bottom] = columnExtents[pixel - pixels];
                top = std::min(top, at);
                bottom = at + 1;
            }
    }
}

std::shared_ptr<const Outline> OutlineMaker::finish() const {
    if (width <= 0 || static_cast<int>(extents.size()) != height)
        return nullptr;
    // Rows suit a slanted or round middle, or a ring; columns a range of peaks, whose clear sky lies between them.
    auto rows = bandsAlong(extents, width, mostRowBands, &gaps);
    auto columns = bandsAlong(columnExtents, height, mostColumnBands, nullptr);
    const bool upright = columns.share < rows.share;
    Banding& best = upright ? columns : rows;
    if (best.bands.empty() || best.share > worthwhileShare)
        return nullptr;
    auto outline = std::make_shared<Outline>();
    outline->bands = std::move(best.bands);
    outline->columns = upright;
    return outline;
}

Color Ramp::at(float down) const {
    const float share = rows > 1 ? (down * static_cast<float>(rows) - 0.5f) / static_cast<float>(rows - 1) : 0;
    const auto channel = [&](int from, int to) {
        return static_cast<int>(std::clamp(std::lround(from + (to - from) * share), 0l, 255l));
    };
    return {channel(top.r, bottom.r), channel(top.g, bottom.g), channel(top.b, bottom.b), channel(top.a, bottom.a)};
}

RampFinder::RampFinder(int width, int height) : width(width), height(height) {
    even = width > 0 && height >= fewestRampRows;
    if (even)
        rowColors.reserve(height);
}

void RampFinder::addRows(const Color* pixels, int rows) {
    for (int row = 0; row < rows && even; ++row, pixels += width) {
        even = std::all_of(pixels + 1, pixels + width, [&](Color pixel) { return pixel == pixels[0]; });
        rowColors.push_back(pixels[0]);
    }
}

std::optional<Ramp> RampFinder::finish() const {
    if (!even || static_cast<int>(rowColors.size()) != height)
        return std::nullopt;
    const Ramp ramp{rowColors.front(), rowColors.back(), height};
    for (int row = 0; row < height; ++row) {
        const Color wanted = ramp.at((static_cast<float>(row) + 0.5f) / static_cast<float>(height)),
                    got = rowColors[row];
        if (std::abs(wanted.r - got.r) > rampSlack || std::abs(wanted.g - got.g) > rampSlack ||
            std::abs(wanted.b - got.b) > rampSlack || std::abs(wanted.a - got.a) > rampSlack)
            return std::nullopt;
    }
    return ramp;
}

} // namespace nivaro
