#include "engine/draw/gl/Outline.h"

#include <algorithm>
#include <climits>

namespace nivaro {
namespace {

/// Filtering reaches half a texel beyond each texel; a whole one leaves room for rounding.
constexpr int margin = 1;
constexpr int mostBands = 16;
constexpr int fewestRowsPerBand = 8;
/// An outline that covers more of the picture than this is not used.
constexpr float worthwhileShare = 0.8f;

} // namespace

OutlineMaker::OutlineMaker(int width, int height) : width(width), height(height) {
    extents.reserve(height);
}

void OutlineMaker::addRows(const Color* pixels, int rows) {
    for (int row = 0; row < rows; ++row, pixels += width) {
        const auto isClear = [](Color pixel) { return pixel == colors::clear; };
        const Color* end = pixels + width;
        const Color* first = std::find_if_not(pixels, end, isClear);
        const Color* last =
            std::find_if_not(std::make_reverse_iterator(end), std::make_reverse_iterator(first), isClear).base();
        extents.emplace_back(static_cast<int>(first - pixels), static_cast<int>(last - pixels));
    }
}

std::shared_ptr<const Outline> OutlineMaker::finish() const {
    if (width <= 0 || static_cast<int>(extents.size()) != height)
        return nullptr;
    const int rowsPerBand = std::max(fewestRowsPerBand, (height + mostBands - 1) / mostBands);
    const int bandCount = (height + rowsPerBand - 1) / rowsPerBand;
    struct Reach {
        int left = INT_MAX, right = INT_MIN;
        bool isEmpty() const { return left >= right; }
    };
    std::vector<Reach> bands(bandCount);
    for (int band = 0; band < bandCount; ++band) {
        Reach& reach = bands[band];
        const int end = std::min(height, (band + 1) * rowsPerBand + margin);
        for (int row = std::max(0, band * rowsPerBand - margin); row < end; ++row)
            if (const auto [first, last] = extents[row]; first < last) {
                reach.left = std::min(reach.left, std::max(first - margin, 0));
                reach.right = std::max(reach.right, std::min(last + margin, width));
            }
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
    const float across = static_cast<float>(width), down = static_cast<float>(height);
    for (int band = 0; band < bandCount; ++band) {
        if (bands[band].isEmpty())
            continue;
        const Reach top = lineAt(band), bottom = lineAt(band + 1);
        outline->bands.push_back({
            .top = static_cast<float>(band * rowsPerBand) / down,
            .bottom = static_cast<float>(std::min((band + 1) * rowsPerBand, height)) / down,
            .leftTop = static_cast<float>(top.left) / across,
            .rightTop = static_cast<float>(top.right) / across,
            .leftBottom = static_cast<float>(bottom.left) / across,
            .rightBottom = static_cast<float>(bottom.right) / across,
        });
        const Outline::Band& added = outline->bands.back();
        share +=
            (added.bottom - added.top) * (added.rightTop - added.leftTop + added.rightBottom - added.leftBottom) / 2;
    }
    if (outline->bands.empty() || share > worthwhileShare)
        return nullptr;
    return outline;
}

} // namespace nivaro
