#pragma once
// Paints every user-interface canvas on top of the world: canvases by sorting
// order, elements depth-first, group alphas multiplied down, pressed buttons
// drawn slightly smaller.
#include <string>
#include <unordered_map>
#include <vector>

#include "device/gl/PaintContext.h"
#include "device/gl/TextLayout.h"
#include "engine/Math.h"
#include "engine/RectTransform.h"
#include "engine/Scene.h"

namespace mr {

class UIImage;
class UIText;

class UiPainter {
public:
    // Paints the canvases of the scene.
    void Paint(const Scene& scene, PaintContext& context);

    static constexpr float kPressedScale = 0.94f;   // a pressed button's size

private:
    // Pixel placement: p' = p * scale + offset (pressed buttons shrink their subtree).
    struct Placement {
        float scale = 1;
        Vec2 offset;
        Vec2 Map(Vec2 p) const { return p * scale + offset; }
    };
    // Paints an element and its children.
    void DrawNode(const GameObject& object, float alpha, Placement place, float canvasScale, PaintContext& context);
    // Paints an image: plain, sliced or filled.
    void DrawImage(const UIImage& image, Rect r, float alpha, Placement place, float canvasScale,
                   PaintContext& context);
    // Paints a text, wrapped to its rectangle and aligned, centred vertically.
    void DrawText(const UIText& text, Rect r, float alpha, Placement place, float canvasScale, PaintContext& context);
    // One textured quad between pixel corners lo and hi, with texture corners (u0, v0) top-left to (u1, v1).
    void Quad(Vec2 lo, Vec2 hi, float u0, float v0, float u1, float v1, Color c, Placement place,
              PaintContext& context);
    // The lines of a text, laid out again only when its text, size, width or weight changed.
    const std::vector<TextLayout::Line>& LinesOf(const UIText& text, const GlyphAtlas& atlas, float pixelSize,
                                                 float width);
    // Switches the batch to a texture with the pixel view.
    void UseTexture(GLuint texture, PaintContext& context);

    // A text's last layout and what it was made from.
    struct CachedLayout {
        std::string text;
        float pixelSize = 0, width = 0;
        const GlyphAtlas* atlas = nullptr;
        std::vector<TextLayout::Line> lines;
        bool seen = false;   // drawn in the current frame (layouts not seen are dropped)
    };
    std::unordered_map<const UIText*, CachedLayout> layouts;
};

}  // namespace mr
