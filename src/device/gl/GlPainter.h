#pragma once
// The OpenGL ES 2 painter: clears to the list's background, paints its world
// commands through the camera's view, then its interface commands in pixels,
// with premultiplied-alpha blending; pictures and glyphs come from one atlas,
// so that a frame is a handful of draw calls.
#include <string>

#include "device/gl/GlyphAtlas.h"
#include "device/gl/QuadBatch.h"
#include "device/gl/ShaderProgram.h"
#include "device/gl/TextureAtlas.h"
#include "device/gl/TextureCache.h"
#include "device/gl/UiPainter.h"
#include "device/gl/WorldPainter.h"
#include "engine/Painter.h"

namespace mr {

class GlPainter : public Painter {
public:
    // Builds the programs and loads the fonts; needs a current GL context. False when GL refuses.
    bool Start();
    // Paints one frame's list into the framebuffer of the list's size.
    void Paint(const DrawList& list) override;

    // The font files: MAZERALLY_FONT_DIR when set, else the ones found by the build.
    static std::string FontPath(bool bold);

    int drawCalls = 0;            // draw calls of the last painted frame
    // Paint the plain way (every world picture mipmapped and blended, every picture in a texture of its own,
    // every quad whole), to compare against.
    bool referencePath = false;

private:
    ShaderProgram sprite;
    ShaderProgram plain;
    ShaderProgram picture;
    ShaderProgram dissolve;
    TextureCache textures;
    TextureAtlas atlas;
    QuadBatch batch;
    GlyphAtlas regular;
    GlyphAtlas bold;
    WorldPainter world;
    UiPainter ui;
    long framesPainted = 0;
};

}  // namespace mr
