/*
 * Moves a list by pages in two parts. A swipe or key step only changes indexStatusScroll and
 * target; the endless coroutine started in OnEnable then slides the content there frame by frame.
 * The coroutine reports through nextPosMove whether the content rests, and both step methods
 * refuse while it does not.
 */
#include "menus/ScrollManager.h"

#include <cmath>

#include "engine/data/DebugLog.h"
#include "engine/ui/RectTransform.h"
#include "engine/platform/Time.h"

namespace mr {

namespace {
// Compared with a squared length, so it stands for a distance of 0.00001 units.
constexpr float kRestDistanceSquared = 1e-10f;
}  // namespace

void ScrollManager::OnEnable() {
    if (!contentSwipe) return;
    // The slide starts again whenever the list is shown; the target is taken only once,
    // so a list switched off mid-slide finishes its page when it comes back.
    if (!targetTaken) {
        target = contentSwipe->anchoredPosition;
        targetTaken = true;
    }
    StartCoroutine(SmoothMove());
}

Routine ScrollManager::SmoothMove() {
    while (true) {
        Vec2 at = contentSwipe->anchoredPosition;
        if ((at - target).SqrMagnitude() < kRestDistanceSquared) {
            nextPosMove = true;
        } else {
            nextPosMove = false;
            contentSwipe->anchoredPosition = Vec2::MoveTowards(at, target, speed * Time::deltaTime);
        }
        co_await WaitFrame();
    }
}

void ScrollManager::OnBeginDrag(PointerEventData& e) {
    // Only a mainly vertical movement pages: (3, -3) is ignored, (1, -3) goes to UpScroll.
    if (std::fabs(e.delta.y) <= std::fabs(e.delta.x)) return;
    if (e.delta.y > 0) {
        DebugLog::Log("scroll down");
        DownScroll();
    } else {
        UpScroll();
    }
}

void ScrollManager::OnDrag(PointerEventData&) {}

bool ScrollManager::OnKeyScroll(int pages) { return pages > 0 ? UpScroll() : pages < 0 && DownScroll(); }

bool ScrollManager::DownScroll() {
    if (!nextPosMove || indexStatusScroll < 2) return false;
    indexStatusScroll -= 1;
    Vec2 at = contentSwipe->anchoredPosition;
    target = {at.x, at.y - nextScrollPosY};
    return true;
}

bool ScrollManager::UpScroll() {
    if (!nextPosMove || indexStatusScroll >= maxCountScroll) return false;
    indexStatusScroll += 1;
    Vec2 at = contentSwipe->anchoredPosition;
    // With a step of 400, leaving page 1 at y 0 sets the target to 400, and leaving page 2 sets it
    // to 800.
    target = {at.x, at.y + nextScrollPosY};
    return true;
}

}  // namespace mr
