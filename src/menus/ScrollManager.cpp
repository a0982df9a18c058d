#include "menus/ScrollManager.h"

namespace mr {

void ScrollManager::OnEnable() {}
void ScrollManager::OnBeginDrag(PointerEventData&) {}
void ScrollManager::OnDrag(PointerEventData&) {}
void ScrollManager::UpScroll() {}
void ScrollManager::DownScroll() {}
Routine ScrollManager::SmoothMove() { co_return; }

}  // namespace mr
