#pragma once
// Numbers for charts drawn as seven-segment digits with thick lines.
#include <string>

#include "art/PixelCanvas.h"

namespace mr {

class SegmentDigits {
public:
    // Draws `text` (digits, '%', '.', '-' and spaces) with its top-left at `at`, digits `height` pixels high.
    static void Draw(PixelCanvas& canvas, const std::string& text, Vec2 at, float height, Color color);
    // Width in pixels of `text` at that height.
    static float Measure(const std::string& text, float height);
};

}  // namespace mr
