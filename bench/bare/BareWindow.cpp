// The least a windowed start can cost on this machine: GLFW opens a 2160 × 1080 window with an
// OpenGL ES 2 context, the first frame is cleared and swapped, and one trace line says so. With
// `--picture` the first frame also shows a screen-sized picture blended through the game's sprite
// program (built from its sources, its texture made on the spot): the least a first frame that shows
// a picture can cost, Mesa compiling and linking the program and making the code of its first
// blended, textured draw. The start-up benchmark compares the game's first frame in a window with both.
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>

#define GLFW_INCLUDE_ES2
#include <GLFW/glfw3.h>

#include "device/gl/Shaders.h"

namespace {

GLuint Stage(GLenum kind, const char* source) {
    GLuint stage = glCreateShader(kind);
    glShaderSource(stage, 1, &source, nullptr);
    glCompileShader(stage);
    return stage;
}

// A screen-sized picture with some alpha, blended over the clear colour.
bool DrawPicture() {
    GLuint program = glCreateProgram();
    glAttachShader(program, Stage(GL_VERTEX_SHADER, mr::shaders::kVertex));
    glAttachShader(program, Stage(GL_FRAGMENT_SHADER, mr::shaders::kSprite));
    glBindAttribLocation(program, 0, "aPosition");
    glBindAttribLocation(program, 1, "aTexCoord");
    glBindAttribLocation(program, 2, "aColor");
    glLinkProgram(program);
    GLint linked = 0;
    glGetProgramiv(program, GL_LINK_STATUS, &linked);
    if (!linked) return false;
    glUseProgram(program);
    constexpr int kSide = 256;
    std::vector<unsigned char> pixels(size_t(kSide) * kSide * 4);
    for (size_t i = 0; i < pixels.size(); ++i) pixels[i] = (unsigned char)(i % 4 == 3 ? 200 + i % 56 : (i * 7) % 200);
    GLuint texture = 0;
    glGenTextures(1, &texture);
    glBindTexture(GL_TEXTURE_2D, texture);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, kSide, kSide, 0, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glUniform4f(glGetUniformLocation(program, "uView"), 1, 1, 0, 0);
    glUniform4f(glGetUniformLocation(program, "uTint"), 1, 1, 1, 1);
    glUniform1i(glGetUniformLocation(program, "uTexture"), 0);
    static const float kQuad[] = {-1, -1, 0, 1, 1, -1, 1, 1, 1, 1, 1, 0, -1, -1, 0, 1, 1, 1, 1, 0, -1, 1, 0, 0};
    glEnableVertexAttribArray(0);
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, 4 * sizeof(float), kQuad);
    glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, 4 * sizeof(float), kQuad + 2);
    glVertexAttrib4f(2, 1, 1, 1, 1);
    glEnable(GL_BLEND);
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glDrawArrays(GL_TRIANGLES, 0, 6);
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    const bool picture = argc > 1 && std::strcmp(argv[1], "--picture") == 0;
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
    if (picture && !DrawPicture()) return 1;
    glfwSwapBuffers(window);
    std::printf("{\"ev\":\"first_frame\"}\n");
    std::fflush(stdout);
    glfwDestroyWindow(window);
    glfwTerminate();
    return 0;
}
