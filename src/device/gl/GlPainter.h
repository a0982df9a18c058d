#pragma once
// The OpenGL ES 2 painter: clears to the camera's background, paints the
// world, then the user interface, with premultiplied-alpha blending.
#include <string>

#include "device/gl/GlyphAtlas.h"
#include "device/gl/QuadBatch.h"
#include "device/gl/ShaderProgram.h"
#include "device/gl/TextureCache.h"
#include "device/gl/UiPainter.h"
#include "device/gl/WorldPainter.h"
#include "engine/Scene.h"

namespace mr {

class GlPainter {
public:
    // Builds the programs and loads the fonts; needs a current GL context. False when GL refuses.
    bool Start();
    // Paints one frame of the scene (nullptr: just the clear) into a framebuffer of this size.
    void Paint(const Scene* scene, int width, int height);

    // The font files: MAZERALLY_FONT_DIR when set, else the ones found by the build.
    static std::string FontPath(bool bold);

    int drawCalls = 0;   // draw calls of the last painted frame

private:
    ShaderProgram sprite;
    ShaderProgram dissolve;
    TextureCache textures;
    QuadBatch batch;
    GlyphAtlas regular;
    GlyphAtlas bold;
    WorldPainter world;
    UiPainter ui;
    const Scene* lastScene = nullptr;
    long framesPainted = 0;
};

}  // namespace mr
