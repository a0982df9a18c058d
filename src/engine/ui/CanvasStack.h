#pragma once
// The scene's user-interface canvases from the bottom one to the top one: the
// one order that drawing, pointer routing and the script's object finder share,
// so what is drawn on top is what gets the tap.
#include <vector>

namespace mr {

class Canvas;
class GameObject;
class Scene;

class CanvasStack {
public:
    // One canvas of the stack and the object that carries it.
    struct Layer {
        const Canvas* canvas = nullptr;
        GameObject* root = nullptr;
    };

    // Every active, enabled top-level canvas (a canvas inside a canvas belongs to it), by sorting
    // order, canvases of the same order in depth-first scene order; the last one is drawn on top.
    static std::vector<Layer> Of(const Scene& scene);
    // Position of the canvas holding `object` in `stack` (-1 when it is under none of them).
    static int RankOf(const std::vector<Layer>& stack, const GameObject& object);
};

}  // namespace mr
