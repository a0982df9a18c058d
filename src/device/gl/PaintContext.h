#pragma once
// What the painter's passes share while painting one frame, and where they
// find a picture's texture.
#include <cmath>

#include "device/gl/QuadBatch.h"
#include "device/gl/ShaderProgram.h"
#include "device/gl/TextureAtlas.h"
#include "device/gl/TextureCache.h"

namespace mr {

class GlyphAtlas;

struct PaintContext {
    QuadBatch& batch;                  // the quads being collected
    TextureCache& textures;            // pictures as textures of their own
    TextureAtlas& atlas;               // pictures packed into shared pages
    TextureAtlas& texelAtlas;          // pictures drawn texel for pixel, in pages sampled nearest
    const ShaderProgram& sprite;       // a picture times a colour
    const ShaderProgram& plain;        // a colour alone
    const ShaderProgram& picture;      // a picture as it is
    const ShaderProgram& dissolve;     // the item dissolve
    GlyphAtlas& regular;               // text
    GlyphAtlas& bold;                  // bold text
    int width = 0, height = 0;         // framebuffer pixels
    float pixelsPerUnit = 0;           // framebuffer pixels per world unit
    // The reference path, how frames were painted before the fast paths: every world picture mipmapped (tiles
    // only where drawn smaller) and blended, every picture and font in a texture of its own, every quad whole.
    bool reference = false;
    // The atlas is in use (from the second frame on: making its first page takes longer than the rest of
    // a frame, and the first frame should be on the screen soon).
    bool atlasReady = false;

    // Whether pictures come from the atlas.
    bool UseAtlas() const { return !reference && atlasReady; }
    // A picture's region: in the atlas on the fast path unless mipmapped (or when it finds no room there),
    // else in a texture of its own.
    TextureRegion Picture(const ImagePtr& image, bool mipmapped) {
        if (UseAtlas() && !mipmapped)
            if (auto region = atlas.Find(image)) return *region;
        return textures.Region(image, mipmapped);
    }
    // Whether a world picture is shown at its own size, a texel for each framebuffer pixel (drifting less
    // than a hundredth of a pixel across the screen).
    bool TexelForPixel(const Image& image) const {
        return pixelsPerUnit > 0 && std::fabs(image.pixelsPerUnit - pixelsPerUnit) * float(width) < 0.01f * pixelsPerUnit;
    }
    // A region for a picture drawn texel for pixel at whole-pixel places: sampled nearest from the atlas on the
    // fast path (what bilinear sampling reads there too), else bilinear from a texture of its own.
    TextureRegion TexelPicture(const ImagePtr& image) {
        if (UseAtlas())
            if (auto region = texelAtlas.Find(image)) return *region;
        return textures.Region(image, false);
    }
    // A white region for plain colours.
    TextureRegion Plain() {
        if (UseAtlas())
            if (auto region = atlas.White()) return *region;
        return textures.White();
    }
};

}  // namespace mr
