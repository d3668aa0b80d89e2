#include "engine/draw/gl/WarmUp.h"

#include "engine/core/Matrix.h"
#include "engine/draw/Image.h"
#include "engine/draw/Mesh.h"
#include "engine/draw/Shader.h"

#include <cmath>

namespace nivaro {
namespace {

/// Points on a side: above what the batcher lets share a batch of a costlier state.
constexpr float side = 130;
constexpr Color seeThrough{128, 128, 128, 128};

std::shared_ptr<const Mesh> triangle() {
    auto mesh = std::make_shared<Mesh>();
    mesh->positions = {{-1, -1, 0}, {1, -1, 0}, {0, 1, 0}};
    mesh->normals.assign(3, {0, 0, 1});
    mesh->texCoords = {{0, 1}, {1, 1}, {0.5f, 0}};
    mesh->indices = {0, 1, 2};
    for (const Vec3 corner : mesh->positions)
        mesh->bounds.add(corner);
    return mesh;
}

/// Of one colour but for a corner: a picture whose every row is one colour is shaded from its corners instead of
/// sampled, which would leave the sampling states to the games.
TexturePtr pictureOf(int width, int height, Color color) {
    Image image(width, height, color);
    Color corner = color;
    --corner.r;
    image.at(0, 0) = corner;
    return Texture::fromImage(std::move(image));
}

} // namespace

DrawList warmUpList(const Rect& shown, float pixelsPerPoint,
                    const std::vector<std::shared_ptr<const Shader>>& modelPrograms) {
    DrawList list(shown, pixelsPerPoint);
    const Matrix flat;
    // Software GL compiles apart for a picture whose width or height is a power of two, and for one held as grey.
    // Too tall for the atlas, these leave where the pictures to come go in it as it was.
    struct Pictures {
        SpriteFrame opaque, clear;
        Rect exact, scaled;
    };
    const auto grey = [](TexturePtr texture) {
        texture->markGrey();
        return texture;
    };
    std::vector<Pictures> sizes, greySizes;
    for (const int width : {32, 33})
        for (const int height : {1024, 1030}) {
            const Size pixels{static_cast<float>(width), static_cast<float>(height)};
            const Rect exact{shown.origin(), pixels * (1 / pixelsPerPoint)},
                scaled{shown.origin(), pixels * (1.5f / pixelsPerPoint)};
            sizes.push_back(
                {pictureOf(width, height, colors::white), pictureOf(width, height, seeThrough), exact, scaled});
            greySizes.push_back({grey(pictureOf(width, height, colors::white)),
                                 grey(pictureOf(width, height, seeThrough)), exact, scaled});
        }
    const Rect filled{shown.origin(), {side, side}};

    // Drawn one to one they are sampled without filtering, and scaled with it. A batch that holds both is filtered.
    const auto drawEachKind = [&](const Paint& paint) {
        for (const Color color : {colors::white, colors::white.withAlpha(128)})
            list.fill(flat, filled, color, paint);
        for (const Pictures& each : sizes)
            for (const SpriteFrame* picture : {&each.opaque, &each.clear})
                for (const Rect* rect : {&each.exact, &each.scaled})
                    list.picture(flat, *rect, *picture, colors::white, paint);
    };
    for (const Blend blend : {Blend::Normal, Blend::Multiply, Blend::Screen})
        drawEachKind({.blend = blend});
    // Alone in its batch, a picture drawn one to one is not filtered. The games and screens draw so with the normal
    // blend, outside masks and cameras, and grey pictures only so; the states that they never meet would only take
    // memory.
    for (const Pictures& each : greySizes)
        for (const SpriteFrame* picture : {&each.opaque, &each.clear})
            for (const Rect* rect : {&each.exact, &each.scaled})
                list.picture(flat, *rect, *picture);
    for (const std::vector<Pictures>* kind : {&sizes, &greySizes})
        for (const Pictures& each : *kind)
            for (const SpriteFrame* picture : {&each.opaque, &each.clear})
                list.picture(flat, each.exact, *picture);

    const auto maskShapes = [&] {
        list.fill(flat, filled, colors::white);
        for (const Pictures& each : sizes)
            list.picture(flat, each.scaled, each.clear);
    };
    for (const bool inverted : {false, true}) {
        list.pushMask(maskShapes, inverted);
        drawEachKind({});
        list.pushMask(maskShapes);
        drawEachKind({});
        list.popClip();
        list.popClip();
    }
    list.pushMask(maskShapes, false, 0.5f);
    drawEachKind({});
    list.popClip();

    Camera camera = Camera::perspective(60, shown.width / shown.height, 1, 10 * side);
    const Vec3 centre{shown.centre(), 0};
    camera.lookAt({centre.x, centre.y, 2 * side}, {centre.x, centre.y, 0});
    list.setCamera(camera, 2);
    list.setLights({{.kind = LightSource::Kind::Ambient, .color = {0.5f, 0.5f, 0.5f}},
                    {.kind = LightSource::Kind::Directional, .color = {0.5f, 0.5f, 0.5f}, .direction = {0, 0, -1}}});
    drawEachKind({});
    const Matrix model = Matrix::translation(centre) * Matrix::scaling(Vec3{side, side, side});
    const auto mesh = triangle();
    for (const Pictures& each : sizes)
        for (const SpriteFrame* picture : {&each.opaque, &each.clear}) {
            for (const Color tint : {colors::white, colors::white.withAlpha(128)})
                for (const bool far : {false, true})
                    list.solid(model, mesh, picture->texture, tint, {.far = far});
            // A sky has the usual program. A see-through tint blends without writing depth, as a model fading in does.
            for (const auto& program : modelPrograms)
                for (const Color tint : {colors::white, colors::white.withAlpha(128)})
                    list.solid(model, mesh, picture->texture, tint, {.shader = program.get()});
        }
    // Models that give the colours of their corners, a sky's faces among them.
    auto colored = std::make_shared<Mesh>(*mesh);
    colored->colors.assign(3, colors::white);
    for (const Color tint : {colors::white, colors::white.withAlpha(128)})
        for (const bool far : {false, true})
            if (tint.a == 255 || !far)
                list.solid(model, colored, sizes.front().opaque.texture, tint,
                           {.shader = &Shader::cornerColors(), .lightMask = 0, .far = far});
    list.lines(model, {{-1, -1, 0}, {1, 1, 0}}, colors::white);
    // A scene that draws its models back to front leaves the depth buffer alone, under a camera of its own: opaque
    // models in pictures with a side of a power of two, as models' pictures are, and with the usual program those
    // that fade.
    list.setCamera(camera, 2);
    const SpriteFrame& square = sizes.front().opaque;
    for (const Color tint : {colors::white, colors::white.withAlpha(128)})
        list.solid(model, mesh, square.texture, tint, {.depth = false});
    for (const auto& program : modelPrograms)
        list.solid(model, mesh, square.texture, colors::white, {.shader = program.get(), .depth = false});
    // And those that give the colours of their corners, a sky drawn first among them.
    list.solid(model, colored, square.texture, colors::white,
               {.shader = &Shader::cornerColors(), .lightMask = 0, .depth = false});
    list.setCamera({});
    return list;
}

} // namespace nivaro
