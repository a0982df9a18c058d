#pragma once
// Breaks a text into lines that fit a width (at spaces, or anywhere in a word
// too long for a line) and measures them.
#include <cstdint>
#include <string>
#include <vector>

#include "device/gl/GlyphAtlas.h"

namespace mr {

class TextLayout {
public:
    // One line: its code points and its width in pixels.
    struct Line {
        std::vector<uint32_t> codePoints;
        float width = 0;
    };

    // Lays `text` out at `pixelSize` for lines at most `maxWidth` pixels wide (<= 0: no wrapping).
    static std::vector<Line> Lines(const GlyphAtlas& atlas, const std::string& text, float pixelSize, float maxWidth);
    // The width of code points at a pixel size.
    static float Width(const GlyphAtlas& atlas, const std::vector<uint32_t>& codePoints, float pixelSize);
};

}  // namespace mr
