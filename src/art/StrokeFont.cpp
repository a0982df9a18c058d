/*
 * Draws text as thick lines instead of filled letter shapes. Draw looks up each character's
 * polylines, scales them to the letter height and paints by distance to the nearest line, then
 * moves right by the glyph's width plus the gap. Measure adds up the same advances, so both need
 * the same height and gap when a text is placed by its measured width.
 */
#include "art/StrokeFont.h"

#include <cmath>
#include <map>

namespace mr {

namespace {

using Strokes = std::vector<std::vector<Vec2>>;

// Points along a circular arc in glyph units, angles in degrees, clockwise on screen.
std::vector<Vec2> ArcPoints(Vec2 c, float r, float from, float to, int steps = 12) {
    std::vector<Vec2> out;
    for (int i = 0; i <= steps; ++i) {
        float a = (from + (to - from) * float(i) / steps) * kPi / 180.f;
        out.push_back({c.x + r * std::cos(a), c.y + r * std::sin(a)});
    }
    return out;
}

// Appends points to a stroke.
std::vector<Vec2> Join(std::vector<Vec2> a, const std::vector<Vec2>& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

// The glyph table.
std::map<char, StrokeFont::Glyph> MakeGlyphs() {
    std::map<char, StrokeFont::Glyph> g;
    g['M'] = {0.82f, {{{0, 1}, {0, 0}, {0.41f, 0.62f}, {0.82f, 0}, {0.82f, 1}}}};
    g['A'] = {0.74f, {{{0, 1}, {0.37f, 0}, {0.74f, 1}}, {{0.15f, 0.64f}, {0.59f, 0.64f}}}};
    g['Z'] = {0.64f, {{{0, 0}, {0.64f, 0}, {0, 1}, {0.64f, 1}}}};
    g['E'] = {0.56f, {{{0.56f, 0}, {0, 0}, {0, 1}, {0.56f, 1}}, {{0, 0.5f}, {0.46f, 0.5f}}}};
    g['F'] = {0.54f, {{{0.54f, 0}, {0, 0}, {0, 1}}, {{0, 0.48f}, {0.44f, 0.48f}}}};
    g['L'] = {0.52f, {{{0, 0}, {0, 1}, {0.52f, 1}}}};
    g['Y'] = {0.7f, {{{0, 0}, {0.35f, 0.5f}, {0.7f, 0}}, {{0.35f, 0.5f}, {0.35f, 1}}}};
    // With y down, -90 to 90 degrees runs from the top of the bowl through its right side to the
    // bottom, from (0.3, 0) to (0.3, 0.54); the last point leads back to the stem.
    g['P'] = {0.6f, {Join({{0, 1}, {0, 0}, {0.3f, 0}}, Join(ArcPoints({0.3f, 0.27f}, 0.27f, -90, 90), {{0, 0.54f}}))}};
    g['R'] = {0.62f, {Join({{0, 1}, {0, 0}, {0.3f, 0}}, Join(ArcPoints({0.3f, 0.26f}, 0.26f, -90, 90), {{0, 0.52f}})),
                      {{0.3f, 0.52f}, {0.62f, 1}}}};
    // The first arc has a falling angle, so it turns anticlockwise; it ends at (0.3, 0.5), where
    // the second begins, which makes one unbroken stroke.
    g['S'] = {0.6f, {Join(ArcPoints({0.3f, 0.25f}, 0.25f, -20, -270, 14), ArcPoints({0.3f, 0.75f}, 0.25f, -90, 160, 14))}};
    g['+'] = {0.6f, {{{0.3f, 0.22f}, {0.3f, 0.82f}}, {{0, 0.52f}, {0.6f, 0.52f}}}};
    g['5'] = {0.6f, {Join({{0.56f, 0}, {0.08f, 0}, {0.04f, 0.42f}}, ArcPoints({0.28f, 0.66f}, 0.32f, -125, 150, 16))}};
    g[' '] = {0.4f, {}};
    return g;
}

}  // namespace

const StrokeFont::Glyph& StrokeFont::Find(char c) {
    static const std::map<char, Glyph> glyphs = MakeGlyphs();
    auto it = glyphs.find(c);
    return it != glyphs.end() ? it->second : glyphs.at(' ');
}

float StrokeFont::Measure(const std::string& text, float height, float gap) {
    float w = 0;
    for (char c : text) w += (Find(c).width + gap) * height;
    // The gap after the last letter is taken off: "FL" at height 100 and gap 0.22 gives 76 + 74 -
    // 22 = 128.
    return text.empty() ? 0 : w - gap * height;
}

void StrokeFont::Draw(PixelCanvas& canvas, const std::string& text, Vec2 at, float height, float stroke,
                      const Paint& fill, Outline outline, float gap) {
    float x = at.x, hw = stroke * 0.5f;
    for (char c : text) {
        const Glyph& g = Find(c);
        Strokes placed;
        for (const auto& s : g.strokes) {
            std::vector<Vec2> pts;
            for (Vec2 p : s) pts.push_back({x + p.x * height, at.y + p.y * height});
            placed.push_back(pts);
        }
        Box box{x, at.y, x + g.width * height, at.y + height};
        canvas.Shape(box.Grown(hw), [&](Vec2 p) {
            float d = 1e9f;
            // The minimum over all strokes joins them into one shape, so the outline runs round
            // the whole letter and not across its crossings. A blank has no segments and leaves d
            // at 1e9, far outside any stroke.
            for (const auto& s : placed)
                for (size_t i = 0; i + 1 < s.size(); ++i) d = std::min(d, sdf::Segment(p, s[i], s[i + 1]));
            return d - hw;
        }, fill, outline);
        x += (g.width + gap) * height;
    }
}

}  // namespace mr
