/*
 * Draws one model, or a set of lines, handing its place, picture, tint and lights to a GL program
 * as uniforms. `draw` gets the program from `Programs`, either the usual one written here or the
 * caller's shader, then sets uniforms, blending, depth and culling, and last the arrays. `light`
 * must run while that program is current, since uniforms go to the current program; `drawLines`
 * takes over when there is no mesh. GL reads the arrays straight from the solid's memory during
 * the draw call, so no GL buffer may be bound then.
 */
#include "engine/draw/gl/SolidPainter.h"

#include "engine/draw/Mesh.h"

#include <glm/gtc/type_ptr.hpp>
#include <glm/matrix.hpp>

#include <array>

namespace nivaro {
namespace {

/// Of each kind but ambient; the lights beyond are left out.
constexpr int mostLights = 4;

// Lit by the corner, since software GL pays for every pixel and the models are small on the screen.
constexpr const char* vertexSource = R"(
    uniform mat4 camera;
    uniform mat4 model;
    uniform mat3 normalTurn;
    uniform vec4 pictureArea;
    uniform float far;
    uniform float lit;
    uniform vec3 ambient;
    uniform int directionCount;
    uniform vec3 directions[4];
    uniform vec3 directionColors[4];
    uniform int pointCount;
    uniform vec3 pointPositions[4];
    uniform vec3 pointColors[4];
    uniform float pointRanges[4];
    attribute vec3 position;
    attribute vec2 uv;
    attribute vec3 normal;
    varying vec2 pictureAt;
    varying vec3 shade;
    void main() {
        vec4 world = model * vec4(position, 1.0);
        gl_Position = camera * world;
        if (far > 0.5)
            gl_Position.z = gl_Position.w * 0.99999;
        pictureAt = pictureArea.xy + pictureArea.zw * uv;
        shade = vec3(1.0);
        if (lit > 0.5) {
            vec3 facing = normalize(normalTurn * normal);
            shade = ambient;
            for (int i = 0; i < 4; ++i) {
                if (i >= directionCount)
                    break;
                shade += directionColors[i] * max(dot(facing, -directions[i]), 0.0);
            }
            for (int i = 0; i < 4; ++i) {
                if (i >= pointCount)
                    break;
                vec3 towards = pointPositions[i] - world.xyz;
                float distance = length(towards);
                float reach = clamp(1.0 - distance / pointRanges[i], 0.0, 1.0);
                shade += pointColors[i] * reach * max(dot(facing, towards / max(distance, 1e-6)), 0.0);
            }
        }
    })";

// The sum of the lights is capped at 1, so light can darken the tinted picture but never push it
// past its own colours. Alpha is not lit.
constexpr const char* fragmentSource = R"(
    precision highp float;
    uniform highp sampler2D picture;
    uniform vec4 tint;
    varying vec2 pictureAt;
    varying vec3 shade;
    void main() {
        gl_FragColor = texture2D(picture, pictureAt) * vec4(tint.rgb * min(shade, vec3(1.0)), tint.a);
    })";

// Answers -1 for a name that the program lacks or does not read, and GL ignores a value set there.
// So `draw` can set more uniforms than a given shader declares.
GLint uniform(GLuint program, const char* name) {
    return glGetUniformLocation(program, name);
}

// From bytes to the range 0 to 1 of the shaders: 255 becomes 1 and 51 becomes 0.2.
std::array<float, 4> fractions(Color color) {
    return {color.r / 255.0f, color.g / 255.0f, color.b / 255.0f, color.a / 255.0f};
}

} // namespace

SolidPainter::SolidPainter(Programs& programs)
    : programs(programs), usual{.vertexSource = vertexSource, .fragmentSource = fragmentSource} {
    // `usual` has both stages, so this is the very pair of sources that `draw` asks for, and
    // `deleteUnused` spares it.
    programs.keepForGood(usual);
}

void SolidPainter::draw(const DrawList::Solid& solid, const TexturePlacement& picture, const Shader* shader,
                        const Camera& camera) {
    // The cheap checks come first, so that nothing is compiled or made current for a solid that
    // shows nothing. One without a mesh goes on, as it has lines. A shader with no vertex stage of
    // its own gets the lit one above, not the flat one.
    if (picture.texture == 0 || (solid.mesh && solid.mesh->empty()) ||
        !programs.use(shader ? *shader : usual, camera.worldToClip(), usual.vertexSource))
        return;
    // `use` answers only whether it worked, so the program that it made current is asked back from
    // GL.
    GLint current = 0;
    glGetIntegerv(GL_CURRENT_PROGRAM, &current);
    const auto program = static_cast<GLuint>(current);

    const glm::mat4 model = glm::make_mat4(solid.toWorld.m);
    // The inverse transpose keeps normals upright under uneven scaling. With x doubled, the normal
    // (1, 1, 0) becomes (0.5, 1, 0), still at right angles to the edge (1, -1, 0), which became
    // (2, -1, 0); the plain matrix would give (2, 1, 0), which is not.
    const glm::mat3 normalTurn = glm::transpose(glm::inverse(glm::mat3(model)));
    glUniformMatrix4fv(uniform(program, "model"), 1, GL_FALSE, solid.toWorld.m);
    // The usual stages read neither of these two, only `camera`; a caller's shader may declare
    // them.
    glUniformMatrix4fv(uniform(program, "view"), 1, GL_FALSE, camera.view.m);
    glUniformMatrix4fv(uniform(program, "projection"), 1, GL_FALSE, camera.projection.m);
    glUniformMatrix3fv(uniform(program, "normalTurn"), 1, GL_FALSE, glm::value_ptr(normalTurn));
    glUniform4fv(uniform(program, "tint"), 1, fractions(solid.tint).data());
    glUniform4f(uniform(program, "pictureArea"), picture.area.x, picture.area.y, picture.area.width,
                picture.area.height);
    // Where it is 1 the vertex stage sets z to 0.99999 of w, which after the division lies just
    // inside the far plane, so nearer things cover the solid whatever its distance.
    glUniform1f(uniform(program, "far"), solid.far ? 1 : 0);
    light(program, solid);

    glBindTexture(GL_TEXTURE_2D, picture.texture);
    // The filter is state of the texture and not of the draw, so whatever else draws from the same
    // texture shares it.
    for (const GLenum filter : {GL_TEXTURE_MIN_FILTER, GL_TEXTURE_MAG_FILTER})
        glTexParameteri(GL_TEXTURE_2D, filter, GL_LINEAR);
    const bool seeThrough = !picture.opaque || solid.tint.a < 255;
    (seeThrough ? glEnable : glDisable)(GL_BLEND);
    // For premultiplied colours: half-clear red, (0.5, 0, 0, 0.5), over white gives (1, 0.5, 0.5).
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glDepthMask(solid.writesDepth ? GL_TRUE : GL_FALSE);
    // A mirroring transform turns the triangles' winding round.
    (solid.far ? glDisable : glEnable)(GL_CULL_FACE);
    // Scaling x by -1 gives a negative determinant, so clockwise triangles then count as the front
    // ones.
    glFrontFace(glm::determinant(glm::mat3(model)) >= 0 ? GL_CCW : GL_CW);

    // Asked for by name, as `normal` has no fixed place like the other attributes; -1 when the
    // program does not read it.
    const GLint normalAttribute = glGetAttribLocation(program, "normal");
    if (!solid.mesh) {
        drawLines(solid);
        return;
    }
    const Mesh& mesh = *solid.mesh;
    // Colours count only when there is one for each corner; otherwise all corners share the
    // solid's tint. The usual stages take the uniform `tint` instead, so this matters to shaders
    // that declare `color`.
    if (mesh.colors.size() == mesh.positions.size()) {
        glEnableVertexAttribArray(colorAttribute);
        glVertexAttribPointer(colorAttribute, 4, GL_UNSIGNED_BYTE, GL_TRUE, sizeof(Color), mesh.colors.data());
    } else {
        glDisableVertexAttribArray(colorAttribute);
        const auto tint = fractions(solid.tint);
        glVertexAttrib4fv(colorAttribute, tint.data());
    }
    glVertexAttribPointer(positionAttribute, 3, GL_FLOAT, GL_FALSE, sizeof(Vec3), mesh.positions.data());
    const bool hasPlaces = mesh.texCoords.size() == mesh.positions.size();
    if (hasPlaces)
        glVertexAttribPointer(uvAttribute, 2, GL_FLOAT, GL_FALSE, sizeof(Vec2), mesh.texCoords.data());
    else {
        glDisableVertexAttribArray(uvAttribute);
        glVertexAttrib2f(uvAttribute, 0.5f, 0.5f);
    }
    const bool hasNormals = normalAttribute >= 0 && mesh.normals.size() == mesh.positions.size();
    if (hasNormals) {
        // Enabled for this one draw: left on, another program with an attribute at the same place
        // would read through a stale pointer.
        glEnableVertexAttribArray(normalAttribute);
        glVertexAttribPointer(normalAttribute, 3, GL_FLOAT, GL_FALSE, sizeof(Vec3), mesh.normals.data());
    }
    // The indices have 16 bits, so they reach at most 65536 corners.
    glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(mesh.indices.size()), GL_UNSIGNED_SHORT, mesh.indices.data());
    if (hasNormals)
        glDisableVertexAttribArray(normalAttribute);
    // `drawLines` leaves culling off too, so what is drawn next does not depend on its winding.
    glDisable(GL_CULL_FACE);
}

void SolidPainter::drawLines(const DrawList::Solid& solid) const {
    glDisable(GL_CULL_FACE);
    glDisableVertexAttribArray(uvAttribute);
    glVertexAttrib2f(uvAttribute, 0.5f, 0.5f);
    glDisableVertexAttribArray(colorAttribute);
    glVertexAttrib4f(colorAttribute, 1, 1, 1, 1);
    // Every two successive ends make one line, so six ends give three; GL ignores an odd one left
    // over.
    glVertexAttribPointer(positionAttribute, 3, GL_FLOAT, GL_FALSE, sizeof(Vec3), solid.lineEnds.data());
    glDrawArrays(GL_LINES, 0, static_cast<GLsizei>(solid.lineEnds.size()));
}

void SolidPainter::light(GLuint program, const DrawList::Solid& solid) const {
    Vec3 ambient;
    std::vector<Vec3> directions, directionColors, pointPositions, pointColors;
    std::vector<float> pointRanges;
    // The first four of each kind in the list's order win, while ambient ones are summed without
    // limit. The arrays and loops of the vertex stage have the same fixed size, so `mostLights`
    // must change together with them.
    for (const LightSource& each : solid.lights) {
        if (each.kind == LightSource::Kind::Ambient) {
            ambient += each.color;
        } else if (each.kind == LightSource::Kind::Directional && directions.size() < mostLights) {
            // Points away from the light, and the shader turns it round. It is not normalized on
            // the way, so its length scales the brightness.
            directions.push_back(each.direction);
            directionColors.push_back(each.color);
        } else if (each.kind == LightSource::Kind::Point && pointPositions.size() < mostLights) {
            pointPositions.push_back(each.position);
            pointColors.push_back(each.color);
            // The shader divides by the range, which must not be 0. Light fades evenly up to it:
            // at distance 4 of a range of 10, 0.6 is left.
            pointRanges.push_back(std::max(each.range, 1e-3f));
        }
    }
    // An empty list has no first element to point at and is skipped. Values of an earlier solid
    // then stay in the program, but the counts keep the shader from reading them.
    const auto vectors = [&](const char* name, const std::vector<Vec3>& values) {
        if (!values.empty())
            glUniform3fv(uniform(program, name), static_cast<GLsizei>(values.size()), &values[0].x);
    };
    // Without any light the solid shows at full brightness instead of black.
    glUniform1f(uniform(program, "lit"), solid.lights.empty() ? 0 : 1);
    glUniform3f(uniform(program, "ambient"), ambient.x, ambient.y, ambient.z);
    glUniform1i(uniform(program, "directionCount"), static_cast<GLint>(directions.size()));
    vectors("directions", directions);
    vectors("directionColors", directionColors);
    glUniform1i(uniform(program, "pointCount"), static_cast<GLint>(pointPositions.size()));
    vectors("pointPositions", pointPositions);
    vectors("pointColors", pointColors);
    if (!pointRanges.empty())
        glUniform1fv(uniform(program, "pointRanges"), static_cast<GLsizei>(pointRanges.size()), pointRanges.data());
}

} // namespace nivaro
