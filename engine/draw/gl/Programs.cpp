/*
 * Turns shader sources into linked GL programs, held in a map by vertex source and then by
 * fragment source, so that shaders with the same text share one program. A draw goes through
 * `use`, which links at the first request, makes the program current and sets its uniforms. Memory
 * is given back in a cycle: `markUnused` clears the marks, `use` sets them again, and
 * `deleteUnused` turns what stayed unmarked into binaries, from which a later `use` rebuilds it.
 * These calls, the destructor's included, need the GL context to be current.
 */
#include "engine/draw/gl/Programs.h"

#include "engine/core/Log.h"

#include <algorithm>
#include <initializer_list>

// Binaries of programs, which software GL also offers under OpenGL ES 2.0.
#include <GLES3/gl3.h>

namespace nivaro {
namespace {

constexpr const char* usualVertexSource = R"(
    uniform mat4 camera;
    attribute vec4 position;
    attribute vec2 uv;
    attribute vec4 color;
    varying vec2 pictureAt;
    varying vec4 tint;
    void main() {
        gl_Position = camera * position;
        pictureAt = uv;
        tint = color;
    })";

// Made on the first call and kept to the end of the process, so the reference stays valid. One
// lasting string also spares a copy of the source at every draw, since the map is keyed by
// strings.
const std::string& flatVertexSource() {
    static const std::string source = usualVertexSource;
    return source;
}

Shader withFragment(const std::string& body) {
    // Medium precision cannot tell the atlas's pixels apart, and software GL is slower at it.
    return {.fragmentSource = R"(
        precision highp float;
        uniform highp sampler2D picture;
        uniform float threshold;
        varying vec2 pictureAt;
        varying vec4 tint;
        void main() {)" + body +
                              "}"};
}

// A stage that does not compile is attached all the same: the link then fails too, so `link` alone
// decides on failure and both messages reach the log.
void attach(GLuint program, GLenum kind, const char* source) {
    const GLuint shader = glCreateShader(kind);
    glShaderSource(shader, 1, &source, nullptr);
    glCompileShader(shader);
    GLint succeeded = 0;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &succeeded);
    if (!succeeded) {
        char message[1024] = "";
        glGetShaderInfoLog(shader, sizeof message, nullptr, message);
        logError("a shader does not compile: {}", message);
    }
    glAttachShader(program, shader);
    // Only marks the shader: GL frees it once the program that it is attached to is gone.
    glDeleteShader(shader);
}

/// 0 when it fails.
GLuint link(const std::string& vertexSource, const std::string& fragmentSource) {
    const GLuint program = glCreateProgram();
    attach(program, GL_VERTEX_SHADER, vertexSource.c_str());
    attach(program, GL_FRAGMENT_SHADER, fragmentSource.c_str());
    // Places take effect at the next link, so they must be bound before it. A name that the shader
    // does not declare is ignored.
    glBindAttribLocation(program, positionAttribute, "position");
    glBindAttribLocation(program, uvAttribute, "uv");
    glBindAttribLocation(program, colorAttribute, "color");
    glLinkProgram(program);
    GLint succeeded = 0;
    glGetProgramiv(program, GL_LINK_STATUS, &succeeded);
    if (succeeded)
        return program;
    char message[1024] = "";
    glGetProgramInfoLog(program, sizeof message, nullptr, message);
    logError("a shader does not link: {}", message);
    glDeleteProgram(program);
    return 0;
}

/// 0 when software GL will not take it back.
GLuint fromBinary(const std::vector<char>& binary, GLenum format) {
    const GLuint program = glCreateProgram();
    glProgramBinary(program, format, binary.data(), static_cast<GLsizei>(binary.size()));
    GLint succeeded = 0;
    // GL reports a refused binary through the link status, as it does a failed link.
    glGetProgramiv(program, GL_LINK_STATUS, &succeeded);
    if (succeeded)
        return program;
    glDeleteProgram(program);
    return 0;
}

/// Empty when there is none to be had.
std::vector<char> binaryOf(GLuint program, GLenum& format) {
    GLint length = 0;
    glGetProgramiv(program, GL_PROGRAM_BINARY_LENGTH, &length);
    std::vector<char> binary(static_cast<std::size_t>(std::max(length, 0)));
    GLsizei written = 0;
    if (length > 0)
        glGetProgramBinary(program, length, &written, &format, binary.data());
    // An error empties the result, and `deleteUnused` then forgets the program altogether instead
    // of keeping a doubtful binary.
    binary.resize(static_cast<std::size_t>(glGetError() == GL_NO_ERROR ? written : 0));
    return binary;
}

void setUniform(GLint location, const std::vector<float>& values) {
    // Indexed by the count less one: three values go to `glUniform3fv`. Sixteen are taken as one
    // matrix, column by column; other counts, such as none or five, set nothing.
    constexpr void (*vectorSetters[])(GLint, GLsizei, const GLfloat*) = {glUniform1fv, glUniform2fv, glUniform3fv,
                                                                         glUniform4fv};
    if (values.size() == 16)
        glUniformMatrix4fv(location, 1, GL_FALSE, values.data());
    else if (!values.empty() && values.size() <= std::size(vectorSetters))
        vectorSetters[values.size() - 1](location, 1, values.data());
}

} // namespace

Programs::Programs()
    : plain(withFragment("gl_FragColor = tint;")),
      textured(withFragment("gl_FragColor = tint * texture2D(picture, pictureAt);")),
      cutout(withFragment("if (texture2D(picture, pictureAt).a <= threshold) discard; gl_FragColor = tint;")) {
    // Entered under the flat vertex source, just as `use` files them; under an empty one
    // `deleteUnused` would not recognise them.
    for (const Shader* own : std::initializer_list<const Shader*>{&plain, &textured, &cutout})
        keptForGood.emplace(flatVertexSource(), own->fragmentSource);
}

void Programs::keepForGood(const Shader& shader) {
    // A shader without a vertex stage is kept in its pairing with the flat one only. Drawn with
    // another usual stage it is a different program, which may be deleted.
    keptForGood.emplace(shader.vertexSource.empty() ? flatVertexSource() : shader.vertexSource, shader.fragmentSource);
}

Programs::~Programs() {
    for (const auto& [vertexSource, programs] : compiled)
        for (const auto& [fragmentSource, each] : programs)
            glDeleteProgram(each.program);
}

bool Programs::use(const Shader& shader, const Matrix& worldToClip) {
    return use(shader, worldToClip, flatVertexSource());
}

bool Programs::use(const Shader& shader, const Matrix& worldToClip, const std::string& usualVertex) {
    const std::string& vertexSource = shader.vertexSource.empty() ? usualVertex : shader.vertexSource;
    // A pair of sources seen for the first time gets a fresh record. One that failed has program 0
    // and no binary, so it passes both branches below untouched and answers false without being
    // compiled again.
    const auto [entry, isNew] = compiled[vertexSource].try_emplace(shader.fragmentSource);
    Compiled& found = entry->second;
    if (isNew) {
        found.program = link(vertexSource, shader.fragmentSource);
    } else if (found.program == 0 && !found.binary.empty()) {
        found.program = fromBinary(found.binary, found.binaryFormat);
        // One that software GL will not take back, as after an update of it, is linked again.
        if (found.program == 0)
            found.program = link(vertexSource, shader.fragmentSource);
        // Emptied even when linking failed as well, so that the next call does not try once more.
        found.binary = {};
    }
    found.used = true;
    const GLuint program = found.program;
    if (program == 0)
        return false;
    glUseProgram(program);
    // Uniform values belong to the program and outlast the draw: one that this shader does not
    // name keeps what an earlier use set. A name that the program lacks has location -1, which GL
    // ignores.
    glUniformMatrix4fv(glGetUniformLocation(program, "camera"), 1, GL_FALSE, worldToClip.m);
    for (const auto& [name, values] : shader.uniforms)
        setUniform(glGetUniformLocation(program, name.c_str()), values);
    for (const auto& [name, value] : shader.integers)
        glUniform1i(glGetUniformLocation(program, name.c_str()), value);
    return true;
}

void Programs::markUnused() {
    for (auto& [vertexSource, programs] : compiled)
        for (auto& [fragmentSource, each] : programs)
            each.used = false;
}

bool Programs::deleteUnused() {
    bool deleted = false;
    for (auto byVertex = compiled.begin(); byVertex != compiled.end();) {
        auto& [vertexSource, programs] = *byVertex;
        for (auto byFragment = programs.begin(); byFragment != programs.end();) {
            auto& [fragmentSource, each] = *byFragment;
            // Program 0 also means one that is a binary already; going on with it would overwrite
            // that binary with an empty one.
            const bool isOwn = keptForGood.contains({vertexSource, fragmentSource});
            // One that does not link stays, so that it is not reported again.
            if (each.used || isOwn || each.program == 0) {
                ++byFragment;
                continue;
            }
            // Software GL may still be drawing with it.
            if (!deleted)
                glFinish();
            // Waiting once is enough, as nothing is drawn within these loops.
            deleted = true;
            each.binary = binaryOf(each.program, each.binaryFormat);
            glDeleteProgram(each.program);
            each.program = 0;
            // Without a binary it is linked anew from its sources.
            byFragment = each.binary.empty() ? programs.erase(byFragment) : std::next(byFragment);
        }
        // Erasing answers the next element, so the walk goes on from there. A vertex source goes
        // with the last of its programs.
        byVertex = programs.empty() ? compiled.erase(byVertex) : std::next(byVertex);
    }
    return deleted;
}

// Failed programs and those held as binaries have program 0 and are left out: of three records,
// one of them a binary, it counts two.
int Programs::count() const {
    int programs = 0;
    for (const auto& [vertexSource, byFragment] : compiled)
        programs += static_cast<int>(
            std::ranges::count_if(byFragment, [](const auto& each) { return each.second.program != 0; }));
    return programs;
}

} // namespace nivaro
