/*
 * Gives every handler an empty body, and SmoothMove ends without waiting a frame.
 */
#include "menus/CustomWindow.h"

namespace mr {

void CustomWindow::OnEnable() {}
void CustomWindow::OnBeginDrag(PointerEventData&) {}
void CustomWindow::OnDrag(PointerEventData&) {}
void CustomWindow::UpScroll() {}
void CustomWindow::DownScroll() {}
Routine CustomWindow::SmoothMove() { co_return; }

}  // namespace mr
