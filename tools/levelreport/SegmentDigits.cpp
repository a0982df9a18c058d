#include "SegmentDigits.h"

namespace mr {

namespace {

// Which of the segments a b c d e f g (clockwise from the top, g the middle) each digit lights.
constexpr const char* kSegments[10] = {"abcdef", "bc", "abged", "abgcd", "fgbc", "afgcd", "afgedc", "abc", "abcdefg", "abcdfg"};

// The two ends of a segment in a cell of width w and height h.
void Ends(char segment, float w, float h, Vec2& a, Vec2& b) {
    const float m = h / 2;
    switch (segment) {
        case 'a': a = {0, 0}; b = {w, 0}; break;
        case 'b': a = {w, 0}; b = {w, m}; break;
        case 'c': a = {w, m}; b = {w, h}; break;
        case 'd': a = {0, h}; b = {w, h}; break;
        case 'e': a = {0, m}; b = {0, h}; break;
        case 'f': a = {0, 0}; b = {0, m}; break;
        default: a = {0, m}; b = {w, m}; break;
    }
}

}  // namespace

float SegmentDigits::Measure(const std::string& text, float height) { return float(text.size()) * height * 0.75f; }

void SegmentDigits::Draw(PixelCanvas& canvas, const std::string& text, Vec2 at, float height, Color color) {
    const float w = height * 0.5f, stroke = height * 0.13f;
    for (char ch : text) {
        if (ch >= '0' && ch <= '9') {
            for (const char* s = kSegments[ch - '0']; *s; ++s) {
                Vec2 a, b;
                Ends(*s, w, height, a, b);
                canvas.Line(at + a, at + b, stroke, color);
            }
        } else if (ch == '.') {
            canvas.Circle(at + Vec2{w * 0.2f, height}, stroke * 0.7f, color);
        } else if (ch == '-') {
            canvas.Line(at + Vec2{0, height / 2}, at + Vec2{w, height / 2}, stroke, color);
        } else if (ch == '%') {
            canvas.Ring(at + Vec2{w * 0.15f, height * 0.15f}, height * 0.12f, stroke * 0.6f, color);
            canvas.Ring(at + Vec2{w * 0.85f, height * 0.85f}, height * 0.12f, stroke * 0.6f, color);
            canvas.Line(at + Vec2{w, 0}, at + Vec2{0, height}, stroke * 0.8f, color);
        }
        at.x += height * 0.75f;
    }
}

}  // namespace mr
