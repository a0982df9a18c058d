#pragma once
// A button: a click calls its actions. Actions set with the scene are kept
// apart from actions set by code, so code removes only its own.
#include <functional>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/ui/PointerEvents.h"

namespace mr {

class UIButton : public Cloneable<UIButton>, public IPointerClickHandler, public IPointerDownHandler,
                 public IPointerUpHandler {
public:
    using Action = std::function<void()>;
    bool interactable = true;           // a button that is not interactable ignores clicks
    std::vector<Action> sceneActions;   // set when the scene is built
    std::vector<Action> codeActions;    // set by game code at run time

    // Adds an action set by code.
    void AddListener(Action a) { codeActions.push_back(std::move(a)); }
    // Removes every action set by code; the scene's stay.
    void RemoveAllListeners() { codeActions.clear(); }
    // Adds an action of the scene.
    void AddSceneAction(Action a) { sceneActions.push_back(std::move(a)); }
    // Calls every action: the scene's first, then code's.
    void Click();
    // Pressed down right now (drawn slightly pressed).
    bool pressed() const { return isPressed; }

    void OnPointerClick(PointerEventData& e) override;
    void OnPointerDown(PointerEventData& e) override;
    void OnPointerUp(PointerEventData& e) override;
    void OnObjectDeactivated() override { isPressed = false; }

private:
    bool isPressed = false;
};

}  // namespace mr
