#pragma once
// One tilemap's cells as a vertex buffer in cell units, grouped by texture so
// that a layer draws with one call per texture; rebuilt when the map changes.
#include <vector>

#include "device/gl/PaintContext.h"
#include "engine/DrawCommand.h"
#include "engine/Tilemap.h"

namespace mr {

class TilemapMesh {
public:
    TilemapMesh() = default;
    ~TilemapMesh();
    TilemapMesh(const TilemapMesh&) = delete;
    TilemapMesh& operator=(const TilemapMesh&) = delete;

    // Draws a tilemap command with the world view (scale xy, offset zw), rebuilding first when the map changed.
    void Draw(const DrawCommand& command, PaintContext& context, const float view[4]);

    bool seen = false;   // drawn in the current frame (meshes not seen are dropped)

private:
    // The cells that share one picture.
    struct Run {
        ImagePtr image;
        GLint first = 0;
        GLsizei count = 0;
        bool opaqueColours = true;   // every cell's colour has full alpha
    };
    // Makes the vertex buffer from the map's cells, grouped by picture.
    void Rebuild(const Tilemap& map);

    unsigned long builtVersion = 0;
    bool built = false;
    GLuint buffer = 0;
    std::vector<Run> runs;
};

}  // namespace mr
