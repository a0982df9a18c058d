#include "device/gl/TilemapMesh.h"

#include <map>


namespace mr {

TilemapMesh::~TilemapMesh() {
    if (buffer) glDeleteBuffers(1, &buffer);
}

void TilemapMesh::Rebuild(const Tilemap& map) {
    std::map<const Image*, std::pair<ImagePtr, std::vector<Vertex>>> byImage;
    std::map<const Image*, bool> opaqueColours;
    for (const auto& [cell, tile] : map.Cells()) {
        if (!tile || !tile->sprite || tile->sprite->pixelsPerUnit <= 0) continue;
        const Image& img = *tile->sprite;
        float hx = img.width / img.pixelsPerUnit / 2, hy = img.height / img.pixelsPerUnit / 2;
        float cx = float(cell.x), cy = float(cell.y);
        Color c = Vertex::Premultiplied(tile->color);
        auto corner = [&](float x, float y, float u, float v) { return Vertex{x, y, u, v, c.r, c.g, c.b, c.a}; };
        Vertex a = corner(cx - hx, cy - hy, 0, 1), b = corner(cx + hx, cy - hy, 1, 1);
        Vertex d = corner(cx - hx, cy + hy, 0, 0), e = corner(cx + hx, cy + hy, 1, 0);
        auto& slot = byImage[tile->sprite.get()];
        slot.first = tile->sprite;
        auto [entry, fresh] = opaqueColours.try_emplace(tile->sprite.get(), true);
        entry->second = entry->second && tile->color.a >= 1;
        slot.second.insert(slot.second.end(), {a, b, e, a, e, d});
    }
    std::vector<Vertex> all;
    runs.clear();
    for (auto& [key, slot] : byImage) {
        runs.push_back({slot.first, GLint(all.size()), GLsizei(slot.second.size()), opaqueColours[key]});
        all.insert(all.end(), slot.second.begin(), slot.second.end());
    }
    if (!buffer) glGenBuffers(1, &buffer);
    glBindBuffer(GL_ARRAY_BUFFER, buffer);
    glBufferData(GL_ARRAY_BUFFER, GLsizeiptr(all.size() * sizeof(Vertex)), all.data(), GL_STATIC_DRAW);
    builtVersion = map.version();
    built = true;
}

void TilemapMesh::Draw(const DrawCommand& command, PaintContext& context, const float view[4]) {
    const Tilemap& map = *command.tilemap;
    seen = true;
    context.batch.Flush();
    if (!built || builtVersion != map.version()) Rebuild(map);
    if (runs.empty()) return;
    Vec2 origin = command.origin;
    QuadBatch::State state;
    state.program = &context.sprite;
    state.view[0] = view[0];
    state.view[1] = view[1];
    state.view[2] = view[2] + origin.x * view[0];
    state.view[3] = view[3] + origin.y * view[1];
    Color t = Vertex::Premultiplied(command.color);
    const float tint[4] = {t.r, t.g, t.b, t.a};
    for (const Run& run : runs) {
        // Mipmaps only where tiles are drawn smaller than their pixels; blending only where they have alpha.
        bool shrunk = context.reference || context.pixelsPerUnit < run.image->pixelsPerUnit;
        state.texture = context.textures.Get(run.image, shrunk);
        state.blend = context.reference || !run.opaqueColours || t.a < 1 || !context.textures.Opaque(run.image, shrunk);
        QuadBatch::ApplyState(state, tint);
        glBindBuffer(GL_ARRAY_BUFFER, buffer);
        QuadBatch::BindLayout();
        glDrawArrays(GL_TRIANGLES, run.first, run.count);
        ++context.batch.drawCalls;
    }
}

}  // namespace mr
