/*
 * Tells a locked button by its image colour: anything but exact white counts as locked.
 */
#include "menus/LockMark.h"

#include "engine/ui/UIImage.h"

namespace mr {

void LockMark::LateUpdate() {
    if (!buttonImage) return;
    const bool locked = !(buttonImage->color == Color::White());
    if (mark) mark->SetActive(locked);
    if (openMark) openMark->SetActive(!locked && !(done && done()));
}

}  // namespace mr
