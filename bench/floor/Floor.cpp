/*
 * Draws the cheapest comparable frame with plain GL calls: a clear and one blended quad with a
 * texture over the whole viewport. The constructor builds the program and the picture once, so
 * draw only sets state and issues the quad. Construction, drawing and destruction all need the
 * same GL context to be current.
 */
#include "bench/floor/Floor.h"

#include "engine/draw/gl/WholePicture.h"

#include <GLES2/gl2.h>

#include <cstdint>
#include <vector>

namespace nivaro {
namespace {

void attach(GLuint program, GLenum kind, const char* source) {
    const GLuint shader = glCreateShader(kind);
    glShaderSource(shader, 1, &source, nullptr);
    // Deleting an attached shader only marks it; GL frees it once the program is gone.
    glCompileShader(shader);
    glAttachShader(program, shader);
    glDeleteShader(shader);
}

} // namespace

Floor::Floor() : program(glCreateProgram()) {
    attach(program, GL_VERTEX_SHADER, wholePicture::vertexSource);
    attach(program, GL_FRAGMENT_SHADER, wholePicture::fragmentSource);
    // A binding takes effect at the next link, so this comes before glLinkProgram. draw feeds the
    // corners through index 0.
    glBindAttribLocation(program, 0, "corner");
    glLinkProgram(program);

    constexpr std::uint32_t translucent = 0x80604020;
    const std::vector<std::uint32_t> pixels(width * height, translucent);
    glGenTextures(1, &picture);
    glBindTexture(GL_TEXTURE_2D, picture);
    // In GLES2 a texture whose sides aren't powers of two, such as 640 by 1136, is complete only
    // with clamped edges and a filter without mipmaps. The default filter uses mipmaps.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
}

Floor::~Floor() {
    glDeleteTextures(1, &picture);
    glDeleteProgram(program);
}

void Floor::draw() const {
    constexpr GLfloat corners[] = {0, 0, 1, 0, 0, 1, 1, 1};
    glViewport(0, 0, width, height);
    glClearColor(0.2f, 0.4f, 0.6f, 1);
    glClear(GL_COLOR_BUFFER_BIT);
    glEnable(GL_BLEND);
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glUseProgram(program);
    glBindTexture(GL_TEXTURE_2D, picture);
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, 0, corners);
    glDrawArrays(GL_TRIANGLE_STRIP, 0, 4);
}

} // namespace nivaro
