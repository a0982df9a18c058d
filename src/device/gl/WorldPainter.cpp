/*
 * Sends world commands to the batch or to a cached mesh. Sprites become quads with a state chosen
 * per sprite; tilemaps go to a mesh kept under the map's address. BeginFrame clears the marks that
 * EndFrame uses to drop meshes, so a frame's draws belong between the two.
 */
#include "device/gl/WorldPainter.h"

#include <algorithm>

namespace mr {

// Both spans must be non-zero. With 20 units across and the centre at x = 5, the scale is 0.1 and
// the offset -0.5, so x = 15 reaches the right edge at 1.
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

void WorldPainter::DrawSprite(const DrawCommand& s, PaintContext& context, const float view[4]) {
    QuadBatch::State state;
    bool dissolving = s.dissolveAmount > 0;
    state.program = dissolving ? &context.dissolve : &context.sprite;
    state.dissolveAmount = s.dissolveAmount;
    // Mipmaps only where the picture is drawn smaller than its pixels; blending only where it has alpha.
    float wide = (s.corners[1] - s.corners[0]).Magnitude() * context.pixelsPerUnit;
    float high = (s.corners[3] - s.corners[0]).Magnitude() * context.pixelsPerUnit;
    // Edge lengths are used, so rotation does not matter: a 64-pixel picture drawn one unit wide
    // at 50 pixels per unit counts as shrunk.
    bool shrunk = context.reference || wide < float(s.image->width) || high < float(s.image->height);
    // The dissolve's noise runs over the picture's own texture coordinates: it keeps a texture of its own.
    TextureRegion region = dissolving ? context.textures.Region(s.image, shrunk) : context.Picture(s.image, shrunk);
    state.texture = region.texture;
    state.blend = context.reference || dissolving || s.color.a < 1 || !region.coverage.opaque;
    std::copy(view, view + 4, state.view);
    context.batch.SetState(state);
    context.batch.AddQuad(s, Vertex::Premultiplied(s.color), region, !context.reference);
}

void WorldPainter::Draw(const DrawCommand& command, PaintContext& context, const float view[4]) {
    if (command.kind == DrawCommand::Kind::Sprite) {
        DrawSprite(command, context, view);
        return;
    }
    // The first draw of a map inserts an empty pointer, filled just below.
    auto& mesh = meshes[command.tilemap];
    if (!mesh) mesh = std::make_unique<TilemapMesh>();
    mesh->Draw(command, context, view);
}

}  // namespace mr
