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

bool ShaderProgram::Build(const char* vertexSource, const char* fragmentSource, const std::string& label) {
    GLuint vs = CompileStage(GL_VERTEX_SHADER, vertexSource, label);
    GLuint fs = CompileStage(GL_FRAGMENT_SHADER, fragmentSource, label);
    if (!vs || !fs) return false;
    program = glCreateProgram();
    glAttachShader(program, vs);
    glAttachShader(program, fs);
    glBindAttribLocation(program, kPosition, "aPosition");
    glBindAttribLocation(program, kTexCoord, "aTexCoord");
    glBindAttribLocation(program, kColor, "aColor");
    glLinkProgram(program);
    glDeleteShader(vs);
    glDeleteShader(fs);
    GLint ok = 0;
    glGetProgramiv(program, GL_LINK_STATUS, &ok);
    if (!ok) {
        std::cerr << "mazerally: shader '" << label << "' does not link\n";
        glDeleteProgram(program);
        program = 0;
    }
    return ok != 0;
}

}  // namespace mr
