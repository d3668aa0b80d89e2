#include "engine/Engine.h"
#include "engine/animation/AnimatedLayout.h"
#include "engine/animation/AnimationFiles.h"
#include "engine/animation/Armature.h"
#include "engine/animation/ParticleSystem.h"
#include "engine/draw/FrameCache.h"
#include "engine/draw/Image.h"
#include "engine/draw/Mesh.h"
#include "engine/draw/NineSlice.h"
#include "engine/draw/ParticleSystem3D.h"
#include "engine/draw/Sprite.h"
#include "engine/draw/Sprite3D.h"
#include "engine/io/Files.h"
#include "engine/scene/Director.h"
#include "engine/text/BitmapFont.h"
#include "engine/text/BitmapLabel.h"
#include "engine/text/Font.h"
#include "engine/text/Label.h"
#include "tests/fuzz/FuzzTarget.h"
#include "tests/fuzz/ScratchPackage.h"

#include <turbojpeg.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <set>

namespace nivaro {
namespace {

using namespace std::string_literals;
using Inputs = std::vector<std::string>;
using Compressor = std::unique_ptr<void, decltype([](tjhandle handle) { tjDestroy(handle); })>;

const char* const input = "input.json";
const Place middle{.at = {320, 568}};

std::string folderOf(const std::string& file) {
    return file.substr(0, file.rfind('/') + 1);
}

/// The fonts, and side by side the pictures and sheets that lie beside any sheet, particle or keyframe file. So an
/// input finds those that its seed names.
class FormatPackage : public ScratchPackage {
public:
    FormatPackage() : ScratchPackage("fonts/") {
        std::set<std::string> folders;
        for (const char* ending : {".plist", ".ExportJson", ".csb"})
            for (const std::string& file : packageFiles("", ending))
                folders.insert(folderOf(file));
        for (const char* ending : {".plist", ".png"})
            for (const std::string& file : packageFiles("", ending))
                if (folders.contains(folderOf(file)))
                    link(file, file.substr(folderOf(file).size()));
    }
};

/// The engine alone on a package that holds the input, with an empty scene running.
class Bench {
public:
    Bench(ScratchPackage& package, const std::string& name, std::string_view bytes)
        : engine(configFor(package, name, bytes)) {
        director().replaceScene(std::make_unique<Scene>());
        engine.runFrame();
    }
    explicit Bench(std::string_view bytes) : Bench(formatPackage(), input, bytes) {}

    static Scene& scene() { return *director().runningScene(); }

    /// Draws every frame, and passes over this many seconds in all.
    void play(int frames, float seconds) {
        director().setTimeScale(seconds * 60 / static_cast<float>(frames));
        for (int frame = 0; frame < frames; ++frame) {
            engine.runFrame();
            drawWithoutGl();
        }
    }

private:
    static ScratchPackage& formatPackage() {
        static FormatPackage package;
        return package;
    }

    static EngineConfig configFor(ScratchPackage& package, const std::string& name, std::string_view bytes) {
        package.put(name, bytes);
        return {.packageFolder = package.path()};
    }

    Engine engine;
};

Inputs contentsOf(std::initializer_list<const char*> endings, bool (*wanted)(const std::string& bytes) = nullptr) {
    Inputs found;
    for (const char* ending : endings)
        for (const std::string& file : packageFiles("", ending))
            if (std::string bytes = packageFile(file); !wanted || wanted(bytes))
                found.push_back(std::move(bytes));
    return found;
}

/// A sprite sheet's index packed with its texture, which a scratch package can hold whole.
bool isSheet(const std::string& bytes) {
    return bytes.find("\"texture\"") != std::string::npos;
}

/// A sheet's index, packed or loose (frames only, each a picture of its own), is no particle file.
bool isParticles(const std::string& bytes) {
    return !isSheet(bytes) && bytes.find("\"frames\"") == std::string::npos;
}

bool showSheet(std::string_view bytes) {
    Bench bench(bytes);
    if (!frameCache().addSheet(input))
        return false;
    for (const SpriteFrame& frame : loadSheet(input)) {
        insist(frameCache().find(frame.name), "every frame of a loaded sheet is found");
        bench.scene().add<Sprite>(middle, frame.name);
        bench.scene().add<Sprite>(middle, frame).setRotation(30);
        bench.scene().add<NineSlice>(middle, frame.name, Size{200, 80});
    }
    frameCache().removeSheet(input);
    bench.play(1, 1);
    return true;
}

bool stepParticles(std::string_view bytes) {
    Bench bench(bytes);
    if (!animationFiles().particles(input))
        return false;
    const auto positions = static_cast<ParticlePositions>(bytes.size() % 3);
    const Handle system = bench.scene().add<ParticleSystem>(middle, input, ParticleOptions{positions});
    bench.play(3, 0.05f);
    if (system)
        system->shift({40, 0});
    bench.play(5, 2);
    return true;
}

bool playKeyframes(std::string_view bytes) {
    constexpr int mostAnimations = 6;
    Bench bench(bytes);
    if (!animationFiles().keyframes(input))
        return false;
    armatureCache().add(input);
    auto& armature = bench.scene().add<Armature>(middle, "input");
    for (int index = 0; index < std::min(armature.animationCount(), mostAnimations); ++index) {
        armature.play(index);
        bench.play(2, 2.0f / 60);
        bench.play(4, 1.3f);
    }
    armature.remove();
    auto& layout = bench.scene().add<AnimatedLayout>(middle, input);
    layout.playFrames(3, 20, Looping::Forever);
    bench.play(2, 0.5f);
    layout.showFrame(7);
    bench.play(1, 0.1f);
    layout.play(layout.animationName(), Looping::Once);
    layout.removeOnComplete();
    bench.play(2, 5);
    return true;
}

bool writeInListedFonts(std::string_view bytes) {
    static ScratchPackage package("fonts/");
    const Bench bench(package, "fonts/fonts.json", bytes);
    for (const char* font : {"", "Arial", "fonts/Arial-BoldMT"}) {
        auto& label = bench.scene().add<Label>(middle, "A 雪\n7", font, 12);
        label.setWrapWidth(20);
        label.shrinkToWidth(15);
    }
    drawWithoutGl(true);
    return fontLibrary().find("") != nullptr;
}

/// The pictures of the package's bitmap fonts side by side, so that an input finds the one that its seed names.
class FontPicturePackage : public ScratchPackage {
public:
    FontPicturePackage() : ScratchPackage("fonts/") {
        for (const std::string& font : packageFiles("", ".fnt")) {
            const std::string picture = font.substr(0, font.rfind('.')) + ".png";
            link(picture, picture.substr(folderOf(picture).size()));
        }
    }
};

bool writeInBitmapFont(std::string_view bytes) {
    static FontPicturePackage package;
    const Bench bench(package, "input.fnt", bytes);
    const auto font = bitmapFonts().load("input.fnt");
    auto& label = bench.scene().add<BitmapLabel>(middle, "", "input.fnt");
    insist(label.size() == Size(), "empty text has no size");
    label.setText("0123456789x\nA 雪\xff");
    label.setScale(0.7f);
    const Size size = label.size();
    insist(std::isfinite(size.width) && std::isfinite(size.height) && size.width >= 0 && size.height >= 0,
           "a bitmap label has a size");
    if (font)
        bench.scene().add<CharMapLabel>(middle, "0123", font->picture, Size{64, 86}, U'0');
    drawWithoutGl(true);
    return font != nullptr;
}

/// A picture that goes into GL a band at a time must come as the same pixels as it does whole, or be refused both ways.
void compareBands(std::string_view bytes, const Image& whole) {
    // From one row to as many as the game takes, so that bands end within and at the ends of the decoder's blocks.
    const int rows = 1 + static_cast<int>(bytes.size() % 64);
    int next = 0;
    const Image::Bands bands =
        Image::decodeInBands(bytes, rows, [&](Size size, int top, int count, const Color* pixels) {
            insist(top == next && count == std::min(rows, static_cast<int>(size.height) - top) && count > 0,
                   "bands follow one another down the picture");
            next += count;
            if (whole.empty())
                return;
            insist(size == whole.size(), "bands are of a picture of the size that it has whole");
            insist(std::equal(pixels, pixels + static_cast<std::size_t>(count) * whole.width(), &whole.at(0, top)),
                   "a band has the pixels of the picture whole");
        });
    switch (bands) {
    case Image::Bands::unsuited:
        insist(next == 0, "a picture that is unsuited to bands gives none");
        break;
    case Image::Bands::given:
        insist(!whole.empty() && next == whole.height(), "a picture given in bands is given whole");
        break;
    case Image::Bands::damaged:
        insist(whole.empty(), "a picture that is damaged in bands is damaged whole");
        break;
    }
}

bool showPicture(std::string_view bytes) {
    // Larger ones take the same path, and so long that nothing else would be tried.
    constexpr float mostPixels = 300'000;
    const std::optional<Size> size = Image::measure(bytes);
    if (!size || size->width * size->height > mostPixels)
        return false;
    static ScratchPackage package("input");
    const Bench bench(package, input, bytes);
    const SpriteFrame& frame = bench.scene().add<Sprite>(middle, input).frame();
    insist(frame && frame.size() == *size, "a sprite has its picture's size");
    drawWithoutGl();
    const Image image = frame.texture->pixels();
    compareBands(bytes, image);
    if (image.empty())
        return false;
    insist(image.size() == *size || std::max(size->width, size->height) > Image::maxSide,
           "the header tells the size that the decoder finds");
    insist(std::max(image.width(), image.height()) <= Image::maxSide, "no picture is too large for a texture");
    return !image.shrunk(3).empty();
}

/// The fonts, and the picture that the shipped material library names.
class ModelPackage : public ScratchPackage {
public:
    ModelPackage() : ScratchPackage("fonts/") { link(folderOf(materialLibrary) + modelPicture, modelPicture); }

    static constexpr const char* materialLibrary = "image/ModeGeometry134/boss.mtl";
    static constexpr const char* modelPicture = "boss.png";
};

const char* const model = "input.obj";
const char* const modelMaterials = "input.mtl";

/// The model, and after a zero byte the material library that it may name.
bool loadModel(std::string_view bytes) {
    static ModelPackage package;
    const std::size_t end = bytes.find('\0');
    package.put(modelMaterials, end == std::string_view::npos ? "" : bytes.substr(end + 1));
    Bench bench(package, model, bytes.substr(0, end));
    const MeshPtr mesh = meshCache().load(model);
    const std::size_t corners = mesh->positions.size();
    insist(mesh->normals.size() == corners && mesh->texCoords.size() == corners, "every corner has all its parts");
    insist(mesh->indices.size() % 3 == 0 && corners <= Mesh::maxCorners, "a mesh is whole triangles");
    for (const std::uint16_t index : mesh->indices)
        insist(index < corners, "a triangle names corners that exist");
    for (std::size_t corner = 0; corner < corners; ++corner) {
        const Vec3 at = mesh->positions[corner];
        const Box3& bounds = mesh->bounds;
        insist(at.x >= bounds.min.x && at.y >= bounds.min.y && at.z >= bounds.min.z && at.x <= bounds.max.x &&
                   at.y <= bounds.max.y && at.z <= bounds.max.z,
               "the bounds hold every corner");
        const float length = mesh->normals[corner].dot(mesh->normals[corner]);
        insist(length > 0.99f && length < 1.01f, "normals are of length 1");
    }
    bench.scene().add<Sprite3D>(middle, model).setRotation3D({30, 40, 0});
    drawWithoutGl(true);
    return !mesh->empty();
}

/// The shipped models, each with the material library that it names, which is found beside it.
Inputs models() {
    constexpr std::string_view library = "mtllib ";
    Inputs found;
    for (const char* ending : {".obj", ".c3t", ".c3b"})
        for (const std::string& file : packageFiles("", ending)) {
            std::string bytes = packageFile(file);
            if (const std::size_t named = bytes.find(library); named != std::string::npos) {
                const std::size_t start = named + library.size();
                const std::size_t end = bytes.find_first_of("\r\n", start);
                const std::string name = bytes.substr(start, end - start);
                bytes.replace(start, name.size(), modelMaterials);
                bytes += '\0' + packageFile(folderOf(file) + name);
            }
            found.push_back(std::move(bytes));
        }
    return found;
}

/// A picture beside the material, another elsewhere, and a particle file for the material to dress.
class MaterialPackage : public ScratchPackage {
public:
    MaterialPackage() : ScratchPackage("fonts/") {
        const std::string picture = packageFiles("", ".png").front();
        link(picture, "materials/spark.png");
        link(picture, "textures/glow.png");
        put("materials/trail.pu", R"({"count": 30, "life": 0.5, "speed": 80, "size": 12, "duration": -1})");
    }
};

bool dressParticles(std::string_view bytes) {
    static MaterialPackage package;
    const std::string material = "materials/input.material";
    Bench bench(package, material, bytes);
    const SpriteFrame picture = materialPicture(material);
    auto& effect =
        bench.scene().add<ParticleSystem3D>({.at = {320, 568}, .scale = 0.15f}, "materials/trail.pu", material);
    effect.setRotation3D({90, 0, 0});
    effect.start();
    bench.play(3, 0.3f);
    insist(effect.particleCount() > 0, "a started effect has particles");
    return static_cast<bool>(picture);
}

Inputs materials() {
    return {R"({"picture": "spark.png"})", R"({"picture": "textures/glow.png"})"};
}

/// A small photo that lies on its side, as Exif tells it in either byte order.
Inputs photos() {
    const Engine engine;
    insist(Image(24, 10, colors::red).save("photo.jpg"), "a photo can be saved");
    const std::string photo = fileBytes(files().writablePath() + "photo.jpg");
    Inputs turned;
    for (const std::string& tiff : {"MM\0*\0\0\0\10\0\1\1\22\0\3\0\0\0\1\0\6\0\0"s, //
                                    "II*\0\10\0\0\0\1\0\22\1\3\0\1\0\0\0\10\0\0\0"s})
        turned.push_back(photo.substr(0, 2) + "\xff\xe1\0\36Exif\0\0"s + tiff + photo.substr(2));
    return turned;
}

/// Small photos of an odd size, busy and soft, stored as the JPEG encoder can: colour at half the columns and rows,
/// at half the columns in several scans, and none.
Inputs oddPhotos() {
    constexpr int width = 45, height = 27;
    std::vector<std::uint8_t> pixels;
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            for (const int channel : {x * 255 / width, y * 255 / height, x * y * 7 % 256})
                pixels.push_back(static_cast<std::uint8_t>(channel));
    const struct {
        int subsampling, flags;
    } layouts[] = {{TJSAMP_420, 0}, {TJSAMP_422, TJFLAG_PROGRESSIVE}, {TJSAMP_GRAY, 0}};
    Inputs found;
    for (const auto& [subsampling, flags] : layouts) {
        // One encoder each: one that has written scans one after another may leave some of them in the next file.
        const Compressor compressor(tjInitCompress());
        unsigned char* bytes = nullptr;
        unsigned long size = 0;
        insist(tjCompress2(compressor.get(), pixels.data(), width, 0, height, TJPF_RGB, &bytes, &size, subsampling, 80,
                           flags) == 0,
               "a photo can be encoded");
        found.emplace_back(reinterpret_cast<const char*>(bytes), size);
        tjFree(bytes);
    }
    return found;
}

Inputs smallPictures() {
    Inputs pictures = photos();
    for (std::string& bytes : oddPhotos())
        pictures.push_back(std::move(bytes));
    for (std::string& bytes : contentsOf({".png", ".jpg"}, [](const std::string& each) { return each.size() < 1000; }))
        pictures.push_back(std::move(bytes));
    return pictures;
}

constexpr FuzzTarget targets[] = {
    {"sprite-sheet", showSheet, [] { return contentsOf({".plist"}, isSheet); }},
    {"particles", stepParticles, [] { return contentsOf({".plist"}, isParticles); }},
    {"keyframes", playKeyframes,
     [] {
         return contentsOf({".ExportJson", ".csb"});
     }},
    {"font-list", writeInListedFonts, [] { return contentsOf({"fonts.json"}); }},
    {"bitmap-font", writeInBitmapFont, [] { return contentsOf({".fnt"}); }},
    {"picture", showPicture, smallPictures},
    {"material", dressParticles, materials},
    {"model", loadModel, models},
};

} // namespace

std::span<const FuzzTarget> engineFuzzTargets() {
    return targets;
}

} // namespace nivaro
