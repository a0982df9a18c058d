#pragma once
// A small CPU canvas over an RGBA image: anti-aliased shapes by signed distance,
// gradients, soft drop shadows and straight-alpha compositing.
#include <algorithm>
#include <cmath>
#include <vector>

#include "art/Box.h"
#include "art/Paint.h"
#include "art/Sdf.h"
#include "engine/draw/Image.h"

namespace mr {

// A maze tile's side in pixels at the art's own scale (one world unit).
inline constexpr int kTileSide = int(kPixelsPerUnit);

// The outline drawn just inside a shape's edge: its colour and width in pixels (0: none).
struct Outline {
    Color color = Color::Clear();
    float width = 0;
};

class PixelCanvas {
public:
    // A transparent canvas of the given size.
    PixelCanvas(int width, int height);

    // Width in pixels.
    int Width() const { return image_.width; }
    // Height in pixels.
    int Height() const { return image_.height; }
    // The pixels drawn so far.
    const Image& Pixels() const { return image_; }
    // Direct access to the pixels.
    Image& Pixels() { return image_; }
    // Hands the picture over as a sprite with the given scale; the canvas is left empty.
    ImagePtr Release(float pixelsPerUnit);
    // A sprite resampled (bilinear) to `size` pixels per unit, keeping its world size.
    static ImagePtr Resized(const Image& sprite, int size);

    // Sets every pixel to one colour.
    void Clear(Color c);
    // Composites colour c over pixel (x, y) with the given coverage (0 to 1).
    void Blend(int x, int y, Color c, float coverage);

    // Fills any shape given by a signed distance function over a bounding box, with an
    // anti-aliased edge and an optional outline. `fill` maps a point to a colour.
    template <class Sdf, class Fill>
    void Shape(Box bounds, Sdf&& sdf, Fill&& fill, Outline outline = {});

    // A filled rectangle with rounded corners.
    void RoundRect(Box r, float radius, const Paint& fill, Outline outline = {});
    // A rectangle's outline as a stroke of the given width, centred on the edge.
    void StrokeRoundRect(Box r, float radius, float width, const Paint& paint);
    // A filled ellipse of centre c and radii r.
    void Ellipse(Vec2 c, Vec2 r, const Paint& fill, Outline outline = {});
    // A filled circle.
    void Circle(Vec2 c, float r, const Paint& fill, Outline outline = {});
    // A ring: a circle's outline stroked with the given width.
    void Ring(Vec2 c, float r, float width, const Paint& paint);
    // A filled polygon (simple, any winding), its corners rounded outwards by `round` pixels.
    void Polygon(const std::vector<Vec2>& points, const Paint& fill, Outline outline = {}, float round = 0);
    // A thick line with round caps.
    void Line(Vec2 a, Vec2 b, float width, const Paint& paint);
    // Joined thick lines with round joins and caps.
    void Polyline(const std::vector<Vec2>& points, float width, const Paint& paint, bool closed = false);
    // A thick circular arc from angle a0 to a1 (radians, clockwise on screen from +x), round caps.
    void Arc(Vec2 c, float r, float a0, float a1, float width, const Paint& paint);

    // Adds a soft shadow of everything drawn so far beneath it: offset down-right,
    // blurred by `blur` pixels, black at `opacity`.
    void DropShadow(Vec2 offset = {3, 3}, float blur = 4, float opacity = 0.25f);
    // Adds the soft shadow of another picture of the same size beneath what is drawn here.
    void ShadowUnder(const Image& caster, Vec2 offset, float blur, float opacity);
    // Composites another image over this one, its top-left at (x, y), scaled by `scale`
    // (bilinear), with an extra opacity and a colour multiplied into it.
    void Draw(const Image& src, float x, float y, float scale = 1, float opacity = 1, Color tint = Color::White());
    // Composites another image centred at `centre`, scaled and turned by `angle` radians
    // (clockwise on screen), bilinear, with an extra opacity and a colour multiplied into it.
    void DrawTurned(const Image& src, Vec2 centre, float scale, float angle, float opacity = 1, Color tint = Color::White());
    // Clears this canvas where `mask` is opaque (alpha times one minus the mask's alpha).
    void Erase(const Image& mask);
    // Keeps this canvas only where `mask` is opaque (alpha times the mask's alpha).
    void Clip(const Image& mask);
    // Sets every pixel from a function of its centre point (for textures).
    template <class F>
    void Texture(F&& colourAt);

private:
    // The colour of a plain colour fill.
    static Color Evaluate(const Color& c, Vec2) { return c; }
    // The colour of a paint or a colour function at a point.
    template <class F>
    static Color Evaluate(const F& fill, Vec2 p) { return fill(p); }
    // Pixel range [x0, x1) x [y0, y1) covered by a box, clipped to the canvas.
    void Range(Box b, int& x0, int& y0, int& x1, int& y1) const;
    // The image's alpha as floats.
    std::vector<float> Alpha() const;

    Image image_;
};

template <class Sdf, class Fill>
void PixelCanvas::Shape(Box bounds, Sdf&& sdf, Fill&& fill, Outline outline) {
    int x0, y0, x1, y1;
    Range(bounds.Grown(outline.width + 1), x0, y0, x1, y1);
    for (int y = y0; y < y1; ++y) {
        for (int x = x0; x < x1; ++x) {
            Vec2 p{x + 0.5f, y + 0.5f};
            float d = sdf(p);
            float coverage = std::clamp(0.5f - d, 0.f, 1.f);
            if (coverage <= 0) continue;
            Color c = Evaluate(fill, p);
            if (outline.width > 0) c = Mix(c, outline.color, std::clamp(d + outline.width + 0.5f, 0.f, 1.f));
            Blend(x, y, c, coverage);
        }
    }
}

template <class F>
void PixelCanvas::Texture(F&& colourAt) {
    for (int y = 0; y < image_.height; ++y) {
        for (int x = 0; x < image_.width; ++x) {
            Color c = colourAt(Vec2{x + 0.5f, y + 0.5f});
            uint8_t* px = image_.At(x, y);
            px[0] = uint8_t(std::lround(std::clamp(c.r, 0.f, 1.f) * 255));
            px[1] = uint8_t(std::lround(std::clamp(c.g, 0.f, 1.f) * 255));
            px[2] = uint8_t(std::lround(std::clamp(c.b, 0.f, 1.f) * 255));
            px[3] = uint8_t(std::lround(std::clamp(c.a, 0.f, 1.f) * 255));
        }
    }
}

}  // namespace mr
