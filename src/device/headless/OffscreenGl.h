#pragma once
// An OpenGL ES 2 context with no window and no display: Mesa's surfaceless EGL platform, with a
// pbuffer of the picture's size as the framebuffer, so a headless run can draw its last frames and
// save a screenshot.
#include <string>

#include <EGL/egl.h>

namespace mr {

class OffscreenGl {
public:
    OffscreenGl() = default;
    OffscreenGl(const OffscreenGl&) = delete;
    OffscreenGl& operator=(const OffscreenGl&) = delete;
    ~OffscreenGl();

    // Opens the context and makes it current; false with the reason in `error`.
    bool Open(int width, int height, std::string& error);

private:
    EGLDisplay display = EGL_NO_DISPLAY;
    EGLSurface surface = EGL_NO_SURFACE;
    EGLContext context = EGL_NO_CONTEXT;
};

}  // namespace mr
