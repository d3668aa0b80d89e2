#include "engine/draw/gl/Programs.h"

#include "engine/core/Log.h"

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
    glDeleteShader(shader);
}

/// 0 when it fails.
GLuint link(const std::string& vertexSource, const std::string& fragmentSource) {
    const GLuint program = glCreateProgram();
    attach(program, GL_VERTEX_SHADER, vertexSource.c_str());
    attach(program, GL_FRAGMENT_SHADER, fragmentSource.c_str());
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

void setUniform(GLint location, const std::vector<float>& values) {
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
      cutout(withFragment("if (texture2D(picture, pictureAt).a <= threshold) discard; gl_FragColor = tint;")) {}

Programs::~Programs() {
    for (const auto& [vertexSource, programs] : compiled)
        for (const auto& [fragmentSource, program] : programs)
            glDeleteProgram(program);
}

bool Programs::use(const Shader& shader, const Matrix& worldToClip) {
    static const std::string flatVertexSource = usualVertexSource;
    return use(shader, worldToClip, flatVertexSource);
}

bool Programs::use(const Shader& shader, const Matrix& worldToClip, const std::string& usualVertex) {
    const std::string& vertexSource = shader.vertexSource.empty() ? usualVertex : shader.vertexSource;
    const auto [entry, isNew] = compiled[vertexSource].try_emplace(shader.fragmentSource);
    if (isNew)
        entry->second = link(vertexSource, shader.fragmentSource);
    const GLuint program = entry->second;
    if (program == 0)
        return false;
    glUseProgram(program);
    glUniformMatrix4fv(glGetUniformLocation(program, "camera"), 1, GL_FALSE, worldToClip.m);
    for (const auto& [name, values] : shader.uniforms)
        setUniform(glGetUniformLocation(program, name.c_str()), values);
    for (const auto& [name, value] : shader.integers)
        glUniform1i(glGetUniformLocation(program, name.c_str()), value);
    return true;
}

} // namespace nivaro
