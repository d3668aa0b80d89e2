/*
 * Draws without a window: a context made current with no surface, a colour texture to draw into,
 * and a program that copies that texture into whichever framebuffer is bound. The context must be
 * current whenever the other two classes call GL, their destructors included. A framebuffer has up
 * to two GL objects over one colour texture, so what is drawn through either is seen by `read` and
 * by the copy.
 */
#include "engine/draw/gl/Offscreen.h"

#include "engine/core/Log.h"
#include "engine/draw/gl/WholePicture.h"

#include <EGL/eglext.h>
#include <GLES2/gl2ext.h>

#include <algorithm>
#include <utility>

namespace nivaro {

OffscreenContext::OffscreenContext() {
    constexpr EGLint version[] = {EGL_CONTEXT_CLIENT_VERSION, 2, EGL_NONE};
    // Mesa's surfaceless platform needs no display server; where EGL does not offer it, the
    // default display is tried.
    display = eglGetPlatformDisplay(EGL_PLATFORM_SURFACELESS_MESA, EGL_DEFAULT_DISPLAY, nullptr);
    if (display == EGL_NO_DISPLAY)
        display = eglGetDisplay(EGL_DEFAULT_DISPLAY);
    // If a step fails, `context` stays EGL_NO_CONTEXT and `makeCurrent` returns false, which is
    // how callers learn of it.
    if (eglInitialize(display, nullptr, nullptr) && eglBindAPI(EGL_OPENGL_ES_API))
        context = eglCreateContext(display, EGL_NO_CONFIG_KHR, EGL_NO_CONTEXT, version);
    if (!makeCurrent())
        logError("no off-screen OpenGL ES context is available (EGL error {:#x})", eglGetError());
}

OffscreenContext::~OffscreenContext() {
    // The display is the whole process's, and bringing it up again is slow, so it stays.
    if (context == EGL_NO_CONTEXT)
        return;
    // EGL puts off destroying a context while it is current, so it is released first. This
    // releases whichever context the calling thread has current, even another one.
    eglMakeCurrent(display, EGL_NO_SURFACE, EGL_NO_SURFACE, EGL_NO_CONTEXT);
    eglDestroyContext(display, context);
}

// Currency belongs to the calling thread; when the context is current there already, the switch is
// spared.
bool OffscreenContext::makeCurrent() const {
    return context != EGL_NO_CONTEXT &&
           (eglGetCurrentContext() == context || eglMakeCurrent(display, EGL_NO_SURFACE, EGL_NO_SURFACE, context));
}

namespace {

constexpr GLuint cornerAttribute = 0;

GLuint compile(GLenum kind, const char* source) {
    const GLuint shader = glCreateShader(kind);
    glShaderSource(shader, 1, &source, nullptr);
    glCompileShader(shader);
    return shader;
}

// The default minifying filter expects mipmaps, and ES 2 samples sizes that are not powers of two
// only with clamped edges, so the filters and wrapping must be set for the texture to be usable.
GLuint makeTexture(int width, int height, GLenum format) {
    GLuint texture = 0;
    glGenTextures(1, &texture);
    glBindTexture(GL_TEXTURE_2D, texture);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    // ES 2 wants the internal format to equal the pixel format. With a null pointer the contents
    // are undefined until something is drawn.
    glTexImage2D(GL_TEXTURE_2D, 0, static_cast<GLint>(format), width, height, 0, format, GL_UNSIGNED_BYTE, nullptr);
    return texture;
}

} // namespace

Framebuffer::Framebuffer(int width, int height) : width(width), height(height) {
    glGenFramebuffers(1, &framebuffer);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    // Held as a window's pixels are, blue first, it is drawn into as a window is, and copied to one row by row.
    for (const GLenum format : {GLenum{GL_BGRA_EXT}, GLenum{GL_RGBA}}) {
        // Does nothing on the first pass, when the name is 0; on the second it frees the texture
        // whose format GL refused. If both are refused, the last one stays and `bind` returns
        // false.
        glDeleteTextures(1, &colors);
        colors = makeTexture(width, height, format);
        glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, colors, 0);
        if (glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE)
            break;
    }
}

// GL ignores the name 0, so parts that were never made need no test.
Framebuffer::~Framebuffer() {
    glDeleteFramebuffers(1, &deepFramebuffer);
    glDeleteFramebuffers(1, &framebuffer);
    glDeleteRenderbuffers(1, &depthAndStencil);
    glDeleteTextures(1, &colors);
}

bool Framebuffer::bind(bool withDepthAndStencil) {
    // Made at the first request and then kept, so later calls only bind.
    if (withDepthAndStencil && deepFramebuffer == 0) {
        glGenRenderbuffers(1, &depthAndStencil);
        glBindRenderbuffer(GL_RENDERBUFFER, depthAndStencil);
        // One packed buffer holds both depth and stencil, which is why it is attached twice below.
        glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH24_STENCIL8_OES, width, height);
        glGenFramebuffers(1, &deepFramebuffer);
        glBindFramebuffer(GL_FRAMEBUFFER, deepFramebuffer);
        glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, colors, 0);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, depthAndStencil);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_STENCIL_ATTACHMENT, GL_RENDERBUFFER, depthAndStencil);
    }
    glBindFramebuffer(GL_FRAMEBUFFER, withDepthAndStencil ? deepFramebuffer : framebuffer);
    return glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
}

PictureCopy::~PictureCopy() {
    glDeleteProgram(program);
}

void PictureCopy::draw(const Framebuffer& from) {
    if (program == 0) {
        program = glCreateProgram();
        for (const auto& [kind, source] : {std::pair{GL_VERTEX_SHADER, wholePicture::vertexSource},
                                           std::pair{GL_FRAGMENT_SHADER, wholePicture::fragmentSource}}) {
            const GLuint shader = compile(kind, source);
            // Once attached, a deleted shader lives on until its program goes, so only the program
            // needs keeping.
            glAttachShader(program, shader);
            glDeleteShader(shader);
        }
        // A location takes effect only at linking, so this must come before it.
        glBindAttribLocation(program, cornerAttribute, "corner");
        glLinkProgram(program);
    }
    // Two triangles that software GL finds to be one upright rectangle.
    constexpr GLfloat corners[] = {0, 0, 1, 0, 0, 1, 0, 1, 1, 0, 1, 1};
    // The viewport has the source's size, which keeps the copy one to one. The state set from here
    // on is not put back, so later drawing must set its own.
    glViewport(0, 0, static_cast<GLsizei>(from.size().width), static_cast<GLsizei>(from.size().height));
    glDisable(GL_SCISSOR_TEST);
    glDisable(GL_STENCIL_TEST);
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_BLEND);
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    glUseProgram(program);
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, from.colorTexture());
    // With no buffer bound, the pointer below is an address in ordinary memory instead of an
    // offset. GL reads it during the draw call, so a local array lives long enough.
    glBindBuffer(GL_ARRAY_BUFFER, 0);
    GLint attributes = 0;
    glGetIntegerv(GL_MAX_VERTEX_ATTRIBS, &attributes);
    // Arrays left enabled by earlier drawing could still point at memory that is gone.
    for (GLint each = 0; each < attributes; ++each)
        glDisableVertexAttribArray(static_cast<GLuint>(each));
    glEnableVertexAttribArray(cornerAttribute);
    glVertexAttribPointer(cornerAttribute, 2, GL_FLOAT, GL_FALSE, 0, corners);
    glDrawArrays(GL_TRIANGLES, 0, 6);
    glDisableVertexAttribArray(cornerAttribute);
}

// Leaves the plain framebuffer bound. Rows are then swapped in pairs: of five, 0 with 4 and 1 with
// 3, while row 2 stays.
Image Framebuffer::read() {
    Image image(width, height);
    bind(false);
    // ES 2 always allows this format, even where the texture is held blue first.
    glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, &image.at(0, 0));
    // GL's rows run upwards.
    for (int y = 0; y < height / 2; ++y)
        std::swap_ranges(&image.at(0, y), &image.at(0, y) + width, &image.at(0, height - 1 - y));
    return image;
}

} // namespace nivaro
