/*
 * Rasterizes shapes, shadows and other images into one straight-alpha RGBA picture. The shape
 * methods build a signed distance function and a bounding box and pass both to Shape, which blends
 * pixel by pixel. Image drawing instead maps canvas pixels back into the source and blends what it
 * samples there. Shadows and masks work on the alpha already present, so their place in the order
 * of calls changes the result. Release ends the work by moving the picture out.
 */
#include "art/PixelCanvas.h"

#include <memory>

namespace mr {

namespace {

// A plane's value at a place along a line, 0 outside it.
float ValueAt(const float* line, int i, int len, size_t stride) { return (i < 0 || i >= len) ? 0.f : line[size_t(i) * stride]; }

// One pass of a box blur of radius r along every row of a float plane (outside counts as 0).
void BlurRows(std::vector<float>& v, int w, int h, int r) {
    std::vector<float> line(static_cast<size_t>(w));
    float inv = 1.f / float(2 * r + 1);
    for (int k = 0; k < h; ++k) {
        float* row = &v[size_t(k) * w];
        float sum = 0;
        // The window starts centred on pixel 0 and then slides, gaining one value and losing one
        // per step, so the cost per pixel does not grow with r.
        for (int i = -r; i <= r; ++i) sum += ValueAt(row, i, w, 1);
        for (int i = 0; i < w; ++i) {
            // Results go to a separate line because the sum must still subtract the unblurred
            // value at i - r.
            line[size_t(i)] = sum * inv;
            sum += ValueAt(row, i + r + 1, w, 1) - ValueAt(row, i - r, w, 1);
        }
        std::copy(line.begin(), line.end(), row);
    }
}

// The same along every column: all columns advance together, row by row, so that memory is read
// in order; each column sees the same sums in the same order as a pass of its own. The rows already
// blurred are kept as they were for as long as the sums still need them (r + 1 rows).
void BlurColumns(std::vector<float>& v, int w, int h, int r) {
    const size_t width = size_t(w), keptRows = size_t(r) + 1;
    std::vector<float> sum(width, 0.f), kept(keptRows * width);
    float inv = 1.f / float(2 * r + 1);
    for (int i = -r; i <= r; ++i)
        for (size_t k = 0; k < width; ++k) sum[k] += ValueAt(&v[k], i, h, width);
    for (int i = 0; i < h; ++i) {
        float* row = &v[size_t(i) * width];
        // The kept rows form a ring indexed modulo r + 1. With r = 2, row 5 is saved in slot 2
        // while row 3 leaves from slot 0, which row 6 then reuses. The save must come before the
        // row is overwritten.
        float* keep = &kept[size_t(i) % keptRows * width];
        const float* leaving = i - r >= 0 ? &kept[size_t(i - r) % keptRows * width] : nullptr;
        for (size_t k = 0; k < width; ++k) {
            keep[k] = row[k];
            row[k] = sum[k] * inv;
            sum[k] += ValueAt(&v[k], i + r + 1, h, width) - (leaving ? leaving[k] : 0.f);
        }
    }
}

// Bilinear sample of an image at a point in its pixels, as straight colour.
Color Sample(const Image& src, float fx, float fy) {
    // Pixel centres lie at half coordinates, so the shift makes a point on a centre return exactly
    // that pixel. Neighbours beyond the border are clamped to the edge pixel.
    fx -= 0.5f, fy -= 0.5f;
    int x = int(std::floor(fx)), y = int(std::floor(fy));
    float tx = fx - x, ty = fy - y;
    float acc[4] = {0, 0, 0, 0};
    for (int j = 0; j < 2; ++j) {
        for (int i = 0; i < 2; ++i) {
            int sx = std::clamp(x + i, 0, src.width - 1), sy = std::clamp(y + j, 0, src.height - 1);
            float wgt = (i ? tx : 1 - tx) * (j ? ty : 1 - ty);
            const uint8_t* p = src.At(sx, sy);
            // Colours are weighted by alpha so that hidden colour in clear pixels does not bleed
            // in. Halfway between opaque red and a clear pixel, red and alpha both sum to 0.5, and
            // the division below gives full red at alpha 0.5.
            float a = p[3] / 255.f * wgt;
            acc[0] += p[0] / 255.f * a, acc[1] += p[1] / 255.f * a, acc[2] += p[2] / 255.f * a, acc[3] += a;
        }
    }
    if (acc[3] <= 1e-6f) return Color::Clear();
    return {acc[0] / acc[3], acc[1] / acc[3], acc[2] / acc[3], acc[3]};
}

}  // namespace

PixelCanvas::PixelCanvas(int width, int height) : image_(width, height) {}

ImagePtr PixelCanvas::Release(float pixelsPerUnit) {
    auto out = std::make_shared<Image>(std::move(image_));
    out->pixelsPerUnit = pixelsPerUnit;
    out->version = 1;
    // A default image replaces the moved-from one, so the canvas does not depend on what the move
    // left behind.
    image_ = Image();
    return out;
}

ImagePtr PixelCanvas::Resized(const Image& sprite, int size) {
    // A sprite 256 pixels wide at 128 pixels per unit, resized to 64, gets scale 0.5 and becomes
    // 128 wide, still two units. The minimum of 1 keeps a tiny sprite from vanishing.
    float scale = float(size) / sprite.pixelsPerUnit;
    PixelCanvas shown(std::max(1, int(std::lround(float(sprite.width) * scale))),
                      std::max(1, int(std::lround(float(sprite.height) * scale))));
    shown.Draw(sprite, 0, 0, scale);
    return shown.Release(float(size));
}

void PixelCanvas::Clear(Color c) {
    Texture([c](Vec2) { return c; });
}

// Source-over for straight alpha: both colours are weighted by their share of the resulting alpha.
// White at half coverage over opaque black gives 128 with alpha still 255. The early return also
// keeps oa above zero for the divisions. Coordinates are not checked here; the callers in this
// class clip them first.
void PixelCanvas::Blend(int x, int y, Color c, float coverage) {
    float sa = std::clamp(c.a * coverage, 0.f, 1.f);
    if (sa <= 0) return;
    uint8_t* d = image_.At(x, y);
    float da = d[3] / 255.f;
    float oa = sa + da * (1 - sa);
    float kd = da * (1 - sa) / oa, ks = sa / oa;
    float src[3] = {c.r, c.g, c.b};
    for (int i = 0; i < 3; ++i) {
        float v = std::clamp(src[i], 0.f, 1.f) * ks + d[i] / 255.f * kd;
        d[i] = uint8_t(v * 255 + 0.5f);
    }
    d[3] = uint8_t(oa * 255 + 0.5f);
}

// Rounding outwards keeps partly covered pixels: 2.3 to 5.1 becomes 2 up to but excluding 6. A box
// wholly off the canvas clamps to an empty range, so the callers' loops do nothing.
void PixelCanvas::Range(Box b, int& x0, int& y0, int& x1, int& y1) const {
    x0 = std::clamp(int(std::floor(b.x0)), 0, image_.width);
    y0 = std::clamp(int(std::floor(b.y0)), 0, image_.height);
    x1 = std::clamp(int(std::ceil(b.x1)), 0, image_.width);
    y1 = std::clamp(int(std::ceil(b.y1)), 0, image_.height);
}

void PixelCanvas::RoundRect(Box r, float radius, const Paint& fill, Outline outline) {
    Vec2 c = r.Centre(), h = r.Half();
    Shape(r, [=](Vec2 p) { return sdf::RoundRect(p, c, h, radius); }, fill, outline);
}

void PixelCanvas::StrokeRoundRect(Box r, float radius, float width, const Paint& paint) {
    Vec2 c = r.Centre(), h = r.Half();
    float hw = width * 0.5f;
    // The absolute distance minus half the width is negative in a band on both sides of the edge.
    // With width 4, a point 1 pixel outside gives 1 - 2 = -1 and is painted.
    Shape(r.Grown(hw), [=](Vec2 p) { return std::fabs(sdf::RoundRect(p, c, h, radius)) - hw; }, paint);
}

void PixelCanvas::Ellipse(Vec2 c, Vec2 r, const Paint& fill, Outline outline) {
    Shape(Box::Around(c, r), [=](Vec2 p) { return sdf::Ellipse(p, c, r); }, fill, outline);
}

void PixelCanvas::Circle(Vec2 c, float r, const Paint& fill, Outline outline) {
    Shape(Box::Around(c, {r, r}), [=](Vec2 p) { return sdf::Circle(p, c, r); }, fill, outline);
}

void PixelCanvas::Ring(Vec2 c, float r, float width, const Paint& paint) {
    float hw = width * 0.5f;
    Shape(Box::Around(c, {r + hw, r + hw}), [=](Vec2 p) { return std::fabs(sdf::Circle(p, c, r)) - hw; }, paint);
}

void PixelCanvas::Polygon(const std::vector<Vec2>& points, const Paint& fill, Outline outline, float round) {
    if (points.size() < 3) return;
    Box b{points[0].x, points[0].y, points[0].x, points[0].y};
    for (Vec2 p : points) b = {std::min(b.x0, p.x), std::min(b.y0, p.y), std::max(b.x1, p.x), std::max(b.y1, p.y)};
    // Subtracting `round` moves the zero contour outwards, so the bounds must grow by the same
    // amount or the rounded edge would be cut off.
    Shape(b.Grown(round), [&](Vec2 p) { return sdf::Polygon(p, points) - round; }, fill, outline);
}

void PixelCanvas::Line(Vec2 a, Vec2 b, float width, const Paint& paint) {
    float hw = width * 0.5f;
    Box box{std::min(a.x, b.x), std::min(a.y, b.y), std::max(a.x, b.x), std::max(a.y, b.y)};
    Shape(box.Grown(hw), [=](Vec2 p) { return sdf::Segment(p, a, b) - hw; }, paint);
}

void PixelCanvas::Polyline(const std::vector<Vec2>& points, float width, const Paint& paint, bool closed) {
    if (points.size() < 2) return;
    float hw = width * 0.5f;
    Box b{points[0].x, points[0].y, points[0].x, points[0].y};
    for (Vec2 p : points) b = {std::min(b.x0, p.x), std::min(b.y0, p.y), std::max(b.x1, p.x), std::max(b.y1, p.y)};
    size_t n = points.size(), segments = closed ? n : n - 1;
    // Taking the nearest segment makes the whole path one shape, so translucent paint is blended
    // once at the joins, where separate lines would overlap and darken. The modulo links the last
    // point to the first when closed.
    Shape(b.Grown(hw), [&](Vec2 p) {
        float d = 1e9f;
        for (size_t i = 0; i < segments; ++i) d = std::min(d, sdf::Segment(p, points[i], points[(i + 1) % n]));
        return d - hw;
    }, paint);
}

void PixelCanvas::Arc(Vec2 c, float r, float a0, float a1, float width, const Paint& paint) {
    float hw = width * 0.5f;
    Shape(Box::Around(c, {r + hw, r + hw}), [=](Vec2 p) { return sdf::Arc(p, c, r, a0, a1) - hw; }, paint);
}

std::vector<float> PixelCanvas::Alpha() const {
    std::vector<float> a(size_t(image_.width) * image_.height);
    for (size_t i = 0; i < a.size(); ++i) a[i] = image_.rgba[i * 4 + 3] / 255.f;
    return a;
}

// The caster is this picture's current alpha, so a second call would also cast a shadow from the
// first shadow.
void PixelCanvas::DropShadow(Vec2 offset, float blur, float opacity) {
    Image caster = image_;
    ShadowUnder(caster, offset, blur, opacity);
}

// The caster is indexed with this canvas's width and height, so the sizes must match. The offset
// is rounded to whole pixels, and shadow that falls beyond the canvas is lost.
void PixelCanvas::ShadowUnder(const Image& caster, Vec2 offset, float blur, float opacity) {
    int w = image_.width, h = image_.height;
    std::vector<float> src = Alpha(), shadow(src.size(), 0.f);
    int ox = int(std::lround(offset.x)), oy = int(std::lround(offset.y));
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            if (x - ox >= 0 && x - ox < w && y - oy >= 0 && y - oy < h) shadow[size_t(y) * w + x] = caster.rgba[(size_t(y - oy) * w + x - ox) * 4 + 3] / 255.f;
    // Three box passes come close to a Gaussian blur. A blur of 4 gives r = 2, so the shadow
    // spreads at most 6 pixels.
    int r = std::max(1, int(std::lround(blur / 1.7f)));
    for (int pass = 0; pass < 3; ++pass) BlurRows(shadow, w, h, r), BlurColumns(shadow, w, h, r);
    for (size_t i = 0; i < src.size(); ++i) {
        float sa = shadow[i] * opacity, da = src[i];
        if (sa <= 0) continue;
        uint8_t* d = &image_.rgba[i * 4];
        // The shadow lies beneath and is black, so it adds alpha but no colour. A clear pixel
        // under sa = 0.25 becomes black with alpha 64, while an opaque pixel stays as it was.
        float oa = da + sa * (1 - da);
        for (int k = 0; k < 3; ++k) d[k] = uint8_t(d[k] * da / oa + 0.5f);
        d[3] = uint8_t(oa * 255 + 0.5f);
    }
}

void PixelCanvas::Draw(const Image& src, float x, float y, float scale, float opacity, Color tint) {
    int x0, y0, x1, y1;
    Range({x, y, x + src.width * scale, y + src.height * scale}, x0, y0, x1, y1);
    // At scale 1 on whole pixels the sample points would fall on source pixel centres, so direct
    // reads give the same colours without interpolation.
    bool exact = scale == 1 && x == std::floor(x) && y == std::floor(y);
    for (int py = y0; py < y1; ++py) {
        for (int px = x0; px < x1; ++px) {
            Color c;
            if (exact) {
                const uint8_t* s = src.At(px - int(x), py - int(y));
                c = {s[0] / 255.f, s[1] / 255.f, s[2] / 255.f, s[3] / 255.f};
            } else {
                c = Sample(src, (px + 0.5f - x) / scale, (py + 0.5f - y) / scale);
            }
            Blend(px, py, {c.r * tint.r, c.g * tint.g, c.b * tint.b, c.a * tint.a}, opacity);
        }
    }
}

void PixelCanvas::DrawTurned(const Image& src, Vec2 centre, float scale, float angle, float opacity, Color tint) {
    // Half the diagonal bounds the image at any angle.
    float reach = 0.5f * std::sqrt(float(src.width * src.width + src.height * src.height)) * scale;
    int x0, y0, x1, y1;
    Range(Box::Around(centre, {reach, reach}), x0, y0, x1, y1);
    float cs = std::cos(angle), sn = std::sin(angle);
    for (int py = y0; py < y1; ++py) {
        for (int px = x0; px < x1; ++px) {
            float dx = px + 0.5f - centre.x, dy = py + 0.5f - centre.y;
            // This turns the canvas pixel back by the angle to find its source. At a quarter turn,
            // a pixel 10 to the right of the centre reads 10 above the source's centre, hence
            // clockwise on screen.
            float sx = (dx * cs + dy * sn) / scale + src.width * 0.5f, sy = (-dx * sn + dy * cs) / scale + src.height * 0.5f;
            if (sx < -0.5f || sy < -0.5f || sx > src.width + 0.5f || sy > src.height + 0.5f) continue;
            Color c = Sample(src, sx, sy);
            Blend(px, py, {c.r * tint.r, c.g * tint.g, c.b * tint.b, c.a * tint.a}, opacity);
        }
    }
}

// Pixels are paired by buffer index, so the mask needs the same width to line up. Colour bytes
// stay; alpha 200 under mask alpha 128 becomes 200 * 127 / 255 = 99, rounded down.
void PixelCanvas::Erase(const Image& mask) {
    for (size_t i = 0; i + 3 < image_.rgba.size() && i + 3 < mask.rgba.size(); i += 4)
        image_.rgba[i + 3] = uint8_t(image_.rgba[i + 3] * (255 - mask.rgba[i + 3]) / 255);
}

// With a shorter mask the loop ends early and the remaining pixels keep their alpha.
void PixelCanvas::Clip(const Image& mask) {
    for (size_t i = 0; i + 3 < image_.rgba.size() && i + 3 < mask.rgba.size(); i += 4)
        image_.rgba[i + 3] = uint8_t(image_.rgba[i + 3] * mask.rgba[i + 3] / 255);
}

}  // namespace mr
