/*
 * Bakes a fixed set of characters from a TrueType file into a one-byte coverage bitmap, with boxes
 * and advances for laying out text at the bake size. Load does the slow part without GL, so it may
 * run on a worker; Texture uploads the result on its first call and needs a current GL context.
 * Find and Kerning read what Load left behind, so they must not run while it is still working.
 */
#include "device/gl/GlyphAtlas.h"

#include <algorithm>
#include <fstream>
#include <iterator>

#define STB_TRUETYPE_IMPLEMENTATION
#define STBTT_STATIC
#include <stb_truetype.h>

namespace mr {

namespace {
// The code points baked: ASCII, Latin-1 and Latin Extended-A, dashes and quotes, the euro, arrows, stars.
struct Range {
    uint32_t first, count;
};
// Each entry is a first code point and a count: {32, 95} covers 32 to 126, and {160, 224} covers
// 160 to 383.
constexpr Range kRanges[] = {{32, 95}, {160, 224}, {0x2010, 24}, {0x20AC, 1}, {0x2190, 4}, {0x2605, 2}, {0x2713, 2}};
}  // namespace

GlyphAtlas::~GlyphAtlas() {
    if (texture) glDeleteTextures(1, &texture);
}

bool GlyphAtlas::Load(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    if (!file) return false;
    fontData.assign(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
    // The font info keeps a pointer into fontData, and Kerning reads through it later, so those
    // bytes must stay in place as long as the info is used.
    info.assign(sizeof(stbtt_fontinfo), 0);
    auto* font = reinterpret_cast<stbtt_fontinfo*>(info.data());
    if (fontData.empty() || !stbtt_InitFont(font, fontData.data(), stbtt_GetFontOffsetForIndex(fontData.data(), 0)))
        return false;
    // The scale makes ascent minus descent equal the bake size: 1500 and -500 font units give 64 /
    // 2000 = 0.032, so ascent 48 and descent -16.
    float scale = stbtt_ScaleForPixelHeight(font, kBakeSize);
    int asc = 0, desc = 0, gap = 0;
    stbtt_GetFontVMetrics(font, &asc, &desc, &gap);
    ascent = asc * scale;
    descent = desc * scale;
    lineGap = gap * scale;

    std::vector<std::vector<stbtt_packedchar>> packed;
    // Tries taller bitmaps until every glyph fits, starting each try from cleared coverage; after
    // 4096 rows the last try's result stands.
    for (int height : {1024, 2048, 4096}) {
        atlasWidth = 1024;
        atlasHeight = height;
        coverage.assign(size_t(atlasWidth) * atlasHeight, 0);
        // Packed one texel in from the top and the left, so that every glyph has empty texels on all sides
        // (the packing pads the right and the bottom) and the texture can share a page with others.
        stbtt_pack_context pack;
        if (!stbtt_PackBegin(&pack, coverage.data() + atlasWidth + 1, atlasWidth - 1, atlasHeight - 1, atlasWidth,
                             kPadding, nullptr))
            return false;
        std::vector<stbtt_pack_range> ranges;
        packed.assign(std::size(kRanges), {});
        for (size_t i = 0; i < std::size(kRanges); ++i) {
            // The packer writes through pointers into these vectors; packed has its full size
            // before the loop, so they do not move.
            packed[i].resize(kRanges[i].count);
            stbtt_pack_range r{};
            r.font_size = kBakeSize;
            r.first_unicode_codepoint_in_range = int(kRanges[i].first);
            r.num_chars = int(kRanges[i].count);
            r.chardata_for_range = packed[i].data();
            ranges.push_back(r);
        }
        int ok = stbtt_PackFontRanges(&pack, fontData.data(), 0, ranges.data(), int(ranges.size()));
        stbtt_PackEnd(&pack);
        if (ok) break;
    }
    glyphs.clear();
    usedHeight = 0;
    for (size_t i = 0; i < std::size(kRanges); ++i)
        for (uint32_t k = 0; k < kRanges[i].count; ++k) {
            uint32_t cp = kRanges[i].first + k;
            // Index 0 means that the font lacks the character; leaving it out lets Find fall back
            // to '?'. The space is kept regardless.
            if (cp != 32 && stbtt_FindGlyphIndex(font, int(cp)) == 0) continue;
            const stbtt_packedchar& c = packed[i][k];
            // Adding one undoes the shifted packing origin: a packed x0 of 0 is texel 1, so u0 is
            // 1/1024.
            float x0 = float(c.x0 + 1), y0 = float(c.y0 + 1), x1 = float(c.x1 + 1), y1 = float(c.y1 + 1);
            glyphs[cp] = {c.xoff, c.yoff, c.xoff2, c.yoff2, x0 / float(atlasWidth), y0 / float(atlasHeight),
                          x1 / float(atlasWidth), y1 / float(atlasHeight), c.xadvance};
            // y1 is already one past the glyph's last row, so a y1 of 100 counts 103 rows with the
            // shift and the padding.
            usedHeight = std::max(usedHeight, std::min(c.y1 + 1 + kPadding, atlasHeight));
        }
    // The texture's pixels are made here, so that a load on a worker thread leaves only the upload; the
    // atlas keeps the rows that hold glyphs.
    pixels.resize(coverage.size() * 2);
    // Luminance equals alpha, which is white premultiplied by coverage. This must come before the
    // cut below, since the upload needs all atlasHeight rows.
    for (size_t i = 0; i < coverage.size(); ++i) pixels[2 * i] = pixels[2 * i + 1] = coverage[i];
    coverage.resize(size_t(atlasWidth) * usedHeight);
    coverage.shrink_to_fit();
    return !glyphs.empty();
}

const GlyphAtlas::Glyph* GlyphAtlas::Find(uint32_t codePoint) const {
    auto it = glyphs.find(codePoint);
    if (it != glyphs.end()) return &it->second;
    // Still nullptr when the font has no '?' either, so callers must check.
    it = glyphs.find('?');
    return it != glyphs.end() ? &it->second : nullptr;
}

float GlyphAtlas::Kerning(uint32_t left, uint32_t right) const {
    if (info.empty()) return 0;
    auto* font = reinterpret_cast<const stbtt_fontinfo*>(info.data());
    return stbtt_GetCodepointKernAdvance(font, int(left), int(right)) * stbtt_ScaleForPixelHeight(font, kBakeSize);
}

GLuint GlyphAtlas::Texture() {
    if (texture || pixels.empty()) return texture;
    glGenTextures(1, &texture);
    glBindTexture(GL_TEXTURE_2D, texture);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_LUMINANCE_ALPHA, atlasWidth, atlasHeight, 0, GL_LUMINANCE_ALPHA,
                 GL_UNSIGNED_BYTE, pixels.data());
    // The default minifying filter expects mipmaps, and without them the texture would be
    // incomplete.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    pixels.clear();
    pixels.shrink_to_fit();
    return texture;
}

}  // namespace mr
