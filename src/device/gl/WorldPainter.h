#pragma once
// Paints the world seen by the first active camera: tilemaps and sprites in
// sorting-layer order, then order within the layer, then hierarchy order.
#include <map>
#include <memory>

#include "device/gl/PaintContext.h"
#include "device/gl/TilemapMesh.h"
#include "engine/Camera.h"
#include "engine/Scene.h"

namespace mr {

class SpriteRenderer;

class WorldPainter {
public:
    // The first active, enabled camera of the scene (depth-first), or nullptr.
    static const Camera* FindCamera(const Scene& scene);
    // The world view of a camera for a framebuffer: scale xy, offset zw into clip space.
    static void ViewOf(const Camera& camera, int width, int height, float view[4]);

    // Paints the world of the scene with the camera's view.
    void Paint(const Scene& scene, const Camera& camera, PaintContext& context);
    // Drops every tilemap mesh (a new scene).
    void Forget() { meshes.clear(); }

private:
    // A tilemap or a sprite renderer in drawing order.
    struct Item {
        int layer = 0;
        int order = 0;
        int index = 0;                        // hierarchy order
        const Tilemap* map = nullptr;
        const SpriteRenderer* sprite = nullptr;
    };
    // Gathers the tilemaps and sprites of an active subtree in hierarchy order.
    static void Collect(const GameObject& object, std::vector<Item>& out);
    // Adds one sprite's quad, turned and scaled with its object.
    void DrawSprite(const SpriteRenderer& renderer, PaintContext& context, const float view[4]);

    std::map<const Tilemap*, std::unique_ptr<TilemapMesh>> meshes;
};

}  // namespace mr
