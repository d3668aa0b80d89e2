#pragma once

#include "engine/core/Color.h"
#include "engine/core/Geometry.h"

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace nivaro {

/// An axis-aligned box in the 3D world; empty while `min` lies beyond `max` on some axis.
struct Box3 {
    Vec3 min{1, 1, 1};
    Vec3 max{-1, -1, -1};

    bool empty() const { return min.x > max.x || min.y > max.y || min.z > max.z; }
    Vec3 size() const { return empty() ? Vec3{} : max - min; }
    Vec3 centre() const { return empty() ? Vec3{} : (min + max) * 0.5f; }
    /// Grows to hold the point.
    void add(Vec3 point);

    // Faces belong to the box, so a point on one is inside and boxes that touch intersect.
    bool contains(Vec3 point) const {
        return point.x >= min.x && point.x <= max.x && point.y >= min.y && point.y <= max.y && point.z >= min.z &&
               point.z <= max.z;
    }
    bool intersects(const Box3& other) const {
        return !empty() && !other.empty() && min.x <= other.max.x && other.min.x <= max.x && min.y <= other.max.y &&
               other.min.y <= max.y && min.z <= other.max.z && other.min.z <= max.z;
    }
};

/// A model's shape, as the 3D painter draws it: triangles whose corners share one list.
struct Mesh {
    /// At most this many corners, so that an index fits the 16 bits that every GL driver draws.
    static constexpr std::size_t maxCorners = 65536;

    /// One of each for every corner, in the model's own units.
    std::vector<Vec3> positions;
    /// Of length 1. Where the file gives none, those of the flat triangle.
    std::vector<Vec3> normals;
    /// Fractions of the picture, from its top left corner; (0, 0) where the file gives none.
    std::vector<Vec2> texCoords;
    /// Where given, one for each corner, premultiplied, which a program of its own takes as `color`; files give none.
    std::vector<Color> colors;
    /// Three to a triangle, counter-clockwise as seen from outside.
    std::vector<std::uint16_t> indices;
    /// Of all the corners; empty for an empty mesh.
    Box3 bounds;
    /// The picture that the file names for it, as a package name; empty when it names none.
    std::string texture;

    bool empty() const { return indices.empty(); }
    int triangleCount() const { return static_cast<int>(indices.size() / 3); }
};

using MeshPtr = std::shared_ptr<const Mesh>;

/// Reads the bytes of a model, whatever its name ends in: OBJ text. `name` is the package name of the file, which
/// the materials and pictures it names are found beside. A damaged or cut model is logged, with the name and the
/// reason, and gives an empty mesh.
Mesh parseMesh(std::string_view bytes, std::string_view name);

/// Every model file, read once. Never null: a missing or damaged model is reported once and gives an empty mesh.
class MeshCache {
public:
    MeshPtr load(std::string_view file);
    void remove(std::string_view file);
    void clear() { meshes.clear(); }
    int count() const { return static_cast<int>(meshes.size()); }

private:
    /// By full path, or by name for one that does not exist.
    std::unordered_map<std::string, MeshPtr> meshes;
};

MeshCache& meshCache();

} // namespace nivaro
