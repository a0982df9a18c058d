#pragma once
// Paints the interface commands of a drawing list in screen pixels: quads as
// batched textured rectangles, texts laid out with the font atlases.
#include <string>
#include <unordered_map>
#include <vector>

#include "device/gl/PaintContext.h"
#include "device/gl/TextLayout.h"
#include "engine/draw/DrawCommand.h"

namespace mr {

class UIText;

class UiPainter {
public:
    // Paints one interface command (a quad or a text).
    void Draw(const DrawCommand& command, PaintContext& context);
    // Before a frame: no text seen yet.
    void BeginFrame();
    // After a frame: drops the layouts of texts that were not drawn.
    void EndFrame();

private:
    // Paints a text, wrapped to its box and aligned, centred vertically.
    void DrawText(const DrawCommand& command, PaintContext& context);
    // The lines of a text, laid out again only when its text, size, width or weight changed.
    const std::vector<TextLayout::Line>& LinesOf(const UIText& text, const GlyphAtlas& atlas, float pixelSize,
                                                 float width);
    // Where a font's glyphs are: in the atlas on the fast path, else the font's own texture.
    static TextureRegion GlyphsOf(GlyphAtlas& font, PaintContext& context);
    // Switches the batch to a program and a texture with the pixel view, blended unless `blend` is false.
    void UseTexture(GLuint texture, PaintContext& context, const ShaderProgram& program, bool blend = true);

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
