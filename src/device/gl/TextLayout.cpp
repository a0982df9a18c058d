/*
 * Splits decoded text into lines by growing a current line word by word, each word carrying the
 * spaces before it. A newline, the end of the text or a word that would overflow closes the line,
 * which is trimmed before it is measured and stored.
 */
#include "device/gl/TextLayout.h"

#include "device/gl/Utf8.h"

namespace mr {

// Sums advances and the kerning between neighbours at bake size, then scales once; a code point
// without a glyph adds no advance.
float TextLayout::Width(const GlyphAtlas& atlas, const std::vector<uint32_t>& cps, float pixelSize) {
    float scale = pixelSize / GlyphAtlas::kBakeSize, w = 0;
    for (size_t i = 0; i < cps.size(); ++i) {
        if (const auto* g = atlas.Find(cps[i])) w += g->advance;
        if (i + 1 < cps.size()) w += atlas.Kerning(cps[i], cps[i + 1]);
    }
    return w * scale;
}

namespace {
// Drops spaces at the end of a line.
void TrimEnd(std::vector<uint32_t>& cps) {
    while (!cps.empty() && cps.back() == ' ') cps.pop_back();
}
}  // namespace

std::vector<TextLayout::Line> TextLayout::Lines(const GlyphAtlas& atlas, const std::string& text, float pixelSize,
                                                float maxWidth) {
    std::vector<Line> lines;
    std::vector<uint32_t> all = DecodeUtf8(text);
    std::vector<uint32_t> current;
    auto finish = [&] {
        TrimEnd(current);
        lines.push_back({current, Width(atlas, current, pixelSize)});
        current.clear();
    };
    size_t i = 0;
    // The end of the text counts as a line break, so an empty text gives one empty line and "a\n"
    // gives two.
    while (i <= all.size()) {
        if (i == all.size() || all[i] == '\n') {
            finish();
            ++i;
            continue;
        }
        // The next word with the spaces before it.
        size_t end = i;
        while (end < all.size() && all[end] == ' ') ++end;
        while (end < all.size() && all[end] != ' ' && all[end] != '\n') ++end;
        std::vector<uint32_t> candidate = current;
        candidate.insert(candidate.end(), all.begin() + long(i), all.begin() + long(end));
        // An empty line also gets in here, since wrapping cannot help a word that has the line to
        // itself.
        if (maxWidth <= 0 || Width(atlas, candidate, pixelSize) <= maxWidth || current.empty()) {
            if (!current.empty() || maxWidth <= 0 || Width(atlas, candidate, pixelSize) <= maxWidth) {
                current = std::move(candidate);
                i = end;
                continue;
            }
            // A word too long for a line of its own: break it where it overflows.
            size_t k = i;
            while (k < end && all[k] == ' ') ++k;
            while (k < end) {
                current.push_back(all[k]);
                // A single code point stays even when it is too wide, or the loop would never
                // advance; otherwise the last one is taken back and retried on a new line.
                if (current.size() > 1 && Width(atlas, current, pixelSize) > maxWidth) {
                    current.pop_back();
                    finish();
                    continue;
                }
                ++k;
            }
            i = end;
            continue;
        }
        finish();
        while (i < all.size() && all[i] == ' ') ++i;
    }
    return lines;
}

}  // namespace mr
