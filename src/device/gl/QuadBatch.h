#pragma once
// Collects quads that share a program, a texture and uniforms, and draws each
// run of them with one draw call.
#include <vector>

#include "device/gl/ShaderProgram.h"
#include "device/gl/TextureRegion.h"
#include "device/gl/Vertex.h"
#include "engine/draw/DrawCommand.h"

namespace mr {

class QuadBatch {
public:
    // What every quad of one draw call shares.
    struct State {
        const ShaderProgram* program = nullptr;
        GLuint texture = 0;
        float dissolveAmount = 0;               // only the dissolve program reads it
        float view[4] = {1, 1, 0, 0};           // scale xy, offset zw into clip space
        bool blend = true;                      // false for opaque quads: they overwrite what is below
        bool operator==(const State& o) const;
    };

    QuadBatch() = default;
    ~QuadBatch();
    QuadBatch(const QuadBatch&) = delete;
    QuadBatch& operator=(const QuadBatch&) = delete;

    // Switches to a state, drawing what was collected under the old one first.
    void SetState(const State& state);
    // Adds a quad, corners counter-clockwise from the bottom-left.
    void AddQuad(const Vertex& a, const Vertex& b, const Vertex& c, const Vertex& d);
    // Adds a command's quad (its corners, and its texture corners in picture coordinates) in a premultiplied
    // colour, with the picture at `region`; `trim` leaves out the part where the picture has no alpha.
    void AddQuad(const DrawCommand& command, Color premultiplied, const TextureRegion& region, bool trim);
    // Draws what is collected.
    void Flush();

    // Binds the attribute layout for vertices in the bound buffer (shared with tilemap meshes).
    static void BindLayout();
    // Sets a state's uniforms on its program, with a tint (premultiplied), and binds its texture.
    static void ApplyState(const State& state, const float tint[4]);

    int drawCalls = 0;   // draw calls since the counter was last cleared

private:
    State current;
    std::vector<Vertex> vertices;
    GLuint buffer = 0;
};

}  // namespace mr
