/*
 * Compares every pixel with the picture's first as rows arrive, and reports that colour only if
 * none differed.
 */
#include "engine/draw/gl/FlatCore.h"

#include <algorithm>

namespace nivaro {

FlatRunsMaker::FlatRunsMaker(int width, int height) : width(width), height(height), uniform(width > 0 && height > 0) {}

void FlatRunsMaker::addRows(const Color* pixels, int rows) {
    // After one mismatch, further rows are only counted.
    if (uniform && rows > 0) {
        if (!first)
            first = pixels[0];
        const Color* end = pixels + static_cast<std::ptrdiff_t>(rows) * width;
        uniform = std::all_of(pixels, end, [&](Color pixel) { return pixel == *first; });
    }
    rowsSeen += rows;
}

std::shared_ptr<const FlatRuns> FlatRunsMaker::finish() const {
    // Too few or too many rows also give null.
    if (!uniform || rowsSeen != height)
        return nullptr;
    auto made = std::make_shared<FlatRuns>();
    made->uniform_ = first;
    return made;
}

} // namespace nivaro
