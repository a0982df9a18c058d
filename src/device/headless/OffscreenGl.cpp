/*
 * Builds an OpenGL ES 2 context on Mesa's surfaceless EGL platform, in the order EGL needs:
 * display, configuration, pbuffer, context. Open stores each handle as soon as it has it, so after
 * a failure halfway the destructor frees just what was made. Builds without that platform get a
 * version of Open that only reports the lack.
 */
#include "device/headless/OffscreenGl.h"

#include <cstdio>

#include <EGL/eglext.h>

namespace mr {

namespace {
// EGL's last error as text, for messages.
std::string EglError(const char* what) {
    char text[96];
    // Reading the EGL error also resets it, so this must be called right after the failed call,
    // and once.
    std::snprintf(text, sizeof text, "%s failed (EGL error 0x%04x)", what, unsigned(eglGetError()));
    return text;
}
}  // namespace

OffscreenGl::~OffscreenGl() {
    if (display == EGL_NO_DISPLAY) return;
    // Unbound first, because EGL puts off destroying a context or surface that is still current.
    eglMakeCurrent(display, EGL_NO_SURFACE, EGL_NO_SURFACE, EGL_NO_CONTEXT);
    if (context != EGL_NO_CONTEXT) eglDestroyContext(display, context);
    if (surface != EGL_NO_SURFACE) eglDestroySurface(display, surface);
    eglTerminate(display);
}

bool OffscreenGl::Open(int width, int height, std::string& error) {
#if defined(EGL_PLATFORM_SURFACELESS_MESA) && !defined(__EMSCRIPTEN__)
    auto platformDisplay =
        reinterpret_cast<PFNEGLGETPLATFORMDISPLAYEXTPROC>(eglGetProcAddress("eglGetPlatformDisplayEXT"));
    if (!platformDisplay) {
        error = "this EGL has no eglGetPlatformDisplayEXT";
        return false;
    }
    display = platformDisplay(EGL_PLATFORM_SURFACELESS_MESA, EGL_DEFAULT_DISPLAY, nullptr);
    EGLint major = 0, minor = 0;
    if (display == EGL_NO_DISPLAY || !eglInitialize(display, &major, &minor)) {
        error = EglError("opening Mesa's surfaceless EGL display");
        // Marks the display as not opened, so the destructor does not touch it. The message is
        // made before this.
        display = EGL_NO_DISPLAY;
        return false;
    }
    const EGLint wanted[] = {EGL_SURFACE_TYPE, EGL_PBUFFER_BIT, EGL_RENDERABLE_TYPE, EGL_OPENGL_ES2_BIT,
                             EGL_RED_SIZE, 8, EGL_GREEN_SIZE, 8, EGL_BLUE_SIZE, 8, EGL_NONE};
    EGLConfig config = nullptr;
    EGLint configs = 0;
    // The call can succeed and still match nothing, hence the check of the count.
    if (!eglChooseConfig(display, wanted, &config, 1, &configs) || configs < 1) {
        error = "no EGL configuration draws OpenGL ES 2 into a pbuffer";
        return false;
    }
    const EGLint size[] = {EGL_WIDTH, width, EGL_HEIGHT, height, EGL_NONE};
    surface = eglCreatePbufferSurface(display, config, size);
    if (surface == EGL_NO_SURFACE) {
        error = EglError("making the picture's pbuffer");
        return false;
    }
    // eglCreateContext makes a context for the API bound at the time, so the binding comes first.
    eglBindAPI(EGL_OPENGL_ES_API);
    const EGLint version[] = {EGL_CONTEXT_CLIENT_VERSION, 2, EGL_NONE};
    context = eglCreateContext(display, config, EGL_NO_CONTEXT, version);
    if (context == EGL_NO_CONTEXT || !eglMakeCurrent(display, surface, surface, context)) {
        error = EglError("making the OpenGL ES 2 context");
        return false;
    }
    return true;
#else
    (void)width;
    (void)height;
    error = "this build has no surfaceless EGL";
    return false;
#endif
}

}  // namespace mr
