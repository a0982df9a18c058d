#pragma once
// The game's window with an OpenGL ES 2 context: resizable, vsync, F11 full
// screen, and the size of its framebuffer.
#include <string>

struct GLFWwindow;

namespace mr {

class Window {
public:
    Window() = default;
    ~Window();
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    // Sets what the process's environment should say before a window opens; call it before any thread
    // that reads the environment starts.
    static void PrepareProcess();
    // Opens the window and makes its context current; false (with a message) when there is no display or GL.
    bool Open(int width, int height, const std::string& title, bool vsync = true);
    // Closes the window and lets go of GLFW.
    void Close();
    // The player closed the window (or it never opened).
    bool ShouldClose() const;
    // Delivers the pending window, mouse and key events to their callbacks.
    void PollEvents();
    // Shows the frame just drawn.
    void SwapBuffers();
    // The display's frames a second (0 when it does not say).
    int RefreshRate() const;
    // The drawing surface in pixels.
    void FramebufferSize(int& width, int& height) const;
    // The window's size in screen coordinates (input positions use these).
    void WindowSize(int& width, int& height) const;
    // Between full screen on the primary monitor and the window it was.
    void ToggleFullScreen();
    // Full screen on or off (nothing when it already is so).
    void SetFullScreen(bool on);
    // Whether the window (or, in the browser, the page) fills the screen now.
    bool IsFullScreen() const;
    // The GLFW window (nullptr when closed).
    GLFWwindow* handle() const { return window; }

private:
    GLFWwindow* window = nullptr;
    int savedX = 0, savedY = 0, savedWidth = 0, savedHeight = 0;   // the window before full screen
};

}  // namespace mr
