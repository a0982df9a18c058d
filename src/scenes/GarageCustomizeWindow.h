#pragma once
// The garage's customization window: two pages swiped up and down (colour, plate and horn;
// spoiler and windows), the arrows that page it, the buy and close buttons.
#include <functional>
#include <string>

#include "engine/scene/GameObject.h"

namespace mr {

class CustomizationManager;
class CustomizationScroller;
class GarageManager;
class PanelFactory;
class UiFactory;

class GarageCustomizeWindow {
public:
    static constexpr float pageStep = 420;   // canvas units between the two pages

    // Builds the window under `screen` and wires its controls to `custom`; returns its swipe panel.
    static CustomizationScroller& Build(const UiFactory& ui, float seconds, GameObject& screen, CustomizationManager& custom);

private:
    // Page 0: colour, licence plate and horn, each stepped left and right.
    static void BuildSteps(const UiFactory& ui, GameObject& page, CustomizationManager& custom);
    // Page 1: spoiler and darkened windows, each switched on and off.
    static void BuildSwitches(const UiFactory& ui, GameObject& page, CustomizationManager& custom);
    // A row: its label and two buttons.
    static void Row(const UiFactory& ui, GameObject& page, int row, const std::string& name, const std::string& label,
                    bool arrows, std::function<void()> left, std::function<void()> right);
    // An indicator arrow that pages the window when tapped; shown while its bool "Active" is true.
    static GameObject& PageArrow(const UiFactory& ui, GameObject& body, const std::string& name, bool up,
                                 CustomizationScroller& window);
};

}  // namespace mr
