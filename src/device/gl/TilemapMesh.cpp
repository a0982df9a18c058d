/*
 * Keeps a tilemap's tiles in one static vertex buffer and draws it with one call per run. Each
 * draw first checks the map version, path, scale and pictures against those of the last build, and
 * rebuilds on a difference. Vertices hold cell positions and tile colours only; the map's origin,
 * the view and the command's tint are applied at draw time, so changing those alone needs no
 * rebuild.
 */
#include "device/gl/TilemapMesh.h"

#include <algorithm>
#include <cmath>
#include <unordered_map>
#include <utility>

#include "device/gl/PictureQuad.h"

namespace mr {

TilemapMesh::~TilemapMesh() {
    if (buffer) glDeleteBuffers(1, &buffer);
}

// A picture of 128 pixels per unit shown at 64 gets mipmaps unless it is drawn texel for pixel;
// shown at 128 or more it gets none.
bool TilemapMesh::Mipmapped(const Image& image, const PaintContext& context) {
    // Mipmaps only where tiles are drawn smaller than their pixels, on the reference path too: tiles are
    // painted at about the size they are shown, and mipmaps would first resample them to a power of two.
    return !context.TexelForPixel(image) && context.pixelsPerUnit < image.pixelsPerUnit;
}

// The check and the rebuild both fetch through here, so they compare regions obtained in the same
// way. The image must not be null.
TextureRegion TilemapMesh::RegionOf(const ImagePtr& image, PaintContext& context) {
    if (!context.reference && context.TexelForPixel(*image)) return context.TexelPicture(image);
    return context.Picture(image, Mipmapped(*image, context));
}

void TilemapMesh::SnapToPixels(float view[4], int width, int height) {
    // A cell's edge half a unit off its centre, in pixels from the framebuffer's corner, made whole.
    const int sizes[2] = {width, height};
    for (int axis = 0; axis < 2; ++axis) {
        float half = float(sizes[axis]) / 2;
        // Takes the edge at -0.5 from clip space to pixels. With width 800, scale 0.16 and offset
        // 0.001 it is (0.001 - 0.08 + 1) * 400 = 368.4, so the offset moves by -0.4 / 400 to 0.
        // Other cell edges are whole too when a cell spans whole pixels, here 64.
        float edge = (view[2 + axis] - view[axis] / 2 + 1) * half;
        view[2 + axis] += (std::round(edge) - edge) / half;
    }
}

bool TilemapMesh::UpToDate(const Tilemap& map, PaintContext& context) {
    if (!built || builtVersion != map.version() || builtReference != context.reference ||
        builtPixelsPerUnit != context.pixelsPerUnit)
        return false;
    bool same = true;
    for (const Picture& p : pictures) {
        // Fetched before the comparison and without leaving the loop early, so that a mismatch
        // does not keep later pictures from being fetched.
        TextureRegion now = RegionOf(p.image, context);
        // Comparing regions leaves out coverage, so a picture rewritten in the same place is
        // noticed only by its version; its trimmed quads and its opaque flag may no longer hold.
        same = same && now == p.region && p.version == p.image->version;
    }
    return same;
}

void TilemapMesh::Rebuild(const Tilemap& map, PaintContext& context) {
    pictures.clear();
    texelForPixel = false;
    std::unordered_map<const Image*, size_t> pictureOf;
    std::vector<std::pair<Run, std::vector<Vertex>>> groups;   // in the order they first appear
    for (const auto& [cell, tile] : map.Cells()) {
        // A size of zero pixels per unit would divide by zero below.
        if (!tile || !tile->sprite || tile->sprite->pixelsPerUnit <= 0) continue;
        const Image& img = *tile->sprite;
        auto [slot, fresh] = pictureOf.try_emplace(&img, pictures.size());
        if (fresh) {
            // Recorded before trimming, so a picture that adds no vertices now is still watched
            // for changes.
            pictures.push_back({tile->sprite, img.version, RegionOf(tile->sprite, context)});
            texelForPixel = texelForPixel || context.TexelForPixel(img);
        }
        const TextureRegion& region = pictures[slot->second].region;
        // Half the size in cells: 128 pixels at 64 per unit give 1, a tile two cells wide.
        float hx = img.width / img.pixelsPerUnit / 2, hy = img.height / img.pixelsPerUnit / 2;
        float cx = float(cell.x), cy = float(cell.y);
        PictureQuad quad{
            {Vec2{cx - hx, cy - hy}, Vec2{cx + hx, cy - hy}, Vec2{cx + hx, cy + hy}, Vec2{cx - hx, cy + hy}}};
        if (!context.reference && !quad.Trim(region.coverage)) continue;
        Run key{region.texture, 0, 0, tile->color.a >= 1 && region.coverage.opaque};
        auto group = std::find_if(groups.begin(), groups.end(), [&](const auto& g) {
            // Opaque and blended cells of one texture stay apart, so one translucent tile does not
            // make the others blend.
            return g.first.texture == key.texture && g.first.opaque == key.opaque;
        });
        if (group == groups.end()) group = groups.insert(groups.end(), {key, {}});
        // One tinted tile clears the flag for the whole run, as the run is drawn with a single
        // program.
        group->first.white = group->first.white && tile->color == Color::White();
        Color c = Vertex::Premultiplied(tile->color);
        auto corner = [&](Vec2 p, float u, float v) {
            return Vertex{p.x, p.y, region.U(u), region.V(v), c.r, c.g, c.b, c.a};
        };
        // World y grows upwards and picture v downwards, so the lower corners take v1.
        Vertex a = corner(quad.corners[0], quad.u0, quad.v1), b = corner(quad.corners[1], quad.u1, quad.v1);
        Vertex e = corner(quad.corners[2], quad.u1, quad.v0), d = corner(quad.corners[3], quad.u0, quad.v0);
        group->second.insert(group->second.end(), {a, b, e, a, e, d});
    }
    std::vector<Vertex> all;
    runs.clear();
    for (auto& [run, vertices] : groups) {
        // The start is the number of vertices already gathered, so it must be read before the
        // insert: groups of 12 and 6 vertices become runs at 0 and 12.
        runs.push_back({run.texture, GLint(all.size()), GLsizei(vertices.size()), run.opaque, run.white});
        all.insert(all.end(), vertices.begin(), vertices.end());
    }
    if (!buffer) glGenBuffers(1, &buffer);
    glBindBuffer(GL_ARRAY_BUFFER, buffer);
    glBufferData(GL_ARRAY_BUFFER, GLsizeiptr(all.size() * sizeof(Vertex)), all.data(), GL_STATIC_DRAW);
    builtVersion = map.version();
    builtReference = context.reference;
    builtPixelsPerUnit = context.pixelsPerUnit;
    built = true;
}

void TilemapMesh::Draw(const DrawCommand& command, PaintContext& context, const float view[4]) {
    const Tilemap& map = *command.tilemap;
    seen = true;
    // Quads queued before this command must reach the screen first, or they would be painted over
    // the tiles.
    context.batch.Flush();
    if (!UpToDate(map, context)) Rebuild(map, context);
    if (runs.empty()) return;
    Vec2 origin = command.origin;
    QuadBatch::State state;
    state.program = &context.sprite;
    state.view[0] = view[0];
    state.view[1] = view[1];
    // Folds the origin into the offset, since (p + origin) * scale + offset is p * scale + (offset
    // + origin * scale): scale 0.1, offset -0.5 and origin 3 give -0.2. Snapping has to come after
    // this, to align the map where it really lies.
    state.view[2] = view[2] + origin.x * view[0];
    state.view[3] = view[3] + origin.y * view[1];
    if (texelForPixel) SnapToPixels(state.view, context.width, context.height);
    Color t = Vertex::Premultiplied(command.color);
    const float tint[4] = {t.r, t.g, t.b, t.a};
    bool plainTint = command.color == Color::White();
    for (const Run& run : runs) {
        // Blending only where tiles have alpha; opaque tiles in plain white need no colour product.
        state.texture = run.texture;
        state.blend = context.reference || !run.opaque || t.a < 1;
        state.program = !state.blend && run.white && plainTint ? &context.picture : &context.sprite;
        QuadBatch::ApplyState(state, tint);
        // Vertex attributes refer to the buffer bound when they are set, so this bind must come
        // before the layout.
        glBindBuffer(GL_ARRAY_BUFFER, buffer);
        QuadBatch::BindLayout();
        glDrawArrays(GL_TRIANGLES, run.first, run.count);
        ++context.batch.drawCalls;
    }
}

}  // namespace mr
