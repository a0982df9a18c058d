/*
 * Turns a pair of GLSL sources into a linked program, either at once through Build or later from
 * sources kept by BuildOnFirstUse. Use and Uniform go through Id, which calls BuildPending, so a
 * kept program is built the first time either is called. A failure leaves the program at 0.
 */
#include "device/gl/ShaderProgram.h"

#include <iostream>
#include <vector>

namespace mr {

namespace {
// Compiles one stage; 0 with the log printed when it fails.
GLuint CompileStage(GLenum kind, const char* source, const std::string& label) {
    GLuint shader = glCreateShader(kind);
    glShaderSource(shader, 1, &source, nullptr);
    glCompileShader(shader);
    GLint ok = 0;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
    if (ok) return shader;
    GLint length = 0;
    glGetShaderiv(shader, GL_INFO_LOG_LENGTH, &length);
    // The extra zero keeps the text terminated even when the reported length is 0.
    std::vector<char> log(size_t(length) + 1, 0);
    glGetShaderInfoLog(shader, length, nullptr, log.data());
    std::cerr << "mazerally: shader '" << label << "' does not compile: " << log.data() << "\n";
    glDeleteShader(shader);
    return 0;
}
}  // namespace

ShaderProgram::~ShaderProgram() {
    if (program) glDeleteProgram(program);
}

// Only the source pointers are kept, so the sources must live until the build; valid() stays false
// until then.
void ShaderProgram::BuildOnFirstUse(const char* vertexSource, const char* fragmentSource, const std::string& label) {
    pendingVertex = vertexSource;
    pendingFragment = fragmentSource;
    pendingLabel = label;
}

void ShaderProgram::BuildPending() const {
    if (!pendingVertex) return;
    program = Link(pendingVertex, pendingFragment, pendingLabel);
    // Cleared even after a failure, so a program that does not build is not tried again on every
    // use.
    pendingVertex = pendingFragment = nullptr;
}

bool ShaderProgram::Build(const char* vertexSource, const char* fragmentSource, const std::string& label) {
    pendingVertex = pendingFragment = nullptr;
    program = Link(vertexSource, fragmentSource, label);
    return program != 0;
}

GLuint ShaderProgram::Link(const char* vertexSource, const char* fragmentSource, const std::string& label) {
    GLuint vs = CompileStage(GL_VERTEX_SHADER, vertexSource, label);
    GLuint fs = CompileStage(GL_FRAGMENT_SHADER, fragmentSource, label);
    if (!vs || !fs) return 0;
    GLuint linked = glCreateProgram();
    glAttachShader(linked, vs);
    glAttachShader(linked, fs);
    // Slots take effect at link time, so they are bound before glLinkProgram.
    glBindAttribLocation(linked, kPosition, "aPosition");
    glBindAttribLocation(linked, kTexCoord, "aTexCoord");
    glBindAttribLocation(linked, kColor, "aColor");
    glLinkProgram(linked);
    // GL keeps a deleted shader alive while it is attached, so these go away with the program.
    glDeleteShader(vs);
    glDeleteShader(fs);
    GLint ok = 0;
    glGetProgramiv(linked, GL_LINK_STATUS, &ok);
    if (ok) return linked;
    std::cerr << "mazerally: shader '" << label << "' does not link\n";
    glDeleteProgram(linked);
    return 0;
}

}  // namespace mr
