#pragma once
// One request of a frame's drawing list: a tilemap layer or a sprite in world
// units, or a user-interface quad or text in screen pixels.
#include <array>

#include "engine/draw/Image.h"
#include "engine/math/Math.h"
#include "engine/ui/RectTransform.h"

namespace mr {

class GameObject;
class Tilemap;
class UIText;

struct DrawCommand {
    enum class Kind { Tilemap, Sprite, Quad, Text };
    Kind kind = Kind::Sprite;
    const GameObject* source = nullptr;   // the object it was made from
    Color color = Color::White();         // straight colour; its alpha already times the groups' alphas

    // Tilemap: the map (the painter keeps its cells as a mesh) and where its object stands.
    const Tilemap* tilemap = nullptr;
    Vec2 origin;

    // Sprite and quad: the picture (nullptr: plain colour) on four corners, counter-clockwise from
    // the bottom-left, in world units (sprites) or pixels (quads); texture corner (u0, v0) is the
    // picture's top-left.
    ImagePtr image;
    std::array<Vec2, 4> corners{};
    float u0 = 0, v0 = 0, u1 = 1, v1 = 1;
    float dissolveAmount = 0;             // sprites: 0 plain, above 0 drawn by the dissolve shader

    // Text: what to write, wrapped and aligned in a pixel box at a pixel size; glyph points p land
    // at p * placeScale + placeOffset (a pressed button shrinks its subtree).
    const UIText* text = nullptr;
    Rect box;
    float pixelSize = 0;
    float placeScale = 1;
    Vec2 placeOffset;

    // World units (tilemaps, sprites) rather than pixels (quads, texts).
    bool InWorld() const { return kind == Kind::Tilemap || kind == Kind::Sprite; }
};

}  // namespace mr
