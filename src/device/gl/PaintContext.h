#pragma once
// What the painter's passes share while painting one frame.
#include "device/gl/QuadBatch.h"
#include "device/gl/ShaderProgram.h"
#include "device/gl/TextureCache.h"

namespace mr {

class GlyphAtlas;

struct PaintContext {
    QuadBatch& batch;                  // the quads being collected
    TextureCache& textures;            // pictures as textures
    const ShaderProgram& sprite;       // the plain program
    const ShaderProgram& dissolve;     // the item dissolve
    GlyphAtlas& regular;               // text
    GlyphAtlas& bold;                  // bold text
    int width = 0, height = 0;         // framebuffer pixels
    float pixelsPerUnit = 0;           // framebuffer pixels per world unit
    bool reference = false;            // the reference path: every world picture mipmapped and blended
};

}  // namespace mr
