#pragma once

#include "engine/draw/Image.h"

#include <EGL/egl.h>
#include <GLES2/gl2.h>

namespace nivaro {

/// A GL context that needs no display. It is current from its making.
class OffscreenContext {
public:
    OffscreenContext();
    OffscreenContext(const OffscreenContext&) = delete;
    OffscreenContext& operator=(const OffscreenContext&) = delete;
    ~OffscreenContext();

    /// False when the machine has no such context to give.
    bool makeCurrent() const;

private:
    EGLDisplay display = EGL_NO_DISPLAY;
    EGLContext context = EGL_NO_CONTEXT;
};

/// Pixels to draw into and read back. Software GL fills the tiles that hold only plain shapes by a faster way where
/// the pixels have no depth and stencil beside them, so those are made only for the frames that need them.
class Framebuffer {
public:
    Framebuffer(int width, int height);
    Framebuffer(const Framebuffer&) = delete;
    Framebuffer& operator=(const Framebuffer&) = delete;
    ~Framebuffer();

    /// False when GL cannot draw into one of this size.
    bool bind(bool withDepthAndStencil = true);
    Size size() const { return {width, height}; }
    bool hasDepthAndStencil() const { return deepFramebuffer != 0; }
    Image read();
    GLuint colorTexture() const { return colors; }

private:
    int width;
    int height;
    GLuint framebuffer = 0;
    GLuint colors = 0;
    /// Over the same colours.
    GLuint deepFramebuffer = 0;
    GLuint depthAndStencil = 0;
};

/// Draws a framebuffer's pixels one to one over the whole of the framebuffer that is bound now, as large as it. One
/// copy serves every framebuffer of a context: software GL compiles its program once, for the kinds of pixels that it
/// is drawn into.
class PictureCopy {
public:
    PictureCopy() = default;
    PictureCopy(const PictureCopy&) = delete;
    PictureCopy& operator=(const PictureCopy&) = delete;
    ~PictureCopy();

    void draw(const Framebuffer& from);

private:
    GLuint program = 0;
};

} // namespace nivaro
