#include "engine/ui/UIButton.h"

#include "engine/ui/CanvasGroup.h"
#include "engine/scene/GameObject.h"

namespace mr {

namespace {
// Whether every canvas group above lets the button be used.
bool GroupsInteractable(const GameObject* o) {
    for (; o; o = o->parent)
        if (auto* g = o->GetComponent<CanvasGroup>(); g && !g->interactable) return false;
    return true;
}
}  // namespace

void UIButton::Click() {
    std::vector<Action> actions = sceneActions;   // actions may change the lists
    actions.insert(actions.end(), codeActions.begin(), codeActions.end());
    for (auto& a : actions) a();
}

void UIButton::OnPointerClick(PointerEventData&) {
    if (interactable && IsActiveAndEnabled() && GroupsInteractable(gameObject)) Click();
}

void UIButton::OnPointerDown(PointerEventData&) { isPressed = interactable; }
void UIButton::OnPointerUp(PointerEventData&) { isPressed = false; }

}  // namespace mr
