#pragma once
// Words on the report's chart: a text line drawn into a pixel canvas with the
// game's own font (DejaVu Sans), anti-aliased.
#include <string>
#include <vector>

#include "art/Canvas.h"

namespace mr {

class ChartText {
public:
    // Loads the font file; false when it cannot be read (the chart is then drawn without words).
    bool Load(const std::string& fontPath);
    // Width in pixels of a line of ASCII text at a pixel height.
    float Measure(const std::string& text, float height) const;
    // Draws a line with its top-left at `at`.
    void Draw(Canvas& canvas, const std::string& text, Vec2 at, float height, Color color) const;
    // True once a font is loaded.
    bool loaded() const { return !info.empty(); }

private:
    std::vector<unsigned char> fontData;   // the whole font file
    std::vector<unsigned char> info;       // the font reader's state
};

}  // namespace mr
