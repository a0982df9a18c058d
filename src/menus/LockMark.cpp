#include "menus/LockMark.h"

#include "engine/ui/UIImage.h"

namespace mr {

void LockMark::LateUpdate() {
    if (buttonImage && mark) mark->SetActive(!(buttonImage->color == Color::White()));
}

}  // namespace mr
