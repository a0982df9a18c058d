#pragma once
// Shows a swipe panel's content page by page: the content follows the panel's
// moves, and only the page in view (fading while it slides) is shown.
#include <vector>

#include "engine/scene/Behaviour.h"

namespace mr {

class RectTransform;

// Draws the pages of a vertically swiped content inside a window that does not clip.
class SwipePageView : public Cloneable<SwipePageView, Behaviour> {
public:
    GameObject* content = nullptr;      // the moved content; its local position is the swipe's
    std::vector<GameObject*> pages;     // the content's pages, each one page step below the last
    float pageStep = 1;                 // distance between pages, canvas units

protected:
    // Places the content and shows the page in view.
    void LateUpdate() override;
};

}  // namespace mr
