#pragma once
// One tilemap's cells as a vertex buffer in cell units, grouped by texture
// (on the fast path the atlas page, so a layer is one draw call) and by
// whether they need blending; rebuilt when the map or a picture changes.
// Tiles painted at the size they are shown are drawn texel for pixel: the
// grid's edges on whole pixels, sampled nearest.
#include <vector>

#include "device/gl/PaintContext.h"
#include "engine/draw/DrawCommand.h"
#include "engine/draw/Tilemap.h"

namespace mr {

class TilemapMesh {
public:
    TilemapMesh() = default;
    ~TilemapMesh();
    TilemapMesh(const TilemapMesh&) = delete;
    TilemapMesh& operator=(const TilemapMesh&) = delete;

    // Draws a tilemap command with the world view (scale xy, offset zw), rebuilding first when needed.
    void Draw(const DrawCommand& command, PaintContext& context, const float view[4]);

    bool seen = false;   // drawn in the current frame (meshes not seen are dropped)

    // A world view (scale xy, offset zw, into clip space) moved by at most half a pixel of a framebuffer of
    // width x height pixels so that the edges of unit cells centred on whole world points fall on whole pixels.
    static void SnapToPixels(float view[4], int width, int height);

private:
    // The cells that share a texture and whether they blend.
    struct Run {
        GLuint texture = 0;
        GLint first = 0;
        GLsizei count = 0;
        bool opaque = true;   // every cell's picture and colour are opaque
        bool white = true;    // every cell's colour is plain white
    };
    // One of the map's pictures as the mesh was made with it.
    struct Picture {
        ImagePtr image;
        uint32_t version = 0;
        TextureRegion region;
    };

    // Whether a picture is drawn smaller than its pixels (then it needs mipmaps).
    static bool Mipmapped(const Image& image, const PaintContext& context);
    // Where a picture's texels are for this frame's path and scale.
    static TextureRegion RegionOf(const ImagePtr& image, PaintContext& context);
    // The mesh was made for this map version, path and scale, and every picture is where it was and as it
    // was (fetching each one uploads it when it changed).
    bool UpToDate(const Tilemap& map, PaintContext& context);
    // Makes the vertex buffer from the map's cells.
    void Rebuild(const Tilemap& map, PaintContext& context);

    unsigned long builtVersion = 0;
    bool built = false;
    bool builtReference = false;
    bool texelForPixel = false;   // some picture is drawn texel for pixel
    float builtPixelsPerUnit = 0;
    GLuint buffer = 0;
    std::vector<Run> runs;
    std::vector<Picture> pictures;
};

}  // namespace mr
