#pragma once
// Pointer events and the handler interfaces that components implement to receive them.
#include "engine/math/Math.h"

namespace mr {

class GameObject;

struct PointerEventData {
    int pointerId = 0;              // one per finger; the mouse is 0
    Vec2 position;                  // screen pixels, origin bottom-left
    Vec2 pressPosition;             // where the press began
    Vec2 delta;                     // movement since the last event
    bool dragging = false;          // a drag has begun
    GameObject* pointerPress = nullptr;   // the object that took the press
};

struct IPointerDownHandler { virtual void OnPointerDown(PointerEventData& e) = 0; virtual ~IPointerDownHandler() = default; };
struct IPointerUpHandler { virtual void OnPointerUp(PointerEventData& e) = 0; virtual ~IPointerUpHandler() = default; };
struct IPointerClickHandler { virtual void OnPointerClick(PointerEventData& e) = 0; virtual ~IPointerClickHandler() = default; };
struct IBeginDragHandler { virtual void OnBeginDrag(PointerEventData& e) = 0; virtual ~IBeginDragHandler() = default; };
struct IDragHandler { virtual void OnDrag(PointerEventData& e) = 0; virtual ~IDragHandler() = default; };
struct IEndDragHandler { virtual void OnEndDrag(PointerEventData& e) = 0; virtual ~IEndDragHandler() = default; };
// Lets an image that takes input refuse some points, so the press goes to what lies below.
struct IRaycastFilter {
    // Whether the image takes a press at `canvasPoint` (canvas units).
    virtual bool IsRaycastLocationValid(Vec2 canvasPoint) const = 0;
    virtual ~IRaycastFilter() = default;
};

}  // namespace mr
