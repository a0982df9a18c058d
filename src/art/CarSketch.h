#pragma once
// The working state of one car drawing: the model's geometry in pixels and the layer canvases.
#include "art/PixelCanvas.h"
#include "art/CarModel.h"

namespace mr {

class CarSketch {
public:
    // Size of every car sprite, pixels per side.
    static constexpr int kSize = 128;

    // Lays out a model in the sprite.
    explicit CarSketch(const CarModel& model);

    // The model.
    const CarModel& Model() const { return model_; }
    // Pixel x at a signed fraction of the half width from the centre line.
    float X(float f) const { return cx_ + f * hw_; }
    // Pixel y at a fraction of the length from the nose.
    float Y(float f) const { return top_ + f * model_.length; }
    // Half the body width in pixels.
    float HalfWidth() const { return hw_; }
    // Signed distance to the body outline.
    float Body(Vec2 p) const { return sdf::Polygon(p, outline_) - model_.round; }
    // Half the body's width at pixel row y (0 where the row misses the body).
    float HalfWidthAt(float y) const;
    // A lit grey for the body at a point: lighter on the left, darker at the right and the rim.
    Color BodyShade(Vec2 p) const;
    // Draws a pane of glass, given by its distance function over a box, on both window layers.
    template <class S>
    void Glass(Box bounds, S&& shape);

    PixelCanvas body{kSize, kSize};         // tinted body
    PixelCanvas trim{kSize, kSize};         // untinted details
    PixelCanvas tyres{kSize, kSize};        // tyres, before the body hides their inner part
    PixelCanvas windows{kSize, kSize};      // light glass
    PixelCanvas windowsDark{kSize, kSize};  // dark glass
    PixelCanvas spoiler{kSize, kSize};      // rear wing

private:
    // A glass colour at a point: a vertical gradient with diagonal reflection streaks.
    static Color GlassShade(Vec2 p, Color top, Color bottom, float y0, float y1, float shine);

    const CarModel& model_;
    std::vector<Vec2> outline_;
    float cx_, top_, hw_;
};

template <class S>
void CarSketch::Glass(Box b, S&& shape) {
    Outline edge{Color::Hex(0x3a5266, 0.85f), 1};
    windows.Shape(b, shape, [&](Vec2 p) {
        return GlassShade(p, Color::Hex(0xcdebf8), Color::Hex(0x8cc2e0), b.y0, b.y1, 0.45f);
    }, edge);
    windowsDark.Shape(b, shape, [&](Vec2 p) {
        return GlassShade(p, Color::Hex(0x262a31), Color::Hex(0x0c0d10), b.y0, b.y1, 0.12f);
    }, Outline{Color::Hex(0x050506), 1.1f});
}

}  // namespace mr
