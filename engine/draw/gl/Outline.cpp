#include "engine/draw/gl/Outline.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdlib>
#include <cstring>

namespace nivaro {
namespace {

/// Filtering reaches half a texel beyond each texel; a whole one leaves room for rounding.
constexpr int margin = 1;
constexpr int mostBands = 16;
/// Columns are cut finer: a slope needs more steps than a round middle.
constexpr int mostColumns = 32;
constexpr int fewestRowsPerBand = 8;
/// Fewer opaque rows at the bottom than this are blended with the rest, as the triangles would cost more.
constexpr int fewestOpaqueRows = 32;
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

/// A pixel as one word, compared and masked whole.
std::uint32_t word(Color pixel) {
    std::uint32_t bits = 0;
    std::memcpy(&bits, &pixel, sizeof bits);
    return bits;
}

/// Columns go in blocks of a fixed length, which the compiler turns into vector code; every pixel of a large picture's
/// upload passes here.
constexpr int block = 8;

struct RowScan {
    /// The bits that all of the row's pixels have.
    std::uint32_t alphas;
    int clears;
};

/// Marks where each column's colour changes in this row, without branches: in a soft picture the columns that change
/// are as good as random.
RowScan scanRow(const std::uint32_t* __restrict pixels, std::uint32_t* __restrict runs, int* __restrict starts,
                int width, int at, std::uint32_t clear) {
    RowScan scan{~std::uint32_t{0}, 0};
    int column = 0;
    for (; column + block <= width; column += block) {
        std::uint32_t alphas = ~std::uint32_t{0};
        int clears = 0;
        for (int i = 0; i < block; ++i) {
            const std::uint32_t pixel = pixels[column + i];
            alphas &= pixel;
            clears += pixel == clear;
            starts[column + i] = pixel != runs[column + i] ? at : starts[column + i];
            runs[column + i] = pixel;
        }
        scan.alphas &= alphas;
        scan.clears += clears;
    }
    for (; column < width; ++column) {
        const std::uint32_t pixel = pixels[column];
        scan.alphas &= pixel;
        scan.clears += pixel == clear;
        starts[column] = pixel != runs[column] ? at : starts[column];
        runs[column] = pixel;
    }
    return scan;
}

/// Columns from `first` to before `last`, none of them clear in row `at`.
void markColumns(int* __restrict tops, int* __restrict bottoms, int first, int last, int at) {
    int column = first;
    for (; column + block <= last; column += block)
        for (int i = 0; i < block; ++i) {
            tops[column + i] = std::min(tops[column + i], at);
            bottoms[column + i] = at + 1;
        }
    for (; column < last; ++column) {
        tops[column] = std::min(tops[column], at);
        bottoms[column] = at + 1;
    }
}

} // namespace

OutlineMaker::OutlineMaker(int width, int height)
    : width(width), height(height), columnTops(static_cast<std::size_t>(std::max(width, 0)), INT_MAX),
      columnBottoms(static_cast<std::size_t>(std::max(width, 0)), INT_MIN),
      runStarts(static_cast<std::size_t>(std::max(width, 0)), 0),
      runColors(static_cast<std::size_t>(std::max(width, 0)), word(colors::clear)) {
    extents.reserve(height);
}

void OutlineMaker::addRows(const Color* pixels, int rows) {
    const std::uint32_t clear = word(colors::clear), opaque = word(colors::clear.withAlpha(255));
    std::vector<std::uint32_t> words(static_cast<std::size_t>(std::max(width, 0)));
    for (int row = 0; row < rows; ++row, pixels += width) {
        const int at = static_cast<int>(extents.size());
        std::memcpy(words.data(), pixels, words.size() * sizeof(std::uint32_t));
        const RowScan scan = scanRow(words.data(), runColors.data(), runStarts.data(), width, at, clear);
        if ((scan.alphas & opaque) != opaque)
            lastSeeThroughRow = at;
        int first = 0, last = width;
        while (first < width && words[first] == clear)
            ++first;
        while (last > first && words[last - 1] == clear)
            --last;
        if (first == width)
            last = width;
        std::pair<int, int> gap{0, 0};
        if (scan.clears == width - (last - first)) {
            markColumns(columnTops.data(), columnBottoms.data(), first, last, at);
        } else {
            // The clear run that the present pixel ends, once one has begun.
            int clearFrom = -1;
            for (int column = first; column < last; ++column) {
                if (words[column] == clear) {
                    if (clearFrom < 0)
                        clearFrom = column;
                    continue;
                }
                if (clearFrom >= 0 && column - clearFrom > gap.second - gap.first)
                    gap = {clearFrom, column};
                clearFrom = -1;
                columnTops[column] = std::min(columnTops[column], at);
                columnBottoms[column] = at + 1;
            }
        }
        extents.emplace_back(first, last);
        gaps.push_back(gap);
    }
}

namespace {

/// Bands across `length` lines of `breadth` texels each, from the first and one past the last texel of each line that
/// is not clear, and the share of the picture that they cover; with `gaps`, the longest clear run within each line,
/// their holes; with `plainStarts`, the texel of each line from which it is plain to its end (`breadth` for none),
/// where each band's plain part begins.
std::pair<std::shared_ptr<Outline>, float> bandsOf(const std::vector<std::pair<int, int>>& extents, int breadth,
                                                   int mostBands, const std::vector<std::pair<int, int>>* gaps,
                                                   const std::vector<int>* plainStarts = nullptr) {
    const int length = static_cast<int>(extents.size());
    const int linesPerBand = std::max(fewestRowsPerBand, (length + mostBands - 1) / mostBands);
    const int bandCount = (length + linesPerBand - 1) / linesPerBand;
    struct Reach {
        int left = INT_MAX, right = INT_MIN;
        bool isEmpty() const { return left >= right; }
    };
    std::vector<Reach> bands(bandCount), holes(bandCount);
    std::vector<int> plainFrom(bandCount, breadth);
    for (int band = 0; band < bandCount; ++band) {
        Reach &reach = bands[band], &hole = holes[band];
        hole = gaps ? Reach{0, breadth} : Reach{};
        const int end = std::min(length, (band + 1) * linesPerBand + margin);
        if (plainStarts) {
            int from = 0;
            for (int line = std::max(0, band * linesPerBand - margin); line < end; ++line)
                from = std::max(from, (*plainStarts)[line] + margin);
            plainFrom[band] = std::min(from, breadth);
        }
        for (int line = std::max(0, band * linesPerBand - margin); line < end; ++line)
            if (const auto [first, last] = extents[line]; first < last) {
                reach.left = std::min(reach.left, std::max(first - margin, 0));
                reach.right = std::max(reach.right, std::min(last + margin, breadth));
                if (gaps)
                    hole = {std::max(hole.left, (*gaps)[line].first + margin),
                            std::min(hole.right, (*gaps)[line].second - margin)};
            }
        // An empty reach or hole holds the extremes of int: test them before taking a width.
        if (reach.isEmpty() || hole.isEmpty() ||
            hole.right - hole.left <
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
    auto outline = std::make_shared<Outline>();
    float share = 0;
    const float across = static_cast<float>(breadth), down = static_cast<float>(length);
    for (int band = 0; band < bandCount; ++band) {
        if (bands[band].isEmpty())
            continue;
        const Reach top = lineAt(band), bottom = lineAt(band + 1);
        outline->bands.push_back({
            .top = static_cast<float>(band * linesPerBand) / down,
            .bottom = static_cast<float>(std::min((band + 1) * linesPerBand, length)) / down,
            .leftTop = static_cast<float>(top.left) / across,
            .rightTop = static_cast<float>(top.right) / across,
            .leftBottom = static_cast<float>(bottom.left) / across,
            .rightBottom = static_cast<float>(bottom.right) / across,
            .holeLeft = holes[band].isEmpty() ? 0 : static_cast<float>(holes[band].left) / across,
            .holeRight = holes[band].isEmpty() ? 0 : static_cast<float>(holes[band].right) / across,
            .plainFrom = static_cast<float>(plainFrom[band]) / across,
        });
        const Outline::Band& added = outline->bands.back();
        share +=
            (added.bottom - added.top) * ((added.rightTop - added.leftTop + added.rightBottom - added.leftBottom) / 2 -
                                          (added.holeRight - added.holeLeft));
    }
    return {outline, share};
}

/// The share of the picture that bands of rows cover above `down`, about: each band cut there keeps its mean width.
float rowShareAbove(const Outline& outline, float down) {
    float share = 0;
    for (const Outline::Band& band : outline.bands)
        if (band.top < down)
            share += (std::min(band.bottom, down) - band.top) *
                     ((band.rightTop - band.leftTop + band.rightBottom - band.leftBottom) / 2 -
                      (band.holeRight - band.holeLeft));
    return share;
}

} // namespace

std::shared_ptr<const Outline> OutlineMaker::finish() const {
    if (width <= 0 || static_cast<int>(extents.size()) != height)
        return nullptr;
    auto [outline, share] = bandsOf(extents, width, mostBands, &gaps);
    const std::shared_ptr<Outline> rows = outline;
    // Below an uneven top edge, the columns may end in one colour, as the bottom left one does.
    Color plain;
    std::memcpy(static_cast<void*>(&plain), &runColors.front(), sizeof plain);
    std::vector<int> plainStarts(runStarts);
    for (int column = 0; column < width; ++column)
        if (plain.a < 255 || runColors[column] != word(plain))
            plainStarts[column] = height;
    // Columns follow an uneven top edge, where rows would each reach across the whole picture.
    std::vector<std::pair<int, int>> columnExtents(static_cast<std::size_t>(width));
    for (int column = 0; column < width; ++column)
        columnExtents[column] = {columnTops[column], columnBottoms[column]};
    if (auto [columns, columnShare] = bandsOf(columnExtents, height, mostColumns, nullptr, &plainStarts);
        columnShare < share) {
        columns->upright = true;
        columns->plain = plain;
        outline = std::move(columns);
        share = columnShare;
    }
    const int opaqueFrom = lastSeeThroughRow + 1 + margin;
    const bool opaqueBottom = height - opaqueFrom >= fewestOpaqueRows;
    const float opaqueBelow = static_cast<float>(opaqueFrom) / static_cast<float>(height);
    if (outline->bands.empty() || share > worthwhileShare) {
        if (!opaqueBottom)
            return nullptr;
        // Only what lies above the opaque rows is blended, and the bands may leave out enough of that, as above the
        // uneven top edge of a land that is opaque below it.
        if (rows->bands.empty() || rowShareAbove(*rows, opaqueBelow) > worthwhileShare * opaqueBelow) {
            // Nothing is worth leaving out, but the bottom need not be blended.
            *outline = {
                .bands = {{.top = 0, .bottom = 1, .leftTop = 0, .rightTop = 1, .leftBottom = 0, .rightBottom = 1}}};
        } else {
            outline = rows;
        }
    }
    if (opaqueBottom)
        outline->opaqueBelow = opaqueBelow;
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
