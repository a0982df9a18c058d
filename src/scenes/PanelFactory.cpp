/*
 * Assembles panels and buttons as a holder with an animator and a "Body" child that the animator
 * switches, fades and scales. The holder stays active because the animator on it must run to bring
 * a hidden Body back. The child names must match the paths given to PanelAnimations::ShowHide, and
 * Window relies on them too.
 */
#include "scenes/PanelFactory.h"

#include "engine/animation/Animator.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIImage.h"
#include "scenes/PanelAnimations.h"
#include "scenes/UiFactory.h"

namespace mr {

GameObject& PanelFactory::Panel(GameObject& parent, const std::string& name, Vec2 size) const {
    GameObject& holder = UiFactory::Stretched(parent, name);
    // The holder's own image is clear and lets presses through; the backdrop blocks them while shown.
    ui.Image(holder, "", Color::Clear(), false);
    auto& animator = holder.AddComponent<Animator>();
    animator.controller = PanelAnimations::ShowHide(seconds, "Body/Window");
    // Unscaled time lets a panel open and close while the game's time is stopped.
    animator.unscaledTime = true;
    GameObject& body = UiFactory::Stretched(holder, "Body");
    body.AddComponent<CanvasGroup>();
    GameObject& backdrop = UiFactory::Stretched(body, "Backdrop");
    ui.Image(backdrop, "", UiFactory::kBackdrop, true);
    GameObject& window = UiFactory::Rect(body, "Window", {0.5f, 0.5f}, {0, 0}, size);
    ui.PanelImage(window, UiFactory::kPanel).raycastTarget = true;
    // Matches the "Hidden" default state, so nothing shows before the animator first runs.
    body.SetActive(false);
    return holder;
}

void PanelFactory::SetEvents(GameObject& panel, std::vector<AnimEvent> openEvents,
                             std::vector<AnimEvent> closedEvents) const {
    // Replaces the whole controller, so a second call drops the events of the first.
    AnimatorOf(panel).controller =
        PanelAnimations::ShowHide(seconds, "Body/Window", std::move(openEvents), std::move(closedEvents));
}

GameObject& PanelFactory::Button(GameObject& parent, const std::string& name, const std::string& caption,
                                 Vec2 anchor, Vec2 position, Vec2 size, unsigned color,
                                 std::function<void()> action, bool withNoNextLevel) const {
    GameObject& holder = UiFactory::Rect(parent, name, anchor, position, size);
    auto& animator = holder.AddComponent<Animator>();
    // A button has no window inside, so Body itself is scaled.
    animator.controller = PanelAnimations::ShowHide(seconds, "Body", {}, {}, withNoNextLevel);
    animator.unscaledTime = true;
    GameObject& body = ui.Button(holder, "Body", caption, {0.5f, 0.5f}, {0, 0}, size, Color::Hex(color),
                                 std::move(action));
    body.AddComponent<CanvasGroup>();
    body.SetActive(false);
    return holder;
}

// Only for holders made by Panel; those made by Button have no "Body/Window" to find.
GameObject& PanelFactory::Window(GameObject& panel) { return *panel.FindPath("Body/Window"); }

Animator& PanelFactory::AnimatorOf(GameObject& holder) { return *holder.GetComponent<Animator>(); }

}  // namespace mr
