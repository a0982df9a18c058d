/*
 * Turns a scene into one flat list of draw commands whose order is the painting order. World items
 * are first gathered in a scratch vector and sorted, because their layers cut across the object
 * tree, while canvas elements go straight into the list as the tree is walked. The steps share the
 * member list, and its size and view have to be set before a sprite or quad is added, since the
 * visibility tests read them. Commands point at live objects, tilemaps and texts of the scene, so
 * the list must not outlive them.
 */
#include "engine/draw/DrawListBuilder.h"

#include <algorithm>
#include <type_traits>
#include <typeinfo>

#include "engine/scene/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/CanvasStack.h"
#include "engine/ui/KeyFocus.h"
#include "engine/scene/Scene.h"
#include "engine/draw/SpriteRenderer.h"
#include "engine/draw/Tilemap.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UIImage.h"
#include "engine/ui/UIText.h"

namespace mr {

namespace {
// An inactive or destroyed object hides its whole subtree, but a disabled camera only rules out
// itself and the search goes on among the children.
const Camera* FindCameraIn(const GameObject& o) {
    if (!o.activeSelf() || o.IsDestroyed()) return nullptr;
    if (auto* c = o.GetComponent<Camera>(); c && c->enabled) return c;
    for (auto& ch : o.Children())
        if (const Camera* c = FindCameraIn(*ch)) return c;
    return nullptr;
}

// Whether four corners reach into the box [lo, hi].
bool Overlaps(const std::array<Vec2, 4>& corners, Vec2 lo, Vec2 hi) {
    // The corners are reduced to their upright bounding box, so a turned sprite near the edge may
    // be kept although it does not show, but a visible one is not lost. Touching does not count:
    // against a box from 0 to 100, a quad from 100 to 120 fails 100 < 100.
    Vec2 a = corners[0], b = corners[0];
    for (Vec2 p : corners) {
        a = {std::min(a.x, p.x), std::min(a.y, p.y)};
        b = {std::max(b.x, p.x), std::max(b.y, p.y)};
    }
    return b.x > lo.x && a.x < hi.x && b.y > lo.y && a.y < hi.y;
}
}  // namespace

const Camera* DrawListBuilder::FindCamera(const Scene& scene) {
    for (auto& r : scene.Roots())
        if (const Camera* c = FindCameraIn(*r)) return c;
    return nullptr;
}

DrawList::View DrawListBuilder::ViewOf(const Camera& camera, int width, int height) {
    DrawList::View view;
    view.unitsAcross = camera.unitsAcross > 0 ? camera.unitsAcross : 15;
    view.unitsHigh = camera.UnitsHigh(width, height);
    // Later tests use half the height, so a height of zero or less falls back to a square view.
    if (view.unitsHigh <= 0) view.unitsHigh = view.unitsAcross;
    if (camera.gameObject) view.centre = camera.gameObject->transform.position().xy();
    return view;
}

const DrawList& DrawListBuilder::Build(const Scene& scene, int width, int height) {
    list.width = width;
    list.height = height;
    list.commands.clear();
    const Camera* camera = FindCamera(scene);
    list.hasCamera = camera != nullptr;
    list.background = camera ? camera->background : Color::Black();
    // The size is tested only after the old commands are cleared, so an empty framebuffer yields
    // an empty list and not the last frame's.
    if (width <= 0 || height <= 0) return list;
    if (camera) {
        // Must come before CollectWorld, because SpriteCommand tests each sprite against
        // list.view.
        list.view = ViewOf(*camera, width, height);
        world.clear();
        for (auto& r : scene.Roots()) CollectWorld(*r);
        // The index is unique to each item, so ties in layer and order fall back to scene order. A
        // sprite on Road with order -1 goes before, and so beneath, a tilemap on Road, whose order
        // is 0.
        std::stable_sort(world.begin(), world.end(), [](const WorldItem& a, const WorldItem& b) {
            return a.layer != b.layer ? a.layer < b.layer : a.order != b.order ? a.order < b.order : a.index < b.index;
        });
        for (WorldItem& item : world) list.commands.push_back(std::move(item.command));
    }
    // Each layer starts at full alpha with an identity placement and its own canvas's scale.
    for (const CanvasStack::Layer& layer : CanvasStack::Of(scene))
        AddNode(*layer.root, 1, {}, layer.canvas->ScaleFactor());
    AddFocusRing(scene);
    return list;
}

void DrawListBuilder::AddFocusRing(const Scene& scene) {
    const GameObject* control = scene.focus().current();
    Rect r;
    if (!control || !KeyFocus::ScreenRect(*control, r)) return;
    auto* canvas = control->GetComponentInParent<Canvas>();
    float f = canvas ? canvas->ScaleFactor() : 1;
    // Never thinner than a few pixels, so a phone's small canvas still shows it.
    float gap = std::max(3.f, kRingGap * f), band = std::max(3.f, kRingBand * f), edge = std::max(2.f, kRingEdge * f);
    auto grow = [](Rect a, float by) { return Rect{a.x - by, a.y - by, a.width + 2 * by, a.height + 2 * by}; };
    // A control as large as the screen gets its ring just inside the screen's edge.
    float outside = gap + band + edge;
    // The limit is drawn in by the ring's full thickness. At scale 1 that is 6 + 7 + 3 = 16, so an
    // 800 by 600 screen leaves 16 to 784 across, and the ring of a full-screen control ends
    // exactly at pixel 0.
    Rect screen = grow({0, 0, float(list.width), float(list.height)}, -outside);
    float x0 = std::max(r.x, screen.x), y0 = std::max(r.y, screen.y);
    float x1 = std::min(r.x + r.width, screen.x + screen.width), y1 = std::min(r.y + r.height, screen.y + screen.height);
    // A control with no part inside the limit keeps its own rectangle, and AddQuad then drops the
    // strips that miss the screen.
    if (x1 > x0 && y1 > y0) r = {x0, y0, x1 - x0, y1 - y0};
    // The three frames touch without overlapping: at scale 1 they cover 3 to 6, 6 to 13 and 13 to
    // 16 pixels out from the control.
    AddFrame(*control, grow(r, gap - edge), edge, kRingEdgeColor);
    AddFrame(*control, grow(r, gap), band, kRingColor);
    AddFrame(*control, grow(r, gap + band), edge, kRingEdgeColor);
}

void DrawListBuilder::AddFrame(const GameObject& o, Rect in, float band, Color color) {
    Vec2 lo{in.x - band, in.y - band}, hi{in.x + in.width + band, in.y + in.height + band};
    // The first two strips run the full outer width and own the corners; the side strips cover
    // only the inner height, so no pixel is painted twice.
    AddQuad(o, nullptr, lo, {hi.x, in.y}, 0, 0, 1, 1, color, {});
    AddQuad(o, nullptr, {lo.x, in.y + in.height}, hi, 0, 0, 1, 1, color, {});
    AddQuad(o, nullptr, {lo.x, in.y}, {in.x, in.y + in.height}, 0, 0, 1, 1, color, {});
    AddQuad(o, nullptr, {in.x + in.width, in.y}, {hi.x, in.y + in.height}, 0, 0, 1, 1, color, {});
}

DrawListBuilder::Parts DrawListBuilder::PartsOf(const GameObject& o) {
    Parts parts;
    // Exact types compared by their type_info's address: none of these has subclasses, the program is one
    // statically linked executable, and a failed type_info comparison by name costs a string compare.
    auto take = [](auto*& slot, const Component* c) {
        using T = std::remove_const_t<std::remove_pointer_t<std::remove_reference_t<decltype(slot)>>>;
        // The slot's own type picks the component type to match, and a filled slot is left alone,
        // so the first match wins. The exact type match is what makes the static_cast valid.
        if (!slot && &typeid(*c) == &typeid(T)) slot = static_cast<const T*>(c);
    };
    for (auto& c : o.Components()) {
        // Disabled components still take their slot, even ahead of a later enabled one of the same
        // type, so callers have to test enabled themselves.
        if (c->IsDestroyed()) continue;
        take(parts.rect, c.get());
        take(parts.canvas, c.get());
        take(parts.group, c.get());
        take(parts.button, c.get());
        take(parts.image, c.get());
        take(parts.text, c.get());
    }
    return parts;
}

// An object's own components come before its children's, which gives the scene order that breaks
// ties in the sort.
void DrawListBuilder::CollectWorld(const GameObject& o) {
    if (!o.activeSelf() || o.IsDestroyed()) return;
    for (auto& c : o.Components()) {
        const Component& component = *c;
        if (component.IsDestroyed() || !component.enabled) continue;
        if (&typeid(component) == &typeid(Tilemap)) AddTilemap(o, static_cast<const Tilemap&>(component));
        if (&typeid(component) == &typeid(SpriteRenderer)) AddSprite(static_cast<const SpriteRenderer&>(component));
    }
    for (auto& ch : o.Children()) CollectWorld(*ch);
}

// The map goes in whole, with no test against the view. Its order within the layer is fixed at 0,
// and only the object's position is passed on, not its rotation or scale.
void DrawListBuilder::AddTilemap(const GameObject& o, const Tilemap& map) {
    DrawCommand command;
    command.kind = DrawCommand::Kind::Tilemap;
    command.source = &o;
    command.tilemap = &map;
    command.color = map.color;
    command.origin = o.transform.position().xy();
    world.push_back({int(map.sortingLayer), 0, int(world.size()), std::move(command)});
}

void DrawListBuilder::AddSprite(const SpriteRenderer& s) {
    DrawCommand command;
    if (s.sprite && SpriteCommand(s, command))
        world.push_back({int(s.sortingLayer), s.sortingOrder, int(world.size()), std::move(command)});
}

bool DrawListBuilder::SpriteCommand(const SpriteRenderer& r, DrawCommand& out) const {
    Vec2 size = r.Size();
    // Size gives zero for a picture whose pixelsPerUnit is not positive, so such a sprite ends
    // here too.
    if (size.x <= 0 || size.y <= 0 || r.color.a <= 0) return false;
    float amount = r.material.shader == "dissolve" ? r.material.GetFloat("_DissolveAmount") : 0;
    // A dissolve amount of 1 or more leaves nothing to draw; a negative one is raised to 0 below.
    if (amount >= 1) return false;
    const Transform& t = r.gameObject->transform;
    Vec2 centre = t.TransformPoint({0, 0});
    // Half-axes are found by transforming points and subtracting the centre, so they carry the
    // object's rotation and scale but not its position. A 128 by 256 picture at 128 pixels per
    // unit, unturned and unscaled, gives (0.5, 0) and (0, 1).
    Vec2 ex = t.TransformPoint({size.x / 2, 0}) - centre;
    Vec2 ey = t.TransformPoint({0, size.y / 2}) - centre;
    out.kind = DrawCommand::Kind::Sprite;
    out.source = r.gameObject;
    out.image = r.sprite;
    out.color = r.color;
    out.dissolveAmount = std::max(amount, 0.f);
    out.corners = {centre - ex - ey, centre + ex - ey, centre + ex + ey, centre - ex + ey};
    Vec2 half{list.view.unitsAcross / 2, list.view.unitsHigh / 2};
    return Overlaps(out.corners, list.view.centre - half, list.view.centre + half);
}

// Alpha and placement are passed by value, so what a node changes reaches its subtree but not its
// siblings.
void DrawListBuilder::AddNode(const GameObject& o, float alpha, Placement place, float f) {
    if (!o.activeSelf() || o.IsDestroyed()) return;
    Parts parts = PartsOf(o);
    // Nested groups multiply: 0.5 inside 0.5 draws at 0.25. At zero the whole subtree is skipped.
    if (parts.group && parts.group->enabled) alpha *= parts.group->alpha;
    if (alpha <= 0) return;
    // An object with a canvas draws nothing itself, but its children are still walked.
    if (parts.rect && !parts.canvas) {
        Rect c = parts.rect->CanvasRect();
        Rect r{c.x * f, c.y * f, c.width * f, c.height * f};
        if (auto* button = parts.button; button && button->enabled && button->pressed()) {
            // The centre has to be mapped before the placement changes, as it is the point that
            // stays put. With the centre at 100, an edge at 150 moves to 150 * 0.94 + 100 * 0.06 =
            // 147.
            Vec2 centre = place.Map(r.centre());
            place.scale *= kPressedScale;
            place.offset = place.offset * kPressedScale + centre * (1 - kPressedScale);
        }
        // Image, then text, then children: later commands paint over earlier ones.
        if (parts.image && parts.image->enabled) AddImage(o, *parts.image, r, alpha, place, f);
        if (parts.text && parts.text->enabled) AddText(o, *parts.text, r, alpha, place, f);
    }
    for (auto& ch : o.Children()) AddNode(*ch, alpha, place, f);
}

void DrawListBuilder::AddQuad(const GameObject& o, const ImagePtr& image, Vec2 lo, Vec2 hi, float u0, float v0,
                              float u1, float v1, Color color, Placement place) {
    DrawCommand command;
    command.kind = DrawCommand::Kind::Quad;
    command.source = &o;
    command.image = image;
    command.color = color;
    // Two corners are enough, because a placement only scales evenly and shifts, so the rectangle
    // stays upright.
    Vec2 a = place.Map(lo), b = place.Map(hi);
    command.corners = {a, Vec2{b.x, a.y}, b, Vec2{a.x, b.y}};
    command.u0 = u0;
    command.v0 = v0;
    command.u1 = u1;
    command.v1 = v1;
    if (Overlaps(command.corners, {0, 0}, {float(list.width), float(list.height)}))
        list.commands.push_back(std::move(command));
}

void DrawListBuilder::AddImage(const GameObject& o, const UIImage& image, Rect r, float alpha, Placement place,
                               float canvasScale) {
    Color c = image.color;
    c.a *= alpha;
    if (c.a <= 0 || r.width <= 0 || r.height <= 0) return;
    Vec2 lo{r.x, r.y}, hi{r.x + r.width, r.y + r.height};
    const ImagePtr& sprite = image.sprite;
    const Image* s = sprite.get();
    if (image.type == UIImage::Type::Filled) {
        float fill = std::clamp(image.fillAmount, 0.f, 1.f);
        // The width and the texture's right edge are cut by the same fraction, so the picture is
        // cropped and not squeezed: a fill of 0.25 on 200 pixels draws 50 of them with u from 0 to
        // 0.25.
        if (fill > 0) AddQuad(o, sprite, lo, {r.x + r.width * fill, hi.y}, 0, 0, fill, 1, c, place);
        return;
    }
    // Without a picture or any border there is nothing to slice, and the image is drawn plain.
    bool sliced = image.type == UIImage::Type::Sliced && s &&
                  (s->sliceLeft || s->sliceRight || s->sliceTop || s->sliceBottom);
    if (!sliced) {
        if (image.preserveAspect && s && s->width > 0 && s->height > 0) {
            // The smaller ratio makes the whole picture fit: 100 by 50 in a 300 by 100 rectangle
            // gives min(3, 2) = 2, so 200 by 100, centred.
            float k = std::min(r.width / s->width, r.height / s->height);
            Vec2 size{s->width * k, s->height * k}, centre = r.centre();
            lo = centre - size / 2;
            hi = centre + size / 2;
        }
        AddQuad(o, sprite, lo, hi, 0, 0, 1, 1, c, place);
        return;
    }
    // Nine slices: the corners keep their size (one canvas unit per border pixel, shrunk to fit).
    float left = s->sliceLeft * canvasScale, right = s->sliceRight * canvasScale;
    float top = s->sliceTop * canvasScale, bottom = s->sliceBottom * canvasScale;
    // Each axis shrinks on its own. Borders of 30 and 30 in a width of 40 are scaled by 2/3 to 20
    // each, which leaves the middle column no width. The divisor cannot be zero here, since it
    // exceeds a positive width.
    float kx = left + right > r.width ? r.width / (left + right) : 1;
    float ky = top + bottom > r.height ? r.height / (top + bottom) : 1;
    float xs[4] = {lo.x, lo.x + left * kx, hi.x - right * kx, hi.x};
    float ys[4] = {lo.y, lo.y + bottom * ky, hi.y - top * ky, hi.y};
    float us[4] = {0, float(s->sliceLeft) / s->width, 1 - float(s->sliceRight) / s->width, 1};
    // Picture rows count from the top while ys rises from the bottom edge, so v runs from 1 down
    // to 0 and each quad takes vs[j + 1] as its top.
    float vs[4] = {1, 1 - float(s->sliceBottom) / s->height, float(s->sliceTop) / s->height, 0};
    for (int j = 0; j < 3; ++j)
        for (int i = 0; i < 3; ++i)
            if (xs[i + 1] > xs[i] && ys[j + 1] > ys[j])
                AddQuad(o, sprite, {xs[i], ys[j]}, {xs[i + 1], ys[j + 1]}, us[i], vs[j + 1], us[i + 1], vs[j], c,
                        place);
}

void DrawListBuilder::AddText(const GameObject& o, const UIText& text, Rect r, float alpha, Placement place,
                              float canvasScale) {
    Color c = text.color;
    c.a *= alpha;
    if (text.text.empty() || c.a <= 0) return;
    DrawCommand command;
    command.kind = DrawCommand::Kind::Text;
    command.source = &o;
    command.text = &text;
    command.color = c;
    command.box = r;
    // The size and box are in pixels before placement; a pressed button's shrinking travels
    // separately in placeScale and placeOffset.
    command.pixelSize = text.fontSize * canvasScale;
    command.placeScale = place.scale;
    command.placeOffset = place.offset;
    list.commands.push_back(std::move(command));
}

}  // namespace mr
