#include "device/glfw/Window.h"

#include <cstdlib>
#include <iostream>

#define GLFW_INCLUDE_ES2
#include <GLFW/glfw3.h>
#ifdef __EMSCRIPTEN__
#include <emscripten.h>
#include <emscripten/html5.h>
#endif

namespace mr {

Window::~Window() { Close(); }

void Window::PrepareProcess() {
#ifndef __EMSCRIPTEN__
    // The game takes no typed text, so Xlib need not read the compose table (a large file) at start.
    setenv("XCOMPOSEFILE", "/dev/null", 0);
#endif
}

bool Window::Open(int width, int height, const std::string& title, bool vsync) {
    if (!glfwInit()) {
        std::cerr << "mazerally: cannot open a window (no display?); try --headless\n";
        return false;
    }
    glfwDefaultWindowHints();
    glfwWindowHint(GLFW_CLIENT_API, GLFW_OPENGL_ES_API);
    glfwWindowHint(GLFW_CONTEXT_VERSION_MAJOR, 2);
    glfwWindowHint(GLFW_CONTEXT_VERSION_MINOR, 0);
    glfwWindowHint(GLFW_RESIZABLE, GLFW_TRUE);
    // The painter draws in order and never tests depth or stencil: without those buffers the frame needs
    // less memory, and Mesa's software renderer may take its fast path for plain quads.
    glfwWindowHint(GLFW_DEPTH_BITS, 0);
    glfwWindowHint(GLFW_STENCIL_BITS, 0);
    window = glfwCreateWindow(width, height, title.c_str(), nullptr, nullptr);
#ifndef __EMSCRIPTEN__
    if (!window) {
        // Some X servers give GLES contexts only through EGL.
        glfwWindowHint(GLFW_CONTEXT_CREATION_API, GLFW_EGL_CONTEXT_API);
        window = glfwCreateWindow(width, height, title.c_str(), nullptr, nullptr);
    }
#endif
    if (!window) {
        std::cerr << "mazerally: cannot create an OpenGL ES 2 window\n";
        glfwTerminate();
        return false;
    }
    glfwMakeContextCurrent(window);
    glfwSwapInterval(vsync ? 1 : 0);
    return true;
}

void Window::Close() {
    if (!window) return;
    glfwDestroyWindow(window);
    window = nullptr;
    glfwTerminate();
}

bool Window::ShouldClose() const { return !window || glfwWindowShouldClose(window); }

void Window::PollEvents() { glfwPollEvents(); }

void Window::SwapBuffers() { glfwSwapBuffers(window); }

int Window::RefreshRate() const {
#ifdef __EMSCRIPTEN__
    return 0;   // the browser paces the frames itself
#else
    GLFWmonitor* monitor = window ? glfwGetWindowMonitor(window) : nullptr;
    if (!monitor) monitor = glfwGetPrimaryMonitor();
    const GLFWvidmode* mode = monitor ? glfwGetVideoMode(monitor) : nullptr;
    return mode ? mode->refreshRate : 0;
#endif
}

#ifdef __EMSCRIPTEN__
// In the browser the page sizes the canvas (device pixels); pointer positions come in the same pixels.
void Window::FramebufferSize(int& width, int& height) const { emscripten_get_canvas_element_size("#canvas", &width, &height); }

void Window::WindowSize(int& width, int& height) const { FramebufferSize(width, height); }
#else
void Window::FramebufferSize(int& width, int& height) const { glfwGetFramebufferSize(window, &width, &height); }

void Window::WindowSize(int& width, int& height) const { glfwGetWindowSize(window, &width, &height); }
#endif

void Window::ToggleFullScreen() {
    if (!window) return;
#ifdef __EMSCRIPTEN__
    return;   // the browser keeps its own full-screen key
#endif
    if (glfwGetWindowMonitor(window)) {
        glfwSetWindowMonitor(window, nullptr, savedX, savedY, savedWidth, savedHeight, GLFW_DONT_CARE);
        return;
    }
    GLFWmonitor* monitor = glfwGetPrimaryMonitor();
    const GLFWvidmode* mode = monitor ? glfwGetVideoMode(monitor) : nullptr;
    if (!mode) return;
    glfwGetWindowPos(window, &savedX, &savedY);
    glfwGetWindowSize(window, &savedWidth, &savedHeight);
    glfwSetWindowMonitor(window, monitor, 0, 0, mode->width, mode->height, mode->refreshRate);
}

bool Window::IsFullScreen() const {
    if (!window) return false;
#ifdef __EMSCRIPTEN__
    EmscriptenFullscreenChangeEvent status{};
    return emscripten_get_fullscreen_status(&status) == EMSCRIPTEN_RESULT_SUCCESS && status.isFullscreen;
#else
    return glfwGetWindowMonitor(window) != nullptr;
#endif
}

void Window::SetFullScreen(bool on) {
    if (!window) return;
#ifdef __EMSCRIPTEN__
    // The page asks the browser (again at the player's next press when the browser refuses outside one).
    EM_ASM({ if (Module.mazerallyFullScreen) Module.mazerallyFullScreen($0 !== 0); }, on ? 1 : 0);
#else
    if ((glfwGetWindowMonitor(window) != nullptr) != on) ToggleFullScreen();
#endif
}

}  // namespace mr
