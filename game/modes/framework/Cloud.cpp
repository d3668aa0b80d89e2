#include "game/modes/framework/Cloud.h"

#include "engine/draw/Triangulation.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <optional>

namespace nivaro {
namespace {

struct Round {
    Vec2 centre;
    float radius;
};

/// The bar, from the bottom of the box: its height, the gap at either side and below it.
constexpr float barRadius = 23, barLeft = 4 + barRadius, barRight = 236 - barRadius, barMiddle = 2 + barRadius;
/// Each puff stands on a line 12 points above the bottom of the box.
constexpr float puffFoot = 12;

/// The puffs of each kind: where each is across, and its radius.
constexpr std::array<std::array<std::array<float, 2>, 4>, Cloud::kinds> puffsOfKind{{
    {{{62, 42}, {124, 54}, {180, 34}}},
    {{{52, 30}, {104, 46}, {168, 52}}},
    {{{70, 50}, {136, 40}, {190, 28}}},
    {{{48, 28}, {92, 40}, {146, 50}, {196, 30}}},
}};

/// How far a straight piece may fall inside an arc, in points.
constexpr float mostError = 0.25f;

std::vector<Round> puffs(int kind) {
    std::vector<Round> rounds;
    for (const auto& [x, radius] : puffsOfKind[static_cast<std::size_t>(kind)])
        if (radius > 0)
            rounds.push_back({{x, puffFoot + radius}, radius});
    return rounds;
}

/// The bar is two rounds and the rectangle between their centres; each edge of the shape runs anticlockwise.
struct Parts {
    std::vector<Round> rounds;
    Rect between{barLeft, barMiddle - barRadius, barRight - barLeft, 2 * barRadius};
};

Parts partsOf(int kind) {
    Parts parts{puffs(kind)};
    parts.rounds.push_back({{barLeft, barMiddle}, barRadius});
    parts.rounds.push_back({{barRight, barMiddle}, barRadius});
    return parts;
}

constexpr float hair = 1e-3f;

/// Whether a point lies within a part other than `besides` (a round's index, or the rectangle's, past the rounds),
/// by more than a hair.
bool inside(Vec2 point, const Parts& parts, std::size_t besides) {
    for (std::size_t i = 0; i < parts.rounds.size(); ++i)
        if (i != besides && (point - parts.rounds[i].centre).length() < parts.rounds[i].radius - hair)
            return true;
    const Rect& box = parts.between;
    return besides != parts.rounds.size() && point.x > box.x + hair && point.x < box.right() - hair &&
           point.y > box.y + hair && point.y < box.top() - hair;
}

/// Where two circles' edges cross.
std::vector<Vec2> crossings(const Round& one, const Round& other) {
    const Vec2 between = other.centre - one.centre;
    const float distance = between.length();
    if (distance <= std::abs(one.radius - other.radius) || distance >= one.radius + other.radius)
        return {};
    const float along = (distance * distance + one.radius * one.radius - other.radius * other.radius) / (2 * distance);
    const float aside = std::sqrt(std::max(one.radius * one.radius - along * along, 0.f));
    const Vec2 unit = between / distance, side{-unit.y, unit.x};
    return {one.centre + unit * along + side * aside, one.centre + unit * along - side * aside};
}

/// Where a circle's edge crosses a level line between two ends across.
std::vector<Vec2> crossings(const Round& round, float level, float left, float right) {
    const float rise = level - round.centre.y;
    if (std::abs(rise) >= round.radius)
        return {};
    std::vector<Vec2> points;
    for (const float side : {-1.f, 1.f})
        if (const float x = round.centre.x + side * std::sqrt(round.radius * round.radius - rise * rise);
            x > left && x < right)
            points.push_back({x, level});
    return points;
}

/// The outline, anticlockwise: each part's edge, in points close enough to keep to its arcs, where no other part
/// covers it, joined where the edges cross.
std::vector<Vec2> outline(int kind) {
    const Parts parts = partsOf(kind);
    const std::size_t rounds = parts.rounds.size(), rectangle = rounds;
    const Rect& box = parts.between;
    // Along each round by angle, and along the rectangle's bottom (rightwards) and top (leftwards) by distance.
    std::vector<std::vector<std::pair<float, Vec2>>> along(rounds + 2);
    const auto onRound = [&](std::size_t i, Vec2 point) {
        const Vec2 from = point - parts.rounds[i].centre;
        float angle = std::atan2(from.y, from.x);
        along[i].push_back({angle < 0 ? angle + 2 * pi : angle, point});
    };
    for (std::size_t i = 0; i < rounds; ++i) {
        const Round& round = parts.rounds[i];
        const int pieces = static_cast<int>(std::ceil(2 * pi / (2 * std::acos(1 - mostError / round.radius))));
        for (int piece = 0; piece < pieces; ++piece) {
            const float angle = 2 * pi * static_cast<float>(piece) / static_cast<float>(pieces);
            along[i].push_back({angle, round.centre + Vec2{std::cos(angle), std::sin(angle)} * round.radius});
        }
        for (std::size_t j = 0; j < i; ++j)
            for (const Vec2 point : crossings(round, parts.rounds[j])) {
                onRound(i, point);
                onRound(j, point);
            }
        for (const auto& [side, level] : {std::pair{rounds, box.y}, {rounds + 1, box.top()}}) {
            for (const Vec2 point : crossings(round, level, box.x, box.right())) {
                onRound(i, point);
                along[side].push_back({side == rounds ? point.x : -point.x, point});
            }
            for (const float x : {box.x, box.right()})
                if (const Vec2 end{x, level}; std::abs((end - round.centre).length() - round.radius) < hair)
                    onRound(i, end);
        }
    }
    for (const auto& [side, level] : {std::pair{rounds, box.y}, {rounds + 1, box.top()}})
        for (const float x : {box.x, box.right()})
            along[side].push_back({side == rounds ? x : -x, {x, level}});

    // Each kept point leads to the next along its part where the way between them is not covered.
    std::vector<std::pair<Vec2, Vec2>> ways;
    for (std::size_t part = 0; part < along.size(); ++part) {
        auto& points = along[part];
        std::ranges::sort(points, {}, &std::pair<float, Vec2>::first);
        const bool isRound = part < rounds;
        const std::size_t besides = isRound ? part : rectangle;
        const std::size_t count = points.size();
        for (std::size_t i = 0; i < (isRound ? count : count - 1); ++i) {
            const auto& [from, start] = points[i];
            auto [to, end] = points[(i + 1) % count];
            if (isRound && i + 1 == count)
                to += 2 * pi;
            if (inside(start, parts, besides) || inside(end, parts, besides) || (start - end).length() < hair)
                continue;
            const Vec2 middle =
                isRound ? parts.rounds[part].centre +
                              Vec2{std::cos((from + to) / 2), std::sin((from + to) / 2)} * parts.rounds[part].radius
                        : (start + end) / 2;
            if (!inside(middle, parts, besides))
                ways.push_back({start, end});
        }
    }
    // From the leftmost point, around.
    const auto next = [&](Vec2 from) -> std::optional<Vec2> {
        for (const auto& [start, end] : ways)
            if ((start - from).length() < 0.01f)
                return end;
        return std::nullopt;
    };
    Vec2 first = ways.front().first;
    for (const auto& way : ways)
        if (way.first.x < first.x)
            first = way.first;
    std::vector<Vec2> corners{first};
    while (corners.size() <= ways.size()) {
        const std::optional<Vec2> step = next(corners.back());
        if (!step || (*step - first).length() < 0.01f)
            break;
        corners.push_back(*step);
    }
    return corners;
}

/// The outline with its long straight edges cut into pieces, whose corners the body's triangles can reach.
std::vector<Vec2> withShortEdges(const std::vector<Vec2>& corners) {
    constexpr float longest = 16;
    std::vector<Vec2> cut;
    for (std::size_t i = 0; i < corners.size(); ++i) {
        const Vec2 from = corners[i], to = corners[(i + 1) % corners.size()];
        const int pieces = std::max(1, static_cast<int>(std::ceil((to - from).length() / longest)));
        for (int piece = 0; piece < pieces; ++piece)
            cut.push_back(from + (to - from) * (static_cast<float>(piece) / static_cast<float>(pieces)));
    }
    return cut;
}

/// Turns the diagonal of every pair of triangles that meet along it whenever the other diagonal makes them less
/// thin, until none does. Software GL pays for each block of pixels that an edge crosses, so a body of long slivers
/// costs several times its pixels.
std::vector<std::uint32_t> roundedOut(const std::vector<Vec2>& corners, std::vector<std::uint32_t> triangles) {
    const auto angleAt = [&](std::uint32_t at, std::uint32_t one, std::uint32_t other) {
        const Vec2 a = corners[one] - corners[at], b = corners[other] - corners[at];
        return std::atan2(std::abs(a.cross(b)), a.dot(b));
    };
    const std::size_t count = triangles.size() / 3;
    // Turns the diagonal along the side of triangle t that starts at its corner `side`, if that helps.
    const auto turn = [&](std::size_t t, int side) {
        const std::uint32_t a = triangles[t * 3 + side], b = triangles[t * 3 + (side + 1) % 3],
                            c = triangles[t * 3 + (side + 2) % 3];
        // The triangle on the other side of a to b, which runs from b to a.
        for (std::size_t u = t + 1; u < count; ++u)
            for (int otherSide = 0; otherSide < 3; ++otherSide) {
                if (triangles[u * 3 + otherSide] != b || triangles[u * 3 + (otherSide + 1) % 3] != a)
                    continue;
                const std::uint32_t d = triangles[u * 3 + (otherSide + 2) % 3];
                const auto across = [&](std::uint32_t from, std::uint32_t to, std::uint32_t one, std::uint32_t other) {
                    const Vec2 line = corners[to] - corners[from];
                    return line.cross(corners[one] - corners[from]) * line.cross(corners[other] - corners[from]) < 0;
                };
                // Only a convex pair can turn, and only when the angles facing the diagonal exceed a half turn.
                if (!across(c, d, a, b) || !across(a, b, c, d) || angleAt(c, a, b) + angleAt(d, b, a) <= pi + 1e-4f)
                    return false;
                triangles[t * 3] = c, triangles[t * 3 + 1] = a, triangles[t * 3 + 2] = d;
                triangles[u * 3] = d, triangles[u * 3 + 1] = b, triangles[u * 3 + 2] = c;
                return true;
            }
        return false;
    };
    for (int round = 0; round < 100; ++round) {
        bool turned = false;
        for (std::size_t t = 0; t < count; ++t)
            for (int side = 0; side < 3; ++side)
                turned = turn(t, side) || turned;
        if (!turned)
            break;
    }
    return triangles;
}

std::vector<Vertex> meshOf(int kind) {
    const std::vector<Vec2> edge = outline(kind);
    const std::size_t count = edge.size();
    // The edge fades from half a pixel inside to half a pixel outside, as a picture's edge on a pixel's boundary does
    // when it is filtered.
    std::vector<Vec2> inner(count), outer(count);
    const auto outward = [&](std::size_t from) {
        const Vec2 along = (edge[(from + 1) % count] - edge[from]).normalized();
        return Vec2{along.y, -along.x};
    };
    for (std::size_t i = 0; i < count; ++i) {
        constexpr float sharpestCorner = 0.5f;
        const Vec2 before = outward((i + count - 1) % count), after = outward(i);
        const Vec2 shift = (before + after) / (std::max(1 + before.dot(after), sharpestCorner) * 2);
        inner[i] = edge[i] - shift;
        outer[i] = edge[i] + shift;
    }
    std::vector<Vertex> mesh;
    const auto add = [&](Vec2 at, Color color) { mesh.push_back({.at = at, .color = color}); };
    const std::vector<Vec2> body = withShortEdges(inner);
    for (const std::uint32_t corner : roundedOut(body, triangulate(body)))
        add(body[corner], Cloud::color);
    const Color faded = Cloud::color.withAlpha(0);
    for (std::size_t i = 0; i < count; ++i) {
        const std::size_t next = (i + 1) % count;
        add(inner[i], Cloud::color);
        add(outer[i], faded);
        add(outer[next], faded);
        add(inner[i], Cloud::color);
        add(outer[next], faded);
        add(inner[next], Cloud::color);
    }
    return mesh;
}

} // namespace

Cloud::Cloud(int kind) : mesh(&triangles(kind)) {
    setSize(shape);
    setAnchor(anchor::centre);
}

const std::vector<Vertex>& Cloud::triangles(int kind) {
    static const std::array<std::vector<Vertex>, kinds> meshes{meshOf(0), meshOf(1), meshOf(2), meshOf(3)};
    return meshes[static_cast<std::size_t>(std::clamp(kind, 0, kinds - 1))];
}

void Cloud::draw(DrawList& list, const Matrix& toWorld) {
    const Color tint = shownColor();
    shown.resize(mesh->size());
    std::ranges::transform(*mesh, shown.begin(), [&](Vertex corner) {
        corner.color = corner.color * tint;
        return corner;
    });
    list.triangles(toWorld, shown, {});
}

} // namespace nivaro
