/*
 * Copies the button's state into its image's colour after each update; without both components
 * nothing is changed.
 */
#include "garage/ButtonLook.h"

#include "engine/ui/UIButton.h"
#include "engine/ui/UIImage.h"

namespace mr {

void ButtonLook::LateUpdate() {
    auto* button = gameObject->GetComponent<UIButton>();
    auto* image = gameObject->GetComponent<UIImage>();
    if (button && image) image->color = button->interactable ? usable : unusable;
}

}  // namespace mr
