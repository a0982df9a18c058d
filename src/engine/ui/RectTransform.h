#pragma once
// A user-interface rectangle: anchors in its parent's rectangle, a pivot, an
// anchored position and a size. Units are the canvas's reference units.
#include "engine/scene/Component.h"
#include "engine/math/Math.h"

namespace mr {

// A rectangle by its minimum corner and size.
struct Rect {
    float x = 0, y = 0, width = 0, height = 0;
    bool Contains(Vec2 p) const { return p.x >= x && p.x <= x + width && p.y >= y && p.y <= y + height; }
    Vec2 centre() const { return {x + width / 2, y + height / 2}; }
};

// Maps a rectangle's local points (relative to its pivot) to canvas units.
struct RectPlacement {
    Vec2 origin;        // the pivot in canvas units
    Vec2 scale{1, 1};   // local units to canvas units
    Rect local;         // the rectangle around the pivot, in local units
    Vec2 ToCanvas(Vec2 local) const { return {origin.x + local.x * scale.x, origin.y + local.y * scale.y}; }
    Rect CanvasRect() const;
};

class RectTransform : public Cloneable<RectTransform> {
public:
    Vec2 anchorMin{0.5f, 0.5f};       // in the parent's rectangle, 0..1
    Vec2 anchorMax{0.5f, 0.5f};
    Vec2 pivot{0.5f, 0.5f};           // in this rectangle, 0..1
    Vec2 anchoredPosition;            // pivot offset from the anchors' reference point
    Vec2 sizeDelta{100, 100};         // size beyond the anchors' span

    // The rectangle relative to the pivot.
    Rect rect() const;
    // Where the rectangle stands on its canvas (walks up to the canvas).
    RectPlacement Placement() const;
    // Canvas-unit rectangle (after scales).
    Rect CanvasRect() const { return Placement().CanvasRect(); }
    // Screen point (pixels, origin bottom-left) to a local point relative to the pivot.
    bool ScreenPointToLocalPoint(Vec2 screen, Vec2& local) const;
    // Centre of the rectangle in screen pixels.
    Vec2 ScreenCentre() const;

    // Convenience: anchored at one point of the parent, with a size.
    void Set(Vec2 anchor, Vec2 position, Vec2 size, Vec2 pivotAt = {0.5f, 0.5f});
    // Convenience: stretched over the parent with margins (left, bottom, right, top).
    void Stretch(float left = 0, float bottom = 0, float right = 0, float top = 0);
};

}  // namespace mr
