/*
 * Collects quads as plain triangles in memory and draws them when the state changes or Flush is
 * called. Callers set a state first and then add quads, which belong to the state current at that
 * moment. Because a change of state flushes the old run before replacing it, quads reach the
 * screen in the order they were added.
 */
#include "device/gl/QuadBatch.h"

#include <cstddef>

#include "device/gl/PictureQuad.h"

namespace mr {

bool QuadBatch::State::operator==(const State& o) const {
    // Floats are compared exactly, so the slightest change of view or dissolve amount starts a new
    // draw call.
    return program == o.program && texture == o.texture && dissolveAmount == o.dissolveAmount && blend == o.blend &&
           view[0] == o.view[0] && view[1] == o.view[1] && view[2] == o.view[2] && view[3] == o.view[3];
}

QuadBatch::~QuadBatch() {
    if (buffer) glDeleteBuffers(1, &buffer);
}

void QuadBatch::SetState(const State& state) {
    if (state == current) return;
    Flush();
    current = state;
}

void QuadBatch::AddQuad(const Vertex& a, const Vertex& b, const Vertex& c, const Vertex& d) {
    // Two triangles sharing the diagonal from a to c, six vertices a quad without an index buffer.
    vertices.insert(vertices.end(), {a, b, c, a, c, d});
}

void QuadBatch::AddQuad(const DrawCommand& q, Color c, const TextureRegion& region, bool trim) {
    PictureQuad quad{q.corners, q.u0, q.v0, q.u1, q.v1};
    // Trimming works in picture coordinates, so it comes before the region maps them into the
    // texture.
    if (trim && !quad.Trim(region.coverage)) return;
    auto corner = [&](Vec2 p, float u, float v) {
        return Vertex{p.x, p.y, region.U(u), region.V(v), c.r, c.g, c.b, c.a};
    };
    AddQuad(corner(quad.corners[0], quad.u0, quad.v1), corner(quad.corners[1], quad.u1, quad.v1),
            corner(quad.corners[2], quad.u1, quad.v0), corner(quad.corners[3], quad.u0, quad.v0));
}

void QuadBatch::BindLayout() {
    const GLsizei stride = sizeof(Vertex);
    glEnableVertexAttribArray(ShaderProgram::kPosition);
    glEnableVertexAttribArray(ShaderProgram::kTexCoord);
    glEnableVertexAttribArray(ShaderProgram::kColor);
    // The pointers are offsets into the bound array buffer, so a buffer must be bound before this
    // is called.
    glVertexAttribPointer(ShaderProgram::kPosition, 2, GL_FLOAT, GL_FALSE, stride,
                          reinterpret_cast<const void*>(offsetof(Vertex, x)));
    glVertexAttribPointer(ShaderProgram::kTexCoord, 2, GL_FLOAT, GL_FALSE, stride,
                          reinterpret_cast<const void*>(offsetof(Vertex, u)));
    glVertexAttribPointer(ShaderProgram::kColor, 4, GL_FLOAT, GL_FALSE, stride,
                          reinterpret_cast<const void*>(offsetof(Vertex, r)));
}

void QuadBatch::ApplyState(const State& state, const float tint[4]) {
    // Uniform calls act on the program in use, so this comes first.
    state.program->Use();
    glUniform4fv(state.program->Uniform("uView"), 1, state.view);
    glUniform4fv(state.program->Uniform("uTint"), 1, tint);
    glUniform1i(state.program->Uniform("uTexture"), 0);
    GLint dissolve = state.program->Uniform("uDissolveAmount");
    if (dissolve >= 0) glUniform1f(dissolve, state.dissolveAmount);
    if (state.blend) glEnable(GL_BLEND);
    else glDisable(GL_BLEND);
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, state.texture);
}

void QuadBatch::Flush() {
    // Quads added while no program is set are dropped, not kept for the next state.
    if (vertices.empty() || !current.program) {
        vertices.clear();
        return;
    }
    if (!buffer) glGenBuffers(1, &buffer);
    static const float kNoTint[4] = {1, 1, 1, 1};
    ApplyState(current, kNoTint);
    glBindBuffer(GL_ARRAY_BUFFER, buffer);
    glBufferData(GL_ARRAY_BUFFER, GLsizeiptr(vertices.size() * sizeof(Vertex)), vertices.data(), GL_STREAM_DRAW);
    BindLayout();
    glDrawArrays(GL_TRIANGLES, 0, GLsizei(vertices.size()));
    ++drawCalls;
    vertices.clear();
}

}  // namespace mr
