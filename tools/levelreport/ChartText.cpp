/*
 * Reads a TrueType font into memory and blends its glyphs onto a canvas through stb_truetype,
 * whose implementation is compiled into this file with static linkage. Load must succeed first;
 * until then Measure returns 0 and Draw does nothing. The reader's state points into the font
 * bytes, so fontData must stay unchanged for as long as info is in use.
 */
#include "ChartText.h"

#include <algorithm>
#include <fstream>
#include <iterator>

#define STB_TRUETYPE_IMPLEMENTATION
#define STBTT_STATIC
#include <stb_truetype.h>

namespace mr {

namespace {
// The state is held as plain bytes, so the header needs no stb_truetype. Call this only once info
// has its full size.
const stbtt_fontinfo* Font(const std::vector<unsigned char>& info) {
    return reinterpret_cast<const stbtt_fontinfo*>(info.data());
}
}  // namespace

bool ChartText::Load(const std::string& fontPath) {
    std::ifstream file(fontPath, std::ios::binary);
    // A file that cannot be opened leaves a font loaded earlier in place.
    if (!file) return false;
    fontData.assign(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
    info.assign(sizeof(stbtt_fontinfo), 0);
    auto* font = reinterpret_cast<stbtt_fontinfo*>(info.data());
    if (fontData.empty() || !stbtt_InitFont(font, fontData.data(), stbtt_GetFontOffsetForIndex(fontData.data(), 0))) {
        // An empty info is what makes loaded() false, so a bad font file is never drawn from.
        info.clear();
        return false;
    }
    return true;
}

float ChartText::Measure(const std::string& text, float height) const {
    if (!loaded()) return 0;
    const float scale = stbtt_ScaleForPixelHeight(Font(info), height);
    float width = 0;
    for (char c : text) {
        int advance = 0, bearing = 0;
        // The cast keeps bytes above 127 from turning into negative code points.
        stbtt_GetCodepointHMetrics(Font(info), static_cast<unsigned char>(c), &advance, &bearing);
        width += float(advance) * scale;
    }
    return width;
}

void ChartText::Draw(Canvas& canvas, const std::string& text, Vec2 at, float height, Color color) const {
    if (!loaded()) return;
    const stbtt_fontinfo* font = Font(info);
    const float scale = stbtt_ScaleForPixelHeight(font, height);
    int ascent = 0, descent = 0, gap = 0;
    stbtt_GetFontVMetrics(font, &ascent, &descent, &gap);
    // Glyph offsets count from the baseline, so the ascent moves the caller's top edge down to it.
    const float baseline = at.y + float(ascent) * scale;
    float x = at.x;
    for (char ch : text) {
        const int c = static_cast<unsigned char>(ch);
        int advance = 0, bearing = 0;
        stbtt_GetCodepointHMetrics(font, c, &advance, &bearing);
        int w = 0, h = 0, xoff = 0, yoff = 0;
        unsigned char* bitmap = stbtt_GetCodepointBitmap(font, scale, scale, c, &w, &h, &xoff, &yoff);
        for (int j = 0; j < h; ++j)
            for (int i = 0; i < w; ++i) {
                const int px = int(x) + xoff + i, py = int(baseline) + yoff + j;
                // Pixels off the canvas are skipped one by one, so text may run over an edge.
                if (px < 0 || py < 0 || px >= canvas.Width() || py >= canvas.Height()) continue;
                const float coverage = float(bitmap[j * w + i]) / 255.f;
                if (coverage > 0) canvas.Blend(px, py, color, coverage);
            }
        stbtt_FreeBitmap(bitmap, nullptr);
        // Advances add up without kerning, just as in Measure, so the two agree on the width.
        x += float(advance) * scale;
    }
}

}  // namespace mr
