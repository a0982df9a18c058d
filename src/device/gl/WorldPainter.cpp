#include "device/gl/WorldPainter.h"

#include <algorithm>

#include "engine/SpriteRenderer.h"
#include "engine/Tilemap.h"

namespace mr {

namespace {
const Camera* FindCameraIn(const GameObject& o) {
    if (!o.activeSelf() || o.IsDestroyed()) return nullptr;
    if (auto* c = o.GetComponent<Camera>(); c && c->enabled) return c;
    for (auto& ch : o.Children())
        if (const Camera* c = FindCameraIn(*ch)) return c;
    return nullptr;
}
}  // namespace

const Camera* WorldPainter::FindCamera(const Scene& scene) {
    for (auto& r : scene.Roots())
        if (const Camera* c = FindCameraIn(*r)) return c;
    return nullptr;
}

void WorldPainter::ViewOf(const Camera& camera, int width, int height, float view[4]) {
    float across = camera.unitsAcross > 0 ? camera.unitsAcross : 15;
    float high = camera.UnitsHigh(width, height);
    if (high <= 0) high = across;
    Vec3 centre = camera.gameObject ? camera.gameObject->transform.position() : Vec3{};
    view[0] = 2 / across;
    view[1] = 2 / high;
    view[2] = -centre.x * view[0];
    view[3] = -centre.y * view[1];
}

void WorldPainter::Collect(const GameObject& o, std::vector<Item>& out) {
    if (!o.activeSelf() || o.IsDestroyed()) return;
    for (auto& c : o.Components()) {
        if (c->IsDestroyed() || !c->enabled) continue;
        if (auto* map = dynamic_cast<const Tilemap*>(c.get()))
            out.push_back({int(map->sortingLayer), 0, int(out.size()), map, nullptr});
        else if (auto* s = dynamic_cast<const SpriteRenderer*>(c.get()); s && s->sprite)
            out.push_back({int(s->sortingLayer), s->sortingOrder, int(out.size()), nullptr, s});
    }
    for (auto& ch : o.Children()) Collect(*ch, out);
}

void WorldPainter::DrawSprite(const SpriteRenderer& r, PaintContext& context, const float view[4]) {
    Vec2 size = r.Size();
    if (size.x <= 0 || size.y <= 0 || r.color.a <= 0) return;
    const Transform& t = r.gameObject->transform;
    Vec2 centre = t.TransformPoint({0, 0});
    Vec2 ex = t.TransformPoint({size.x / 2, 0}) - centre;
    Vec2 ey = t.TransformPoint({0, size.y / 2}) - centre;
    QuadBatch::State state;
    float amount = r.material.GetFloat("_DissolveAmount");
    bool dissolving = r.material.shader == "dissolve" && amount > 0;
    if (dissolving && amount >= 1) return;
    state.program = dissolving ? &context.dissolve : &context.sprite;
    state.dissolveAmount = dissolving ? amount : 0;
    state.texture = context.textures.Get(r.sprite, true);
    std::copy(view, view + 4, state.view);
    context.batch.SetState(state);
    Color c = Vertex::Premultiplied(r.color);
    auto corner = [&](Vec2 p, float u, float v) { return Vertex{p.x, p.y, u, v, c.r, c.g, c.b, c.a}; };
    context.batch.AddQuad(corner(centre - ex - ey, 0, 1), corner(centre + ex - ey, 1, 1),
                          corner(centre + ex + ey, 1, 0), corner(centre - ex + ey, 0, 0));
}

void WorldPainter::Paint(const Scene& scene, const Camera& camera, PaintContext& context) {
    float view[4];
    ViewOf(camera, context.width, context.height, view);
    std::vector<Item> items;
    for (auto& r : scene.Roots()) Collect(*r, items);
    std::stable_sort(items.begin(), items.end(), [](const Item& a, const Item& b) {
        return a.layer != b.layer ? a.layer < b.layer : a.order != b.order ? a.order < b.order : a.index < b.index;
    });
    for (auto& [map, mesh] : meshes) mesh->seen = false;
    for (const Item& item : items) {
        if (item.sprite) {
            DrawSprite(*item.sprite, context, view);
            continue;
        }
        auto& mesh = meshes[item.map];
        if (!mesh) mesh = std::make_unique<TilemapMesh>();
        mesh->Draw(*item.map, context, view);
    }
    context.batch.Flush();
    std::erase_if(meshes, [](auto& entry) { return !entry.second->seen; });
}

}  // namespace mr
