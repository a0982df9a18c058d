#pragma once
// A vertical list of the menus that a swipe moves page by page.
#include "engine/scene/Behaviour.h"
#include "engine/ui/KeyScroll.h"
#include "engine/ui/PointerEvents.h"

namespace mr {

class RectTransform;

// Turns the start of a mainly vertical drag into one page step of its content; the keys page it too.
class ScrollManager : public Cloneable<ScrollManager, Behaviour>, public IBeginDragHandler, public IDragHandler,
                      public IKeyScrollHandler {
public:
    RectTransform* contentSwipe = nullptr;     // the content that moves, by its anchored position
    int indexStatusScroll = 1;                 // the current page, 1-based
    int maxCountScroll = 1;                    // the number of pages
    float nextScrollPosY = 0;                  // vertical step of one page (anchored units)
    Vec2 target;                               // the anchored position the content moves to
    float speed = 10;                          // slide speed, anchored units per scaled second

    // The swipe test, on the movement with which the drag began.
    void OnBeginDrag(PointerEventData& e) override;
    // Dragging itself does nothing.
    void OnDrag(PointerEventData& e) override;
    // The next page (+1) or the previous one (-1), as a swipe would; false when there is none or the content still moves.
    bool OnKeyScroll(int pages) override;

protected:
    void OnEnable() override;                  // takes the content's place as target, starts the slide

private:
    // Page + 1, content one step up; false when the content still moves or this is the last page.
    bool UpScroll();
    // Page - 1, content one step down; false when the content still moves or this is the first page.
    bool DownScroll();
    // Slides the content toward target, one step per frame, without end.
    Routine SmoothMove();

    bool nextPosMove = false;                  // true while the content rests at target
    bool targetTaken = false;                  // the first enable has taken the content's place
};

}  // namespace mr
