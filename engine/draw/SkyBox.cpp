#include "engine/draw/SkyBox.h"

#include "engine/draw/DrawList.h"
#include "engine/draw/Mesh.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <optional>

namespace nivaro {
namespace {

/// Of the cube around the camera, in world units: beyond the nearest that any camera sees.
constexpr float halfSide = 10;
/// How far below the horizon the sky still reaches, as a share of the distance to the cube: some pixels.
constexpr float belowHorizon = 0.006f;

/// The corners of each face from the picture's top left, clockwise, as seen from the inside.
constexpr Vec3 corners[6][4] = {
    {{-1, 1, 1}, {-1, 1, -1}, {-1, -1, -1}, {-1, -1, 1}}, {{1, 1, -1}, {1, 1, 1}, {1, -1, 1}, {1, -1, -1}},
    {{-1, 1, 1}, {1, 1, 1}, {1, 1, -1}, {-1, 1, -1}},     {{-1, -1, -1}, {1, -1, -1}, {1, -1, 1}, {-1, -1, 1}},
    {{-1, 1, -1}, {1, 1, -1}, {1, -1, -1}, {-1, -1, -1}}, {{1, 1, 1}, {-1, 1, 1}, {-1, -1, 1}, {1, -1, 1}}};
constexpr Vec2 cornerPlaces[4] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};

float lengthOf(Vec3 v) {
    return std::sqrt(v.dot(v));
}

/// A face of these corners, in order, as a fan.
MeshPtr faceMesh(const std::vector<Vec3>& positions, const std::vector<Vec2>& places) {
    Mesh mesh;
    mesh.positions = positions;
    mesh.texCoords = places;
    for (const Vec3 corner : positions) {
        mesh.normals.push_back(-corner);
        mesh.bounds.add(corner);
    }
    for (std::size_t i = 2; i < positions.size(); ++i)
        mesh.indices.insert(mesh.indices.end(), {0, static_cast<std::uint16_t>(i - 1), static_cast<std::uint16_t>(i)});
    return std::make_shared<const Mesh>(std::move(mesh));
}

const std::array<MeshPtr, 6>& faceMeshes() {
    static const std::array<MeshPtr, 6> meshes = [] {
        std::array<MeshPtr, 6> made;
        for (std::size_t face = 0; face < made.size(); ++face)
            made[face] = faceMesh({std::begin(corners[face]), std::end(corners[face])},
                                  {std::begin(cornerPlaces), std::end(cornerPlaces)});
        return made;
    }();
    return meshes;
}

/// What of a face lies where `above` is not negative, `above` being affine over the cube's space; none when nothing
/// does, the whole face when all does.
std::optional<MeshPtr> clippedFace(std::size_t face, const auto& above) {
    std::array<float, 4> heights{};
    for (std::size_t i = 0; i < 4; ++i)
        heights[i] = above(corners[face][i]);
    if (std::ranges::all_of(heights, [](float height) { return height >= 0; }))
        return faceMeshes()[face];
    std::vector<Vec3> positions;
    std::vector<Vec2> places;
    for (std::size_t i = 0; i < 4; ++i) {
        const std::size_t next = (i + 1) % 4;
        const Vec3 from = corners[face][i], to = corners[face][next];
        const float fromAbove = heights[i], toAbove = heights[next];
        if (fromAbove >= 0) {
            positions.push_back(from);
            places.push_back(cornerPlaces[i]);
        }
        if ((fromAbove >= 0) != (toAbove >= 0)) {
            const float share = fromAbove / (fromAbove - toAbove);
            positions.push_back(from + (to - from) * share);
            places.push_back(cornerPlaces[i] + (cornerPlaces[next] - cornerPlaces[i]) * share);
        }
    }
    if (positions.size() < 3)
        return std::nullopt;
    return faceMesh(positions, places);
}

/// How far a shaded face's bands reach beyond its edges, as a share of its side: about a pixel.
constexpr float overlap = 0.002f;
/// Cells of this many pixels a side that the parts of a face are made of.
constexpr int cellSide = 4;
/// Beyond this share of a face in parts, reading the whole picture costs less than drawing it twice.
constexpr float mostInParts = 0.4f;
/// Beyond this many stops, the picture is hardly made of rows.
constexpr std::size_t mostStops = 64;

bool isNear(Color one, Color other) {
    return std::abs(one.r - other.r) <= 1 && std::abs(one.g - other.g) <= 1 && std::abs(one.b - other.b) <= 1 &&
           std::abs(one.a - other.a) <= 1;
}

/// The colour of more than half the row, if one is.
std::optional<Color> commonColor(const Image& picture, int y) {
    // Each pixel of another colour cancels one of the leading colour's.
    Color leading = picture.at(0, y);
    int lead = 0;
    for (int x = 0; x < picture.width(); ++x) {
        const Color color = picture.at(x, y);
        if (lead == 0)
            leading = color;
        lead += color == leading ? 1 : -1;
    }
    int count = 0;
    for (int x = 0; x < picture.width(); ++x)
        count += picture.at(x, y) == leading;
    if (2 * count <= picture.width())
        return std::nullopt;
    return leading;
}

/// Whether the rows between `from` and `to` are within a step of running evenly from the one to the other.
bool runsEvenly(const std::vector<Color>& rows, int from, int to) {
    const auto channels = [](Color color) {
        return std::array<float, 4>{float(color.r), float(color.g), float(color.b), float(color.a)};
    };
    const auto first = channels(rows[from]), last = channels(rows[to]);
    for (int row = from + 1; row < to; ++row) {
        const float share = float(row - from) / float(to - from);
        const auto shown = channels(rows[row]);
        for (std::size_t c = 0; c < 4; ++c)
            if (std::abs(first[c] + (last[c] - first[c]) * share - shown[c]) > 1)
                return false;
    }
    return true;
}

Color mixed(Color one, Color other, float share) {
    const auto mix = [&](int a, int b) { return static_cast<int>(std::lround(a + (b - a) * share)); };
    return {mix(one.r, other.r), mix(one.g, other.g), mix(one.b, other.b), mix(one.a, other.a)};
}

/// A point of a face: where it lies on the cube, on its picture, and its colour.
struct Corner {
    Vec3 position;
    Vec2 place;
    Color color;
};

Corner cornerAt(std::size_t face, Vec2 place, Color color = {}) {
    const Vec3 origin = corners[face][0];
    return {origin + (corners[face][1] - origin) * place.x + (corners[face][3] - origin) * place.y, place, color};
}

/// What of a convex polygon lies where `above` is not negative.
std::vector<Corner> clippedPolygon(const std::vector<Corner>& polygon, const auto& above) {
    std::vector<Corner> kept;
    for (std::size_t i = 0; i < polygon.size(); ++i) {
        const Corner& from = polygon[i];
        const Corner& to = polygon[(i + 1) % polygon.size()];
        const float fromAbove = above(from.position), toAbove = above(to.position);
        if (fromAbove >= 0)
            kept.push_back(from);
        if ((fromAbove >= 0) != (toAbove >= 0)) {
            const float share = fromAbove / (fromAbove - toAbove);
            kept.push_back({from.position + (to.position - from.position) * share,
                            from.place + (to.place - from.place) * share, mixed(from.color, to.color, share)});
        }
    }
    return kept;
}

void addPolygon(Mesh& mesh, const std::vector<Corner>& polygon, bool colored) {
    if (polygon.size() < 3)
        return;
    const auto first = static_cast<std::uint16_t>(mesh.positions.size());
    for (const Corner& corner : polygon) {
        mesh.positions.push_back(corner.position);
        mesh.normals.push_back(-corner.position);
        mesh.texCoords.push_back(corner.place);
        if (colored)
            mesh.colors.push_back(corner.color);
        mesh.bounds.add(corner.position);
    }
    for (std::size_t i = 2; i < polygon.size(); ++i)
        mesh.indices.insert(mesh.indices.end(),
                            {first, static_cast<std::uint16_t>(first + i - 1), static_cast<std::uint16_t>(first + i)});
}

} // namespace

SkyBox::SkyBox(const std::array<std::string_view, 6>& pictures) {
    for (std::size_t face = 0; face < faces.size(); ++face)
        faces[face] = SpriteFrame::named(pictures[face]).texture;
}

void SkyBox::setHorizon(Node& model, Vec3 left, Vec3 right) {
    ground = &model;
    horizonLeft = left;
    horizonRight = right;
}

std::optional<SkyBox::Rows> SkyBox::rowsOf(const Image& picture) {
    const int width = picture.width(), height = picture.height();
    if (width < 1 || height < 2)
        return std::nullopt;
    std::vector<Color> rowColors;
    for (int y = 0; y < height; ++y) {
        const std::optional<Color> common = commonColor(picture, y);
        if (!common)
            return std::nullopt;
        rowColors.push_back(*common);
    }
    // Rows where the colours change their pace, taking as many rows as run evenly each time.
    std::vector<int> turns{0};
    for (int row = 2; row < height; ++row)
        if (!runsEvenly(rowColors, turns.back(), row))
            turns.push_back(row - 1);
    turns.push_back(height - 1);
    if (turns.size() > mostStops)
        return std::nullopt;
    Rows rows;
    // A row's colour stands at its middle, and the picture's edge rows reach to its edges.
    rows.stops.push_back(0);
    rows.colors.push_back(rowColors.front());
    for (const int row : turns) {
        rows.stops.push_back((static_cast<float>(row) + 0.5f) / static_cast<float>(height));
        rows.colors.push_back(rowColors[row]);
    }
    rows.stops.push_back(1);
    rows.colors.push_back(rowColors.back());

    // A filtered pixel mixes the picture's pixels within one of it, so a cell is read wherever one so near differs.
    const int columns = (width + cellSide - 1) / cellSide, cellRows = (height + cellSide - 1) / cellSide;
    std::vector<char> read(static_cast<std::size_t>(columns * cellRows));
    int cellsRead = 0;
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            const Color color = picture.at(x, y);
            if (color == rowColors[y] || isNear(color, rowColors[y]))
                continue;
            for (int cellY = std::max(y - 1, 0) / cellSide; cellY <= std::min(y + 1, height - 1) / cellSide; ++cellY)
                for (int cellX = std::max(x - 1, 0) / cellSide; cellX <= std::min(x + 1, width - 1) / cellSide;
                     ++cellX) {
                    char& cell = read[static_cast<std::size_t>(cellY) * columns + cellX];
                    cellsRead += cell == 0;
                    cell = 1;
                }
        }
    if (static_cast<float>(cellsRead) > mostInParts * static_cast<float>(columns * cellRows))
        return std::nullopt;
    // Runs of cells along each row of them, joined with the same run of the row above.
    struct Run {
        int left, right, top, bottom;
    };
    std::vector<Run> runs;
    for (int cellY = 0; cellY < cellRows; ++cellY)
        for (int cellX = 0; cellX < columns;) {
            if (!read[static_cast<std::size_t>(cellY) * columns + cellX]) {
                ++cellX;
                continue;
            }
            int end = cellX;
            while (end < columns && read[static_cast<std::size_t>(cellY) * columns + end])
                ++end;
            const auto above = std::ranges::find_if(
                runs, [&](const Run& run) { return run.left == cellX && run.right == end && run.bottom == cellY; });
            if (above != runs.end())
                above->bottom = cellY + 1;
            else
                runs.push_back({cellX, end, cellY, cellY + 1});
            cellX = end;
        }
    const auto fraction = [](int cells, int pixels) {
        return static_cast<float>(std::min(cells * cellSide, pixels)) / static_cast<float>(pixels);
    };
    for (const Run& run : runs) {
        const float left = fraction(run.left, width), top = fraction(run.top, height);
        rows.parts.push_back({left, top, fraction(run.right, width) - left, fraction(run.bottom, height) - top});
    }
    return rows;
}

void SkyBox::shadeRows() {
    shadesRows = true;
    rowsLooked = 0;
    rows = {};
}

void SkyBox::draw(DrawList& list, const Matrix& toWorld) {
    // A face a frame, so that the first frame does not wait for all six pictures to be read.
    if (shadesRows && rowsLooked < faces.size()) {
        if (const TexturePtr& face = faces[rowsLooked])
            rows[rowsLooked] = rowsOf(face->pixels());
        ++rowsLooked;
    }
    // Only its turn counts: it stands around the eye.
    Matrix turn = toWorld;
    turn.m[12] = turn.m[13] = turn.m[14] = 0;
    const Vec3 eye = list.cameraEye();
    const Matrix placed = Matrix::translation(eye) * turn * Matrix::scaling(Vec3{halfSide, halfSide, halfSide});
    // Upwards from the plane through the eye and the horizon, of length 1.
    Vec3 up;
    if (const Node* model = ground.get()) {
        const Matrix modelToWorld = model->worldTransform();
        up = (modelToWorld.apply(horizonRight) - eye).cross(modelToWorld.apply(horizonLeft) - eye);
        const float length = lengthOf(up);
        up = length > 0 && std::isfinite(length) ? up / length : Vec3{};
    }
    const float reach = belowHorizon * lengthOf(placed.apply(Vec3{1, 0, 0}) - eye);
    const auto above = [&](Vec3 corner) { return up.dot(placed.apply(corner) - eye) + reach; };
    const auto isShown = [&](Vec3 corner) { return up == Vec3{} || above(corner) >= 0; };
    // Around the eye, it fills the view, or with its ground when that hides what it leaves out.
    const Node* hiding = ground.get();
    const bool fills = std::ranges::all_of(faces, [](const TexturePtr& face) { return face != nullptr; }) &&
                       (!hiding || (hiding->isVisible() && hiding->shownColor().a == 255));
    // What its horizon leaves of it the models hide little of.
    const SolidPaint paint{.lightMask = 0, .far = true, .fillsView = fills, .first = hiding != nullptr};
    for (std::size_t face = 0; face < faces.size(); ++face) {
        if (!faces[face])
            continue;
        if (const auto& shaded = rows[face]) {
            if (std::ranges::none_of(corners[face], isShown))
                continue;
            auto bands = std::make_shared<Mesh>();
            // The bands reach a little beyond the face, over the next one's edge: the corners of their ends lie on
            // its edges, where the next face has none, and the pixels along the seam would be left undrawn.
            const auto reach = [&](float place) { return place <= 0 ? -overlap : place >= 1 ? 1 + overlap : place; };
            for (std::size_t stop = 1; stop < shaded->stops.size(); ++stop) {
                const float top = reach(shaded->stops[stop - 1]), bottom = reach(shaded->stops[stop]);
                const Color from = shaded->colors[stop - 1], to = shaded->colors[stop];
                std::vector<Corner> band{
                    cornerAt(face, {-overlap, top}, from), cornerAt(face, {1 + overlap, top}, from),
                    cornerAt(face, {1 + overlap, bottom}, to), cornerAt(face, {-overlap, bottom}, to)};
                if (up != Vec3{})
                    band = clippedPolygon(band, [&](Vec3 corner) { return above(corner); });
                addPolygon(*bands, band, true);
            }
            auto parts = std::make_shared<Mesh>();
            for (const Rect& part : shaded->parts) {
                const std::vector<Corner> quad{cornerAt(face, part.origin()), cornerAt(face, {part.right(), part.y}),
                                               cornerAt(face, {part.right(), part.top()}),
                                               cornerAt(face, {part.x, part.top()})};
                if (std::ranges::any_of(quad, [&](const Corner& corner) { return isShown(corner.position); }))
                    addPolygon(*parts, quad, false);
            }
            SolidPaint shading = paint;
            shading.shader = &Shader::cornerColors();
            if (!bands->empty())
                list.solid(placed, std::move(bands), faces[face], shownColor(), shading);
            if (!parts->empty())
                list.solid(placed, std::move(parts), faces[face], shownColor(), paint);
            continue;
        }
        const std::optional<MeshPtr> shown = up == Vec3{} ? faceMeshes()[face] : clippedFace(face, above);
        if (shown)
            list.solid(placed, *shown, faces[face], shownColor(), paint);
    }
}

} // namespace nivaro
