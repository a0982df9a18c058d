// The least a windowed start can cost on this machine: GLFW opens a 2160 × 1080 window with an
// OpenGL ES 2 context, the first frame is cleared and swapped, and one trace line says so. The
// start-up benchmark compares the game's first frame in a window with it.
#include <cstdio>
#include <cstdlib>

#define GLFW_INCLUDE_ES2
#include <GLFW/glfw3.h>

int main() {
    setenv("XCOMPOSEFILE", "/dev/null", 0);   // as the game does: no typed text, no compose table
    if (!glfwInit()) return 1;
    glfwWindowHint(GLFW_CLIENT_API, GLFW_OPENGL_ES_API);
    glfwWindowHint(GLFW_CONTEXT_VERSION_MAJOR, 2);
    glfwWindowHint(GLFW_CONTEXT_VERSION_MINOR, 0);
    GLFWwindow* window = glfwCreateWindow(2160, 1080, "bare window", nullptr, nullptr);
    if (!window) return 1;
    glfwMakeContextCurrent(window);
    glfwSwapInterval(0);
    glClearColor(0.14f, 0.19f, 0.23f, 1);
    glClear(GL_COLOR_BUFFER_BIT);
    glfwSwapBuffers(window);
    std::printf("{\"ev\":\"first_frame\"}\n");
    std::fflush(stdout);
    glfwDestroyWindow(window);
    glfwTerminate();
    return 0;
}
