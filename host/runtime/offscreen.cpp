/*
 * Makes an OpenGL context without a window and gives it two framebuffers: one to draw into,
 * multisampled if asked, and a plain one to read from. The constructor makes the context current
 * before it creates them, since framebuffers belong to the current context. Between calls the
 * first one stays bound; readPixels relies on this for its source and binds it again at the end.
 */
#include "host/runtime/offscreen.h"

#include "host/runtime/error.h"

#define GL_GLEXT_PROTOTYPES
#include <EGL/egl.h>
#include <EGL/eglext.h>
#include <GL/gl.h>

#include <algorithm>
#include <cstddef>

namespace host {
namespace {

static_assert(sizeof(Pixel) == 3, "OpenGL delivers the picture tightly packed");

/// EGL has one for the whole process, and terminating it would take every context with it.
EGLDisplay display() {
    return eglGetPlatformDisplay(EGL_PLATFORM_SURFACELESS_MESA, EGL_DEFAULT_DISPLAY, nullptr);
}

EGLContext createContext() {
    EGLContext context = EGL_NO_CONTEXT;
    if (eglInitialize(display(), nullptr, nullptr) == EGL_TRUE && eglBindAPI(EGL_OPENGL_API) == EGL_TRUE)
        context = eglCreateContext(display(), EGL_NO_CONFIG_KHR, EGL_NO_CONTEXT, nullptr);
    if (context == EGL_NO_CONTEXT)
        throw Error("no OpenGL context could be made. Install Mesa's EGL driver (on Debian, libegl-mesa0 and "
                    "libgl1-mesa-dri).");
    return context;
}

void destroyContext(EGLContext context) {
    // EGL puts off destroying a context that is still current, so it is released first.
    if (eglGetCurrentContext() == context)
        eglMakeCurrent(display(), EGL_NO_SURFACE, EGL_NO_SURFACE, EGL_NO_CONTEXT);
    eglDestroyContext(display(), context);
}

int maxSamples() {
    GLint limit = 0;
    glGetIntegerv(GL_MAX_SAMPLES, &limit);
    return limit;
}

// Works on the framebuffer that is bound, so the caller binds it first. With 0 samples the storage
// is an ordinary single-sample one.
void attachBuffer(GLenum attachment, GLenum format, Size size, int samples) {
    GLuint buffer = 0;
    glGenRenderbuffers(1, &buffer);
    glBindRenderbuffer(GL_RENDERBUFFER, buffer);
    glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, format, size.width, size.height);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, attachment, GL_RENDERBUFFER, buffer);
}

/// Leaves the new framebuffer bound. It goes when its context does.
GLuint createFramebuffer(Size size, int samples) {
    GLuint framebuffer = 0;
    glGenFramebuffers(1, &framebuffer);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    attachBuffer(GL_COLOR_ATTACHMENT0, GL_RGBA8, size, samples);
    attachBuffer(GL_DEPTH_ATTACHMENT, GL_DEPTH_COMPONENT24, size, samples);
    // A size beyond the limit shows as an error from the storage call, so both the error flag and
    // the completeness are looked at.
    if (glGetError() != GL_NO_ERROR || glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE)
        throw Error("a size of ", size.width, "x", size.height,
                    " is more than OpenGL can draw here. Choose a smaller one.");
    return framebuffer;
}

} // namespace

Offscreen::Offscreen(Size size, int samples) : size_(size), context_(createContext(), destroyContext) {
    makeCurrent();
    // The order matters: the framebuffer created last stays bound, and drawing must go to drawn_.
    resolved_ = createFramebuffer(size, 0);
    drawn_ = createFramebuffer(size, std::min(samples, maxSamples()));
}

void Offscreen::makeCurrent() const {
    if (eglMakeCurrent(display(), EGL_NO_SURFACE, EGL_NO_SURFACE, context_.get()) != EGL_TRUE)
        throw Error("the OpenGL context can't be used without a window. Install Mesa's EGL driver.");
}

std::vector<Pixel> Offscreen::readPixels() const {
    const auto [width, height] = size_;
    std::vector<Pixel> pixels(static_cast<std::size_t>(width) * static_cast<std::size_t>(height));

    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, resolved_);
    // The blit merges each pixel's samples into one; for that, both rectangles must have the same
    // size.
    glBlitFramebuffer(0, 0, width, height, 0, 0, width, height, GL_COLOR_BUFFER_BIT, GL_NEAREST);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, resolved_);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    for (int row = 0; row < height; ++row) { // OpenGL counts rows from the bottom.
        Pixel* start = pixels.data() + std::ptrdiff_t{row} * width;
        // With a height of 600, row 0 of the result is read from OpenGL's row 599.
        glReadPixels(0, height - 1 - row, width, 1, GL_RGB, GL_UNSIGNED_BYTE, start);
    }
    glBindFramebuffer(GL_FRAMEBUFFER, drawn_);
    return pixels;
}

} // namespace host
