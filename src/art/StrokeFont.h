#pragma once
// A tiny stroked capital font for titles and hint pictures: each glyph is a few polylines.
#include <string>
#include <vector>

#include "art/PixelCanvas.h"

namespace mr {

class StrokeFont {
public:
    // One character: its advance width and its strokes, in units of the letter height (y down).
    struct Glyph {
        float width = 0.6f;
        std::vector<std::vector<Vec2>> strokes;
    };

    // The glyph of a character (the capitals of "MAZE RALLY", P, F, S, '+', '5'); a blank for others.
    static const Glyph& Find(char c);
    // Width in pixels of a text at a letter height, with `gap` (in letter heights) between letters.
    static float Measure(const std::string& text, float height, float gap = 0.22f);
    // Draws a text with its top-left at `at`: strokes of width `stroke`, filled and outlined.
    static void Draw(PixelCanvas& canvas, const std::string& text, Vec2 at, float height, float stroke,
                     const Paint& fill, Outline outline = {}, float gap = 0.22f);
};

}  // namespace mr
