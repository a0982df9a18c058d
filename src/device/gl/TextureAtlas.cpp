/*
 * Places pictures, font coverage and one white texel into shared GL pages, and answers with
 * texture regions. A lookup goes through the entry for an image; when that is new or outdated, a
 * block is allocated, the premultiplied texels are written and the region is worked out from the
 * block. An entry left in the map owns a block in some page, so dropping the entry must also free
 * that block in the same page's packer. Uploads bind GL_TEXTURE_2D, so callers must set their own
 * texture again before drawing.
 */
#include "device/gl/TextureAtlas.h"

#include <algorithm>

#include "device/gl/GlyphAtlas.h"

namespace mr {

namespace {
// Straight alpha to premultiplied, RGBA8.
std::vector<uint8_t> Premultiplied(const Image& image) {
    // Copies just width x height x 4 bytes, so surplus bytes in the image are ignored; Find has
    // already refused an image with fewer.
    std::vector<uint8_t> out(image.rgba.begin(), image.rgba.begin() + ptrdiff_t(image.width) * image.height * 4);
    for (size_t i = 0; i + 3 < out.size(); i += 4) {
        unsigned a = out[i + 3];
        // Adding 127 before the division rounds to the nearest value: 200 at alpha 128 gives
        // (25600 + 127) / 255 = 100. Alpha 255 leaves a colour unchanged.
        for (int k = 0; k < 3; ++k) out[i + k] = uint8_t((out[i + k] * a + 127) / 255);
    }
    return out;
}
}  // namespace

TextureAtlas::~TextureAtlas() {
    for (Page& page : pages) glDeleteTextures(1, &page.texture);
}

std::optional<TextureAtlas::Block> TextureAtlas::Allocate(int w, int h) {
    // Without this check an oversized request would open new pages up to the limit, though none
    // could hold it.
    if (w > kPageSize || h > kPageSize) return std::nullopt;
    // Tries the pages in order; when i reaches the end, a page is appended and tried in the same
    // pass. With kMaxPages pages in use and no spot found, the answer is nothing.
    for (size_t i = 0;; ++i) {
        if (i == pages.size()) {
            if (pages.size() >= size_t(kMaxPages)) return std::nullopt;
            Page& page = pages.emplace_back();
            glGenTextures(1, &page.texture);
            glBindTexture(GL_TEXTURE_2D, page.texture);
            // Reserves level 0 only, so the page filter must be one without mipmaps; with a mipmap
            // filter the texture would be incomplete.
            glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, kPageSize, kPageSize, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
            glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
            glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
            glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, filter);
            glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, filter);
        }
        if (auto spot = pages[i].packer.Place(w, h)) return Block{int(i), *spot, w, h};
    }
}

void TextureAtlas::Write(const Block& block, int w, int h, const uint8_t* rgba, int border) {
    glBindTexture(GL_TEXTURE_2D, pages[size_t(block.page)].texture);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    if (border == 0 && w == block.width && h == block.height) {   // the texels as they are
        glTexSubImage2D(GL_TEXTURE_2D, 0, block.spot.x, block.spot.y, w, h, GL_RGBA, GL_UNSIGNED_BYTE, rgba);
        ++uploads;
        return;
    }
    // Here the block must measure w + 2 * border by h + 2 * border, as the loops fill exactly
    // that.
    std::vector<uint8_t> texels(size_t(block.width) * block.height * 4);
    for (int y = 0; y < block.height; ++y) {
        // Clamping repeats the outer rows: with h = 4 and border 1, block row 0 reads picture row
        // 0 and block row 5 reads row 3. Since the sides are then filled from the same row, the
        // corners get the corner texels.
        const uint8_t* from = rgba + size_t(std::clamp(y - border, 0, h - 1)) * w * 4;
        uint8_t* to = &texels[size_t(y) * block.width * 4];
        std::copy_n(from, size_t(w) * 4, to + border * 4);
        for (int x = 0; x < border; ++x) std::copy_n(from, 4, to + x * 4);
        for (int x = border + w; x < block.width; ++x) std::copy_n(from + (w - 1) * 4, 4, to + x * 4);
    }
    glTexSubImage2D(GL_TEXTURE_2D, 0, block.spot.x, block.spot.y, block.width, block.height, GL_RGBA,
                    GL_UNSIGNED_BYTE, texels.data());
    ++uploads;
}

TextureRegion TextureAtlas::RegionOf(const Block& block, GLuint texture, int w, int h) {
    const float page = float(kPageSize);
    TextureRegion region;
    region.texture = texture;
    // The + 1 steps over the border. A picture 62 texels wide in a block at x = 0 runs from 1/2048
    // to 63/2048.
    region.u0 = float(block.spot.x + 1) / page;
    region.v0 = float(block.spot.y + 1) / page;
    region.u1 = float(block.spot.x + 1 + w) / page;
    region.v1 = float(block.spot.y + 1 + h) / page;
    return region;
}

bool TextureAtlas::Store(const ImagePtr& image, Entry& e) {
    int w = image->width, h = image->height;
    // A changed picture of the same size is written over its old block; a 30 x 30 picture keeps
    // its 32 x 32 place.
    if (e.block.page < 0 || e.block.width != w + 2 || e.block.height != h + 2) {
        // The old place is freed before a new one is sought, so that its room can be used again.
        // Clearing the block afterwards keeps it from being freed twice.
        if (e.block.page >= 0) pages[size_t(e.block.page)].packer.Free(e.block.spot, e.block.width, e.block.height);
        e.block = {};
        auto block = Allocate(w + 2, h + 2);
        if (!block) return false;
        e.block = *block;
    }
    Write(e.block, w, h, Premultiplied(*image).data(), 1);
    e.image = image;
    e.version = image->version;
    e.region = RegionOf(e.block, pages[size_t(e.block.page)].texture, w, h);
    e.region.coverage = PictureCoverage::Of(*image);
    return true;
}

std::optional<TextureRegion> TextureAtlas::Find(const ImagePtr& image) {
    if (!image || image->width <= 0 || image->height <= 0 || image->width > kMaxSide || image->height > kMaxSide ||
        image->rgba.size() < size_t(image->width) * image->height * 4)
        return std::nullopt;
    // The key is a bare address, which a later picture may reuse, so the weak pointer must still
    // lead to this same picture before the entry counts.
    auto it = entries.find(image.get());
    if (it != entries.end() && it->second.image.lock() == image) {
        if (it->second.version == image->version) return it->second.region;
    } else if (it != entries.end()) {
        // Another picture at the address of one that is gone: its place is free again.
        const Block& old = it->second.block;
        pages[size_t(old.page)].packer.Free(old.spot, old.width, old.height);
        entries.erase(it);
        it = entries.end();
    }
    if (it == entries.end()) it = entries.emplace(image.get(), Entry{}).first;
    if (Store(image, it->second)) return it->second.region;
    // Store has already given back any old block when it fails, so erasing loses no room and keeps
    // unplaced entries out of the map. The next call tries again.
    entries.erase(it);
    return std::nullopt;
}

std::optional<TextureRegion> TextureAtlas::Find(const GlyphAtlas& font) {
    if (auto it = fonts.find(&font); it != fonts.end()) return it->second;
    // The empty result is stored first, so a font that cannot be placed is remembered as such and
    // not tried again.
    std::optional<TextureRegion>& found = fonts[&font];
    int w = font.width(), rows = font.usedRows();
    if (w <= 0 || rows <= 0 || font.Coverage().size() < size_t(w) * rows) return found;
    // The glyphs carry their own empty border, so the block needs none.
    auto block = Allocate(w, rows);
    if (!block) return found;
    const size_t texels = size_t(w) * rows;
    std::vector<uint8_t> rgba(texels * 4);
    const uint8_t* from = font.Coverage().data();
    uint8_t* to = rgba.data();
    // One coverage byte fills all four channels, which is premultiplied white: coverage 128
    // becomes 128, 128, 128, 128, and the vertex colour then tints it.
    for (size_t i = 0; i < texels; ++i) to[4 * i] = to[4 * i + 1] = to[4 * i + 2] = to[4 * i + 3] = from[i];
    Write(*block, w, rows, rgba.data(), 0);
    const float page = float(kPageSize);
    TextureRegion region;
    region.texture = pages[size_t(block->page)].texture;
    region.u0 = float(block->spot.x) / page;
    region.v0 = float(block->spot.y) / page;
    region.u1 = float(block->spot.x + font.width()) / page;
    // Uses the font's full height although only the used rows were copied, because glyph
    // coordinates are fractions of the full texture. At height 1024, v = 0.25 must land 256 rows
    // below the spot.
    region.v1 = float(block->spot.y + font.height()) / page;
    region.coverage = {false, 0, 0, 1, 1};
    found = region;
    return found;
}

std::optional<TextureRegion> TextureAtlas::White() {
    if (white) return *white;
    // Marks the attempt before allocating, so a failure is remembered and later calls return the
    // empty inner value.
    white.emplace();
    auto block = Allocate(3, 3);
    if (!block) return *white;
    const uint8_t texel[4] = {255, 255, 255, 255};
    Write(*block, 1, 1, texel, 1);
    // Every corner at the middle texel's centre: nothing else is ever read.
    TextureRegion region = RegionOf(*block, pages[size_t(block->page)].texture, 1, 1);
    // For a block at x = 10 the region spans 11/2048 to 12/2048, and both ends become 11.5/2048.
    region.u0 = region.u1 = (region.u0 + region.u1) / 2;
    region.v0 = region.v1 = (region.v0 + region.v1) / 2;
    region.coverage = {true, 0, 0, 1, 1};
    *white = region;
    return *white;
}

void TextureAtlas::Sweep() {
    for (auto it = entries.begin(); it != entries.end();) {
        if (it->second.image.expired()) {
            const Block& b = it->second.block;
            pages[size_t(b.page)].packer.Free(b.spot, b.width, b.height);
            // The block is freed first, as b refers into the entry being erased; erase then hands
            // back the next valid iterator.
            it = entries.erase(it);
        } else {
            ++it;
        }
    }
}

}  // namespace mr
