/*
 * Copies the content's local position into its anchored position, then shows and fades each page
 * by its distance from the view.
 */
#include "menus/SwipePageView.h"

#include <algorithm>
#include <cmath>

#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"

namespace mr {

void SwipePageView::LateUpdate() {
    if (!content || pageStep <= 0) return;
    auto* rect = content->GetComponent<RectTransform>();
    if (!rect) return;
    const float scroll = content->transform.localPosition.y;
    rect->anchoredPosition = Vec2(content->transform.localPosition.x, scroll);
    for (GameObject* page : pages) {
        // With pageStep 600 and scroll 750, the page at y -600 is 0.25 steps away and gets alpha
        // 0.5; at half a step alpha reaches 0 just as the page is switched off.
        const float fromView = std::fabs(page->transform.localPosition.y + scroll) / pageStep;
        page->SetActive(fromView < 0.5f);
        if (auto* group = page->GetComponent<CanvasGroup>()) group->alpha = std::clamp(1 - 2 * fromView, 0.f, 1.f);
    }
}

}  // namespace mr
