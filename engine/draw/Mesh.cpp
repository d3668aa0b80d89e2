#include "engine/draw/Mesh.h"

#include "engine/core/Log.h"
#include "engine/core/Services.h"
#include "engine/io/Files.h"

#include <tiny_obj_loader.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <map>
#include <span>
#include <sstream>
#include <tuple>

namespace nivaro {
namespace {

std::string folderOf(std::string_view name) {
    const auto slash = name.rfind('/');
    return slash == std::string_view::npos ? std::string() : std::string(name.substr(0, slash + 1));
}

/// What went wrong with a model, for the log.
struct Damage {
    std::string reason;
};

bool finite(Vec3 value) {
    return std::isfinite(value.x) && std::isfinite(value.y) && std::isfinite(value.z);
}

Vec3 normalised(Vec3 value) {
    const float length = std::sqrt(value.dot(value));
    return length > 0 && std::isfinite(length) ? value / length : Vec3{};
}

/// Turns the parsed file into one list of corners, sharing a corner wherever the file does.
class MeshBuilder {
public:
    explicit MeshBuilder(const tinyobj::attrib_t& attributes) : attributes(attributes) {}

    using Key = std::tuple<int, int, int>;

    void addShape(const tinyobj::mesh_t& shape) {
        std::size_t first = 0;
        for (const unsigned char corners : shape.num_face_vertices) {
            if (first + corners > shape.indices.size())
                throw Damage{"a face runs past the end of the file"};
            if (corners == 3)
                addTriangle(&shape.indices[first]);
            first += corners;
        }
    }

    Mesh finish() && {
        if (mesh.indices.empty())
            throw Damage{"it has no triangles"};
        return std::move(mesh);
    }

private:
    Vec3 position(int index) const { return triple(attributes.vertices, index, "position"); }

    Vec3 triple(const std::vector<tinyobj::real_t>& values, int index, const char* what) const {
        if (index < 0 || static_cast<std::size_t>(index) * 3 + 2 >= values.size())
            throw Damage{fmt::format("a face names {} {}, which it does not have", what, index + 1)};
        const Vec3 value{values[index * 3], values[index * 3 + 1], values[index * 3 + 2]};
        if (!finite(value))
            throw Damage{fmt::format("{} {} is not a number", what, index + 1)};
        return value;
    }

    Vec2 texCoord(int index) const {
        if (index < 0)
            return {};
        if (static_cast<std::size_t>(index) * 2 + 1 >= attributes.texcoords.size())
            throw Damage{fmt::format("a face names texture place {}, which it does not have", index + 1)};
        const float u = attributes.texcoords[index * 2];
        const float v = attributes.texcoords[index * 2 + 1];
        if (!std::isfinite(u) || !std::isfinite(v))
            throw Damage{fmt::format("texture place {} is not a number", index + 1)};
        // The file counts v from the bottom of the picture.
        return {u, 1 - v};
    }

    void addTriangle(const tinyobj::index_t* corners) {
        const Vec3 at[3] = {position(corners[0].vertex_index), position(corners[1].vertex_index),
                            position(corners[2].vertex_index)};
        const Vec3 flat = normalised((at[1] - at[0]).cross(at[2] - at[0]));
        const bool hasNormals =
            corners[0].normal_index >= 0 && corners[1].normal_index >= 0 && corners[2].normal_index >= 0;
        for (int corner = 0; corner < 3; ++corner) {
            const tinyobj::index_t& index = corners[corner];
            Vec3 normal = flat;
            if (hasNormals)
                if (const Vec3 given = normalised(triple(attributes.normals, index.normal_index, "normal"));
                    given != Vec3{})
                    normal = given;
            // Corners without a normal of their own belong to their triangle alone.
            const Key key{index.vertex_index, hasNormals ? index.normal_index : -1 - triangles, index.texcoord_index};
            mesh.indices.push_back(cornerFor(key, at[corner], normal, texCoord(index.texcoord_index)));
        }
        ++triangles;
    }

    std::uint16_t cornerFor(const Key& key, Vec3 position, Vec3 normal, Vec2 texCoord) {
        if (const auto found = shared.find(key); found != shared.end())
            return found->second;
        if (mesh.positions.size() >= Mesh::maxCorners)
            throw Damage{fmt::format("it has more than {} corners", Mesh::maxCorners)};
        const auto index = static_cast<std::uint16_t>(mesh.positions.size());
        mesh.positions.push_back(position);
        mesh.normals.push_back(normal == Vec3{} ? Vec3{0, 0, 1} : normal);
        mesh.texCoords.push_back(texCoord);
        mesh.bounds.add(position);
        shared.emplace(key, index);
        return index;
    }

    const tinyobj::attrib_t& attributes;
    std::map<Key, std::uint16_t> shared;
    int triangles = 0;
    Mesh mesh;
};

std::string textureOf(const std::vector<tinyobj::shape_t>& shapes, const std::vector<tinyobj::material_t>& materials,
                      const std::string& folder) {
    for (const tinyobj::shape_t& shape : shapes)
        for (const int material : shape.mesh.material_ids)
            if (material >= 0 && static_cast<std::size_t>(material) < materials.size() &&
                !materials[material].diffuse_texname.empty())
                return folder + materials[material].diffuse_texname;
    return {};
}

/// Whether the word is a whole number that is finite, as a corner, a normal or a texture place must be.
bool isFiniteNumber(std::string_view word) {
    float value = 0;
    const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), value);
    return error == std::errc() && end == word.data() + word.size() && std::isfinite(value);
}

/// Whether the word is a face's corner: a position, and perhaps a texture place and a normal, each a whole number.
bool isFaceCorner(std::string_view word) {
    int part = 0;
    for (std::string_view rest = word;; ++part) {
        const std::size_t slash = rest.find('/');
        const std::string_view field = rest.substr(0, slash);
        int index = 0;
        const auto [end, error] = std::from_chars(field.data(), field.data() + field.size(), index);
        // Only the texture place may be left out.
        const bool skipped = field.empty() && part == 1 && slash != std::string_view::npos;
        if (!skipped && (error != std::errc() || end != field.data() + field.size()))
            return false;
        if (slash == std::string_view::npos)
            return part <= 2;
        rest.remove_prefix(slash + 1);
    }
}

/// Whether the words are a corner's number, then joints and their weights: each a finite number, and each joint one
/// that the reader can take as a whole number.
bool isSkinWeights(std::span<const std::string_view> words) {
    int corner = 0;
    const std::string_view first = words.front();
    if (const auto [end, error] = std::from_chars(first.data(), first.data() + first.size(), corner);
        error != std::errc() || end != first.data() + first.size())
        return false;
    constexpr float beyondJoints = 2147483648.0f;
    for (std::size_t at = 1; at < words.size(); ++at) {
        float value = 0;
        const std::string_view word = words[at];
        const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), value);
        const bool isJoint = at % 2 == 1;
        if (error != std::errc() || end != word.data() + word.size() || !std::isfinite(value) ||
            (isJoint && value >= beyondJoints))
            return false;
    }
    return true;
}

/// Calls `check` with the words of every line that has any, and its number; a line that is cut short, as the last one
/// of a file that was cut is, is damage.
template <typename Check>
void forEachLine(std::string_view bytes, Check check) {
    if (!bytes.empty() && bytes.back() != '\n')
        throw Damage{"its last line is cut short"};
    int number = 0;
    std::vector<std::string_view> words;
    for (std::size_t start = 0; start < bytes.size();) {
        const std::size_t end = bytes.find('\n', start);
        std::string_view line = bytes.substr(start, end - start);
        start = end + 1;
        ++number;
        if (line.ends_with('\r'))
            line.remove_suffix(1);
        words.clear();
        for (std::size_t at = line.find_first_not_of(" \t"); at != std::string_view::npos;
             at = line.find_first_not_of(" \t", at)) {
            const std::size_t wordEnd = std::min(line.find_first_of(" \t", at), line.size());
            words.push_back(line.substr(at, wordEnd - at));
            at = wordEnd;
        }
        if (!words.empty())
            check(number, line, std::span<const std::string_view>(words));
    }
}

/// The reader takes what it can of a line and goes on, so a model that was cut, or has words for numbers, is caught
/// here: each line of corners, normals, texture places, faces and skin weights must be whole, and so must the last
/// line.
void checkLines(std::string_view bytes) {
    forEachLine(bytes, [](int number, std::string_view line, std::span<const std::string_view> words) {
        const std::string_view kind = words.front();
        const auto fields = words.subspan(1);
        const std::size_t needed = kind == "f"                   ? 3
                                   : kind == "vt"                ? 2
                                   : kind == "v" || kind == "vn" ? 3
                                   : kind == "vw"                ? 1
                                                                 : 0;
        if (needed == 0)
            return;
        const bool whole = fields.size() >= needed &&
                           (kind == "vw" ? isSkinWeights(fields)
                                         : std::ranges::all_of(fields, kind == "f" ? isFaceCorner : isFiniteNumber));
        if (!whole)
            throw Damage{fmt::format("line {} is not whole: {}", number, line)};
    });
}

/// The material reader, too, takes zero for a number that it cannot read and skips what it does not know, so a
/// library that was cut or garbled is caught here: its colours are one to three numbers, its other properties one,
/// its materials and pictures have names, nothing is a control character, and it defines a material.
template <std::size_t count>
bool isOneOf(std::string_view word, const std::string_view (&words)[count]) {
    return std::ranges::find(words, word) != std::end(words);
}

void checkMaterials(std::string_view bytes) {
    static constexpr std::string_view colours[] = {"Ka", "Kd", "Ks", "Kt", "Tf", "Ke"};
    static constexpr std::string_view numbers[] = {"Ni", "Ns", "d",  "Tr",  "illum", "Pr",
                                                   "Pm", "Ps", "Pc", "Pcr", "aniso", "anisor"};
    static constexpr std::string_view named[] = {"newmtl",   "map_Ka", "map_Kd", "map_Ks",   "map_Ns", "map_bump",
                                                 "map_Bump", "bump",   "map_d",  "map_disp", "disp",   "refl",
                                                 "map_Pr",   "map_Pm", "map_Ps", "map_Ke",   "norm"};
    if (const auto control = std::ranges::find_if(
            bytes, [](char c) { return static_cast<unsigned char>(c) < 0x20 && c != '\t' && c != '\r' && c != '\n'; });
        control != bytes.end())
        throw Damage{fmt::format("it holds the control character {:#04x}", static_cast<unsigned char>(*control))};
    bool definesOne = false;
    forEachLine(bytes, [&](int number, std::string_view line, std::span<const std::string_view> words) {
        const std::string_view kind = words.front();
        const auto fields = words.subspan(1);
        const std::size_t most = isOneOf(kind, colours) ? 3 : isOneOf(kind, numbers) ? 1 : 0;
        const bool whole = most > 0
                               ? !fields.empty() && fields.size() <= most && std::ranges::all_of(fields, isFiniteNumber)
                               : !fields.empty() || !isOneOf(kind, named);
        if (!whole)
            throw Damage{fmt::format("line {} is not whole: {}", number, line)};
        definesOne = definesOne || kind == "newmtl";
    });
    if (!definesOne)
        throw Damage{"it defines no material"};
}

/// Reads the material files that a model names from the package, beside the model. One that is missing or damaged
/// is reported, and the model keeps the plain material, as if it named none.
class PackageMaterials : public tinyobj::MaterialReader {
public:
    explicit PackageMaterials(std::string folder) : folder(std::move(folder)) {}

    bool operator()(const std::string& file, std::vector<tinyobj::material_t>* materials,
                    std::map<std::string, int>* names, std::string* warning, std::string* error) override {
        const std::string name = folder + file;
        const std::optional<std::string> bytes = files().readResource(name);
        if (!bytes)
            return false;
        try {
            checkMaterials(*bytes);
        } catch (const Damage& damage) {
            logError("The material library {} is damaged: {}", name, damage.reason);
            files().reportMissing(name);
            return false;
        }
        std::istringstream stream(*bytes);
        tinyobj::LoadMtl(names, materials, &stream, warning, error);
        return true;
    }

private:
    std::string folder;
};

Mesh parseObj(std::string_view bytes, std::string_view name) {
    checkLines(bytes);
    tinyobj::attrib_t attributes;
    std::vector<tinyobj::shape_t> shapes;
    std::vector<tinyobj::material_t> materials;
    std::string warning;
    std::string error;
    std::istringstream stream{std::string(bytes)};
    PackageMaterials materialFiles(folderOf(name));
    if (!tinyobj::LoadObj(&attributes, &shapes, &materials, &warning, &error, &stream, &materialFiles, true))
        throw Damage{error.empty() ? "it cannot be read" : error};
    MeshBuilder builder(attributes);
    for (const tinyobj::shape_t& shape : shapes)
        builder.addShape(shape.mesh);
    Mesh mesh = std::move(builder).finish();
    mesh.texture = textureOf(shapes, materials, folderOf(name));
    return mesh;
}

} // namespace

void Box3::add(Vec3 point) {
    if (empty()) {
        min = max = point;
        return;
    }
    min = {std::min(min.x, point.x), std::min(min.y, point.y), std::min(min.z, point.z)};
    max = {std::max(max.x, point.x), std::max(max.y, point.y), std::max(max.z, point.z)};
}

Mesh parseMesh(std::string_view bytes, std::string_view name) {
    try {
        return parseObj(bytes, name);
    } catch (const Damage& damage) {
        logError("The model {} is damaged: {}", name, damage.reason);
    } catch (const std::exception& failure) {
        logError("The model {} is damaged: {}", name, failure.what());
    }
    return {};
}

MeshCache& meshCache() {
    return service<MeshCache>();
}

MeshPtr MeshCache::load(std::string_view file) {
    std::string key = files().fullPath(file);
    if (key.empty())
        key = file;
    if (const auto found = meshes.find(key); found != meshes.end())
        return found->second;
    const std::optional<std::string> bytes = files().readResource(file);
    auto mesh = std::make_shared<const Mesh>(bytes ? parseMesh(*bytes, file) : Mesh{});
    if (bytes && mesh->empty())
        files().reportMissing(file);
    meshes.emplace(std::move(key), mesh);
    return mesh;
}

void MeshCache::remove(std::string_view file) {
    std::string key = files().fullPath(file);
    meshes.erase(key.empty() ? std::string(file) : key);
}

} // namespace nivaro
