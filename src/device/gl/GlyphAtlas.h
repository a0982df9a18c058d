#pragma once
// A font's glyphs baked by stb_truetype into one texture, with the metrics
// that lay text out. Baked at once, or begun and then baked some glyphs at a
// time (the same texture either way).
#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include <GLES2/gl2.h>

namespace mr {

class GlyphAtlas {
public:
    // A glyph at the bake size: its box around the pen (y down), its place in the texture, its advance.
    struct Glyph {
        float x0 = 0, y0 = 0, x1 = 0, y1 = 0;
        float u0 = 0, v0 = 0, u1 = 0, v1 = 0;
        float advance = 0;
    };

    GlyphAtlas();
    ~GlyphAtlas();
    GlyphAtlas(const GlyphAtlas&) = delete;
    GlyphAtlas& operator=(const GlyphAtlas&) = delete;

    // Reads a TrueType file and bakes the glyphs; false when the file is missing or unreadable.
    bool Load(const std::string& path);
    // Reads a TrueType file and places the glyphs, to be baked by BakeSome; false when the file is missing or
    // unreadable.
    bool Begin(const std::string& path);
    // Bakes up to `count` more glyphs of a begun font, or (none left) finishes the texture; true once it is
    // finished (or nothing was begun).
    bool BakeSome(int count);
    // A font was read and baked.
    bool loaded() const { return !glyphs.empty(); }
    // The glyph of a code point, or of '?' when the font lacks it (nullptr before loading).
    const Glyph* Find(uint32_t codePoint) const;
    // Extra advance between two code points at the bake size.
    float Kerning(uint32_t left, uint32_t right) const;
    // The texture (luminance-alpha, premultiplied white), uploaded on first use.
    GLuint Texture();
    // Lets the texture go (the glyphs are drawn from elsewhere); Texture() makes it again when asked.
    void DropTexture();
    // The glyphs' coverage, one byte a texel, rows from the top: width() x usedRows(), the texture's size once
    // baked (only the rows that hold glyphs).
    const std::vector<unsigned char>& Coverage() const { return coverage; }
    int width() const { return atlasWidth; }
    int height() const { return atlasHeight; }
    int usedRows() const { return usedHeight; }

    static constexpr float kBakeSize = 64;   // pixel height the glyphs are baked at
    static constexpr int kPadding = 2;       // empty texels right of and below every glyph
    float ascent = 0;     // above the baseline, at the bake size
    float descent = 0;    // below the baseline (negative)
    float lineGap = 0;    // between lines

private:
    struct Baking;   // the placed glyphs being baked, between Begin and the end of BakeSome
    // Takes the baked glyphs into the table and makes the texture's pixels.
    void Finish();

    std::unique_ptr<Baking> baking;
    std::vector<unsigned char> fontData;
    std::vector<unsigned char> info;   // stbtt_fontinfo storage
    std::unordered_map<uint32_t, Glyph> glyphs;
    std::vector<unsigned char> pixels;     // luminance-alpha texture pixels until uploaded
    std::vector<unsigned char> coverage;   // one byte a texel, the rows that hold glyphs
    int atlasWidth = 0, atlasHeight = 0;
    int usedHeight = 0;   // rows from the top that hold glyphs
    GLuint texture = 0;
};

}  // namespace mr
