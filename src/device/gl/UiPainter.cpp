/*
 * Turns interface commands into quads for the shared batch, in pixels with y growing upwards.
 * BeginFrame clears the marks, drawing a text marks its cached layout, and EndFrame drops the
 * unmarked ones, so the three must run in that order. A text goes from cached lines to glyph
 * quads, all from one texture.
 */
#include "device/gl/UiPainter.h"

#include <algorithm>
#include <vector>

#include "device/gl/GlyphAtlas.h"
#include "device/gl/TextLayout.h"
#include "engine/ui/UIText.h"

namespace mr {

void UiPainter::BeginFrame() {
    for (auto& [text, layout] : layouts) layout.seen = false;
}

void UiPainter::EndFrame() {
    // Layouts are keyed by address, so this also clears out those of texts that have been
    // destroyed and are no longer drawn.
    std::erase_if(layouts, [](auto& entry) { return !entry.second.seen; });
}

const std::vector<TextLayout::Line>& UiPainter::LinesOf(const UIText& text, const GlyphAtlas& atlas, float px,
                                                        float width) {
    // A new entry has a null atlas, which fails the comparison below and forces the first layout.
    // The returned reference holds until the entry is dropped or laid out again.
    CachedLayout& c = layouts[&text];
    c.seen = true;
    // Alignment and colour are not compared, because the lines hold only code points and widths;
    // both are applied when drawing.
    if (c.atlas != &atlas || c.pixelSize != px || c.width != width || c.text != text.text) {
        c.lines = TextLayout::Lines(atlas, text.text, px, width);
        c.text = text.text;
        c.pixelSize = px;
        c.width = width;
        c.atlas = &atlas;
    }
    return c.lines;
}

TextureRegion UiPainter::GlyphsOf(GlyphAtlas& font, PaintContext& context) {
    if (context.UseAtlas())
        if (auto region = context.atlas.Find(font)) return *region;
    // When the atlas is off or has no room, the default corners 0 to 1 cover the font's own
    // texture, so glyph coordinates pass through unchanged.
    TextureRegion whole;
    whole.texture = font.Texture();
    return whole;
}

void UiPainter::UseTexture(GLuint texture, PaintContext& context, const ShaderProgram& program, bool blend) {
    QuadBatch::State state;
    state.blend = blend;
    state.program = &program;
    state.texture = texture;
    // Maps pixels 0 to width onto -1 to 1: at width 800, x = 200 becomes 200 * 2 / 800 - 1 = -0.5.
    state.view[0] = 2.f / float(context.width);
    state.view[1] = 2.f / float(context.height);
    state.view[2] = -1;
    state.view[3] = -1;
    context.batch.SetState(state);
}

void UiPainter::Draw(const DrawCommand& command, PaintContext& context) {
    if (command.kind == DrawCommand::Kind::Text) {
        DrawText(command, context);
        return;
    }
    TextureRegion region = command.image ? context.Picture(command.image, false) : context.Plain();
    // A plain quad needs no texture on the fast path (Mesa's software renderer then fills it quickly).
    bool plain = !command.image && !context.reference;
    // An opaque plain quad overwrites what is below it: no blending.
    UseTexture(region.texture, context, plain ? context.plain : context.sprite, !plain || command.color.a < 1);
    context.batch.AddQuad(command, Vertex::Premultiplied(command.color), region, !context.reference);
}

void UiPainter::DrawText(const DrawCommand& command, PaintContext& context) {
    const UIText& text = *command.text;
    // Bold text falls back to the regular font while the bold one is not loaded.
    GlyphAtlas& atlas = text.bold && context.bold.loaded() ? context.bold : context.regular;
    if (!atlas.loaded()) return;
    Color c = Vertex::Premultiplied(command.color);
    const Rect& r = command.box;
    float px = command.pixelSize;
    float k = px / GlyphAtlas::kBakeSize;
    const auto& lines = LinesOf(text, atlas, px, r.width);
    float lineHeight = (atlas.ascent - atlas.descent + atlas.lineGap) * k;
    // The last line has no gap after it. With a scaled ascent of 16, descent of -4 and gap of 2,
    // two lines take 2 * 22 - 2 = 42.
    float blockHeight = lineHeight * float(lines.size()) - atlas.lineGap * k;
    // In a box from 0 to 100 those two lines start at 50 + 21 - 16 = 55, so the text spans 71 down
    // to 29, centred on 50.
    float baseline = r.y + r.height / 2 + blockHeight / 2 - atlas.ascent * k;
    TextureRegion glyphs = GlyphsOf(atlas, context);
    UseTexture(glyphs.texture, context, context.sprite);
    auto place = [&](Vec2 p) { return p * command.placeScale + command.placeOffset; };
    auto corner = [&](Vec2 p, float u, float v) {
        return Vertex{p.x, p.y, glyphs.U(u), glyphs.V(v), c.r, c.g, c.b, c.a};
    };
    for (const auto& line : lines) {
        // Each line is placed by its own width: 120 in a box of 200 starts 0, 80 or 40 pixels in
        // for left, right and centre.
        float x = text.alignment == UIText::Align::Left    ? r.x
                  : text.alignment == UIText::Align::Right ? r.x + r.width - line.width
                                                           : r.x + (r.width - line.width) / 2;
        for (size_t i = 0; i < line.codePoints.size(); ++i) {
            const GlyphAtlas::Glyph* g = atlas.Find(line.codePoints[i]);
            // A code point without a glyph takes no space and no kerning.
            if (!g) continue;
            // Glyphs without an area, such as a space, add no quad but still advance the pen.
            if (g->x1 > g->x0) {
                // Glyph boxes measure y downwards from the baseline, so y1 gives the lower edge
                // and a is the bottom-left corner.
                Vec2 a = place({x + g->x0 * k, baseline - g->y1 * k}), b = place({x + g->x1 * k, baseline - g->y0 * k});
                context.batch.AddQuad(corner(a, g->u0, g->v1), corner({b.x, a.y}, g->u1, g->v1),
                                      corner(b, g->u1, g->v0), corner({a.x, b.y}, g->u0, g->v0));
            }
            x += g->advance * k;
            if (i + 1 < line.codePoints.size()) x += atlas.Kerning(line.codePoints[i], line.codePoints[i + 1]) * k;
        }
        baseline -= lineHeight;
    }
}

}  // namespace mr
