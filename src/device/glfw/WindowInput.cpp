/*
 * Turns the window's GLFW events into the game's pointer, key and focus input. GLFW takes plain
 * function pointers, so the constructor stores the object in the window's user pointer and each
 * callback finds it again through Of. Mouse positions pass through ToScreen on their way to the
 * active scene's pointers, while keys go to the shared KeyboardControls, which calls back here
 * when full screen is to be toggled.
 */
#include "device/glfw/WindowInput.h"

#define GLFW_INCLUDE_ES2
#include <GLFW/glfw3.h>

#include "engine/platform/Application.h"
#include "engine/ui/PointerRouter.h"
#include "engine/scene/SceneManager.h"

namespace mr {

namespace {
WindowInput* Of(GLFWwindow* w) { return static_cast<WindowInput*>(glfwGetWindowUserPointer(w)); }
}  // namespace

WindowInput::WindowInput(Window& w, KeyboardControls& k) : window(w), keys(k) {
    GLFWwindow* h = window.handle();
    // Set before the callbacks are registered, because each of them reads the object from here.
    glfwSetWindowUserPointer(h, this);
    glfwSetMouseButtonCallback(h, [](GLFWwindow* w, int button, int action, int) { Of(w)->OnMouseButton(button, action); });
    glfwSetCursorPosCallback(h, [](GLFWwindow* w, double x, double y) { Of(w)->OnCursor(x, y); });
    glfwSetKeyCallback(h, [](GLFWwindow* w, int key, int, int action, int) { Of(w)->OnKey(key, action); });
    glfwSetWindowFocusCallback(h, [](GLFWwindow* w, int focused) { Of(w)->OnFocus(focused == GLFW_TRUE); });
    glfwSetWindowRefreshCallback(h, [](GLFWwindow* w) { Of(w)->OnPictureLost(); });
    // This captures the object, so the destructor has to clear it: the KeyboardControls is only
    // borrowed and may live longer.
    keys.fullScreenToggle = [this] { ToggleFullScreen(); };
}

WindowInput::~WindowInput() {
    keys.fullScreenToggle = nullptr;
    // The handle is null once the window has closed; there is then nothing to unhook.
    if (GLFWwindow* h = window.handle()) {
        glfwSetMouseButtonCallback(h, nullptr);
        glfwSetCursorPosCallback(h, nullptr);
        glfwSetKeyCallback(h, nullptr);
        glfwSetWindowFocusCallback(h, nullptr);
        glfwSetWindowRefreshCallback(h, nullptr);
        glfwSetWindowUserPointer(h, nullptr);
    }
}

Vec2 WindowInput::ToScreen(double x, double y) const {
    int ww = 0, wh = 0, fw = 0, fh = 0;
    window.WindowSize(ww, wh);
    window.FramebufferSize(fw, fh);
    // Scales window coordinates to pixels, then flips y. With a 1080x540 window on a 2160x1080
    // framebuffer both factors are 2, so (100, 40) becomes (200, 1080 - 80) = (200, 1000). A
    // window size of zero keeps the factor at 1 instead of dividing by it.
    float sx = ww > 0 ? float(fw) / ww : 1, sy = wh > 0 ? float(fh) / wh : 1;
    return {float(x) * sx, float(fh) - float(y) * sy};
}

void WindowInput::OnMouseButton(int button, int action) {
    if (button != GLFW_MOUSE_BUTTON_LEFT) return;
    Scene* scene = SceneManager::active();
    double x = 0, y = 0;
    // GLFW's button event carries no position, so the cursor is asked for it.
    glfwGetCursorPos(window.handle(), &x, &y);
    Vec2 p = ToScreen(x, y);
    if (action == GLFW_PRESS) {
        mouseDown = true;
        if (scene) scene->pointers().Press(kMousePointer, p);
    } else if (action == GLFW_RELEASE && mouseDown) {
        // Cleared even without a scene, so that a later move is not taken for a drag.
        mouseDown = false;
        if (scene) scene->pointers().Release(kMousePointer, p);
    }
}

void WindowInput::OnCursor(double x, double y) {
    if (!mouseDown) return;
    if (Scene* scene = SceneManager::active()) scene->pointers().Move(kMousePointer, ToScreen(x, y));
}

void WindowInput::OnKey(int key, int action) {
    // Only the changes between down and up matter here; the held state lives in the
    // KeyboardControls.
    if (action == GLFW_REPEAT) return;
    bool down = action == GLFW_PRESS;
    switch (key) {
        case GLFW_KEY_LEFT: case GLFW_KEY_A: keys.SetKey(KeyboardControls::Key::Left, down); break;
        case GLFW_KEY_RIGHT: case GLFW_KEY_D: keys.SetKey(KeyboardControls::Key::Right, down); break;
        case GLFW_KEY_UP: case GLFW_KEY_W: keys.SetKey(KeyboardControls::Key::Up, down); break;
        case GLFW_KEY_DOWN: case GLFW_KEY_S: keys.SetKey(KeyboardControls::Key::Down, down); break;
        case GLFW_KEY_ESCAPE: keys.SetKey(KeyboardControls::Key::Escape, down); break;
        case GLFW_KEY_ENTER: case GLFW_KEY_KP_ENTER: keys.SetKey(KeyboardControls::Key::Enter, down); break;
        case GLFW_KEY_BACKSPACE: keys.SetKey(KeyboardControls::Key::Back, down); break;
        case GLFW_KEY_F11: keys.SetKey(KeyboardControls::Key::FullScreen, down); break;
        default: break;
    }
}

void WindowInput::ToggleFullScreen() {
#ifndef __EMSCRIPTEN__
    // The player's setting follows the key, so the settings screen shows what the window does (the
    // browser keeps its own full-screen key).
    if (Application::fullScreenKey && Application::fullScreenKey()) return;
#endif
    // Reached when no setting hook is installed or the hook returns false.
    window.ToggleFullScreen();
}

void WindowInput::OnFocus(bool focused) {
    // Keys are let go before the Application hears of the change, so none stays held in the
    // background.
    if (!focused) keys.ReleaseAll();
    Application::SetFocused(focused);
}

}  // namespace mr
