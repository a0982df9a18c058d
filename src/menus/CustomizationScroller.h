#pragma once
// The customization window's list: a swipe moves it page by page, with up and down arrows.
#include <vector>

#include "engine/scene/Behaviour.h"
#include "engine/ui/PointerEvents.h"

namespace mr {

class Animator;

// The near twin of ScrollManager for the garage's customization window.
class CustomizationScroller : public Cloneable<CustomizationScroller, Behaviour>, public IBeginDragHandler, public IDragHandler {
public:
    Animator* UpArrow = nullptr;               // the up arrow; bool "Active"
    Animator* DownArrow = nullptr;             // the down arrow; bool "Active"
    Vec3 target;                               // local position the content moves to
    float speedMove = 5;                       // slide speed, local units per scaled second
    bool nextMove = false;                     // true while the content rests at target
    int maxCountSwipe = 1;                     // the number of pages
    int currentCountSwipe = 0;                 // the current page, 0-based
    GameObject* parentSwipe = nullptr;         // the content that moves, by its local position
    std::vector<GameObject*> pages;            // the content's pages, top first
    float distanceYScroll = 0;                 // page step: local y of the second page minus the first

    // The swipe test, on the movement with which the drag began.
    void OnBeginDrag(PointerEventData& e) override;
    // Dragging itself does nothing.
    void OnDrag(PointerEventData& e) override;
    // Slides the content toward target, one step per frame; started by the garage.
    Routine SmoothMove();

protected:
    void OnEnable() override;                  // measures the page step and sets the arrows

private:
    // Page + 1, content one step down.
    void UpScroll();
    // Page - 1, content one step up.
    void DownScroll();
    // "Active" on the up arrow and its opposite on the down arrow.
    void ShowArrows(bool up);

    bool measured = false;                     // the first enable has measured the page step
};

}  // namespace mr
