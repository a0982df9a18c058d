#pragma once
// Paints the world commands of a drawing list through the camera's view:
// tilemap layers from meshes kept per map, sprites as batched quads (those
// shown unturned at their pictures' own size texel for pixel, on whole pixels).
#include <map>
#include <memory>

#include "device/gl/PaintContext.h"
#include "device/gl/TilemapMesh.h"
#include "engine/draw/DrawList.h"

namespace mr {

class WorldPainter {
public:
    // The view of the list's camera into clip space: scale xy, offset zw.
    static void ViewOf(const DrawList::View& view, float out[4]);

    // Paints one world command (a tilemap or a sprite) with the world view.
    void Draw(const DrawCommand& command, PaintContext& context, const float view[4]);
    // Before a frame: no mesh seen yet.
    void BeginFrame();
    // After a frame: drops the meshes of maps that were not drawn.
    void EndFrame();

private:
    // Adds one sprite's quad.
    void DrawSprite(const DrawCommand& command, PaintContext& context, const float view[4]);
    // Whether a sprite is drawn unturned at its picture's own size on a screen of its scale.
    static bool TexelForPixel(const DrawCommand& command, const PaintContext& context);
    // The sprite moved by at most half a pixel so that its corners fall on whole pixels.
    static DrawCommand OnWholePixels(const DrawCommand& command, const PaintContext& context, const float view[4]);
    // Adds the quad of a sprite drawn texel for pixel (nearest from the atlas; bilinear on the reference path).
    void DrawTexelForPixel(const DrawCommand& command, PaintContext& context, const float view[4]);

    std::map<const Tilemap*, std::unique_ptr<TilemapMesh>> meshes;
};

}  // namespace mr
