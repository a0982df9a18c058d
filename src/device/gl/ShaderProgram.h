#pragma once
// A linked GLSL ES program with the attribute layout every painter vertex uses.
#include <string>

#include <GLES2/gl2.h>

namespace mr {

class ShaderProgram {
public:
    ShaderProgram() = default;
    ~ShaderProgram();
    ShaderProgram(const ShaderProgram&) = delete;
    ShaderProgram& operator=(const ShaderProgram&) = delete;

    // Compiles and links; false (with the log on standard error) when the driver refuses.
    bool Build(const char* vertexSource, const char* fragmentSource, const std::string& label);
    // Keeps the sources (string literals) to compile and link when the program is first used or
    // built ahead with BuildPending.
    void BuildOnFirstUse(const char* vertexSource, const char* fragmentSource, const std::string& label);
    // Builds a program kept for its first use now.
    void BuildPending() const;
    // Makes it the program in use.
    void Use() const { glUseProgram(Id()); }
    // Location of a uniform (-1 when the program has none of that name).
    GLint Uniform(const char* name) const { return glGetUniformLocation(Id(), name); }
    // Built and linked.
    bool valid() const { return program != 0; }

    // Attribute slots bound before linking.
    static constexpr GLuint kPosition = 0;   // vec2 position
    static constexpr GLuint kTexCoord = 1;   // vec2 texture coordinate
    static constexpr GLuint kColor = 2;      // vec4 premultiplied colour

private:
    // Compiles and links a program; 0 (with the log on standard error) when the driver refuses.
    static GLuint Link(const char* vertexSource, const char* fragmentSource, const std::string& label);
    GLuint Id() const {
        BuildPending();
        return program;
    }

    mutable GLuint program = 0;
    // Sources kept for the first use (null when there is nothing to build).
    mutable const char* pendingVertex = nullptr;
    mutable const char* pendingFragment = nullptr;
    std::string pendingLabel;
};

}  // namespace mr
