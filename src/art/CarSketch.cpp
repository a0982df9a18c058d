/*
 * Turns a car model's proportions into a pixel outline and derives widths and shading from the
 * signed distance to it, which is negative inside.
 */
#include "art/CarSketch.h"

#include <cmath>

namespace mr {

// Only a reference to the model is kept, so the model must outlive the sketch.
CarSketch::CarSketch(const CarModel& model)
    : model_(model), cx_(kSize * 0.5f), top_(kSize * 0.5f - 3 - model.length * 0.5f), hw_(model.width * 0.5f) {
    float r = model.round, inner = hw_ - r, len = model.length - 2 * r;
    // Points are pulled in by the corner radius, which Body() subtracts again, so rounding adds no
    // size.
    for (Vec2 v : model.outline) outline_.push_back({cx_ + v.x * inner, top_ + r + v.y * len});
    for (auto it = model.outline.rbegin(); it != model.outline.rend(); ++it)
        outline_.push_back({cx_ - it->x * inner, top_ + r + it->y * len});
}

float CarSketch::HalfWidthAt(float y) const {
    float x = 0;
    while (x < hw_ + 2 && Body({cx_ + x, y}) < 0) x += 0.25f;
    return x;
}

Color CarSketch::BodyShade(Vec2 p) const {
    float nx = (p.x - cx_) / hw_;
    float v = 0.9f - 0.09f * nx;
    float rim = std::clamp(1 + Body(p) / 5, 0.f, 1.f);
    v -= rim * (nx > 0 ? 0.12f : 0.04f);
    float ny = (p.y - top_) / model_.length;
    v += 0.03f * (0.5f - ny);
    return Grey(std::min(v, 0.99f));
}

Color CarSketch::GlassShade(Vec2 p, Color top, Color bottom, float y0, float y1, float shine) {
    float t = std::clamp((p.y - y0) / std::max(y1 - y0, 1.f), 0.f, 1.f);
    Color c = Mix(top, bottom, t);
    // The 400 keeps fmod's input positive, so the 22-pixel streak pattern does not change sign
    // near the origin.
    float u = std::fmod(p.x * 0.8f + p.y + 400, 22.f);
    float streak = (u < 4 ? std::sin(u / 4 * kPi) : 0) + (u > 7 && u < 8.5f ? 0.5f : 0);
    return Mix(c, Color::White(), std::clamp(streak, 0.f, 1.f) * shine);
}

}  // namespace mr
