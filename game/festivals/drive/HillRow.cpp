#include "game/festivals/drive/HillRow.h"

#include "engine/draw/DrawList.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace nivaro {
namespace {

/// Straight pieces to each curve: 8 points long, within half a point of it, where a smoothed edge hides the corners.
constexpr int piecesPerCurve = 24;
constexpr float controlBefore = 96;
constexpr float footOfCrest = 0.4f;
constexpr Vec2 capRadii{40, 12};
constexpr float capBelowCrest = 14;
constexpr int capCorners = 32;
constexpr Color capColor{255, 255, 255, 204};

Vec2 quadratic(Vec2 from, Vec2 control, Vec2 to, float t) {
    const float u = 1 - t;
    return from * (u * u) + control * (2 * u * t) + to * (t * t);
}

} // namespace

ShownCrest shownCrest(const std::vector<Vec2>& crest, const Matrix& toWorld, const Rect& window) {
    ShownCrest shown{.first = 1, .end = crest.size()};
    shown.placed.reserve(crest.size());
    for (const Vec2 point : crest)
        shown.placed.push_back(toWorld.apply(point));
    while (shown.first < shown.end && shown.placed[shown.first].x < window.x)
        ++shown.first;
    while (shown.end > shown.first && shown.placed[shown.end - 2].x > window.right())
        --shown.end;
    return shown;
}

float lowestAlong(const std::vector<Vec2>& line, float from, float to) {
    if (line.size() < 2 || from < line.front().x || to > line.back().x)
        return -INFINITY;
    const auto heightAt = [&](float x) {
        // The first piece that ends right of x, or the last.
        const auto after =
            std::upper_bound(line.begin() + 1, line.end() - 1, x, [](float at, Vec2 point) { return at < point.x; });
        const Vec2 a = *(after - 1), b = *after;
        return b.x == a.x ? std::min(a.y, b.y) : a.y + (b.y - a.y) * (x - a.x) / (b.x - a.x);
    };
    float lowest = std::min(heightAt(from), heightAt(to));
    for (auto point =
             std::upper_bound(line.begin(), line.end(), from, [](float at, Vec2 point) { return at < point.x; });
         point != line.end() && point->x < to; ++point)
        lowest = std::min(lowest, point->y);
    return lowest;
}

std::vector<Vertex> fadingEdge(const std::vector<Vec2>& line, Color color, float width) {
    std::vector<Vertex> strip;
    if (line.size() < 2)
        return strip;
    const auto upward = [&](std::size_t piece) {
        const Vec2 along = (line[piece + 1] - line[piece]).normalized();
        return Vec2{-along.y, along.x};
    };
    const auto outside = [&](std::size_t i) {
        const Vec2 before = upward(i == 0 ? 0 : i - 1), after = upward(std::min(i, line.size() - 2));
        constexpr float sharpestCorner = 0.5f;
        return line[i] + (before + after) * (width / std::max(1 + before.dot(after), sharpestCorner));
    };
    strip.reserve(6 * (line.size() - 1));
    Vec2 previous = outside(0);
    for (std::size_t i = 1; i < line.size(); ++i) {
        const Vec2 next = outside(i);
        const Vertex a{.at = line[i - 1], .color = color}, b{.at = line[i], .color = color};
        const Vertex fadedA{.at = previous, .color = colors::clear}, fadedB{.at = next, .color = colors::clear};
        strip.insert(strip.end(), {a, fadedA, fadedB, a, fadedB, b});
        previous = next;
    }
    return strip;
}

HillShapes driveHills(const std::array<Color, 6>& colors, bool caps) {
    using Peaks = std::array<HillShape::Peak, 4>;
    constexpr std::array<Peaks, 6> rows{{{{{192, 416}, {384, 336}, {576, 448}, {768, 368}}},
                                         {{{192, 352}, {384, 464}, {576, 368}, {768, 400}}},
                                         {{{192, 448}, {384, 368}, {576, 400}, {768, 432}}},
                                         {{{192, 528}, {384, 608}, {576, 512}, {768, 576}}},
                                         {{{192, 624}, {384, 512}, {576, 592}, {768, 544}}},
                                         {{{192, 560}, {384, 576}, {576, 640}, {768, 528}}}}};
    HillShapes shapes;
    for (std::size_t k = 0; k < shapes.size(); ++k)
        shapes[k] = {.color = colors[k], .height = k < 3 ? 512.0f : 672.0f, .peaks = rows[k], .caps = caps};
    return shapes;
}

HillRow::HillRow(const HillShape& shape) : color(shape.color) {
    setSize({width, shape.height});
    setAnchor({0, 0});
    Vec2 from{0, shape.height / 2};
    crest_.push_back(from);
    for (const HillShape::Peak& peak : shape.peaks) {
        const Vec2 control{peak.x - controlBefore, peak.crest};
        const Vec2 to{peak.x, peak.crest * footOfCrest};
        for (int i = 1; i <= piecesPerCurve; ++i)
            crest_.push_back(quadratic(from, control, to, static_cast<float>(i) / piecesPerCurve));
        from = to;
        if (!shape.caps)
            continue;
        std::vector<Vec2>& cap = caps.emplace_back();
        const Vec2 centre{control.x, peak.crest - capBelowCrest};
        for (int i = 0; i < capCorners; ++i) {
            const float angle = 2 * std::numbers::pi_v<float> * static_cast<float>(i) / capCorners;
            cap.push_back({centre.x + capRadii.x * std::cos(angle), centre.y + capRadii.y * std::sin(angle)});
        }
    }
}

float HillRow::lowestCrest(float from, float to) const {
    return lowestAlong(crest_, from - x(), to - x()) + y();
}

void HillRow::draw(DrawList& list, const Matrix& toWorld) {
    const Color tint = shownColor();
    const Color shown = color * tint;
    if (shown.a == 0)
        return;
    // Only the pieces of the crest that the window shows, as the row is wider than it.
    const auto [placed, first, end] = shownCrest(crest_, toWorld, list.shown());
    if (first >= end)
        return;

    // The body: upright strips under the crest, which meet edge to edge and so hide what is behind them without
    // blending when the row is opaque. Each reaches down only to what will cover it, with a point to spare.
    constexpr float spare = 1;
    const float pixel = 1 / list.pixelsPerPoint();
    const auto coveredAlong = [&](float from, float to) {
        return cover ? cover(from + x(), to + x()) - y() - spare : -INFINITY;
    };
    std::vector<Vertex> body;
    body.reserve(6 * (end - first));
    // Whether what covers a piece of the crest hides its rim too, which reaches a pixel out, or two at a sharp corner.
    std::vector<bool> rimHidden(end - first);
    for (std::size_t i = first; i < end; ++i) {
        const Vec2 a = crest_[i - 1], b = crest_[i];
        const float covered = coveredAlong(a.x, b.x);
        rimHidden[i - first] = covered >= std::max(a.y, b.y) + 2 * pixel;
        if (covered >= std::max(a.y, b.y))
            continue;
        const float bottom = std::min({std::max(covered, 0.0f), a.y, b.y});
        for (const Vec2 corner : {Vec2{a.x, bottom}, Vec2{b.x, bottom}, b, Vec2{a.x, bottom}, b, a})
            body.push_back({.at = corner, .color = shown});
    }
    list.triangles(toWorld, body);

    // The rim, placed in the window so that it is a pixel at any scale, six corners a piece.
    const std::vector<Vec2> rim(placed.begin() + static_cast<std::ptrdiff_t>(first - 1),
                                placed.begin() + static_cast<std::ptrdiff_t>(end));
    std::vector<Vertex> edge = fadingEdge(rim, shown, pixel);
    constexpr std::size_t cornersEach = 6;
    std::size_t kept = 0;
    for (std::size_t piece = 0; piece < rimHidden.size(); ++piece)
        if (!rimHidden[piece])
            for (std::size_t k = 0; k < cornersEach; ++k)
                edge[kept++] = edge[piece * cornersEach + k];
    edge.resize(kept);
    list.triangles(Matrix{}, edge);

    // A cap's smoothed rim reaches a pixel out.
    for (const std::vector<Vec2>& cap : caps) {
        const auto [left, right] = std::ranges::minmax(cap, {}, &Vec2::x);
        const float top = std::ranges::max(cap, {}, &Vec2::y).y;
        if (coveredAlong(left.x - pixel, right.x + pixel) < top + 2 * pixel)
            list.polygon(toWorld, cap, capColor * tint);
    }
}

} // namespace nivaro
