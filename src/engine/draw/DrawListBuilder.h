#pragma once
// Walks a scene once per frame and writes its drawing list: the first active
// camera's view, tilemaps and sprites in sorting-layer order (then order in
// the layer, then scene order), then every canvas of the canvas stack, its
// elements depth-first with group alphas multiplied down and pressed buttons
// slightly smaller; last the key focus's ring around its control. What the
// camera or the screen cannot show is left out.
#include "engine/draw/DrawList.h"
#include "engine/ui/RectTransform.h"

namespace mr {

class Camera;
class GameObject;
class Scene;
class SpriteRenderer;
class Tilemap;
class UIImage;
class UIText;

class DrawListBuilder {
public:
    static constexpr float kPressedScale = 0.94f;   // a pressed button's size
    // The key focus's ring: a bright band between two dark ones, a gap out from the control (canvas units).
    static constexpr float kRingGap = 6, kRingBand = 7, kRingEdge = 3;
    static constexpr Color kRingColor = Color::Hex(0xffd23f), kRingEdgeColor = Color::Hex(0x10181d);

    // The drawing list of a scene for a framebuffer of this size (valid until the next Build).
    const DrawList& Build(const Scene& scene, int width, int height);
    // The first active, enabled camera of the scene (depth-first), or nullptr.
    static const Camera* FindCamera(const Scene& scene);
    // The world view of a camera for a framebuffer of this size.
    static DrawList::View ViewOf(const Camera& camera, int width, int height);

private:
    // Pixel placement: p' = p * scale + offset (pressed buttons shrink their subtree).
    struct Placement {
        float scale = 1;
        Vec2 offset;
        Vec2 Map(Vec2 p) const { return p * scale + offset; }
    };
    // A tilemap or a sprite with what orders it.
    struct WorldItem {
        int layer = 0;
        int order = 0;
        int index = 0;   // scene order
        DrawCommand command;
    };

    // Adds a tilemap's command.
    void AddTilemap(const GameObject& object, const Tilemap& map);
    // Adds a sprite's command when it shows.
    void AddSprite(const SpriteRenderer& renderer);
    // The interface components of one object (the first of each kind that is not destroyed).
    struct Parts {
        const class RectTransform* rect = nullptr;
        const class Canvas* canvas = nullptr;
        const class CanvasGroup* group = nullptr;
        const class UIButton* button = nullptr;
        const UIImage* image = nullptr;
        const UIText* text = nullptr;
    };
    // Sorts an object's components into its parts in one pass (this walk runs every frame).
    static Parts PartsOf(const GameObject& object);
    // Gathers the tilemaps and visible sprites of an active subtree in scene order.
    void CollectWorld(const GameObject& object);
    // The command of one sprite, turned and scaled with its object; false when nothing shows.
    bool SpriteCommand(const SpriteRenderer& renderer, DrawCommand& out) const;
    // Adds an element and its children.
    void AddNode(const GameObject& object, float alpha, Placement place, float canvasScale);
    // Adds an image: plain, sliced or filled.
    void AddImage(const GameObject& object, const UIImage& image, Rect r, float alpha, Placement place,
                  float canvasScale);
    // Adds one quad between pixel corners lo and hi, texture corners (u0, v0) top-left to (u1, v1).
    void AddQuad(const GameObject& object, const ImagePtr& image, Vec2 lo, Vec2 hi, float u0, float v0, float u1,
                 float v1, Color color, Placement place);
    // Adds the ring around the control the key focus is on, when it shows.
    void AddFocusRing(const Scene& scene);
    // Adds a frame of width `band` just outside the pixel rectangle `inner`.
    void AddFrame(const GameObject& object, Rect inner, float band, Color color);
    // Adds a text, wrapped to its rectangle by the painter.
    void AddText(const GameObject& object, const UIText& text, Rect r, float alpha, Placement place,
                 float canvasScale);

    DrawList list;
    std::vector<WorldItem> world;   // reused from frame to frame
};

}  // namespace mr
