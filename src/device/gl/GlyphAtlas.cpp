#include "device/gl/GlyphAtlas.h"

#include <algorithm>
#include <cstdint>
#include <fstream>
#include <iterator>

#define STB_TRUETYPE_IMPLEMENTATION
#define STBTT_STATIC
#include <stb_truetype.h>

namespace mr {

namespace {
// The code points baked: ASCII, Latin-1 and Latin Extended-A, dashes and quotes, the euro, arrows, the minus
// sign, stars.
struct Range {
    uint32_t first, count;
};
constexpr Range kRanges[] = {{32, 95}, {160, 224}, {0x2010, 24}, {0x20AC, 1}, {0x2190, 4}, {0x2212, 1}, {0x2605, 2}, {0x2713, 2}};
}  // namespace

// The glyphs being baked: stb_truetype's packing, the ranges' places and the next glyph to bake.
struct GlyphAtlas::Baking {
    stbtt_pack_context pack{};
    std::vector<std::vector<stbtt_packedchar>> packed;   // by range
    std::vector<stbtt_pack_range> ranges;
    std::vector<stbrp_rect> rects;                       // every glyph's place, range after range
    size_t range = 0, inRange = 0, rect = 0;             // the next glyph to bake
    ~Baking() { stbtt_PackEnd(&pack); }
};

GlyphAtlas::GlyphAtlas() = default;

GlyphAtlas::~GlyphAtlas() {
    if (texture) glDeleteTextures(1, &texture);
}

bool GlyphAtlas::Load(const std::string& path) {
    if (!Begin(path)) return false;
    while (!BakeSome(INT32_MAX)) {}
    return loaded();
}

bool GlyphAtlas::Begin(const std::string& path) {
    baking.reset();
    glyphs.clear();
    std::ifstream file(path, std::ios::binary | std::ios::ate);
    if (!file) return false;
    fontData.resize(size_t(std::max<std::streamoff>(0, file.tellg())));
    file.seekg(0);
    if (!file.read(reinterpret_cast<char*>(fontData.data()), std::streamsize(fontData.size()))) return false;
    info.assign(sizeof(stbtt_fontinfo), 0);
    auto* font = reinterpret_cast<stbtt_fontinfo*>(info.data());
    if (fontData.empty() || !stbtt_InitFont(font, fontData.data(), stbtt_GetFontOffsetForIndex(fontData.data(), 0)))
        return false;
    float scale = stbtt_ScaleForPixelHeight(font, kBakeSize);
    int asc = 0, desc = 0, gap = 0;
    stbtt_GetFontVMetrics(font, &asc, &desc, &gap);
    ascent = asc * scale;
    descent = desc * scale;
    lineGap = gap * scale;

    for (int height : {1024, 2048, 4096}) {
        auto b = std::make_unique<Baking>();
        atlasWidth = 1024;
        atlasHeight = height;
        coverage.assign(size_t(atlasWidth) * atlasHeight, 0);
        // Packed one texel in from the top and the left, so that every glyph has empty texels on all sides
        // (the packing pads the right and the bottom) and the texture can share a page with others.
        if (!stbtt_PackBegin(&b->pack, coverage.data() + atlasWidth + 1, atlasWidth - 1, atlasHeight - 1, atlasWidth,
                             kPadding, nullptr))
            return false;
        b->packed.assign(std::size(kRanges), {});
        size_t glyphCount = 0;
        for (size_t i = 0; i < std::size(kRanges); ++i) {
            b->packed[i].resize(kRanges[i].count);
            stbtt_pack_range r{};
            r.font_size = kBakeSize;
            r.first_unicode_codepoint_in_range = int(kRanges[i].first);
            r.num_chars = int(kRanges[i].count);
            r.chardata_for_range = b->packed[i].data();
            b->ranges.push_back(r);
            glyphCount += kRanges[i].count;
        }
        b->rects.resize(glyphCount);
        int n = stbtt_PackFontRangesGatherRects(&b->pack, font, b->ranges.data(), int(b->ranges.size()), b->rects.data());
        stbtt_PackFontRangesPackRects(&b->pack, b->rects.data(), n);
        if (std::all_of(b->rects.begin(), b->rects.end(), [](const stbrp_rect& r) { return r.was_packed != 0; })) {
            baking = std::move(b);
            return true;
        }
    }
    return false;
}

bool GlyphAtlas::BakeSome(int count) {
    if (!baking) return true;
    Baking& b = *baking;
    auto* font = reinterpret_cast<const stbtt_fontinfo*>(info.data());
    if (b.range >= b.ranges.size()) {
        Finish();
        return true;
    }
    while (count > 0 && b.range < b.ranges.size()) {
        // The next glyphs of the range at hand, baked into their places as one range of their own.
        stbtt_pack_range part = b.ranges[b.range];
        const int left = part.num_chars - int(b.inRange), now = std::min(count, left);
        part.first_unicode_codepoint_in_range += int(b.inRange);
        part.num_chars = now;
        part.chardata_for_range += b.inRange;
        stbtt_PackFontRangesRenderIntoRects(&b.pack, font, &part, 1, b.rects.data() + b.rect);
        b.rect += size_t(now);
        b.inRange += size_t(now);
        count -= now;
        if (now == left) ++b.range, b.inRange = 0;
    }
    return false;
}

void GlyphAtlas::Finish() {
    auto* font = reinterpret_cast<const stbtt_fontinfo*>(info.data());
    // The texture keeps only the rows that hold glyphs: a third less to fill and upload.
    auto baked = [&](uint32_t cp) { return cp == 32 || stbtt_FindGlyphIndex(font, int(cp)) != 0; };
    usedHeight = 0;
    for (size_t i = 0; i < std::size(kRanges); ++i)
        for (uint32_t k = 0; k < kRanges[i].count; ++k)
            if (baked(kRanges[i].first + k))
                usedHeight = std::max(usedHeight, std::min(baking->packed[i][k].y1 + 1 + kPadding, atlasHeight));
    atlasHeight = usedHeight;
    glyphs.clear();
    for (size_t i = 0; i < std::size(kRanges); ++i)
        for (uint32_t k = 0; k < kRanges[i].count; ++k) {
            uint32_t cp = kRanges[i].first + k;
            if (!baked(cp)) continue;
            const stbtt_packedchar& c = baking->packed[i][k];
            float x0 = float(c.x0 + 1), y0 = float(c.y0 + 1), x1 = float(c.x1 + 1), y1 = float(c.y1 + 1);
            glyphs[cp] = {c.xoff, c.yoff, c.xoff2, c.yoff2, x0 / float(atlasWidth), y0 / float(atlasHeight),
                          x1 / float(atlasWidth), y1 / float(atlasHeight), c.xadvance};
        }
    baking.reset();
    coverage.resize(size_t(atlasWidth) * usedHeight);
    coverage.shrink_to_fit();
    // The texture's pixels are made here, so that a load on a worker thread leaves only the upload.
    pixels.resize(coverage.size() * 2);
    const unsigned char* from = coverage.data();
    unsigned char* to = pixels.data();
    for (size_t i = 0, n = coverage.size(); i < n; ++i) to[2 * i] = to[2 * i + 1] = from[i];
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
    if (texture || coverage.empty()) return texture;
    if (pixels.empty()) {   // made again after the texture was let go
        pixels.assign(size_t(atlasWidth) * atlasHeight * 2, 0);
        for (size_t i = 0; i < coverage.size(); ++i) pixels[2 * i] = pixels[2 * i + 1] = coverage[i];
    }
    glGenTextures(1, &texture);
    glBindTexture(GL_TEXTURE_2D, texture);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_LUMINANCE_ALPHA, atlasWidth, atlasHeight, 0, GL_LUMINANCE_ALPHA,
                 GL_UNSIGNED_BYTE, pixels.data());
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    pixels.clear();
    pixels.shrink_to_fit();
    return texture;
}

void GlyphAtlas::DropTexture() {
    if (texture) glDeleteTextures(1, &texture);
    texture = 0;
    pixels.clear();
    pixels.shrink_to_fit();
}

}  // namespace mr
