#pragma once
// The OpenGL ES 2 painter: clears to the list's background, paints its world
// commands through the camera's view, then its interface commands in pixels,
// with premultiplied-alpha blending; pictures and glyphs come from one atlas
// (tiles shown texel for pixel from another, sampled nearest), so that a frame
// is a handful of draw calls.
#include <future>
#include <string>

#include "device/gl/GlyphAtlas.h"
#include "device/gl/QuadBatch.h"
#include "device/gl/ShaderProgram.h"
#include "device/gl/TextureAtlas.h"
#include "device/gl/TextureCache.h"
#include "device/gl/UiPainter.h"
#include "device/gl/WorldPainter.h"
#include "engine/draw/Painter.h"

namespace mr {

class GlPainter : public Painter {
public:
    // Starts reading and baking the fonts on a worker thread; needs no GL context, so it can run
    // while the window opens. The first Paint waits for them. Without threads it does nothing: BakeFonts
    // bakes them, or the first Paint at once.
    void LoadFontsAside();
    // Without threads: bakes the fonts for about `seconds` more (a slice of a few glyphs at a time); true once
    // both are baked (or are being baked aside).
    bool BakeFonts(double seconds);
    // Builds the sprite program (the dissolve program comes after the first frame) and starts the
    // fonts loading aside unless they are already; needs a current GL context. False when GL refuses.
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
    static constexpr int kGlyphsPerSlice = 16;   // glyphs BakeFonts bakes between two looks at the clock

    // Reads and bakes both fonts (no GL); the lines to print for those that cannot be read.
    std::string LoadFonts();
    // The line to print for a font that cannot be read.
    static std::string FontComplaint(bool bold);
    // Waits for the fonts loading aside and reports those that cannot be read.
    void AwaitFonts();
    // Starts using the atlas (after the first frame), the fonts' glyphs first.
    void OpenAtlas();

    ShaderProgram sprite;
    ShaderProgram plain;
    ShaderProgram picture;
    ShaderProgram dissolve;
    TextureCache textures;
    TextureAtlas atlas;
    TextureAtlas texelAtlas{GL_NEAREST};   // pictures drawn texel for pixel
    QuadBatch batch;
    GlyphAtlas regular;
    GlyphAtlas bold;
    WorldPainter world;
    UiPainter ui;
    long framesPainted = 0;
    bool atlasReady = false;   // pictures and glyphs come from the atlas (from the second frame on)
    std::future<std::string> fontsLoading;   // the fonts read and baked aside, until the first Paint
    bool fontBegun[2] = {false, false};       // BakeFonts has begun the regular, the bold font
};

}  // namespace mr
