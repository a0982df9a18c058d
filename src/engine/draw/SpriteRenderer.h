#pragma once
// Draws a picture at its object's place in the world, with its own material.
#include "engine/scene/Component.h"
#include "engine/draw/Image.h"
#include "engine/draw/Material.h"
#include "engine/math/Math.h"
#include "engine/draw/SortingLayer.h"

namespace mr {

class SpriteRenderer : public Cloneable<SpriteRenderer> {
public:
    ImagePtr sprite;                              // the picture; world size = pixels / pixelsPerUnit
    Color color = Color::White();                 // multiplies the picture
    SortingLayer sortingLayer = SortingLayer::Items;
    int sortingOrder = 0;                         // order within the layer
    Material material;                            // this renderer's own copy

    // World size of the sprite before the object's scale.
    Vec2 Size() const {
        if (!sprite || sprite->pixelsPerUnit <= 0) return {};
        return {sprite->width / sprite->pixelsPerUnit, sprite->height / sprite->pixelsPerUnit};
    }
};

}  // namespace mr
