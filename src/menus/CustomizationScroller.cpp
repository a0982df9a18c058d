/*
 * Pages a list by setting target, which SmoothMove then approaches frame by frame. The first
 * movement of a drag chooses the direction. New pages are refused until SmoothMove has found the
 * content at rest and set nextMove.
 */
#include "menus/CustomizationScroller.h"

#include <cmath>

#include "engine/animation/Animator.h"
#include "engine/platform/Time.h"

namespace mr {

namespace {
// Compared with a squared distance, so the content rests within 0.00001 units of target.
constexpr float kRestDistanceSquared = 1e-10f;

// Squared distance of two points in space.
float DistanceSquared(Vec3 a, Vec3 b) {
    Vec3 d = a - b;
    return d.x * d.x + d.y * d.y + d.z * d.z;
}
}  // namespace

void CustomizationScroller::OnEnable() {
    // Later enables keep the measured step and leave the arrows as the last swipe set them.
    if (measured) return;
    measured = true;
    // Pages at y 0 and -300 give a step of -300, so UpScroll, which subtracts it, moves target
    // from 0 to 300.
    if (pages.size() >= 2) distanceYScroll = pages[1]->transform.localPosition.y - pages[0]->transform.localPosition.y;
    ShowArrows(false);
}

void CustomizationScroller::ShowArrows(bool up) {
    if (UpArrow) UpArrow->SetBool("Active", up);
    if (DownArrow) DownArrow->SetBool("Active", !up);
}

Routine CustomizationScroller::SmoothMove() {
    while (true) {
        Vec3 at = parentSwipe->transform.localPosition;
        if (DistanceSquared(at, target) < kRestDistanceSquared) {
            nextMove = true;
        } else {
            nextMove = false;
            Vec2 moved = Vec2::MoveTowards(at.xy(), target.xy(), speedMove * Time::deltaTime);
            parentSwipe->transform.localPosition = {moved.x, moved.y, 0};
        }
        co_await WaitFrame();
    }
}

void CustomizationScroller::OnBeginDrag(PointerEventData& e) {
    if (!nextMove) return;
    // The vertical part must be the larger one; an equal split is ignored.
    if (std::fabs(e.delta.y) <= std::fabs(e.delta.x)) return;
    if (e.delta.y > 0) UpScroll();
    else DownScroll();
}

void CustomizationScroller::OnDrag(PointerEventData&) {}

void CustomizationScroller::UpScroll() {
    // Pages count from 0, so with three pages the last one is 2.
    if (!nextMove || currentCountSwipe >= maxCountSwipe - 1) return;
    ShowArrows(true);
    currentCountSwipe += 1;
    Vec3 at = parentSwipe->transform.localPosition;
    target = {at.x, at.y - distanceYScroll, at.z};
}

void CustomizationScroller::DownScroll() {
    if (!nextMove || currentCountSwipe <= 0) return;
    ShowArrows(false);
    currentCountSwipe -= 1;
    Vec3 at = parentSwipe->transform.localPosition;
    target = {at.x, at.y + distanceYScroll, at.z};
}

}  // namespace mr
