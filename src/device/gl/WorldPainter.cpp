/*
 * Splits world commands between two routes that share one view of scale and offset. Draw sends a
 * sprite to DrawSprite and anything else to the mesh kept under its tilemap pointer. DrawSprite
 * adds one quad to the batch, by way of OnWholePixels and DrawTexelForPixel when the picture maps
 * one texel to one pixel. BeginFrame and EndFrame must bracket the draws, because a mesh whose
 * seen flag is still false at the end is erased.
 */
#include "device/gl/WorldPainter.h"

#include <algorithm>
#include <cmath>

namespace mr {

// Clip position is world position times scale plus offset. With 20 units across and the centre at
// x = 5 the scale is 0.1 and the offset -0.5, so x = 15 lands on 1, the right edge. Both extents
// must be nonzero.
void WorldPainter::ViewOf(const DrawList::View& v, float view[4]) {
    view[0] = 2 / v.unitsAcross;
    view[1] = 2 / v.unitsHigh;
    view[2] = -v.centre.x * view[0];
    view[3] = -v.centre.y * view[1];
}

void WorldPainter::BeginFrame() {
    for (auto& [map, mesh] : meshes) mesh->seen = false;
}

void WorldPainter::EndFrame() {
    std::erase_if(meshes, [](auto& entry) { return !entry.second->seen; });
}

bool WorldPainter::TexelForPixel(const DrawCommand& s, const PaintContext& context) {
    // Dissolving sprites stay out because DrawTexelForPixel only uses the plain sprite program.
    // The null test has to precede the dereference of the image.
    if (s.dissolveAmount > 0 || !s.image || !context.TexelForPixel(*s.image)) return false;
    // Unturned and at the picture's own size: a texel for each pixel.
    const auto& c = s.corners;
    // The differences are signed, so a mirrored sprite gets a negative size and fails the match.
    // At 32 pixels a unit, a sprite 2 units wide measures 64 and fits a picture 64 texels wide.
    float wide = (c[1].x - c[0].x) * context.pixelsPerUnit, high = (c[3].y - c[0].y) * context.pixelsPerUnit;
    return c[1].y == c[0].y && c[3].x == c[0].x && c[2].x == c[1].x && c[2].y == c[3].y &&
           std::fabs(wide - float(s.image->width)) < 0.01f && std::fabs(high - float(s.image->height)) < 0.01f &&
           s.u0 == 0 && s.v0 == 0 && s.u1 == 1 && s.v1 == 1;
}

DrawCommand WorldPainter::OnWholePixels(const DrawCommand& s, const PaintContext& context, const float view[4]) {
    DrawCommand moved = s;
    const int sizes[2] = {context.width, context.height};
    for (int axis = 0; axis < 2; ++axis) {
        float half = float(sizes[axis]) / 2;
        float corner = axis ? s.corners[0].y : s.corners[0].x;
        // Clip space -1..1 becomes 0..size in pixels, and view times half is the pixels per unit
        // that turns the shift back into world units. At 40 pixels a unit, a corner on pixel 100.3
        // moves by -0.3 / 40 = -0.0075 units. Measuring corner 0 is enough, since TexelForPixel
        // has already matched the size to whole pixels.
        float pixel = (view[axis] * corner + view[2 + axis] + 1) * half;
        float shift = (std::round(pixel) - pixel) / (view[axis] * half);
        for (Vec2& p : moved.corners) (axis ? p.y : p.x) += shift;
    }
    return moved;
}

void WorldPainter::DrawSprite(const DrawCommand& s, PaintContext& context, const float view[4]) {
    if (TexelForPixel(s, context)) {
        DrawTexelForPixel(OnWholePixels(s, context, view), context, view);
        return;
    }
    QuadBatch::State state;
    bool dissolving = s.dissolveAmount > 0;
    state.program = dissolving ? &context.dissolve : &context.sprite;
    state.dissolveAmount = s.dissolveAmount;
    // Mipmaps only where the picture is drawn smaller than its pixels; blending only where it has alpha.
    float wide = (s.corners[1] - s.corners[0]).Magnitude() * context.pixelsPerUnit;
    float high = (s.corners[3] - s.corners[0]).Magnitude() * context.pixelsPerUnit;
    bool shrunk = wide < float(s.image->width) || high < float(s.image->height);
    // The dissolve's noise runs over the picture's own texture coordinates: it keeps a texture of its own.
    TextureRegion region = dissolving ? context.textures.Region(s.image, shrunk) : context.Picture(s.image, shrunk);
    state.texture = region.texture;
    state.blend = context.reference || dissolving || s.color.a < 1 || !region.coverage.opaque;
    std::copy(view, view + 4, state.view);
    context.batch.SetState(state);
    context.batch.AddQuad(s, Vertex::Premultiplied(s.color), region, !context.reference);
}

void WorldPainter::DrawTexelForPixel(const DrawCommand& s, PaintContext& context, const float view[4]) {
    QuadBatch::State state;
    state.program = &context.sprite;
    TextureRegion region = context.reference ? context.textures.Region(s.image, false) : context.TexelPicture(s.image);
    state.texture = region.texture;
    state.blend = context.reference || s.color.a < 1 || !region.coverage.opaque;
    std::copy(view, view + 4, state.view);
    context.batch.SetState(state);
    context.batch.AddQuad(s, Vertex::Premultiplied(s.color), region, !context.reference);
}

void WorldPainter::Draw(const DrawCommand& command, PaintContext& context, const float view[4]) {
    if (command.kind == DrawCommand::Kind::Sprite) {
        DrawSprite(command, context, view);
        return;
    }
    // The lookup inserts an empty pointer for a map not met before, which the next line fills;
    // later frames reuse that mesh.
    auto& mesh = meshes[command.tilemap];
    if (!mesh) mesh = std::make_unique<TilemapMesh>();
    mesh->Draw(command, context, view);
}

}  // namespace mr
