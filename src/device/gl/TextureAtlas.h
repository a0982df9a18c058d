#pragma once
// Pictures and the fonts' glyphs packed into a few large textures (pages), so
// that a frame draws many pictures from one texture. Every picture has a
// border of one texel copied from its edges, so that filtering inside a page
// reads what it reads at the edge of a texture of its own. Pages sample bilinear, or
// nearest for pictures drawn texel for pixel.
#include <memory>
#include <optional>
#include <unordered_map>
#include <vector>

#include <GLES2/gl2.h>

#include "device/gl/AtlasPacker.h"
#include "device/gl/TextureRegion.h"
#include "engine/draw/Image.h"

namespace mr {

class GlyphAtlas;

class TextureAtlas {
public:
    static constexpr int kPageSize = 2048;   // a page's side: within what every WebGL 1 device offers
    static constexpr int kMaxPages = 2;      // pictures that find no room keep textures of their own
    static constexpr int kMaxSide = 512;     // larger pictures keep textures of their own

    // Pages sampled with `filter` (GL_LINEAR or GL_NEAREST).
    explicit TextureAtlas(GLint filter = GL_LINEAR) : filter(filter) {}
    ~TextureAtlas();
    TextureAtlas(const TextureAtlas&) = delete;
    TextureAtlas& operator=(const TextureAtlas&) = delete;

    // A picture's region in a page, uploaded now when new or changed; nothing when it is broken, larger than
    // kMaxSide or no page has room.
    std::optional<TextureRegion> Find(const ImagePtr& image);
    // A font's glyph texture as a region (copied into a page on first use); nothing when no page has room.
    std::optional<TextureRegion> Find(const GlyphAtlas& font);
    // A white texel for plain colours (every texture coordinate of the region reads it).
    std::optional<TextureRegion> White();
    // Gives back the places of pictures that no longer exist.
    void Sweep();

    int uploads = 0;   // pictures written into pages so far

private:
    // A place in a page, its border included.
    struct Block {
        int page = -1;
        AtlasPacker::Spot spot;
        int width = 0, height = 0;
    };
    // A picture placed in a page.
    struct Entry {
        std::weak_ptr<Image> image;   // to notice when it is gone
        uint32_t version = 0;         // the picture's version when written
        Block block;
        TextureRegion region;
    };
    struct Page {
        GLuint texture = 0;
        AtlasPacker packer{kPageSize};
    };

    // A free block of w x h texels in the first page with room (a new page when none has); nothing when full.
    std::optional<Block> Allocate(int w, int h);
    // Writes w x h RGBA texels into a block, `border` texels inside its edges, repeating the edge texels there.
    void Write(const Block& block, int w, int h, const uint8_t* rgba, int border);
    // The region of a picture of w x h texels written one texel inside a block.
    static TextureRegion RegionOf(const Block& block, GLuint texture, int w, int h);
    // Places (or places again) a picture and writes it; false when there is no room.
    bool Store(const ImagePtr& image, Entry& entry);

    GLint filter;
    std::vector<Page> pages;
    std::unordered_map<const Image*, Entry> entries;
    std::unordered_map<const GlyphAtlas*, std::optional<TextureRegion>> fonts;
    std::optional<std::optional<TextureRegion>> white;   // outer: tried; inner: placed
};

}  // namespace mr
