#include "device/gl/UiPainter.h"

#include <algorithm>
#include <vector>

#include "device/gl/GlyphAtlas.h"
#include "device/gl/TextLayout.h"
#include "engine/Canvas.h"
#include "engine/CanvasGroup.h"
#include "engine/UIButton.h"
#include "engine/UIImage.h"
#include "engine/UIText.h"

namespace mr {

namespace {
void CanvasesOf(const GameObject& o, std::vector<std::pair<const Canvas*, const GameObject*>>& out) {
    if (!o.activeSelf() || o.IsDestroyed()) return;
    if (auto* c = o.GetComponent<Canvas>(); c && c->enabled) {
        out.push_back({c, &o});
        return;
    }
    for (auto& ch : o.Children()) CanvasesOf(*ch, out);
}
}  // namespace

void UiPainter::Paint(const Scene& scene, PaintContext& context) {
    std::vector<std::pair<const Canvas*, const GameObject*>> canvases;
    for (auto& r : scene.Roots()) CanvasesOf(*r, canvases);
    std::stable_sort(canvases.begin(), canvases.end(),
                     [](auto& a, auto& b) { return a.first->sortingOrder < b.first->sortingOrder; });
    for (auto& [text, layout] : layouts) layout.seen = false;
    for (auto& [canvas, root] : canvases) DrawNode(*root, 1, {}, canvas->ScaleFactor(), context);
    context.batch.Flush();
    std::erase_if(layouts, [](auto& entry) { return !entry.second.seen; });
}

const std::vector<TextLayout::Line>& UiPainter::LinesOf(const UIText& text, const GlyphAtlas& atlas, float px,
                                                        float width) {
    CachedLayout& c = layouts[&text];
    c.seen = true;
    if (c.atlas != &atlas || c.pixelSize != px || c.width != width || c.text != text.text) {
        c.lines = TextLayout::Lines(atlas, text.text, px, width);
        c.text = text.text;
        c.pixelSize = px;
        c.width = width;
        c.atlas = &atlas;
    }
    return c.lines;
}

void UiPainter::UseTexture(GLuint texture, PaintContext& context) {
    QuadBatch::State state;
    state.program = &context.sprite;
    state.texture = texture;
    state.view[0] = 2.f / float(context.width);
    state.view[1] = 2.f / float(context.height);
    state.view[2] = -1;
    state.view[3] = -1;
    context.batch.SetState(state);
}

void UiPainter::Quad(Vec2 lo, Vec2 hi, float u0, float v0, float u1, float v1, Color c, Placement place,
                     PaintContext& context) {
    Vec2 a = place.Map(lo), b = place.Map(hi);
    auto corner = [&](float x, float y, float u, float v) { return Vertex{x, y, u, v, c.r, c.g, c.b, c.a}; };
    context.batch.AddQuad(corner(a.x, a.y, u0, v1), corner(b.x, a.y, u1, v1), corner(b.x, b.y, u1, v0),
                          corner(a.x, b.y, u0, v0));
}

void UiPainter::DrawNode(const GameObject& o, float alpha, Placement place, float f, PaintContext& context) {
    if (!o.activeSelf() || o.IsDestroyed()) return;
    if (auto* g = o.GetComponent<CanvasGroup>(); g && g->enabled) alpha *= g->alpha;
    if (alpha <= 0) return;
    if (auto* rt = o.GetComponent<RectTransform>(); rt && !o.GetComponent<Canvas>()) {
        Rect c = rt->CanvasRect();
        Rect r{c.x * f, c.y * f, c.width * f, c.height * f};
        if (auto* button = o.GetComponent<UIButton>(); button && button->enabled && button->pressed()) {
            Vec2 centre = place.Map(r.centre());
            place.scale *= kPressedScale;
            place.offset = place.offset * kPressedScale + centre * (1 - kPressedScale);
        }
        if (auto* image = o.GetComponent<UIImage>(); image && image->enabled) DrawImage(*image, r, alpha, place, f, context);
        if (auto* text = o.GetComponent<UIText>(); text && text->enabled) DrawText(*text, r, alpha, place, f, context);
    }
    for (auto& ch : o.Children()) DrawNode(*ch, alpha, place, f, context);
}

void UiPainter::DrawImage(const UIImage& image, Rect r, float alpha, Placement place, float canvasScale,
                          PaintContext& context) {
    Color c = Vertex::Premultiplied(image.color, alpha);
    if (c.a <= 0 || r.width <= 0 || r.height <= 0) return;
    UseTexture(image.sprite ? context.textures.Get(image.sprite, false) : context.textures.White(), context);
    Vec2 lo{r.x, r.y}, hi{r.x + r.width, r.y + r.height};
    const Image* s = image.sprite.get();
    if (image.type == UIImage::Type::Filled) {
        float fill = std::clamp(image.fillAmount, 0.f, 1.f);
        if (fill <= 0) return;
        Quad(lo, {r.x + r.width * fill, hi.y}, 0, 0, fill, 1, c, place, context);
        return;
    }
    bool sliced = image.type == UIImage::Type::Sliced && s &&
                  (s->sliceLeft || s->sliceRight || s->sliceTop || s->sliceBottom);
    if (!sliced) {
        if (image.preserveAspect && s && s->width > 0 && s->height > 0) {
            float k = std::min(r.width / s->width, r.height / s->height);
            Vec2 size{s->width * k, s->height * k}, centre = r.centre();
            lo = centre - size / 2;
            hi = centre + size / 2;
        }
        Quad(lo, hi, 0, 0, 1, 1, c, place, context);
        return;
    }
    // Nine slices: the corners keep their size (one canvas unit per border pixel, shrunk to fit).
    float unit = canvasScale;
    float left = s->sliceLeft * unit, right = s->sliceRight * unit;
    float top = s->sliceTop * unit, bottom = s->sliceBottom * unit;
    float kx = left + right > r.width ? r.width / (left + right) : 1;
    float ky = top + bottom > r.height ? r.height / (top + bottom) : 1;
    left *= kx;
    right *= kx;
    top *= ky;
    bottom *= ky;
    float xs[4] = {lo.x, lo.x + left, hi.x - right, hi.x};
    float ys[4] = {lo.y, lo.y + bottom, hi.y - top, hi.y};
    float us[4] = {0, float(s->sliceLeft) / s->width, 1 - float(s->sliceRight) / s->width, 1};
    float vs[4] = {1, 1 - float(s->sliceBottom) / s->height, float(s->sliceTop) / s->height, 0};
    for (int j = 0; j < 3; ++j)
        for (int i = 0; i < 3; ++i)
            if (xs[i + 1] > xs[i] && ys[j + 1] > ys[j])
                Quad({xs[i], ys[j]}, {xs[i + 1], ys[j + 1]}, us[i], vs[j + 1], us[i + 1], vs[j], c, place, context);
}

void UiPainter::DrawText(const UIText& text, Rect r, float alpha, Placement place, float f, PaintContext& context) {
    GlyphAtlas& atlas = text.bold && context.bold.loaded() ? context.bold : context.regular;
    Color c = Vertex::Premultiplied(text.color, alpha);
    if (!atlas.loaded() || text.text.empty() || c.a <= 0) return;
    float px = text.fontSize * f;
    float k = px / GlyphAtlas::kBakeSize;
    const auto& lines = LinesOf(text, atlas, px, r.width);
    float lineHeight = (atlas.ascent - atlas.descent + atlas.lineGap) * k;
    float blockHeight = lineHeight * float(lines.size()) - atlas.lineGap * k;
    float baseline = r.y + r.height / 2 + blockHeight / 2 - atlas.ascent * k;
    UseTexture(atlas.Texture(), context);
    for (const auto& line : lines) {
        float x = text.alignment == UIText::Align::Left    ? r.x
                  : text.alignment == UIText::Align::Right ? r.x + r.width - line.width
                                                           : r.x + (r.width - line.width) / 2;
        for (size_t i = 0; i < line.codePoints.size(); ++i) {
            const GlyphAtlas::Glyph* g = atlas.Find(line.codePoints[i]);
            if (!g) continue;
            if (g->x1 > g->x0)
                Quad({x + g->x0 * k, baseline - g->y1 * k}, {x + g->x1 * k, baseline - g->y0 * k}, g->u0, g->v0, g->u1,
                     g->v1, c, place, context);
            x += g->advance * k;
            if (i + 1 < line.codePoints.size()) x += atlas.Kerning(line.codePoints[i], line.codePoints[i + 1]) * k;
        }
        baseline -= lineHeight;
    }
}

}  // namespace mr
