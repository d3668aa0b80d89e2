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

/// Pixels to draw into and read back, with depth and stencil.
class Framebuffer {
public:
    Framebuffer(int width, int height);
    Framebuffer(const Framebuffer&) = delete;
    Framebuffer& operator=(const Framebuffer&) = delete;
    ~Framebuffer();

    /// False when GL cannot draw into one of this size.
    bool bind() const;
    Size size() const { return {width, height}; }
    Image read() const;

private:
    int width;
    int height;
    GLuint framebuffer = 0;
    GLuint colors = 0;
    GLuint depthAndStencil = 0;
};

} // namespace nivaro
