#pragma once
// The parts of a car model's object: its colour variants, each with its windows and its
// spoiler, handed over when the model is built (made once, never copied).
#include <vector>

#include "engine/scene/Component.h"

namespace mr {

class GameObject;

class CarModelParts : public Cloneable<CarModelParts> {
public:
    // One colour of the model.
    struct Variant {
        GameObject* body = nullptr;            // shown alone when the colour is chosen
        GameObject* normalWindows = nullptr;   // shown unless the windows are darkened
        GameObject* darkWindows = nullptr;     // shown when they are
        GameObject* spoiler = nullptr;         // shown when the car carries one
    };
    std::vector<Variant> variants;   // by colour index

    // Number of colours.
    int ColorCount() const { return int(variants.size()); }
    // The body of colour `color`, or nullptr when the model has no such colour.
    GameObject* Body(int color) const;
    // The first colour shown, or -1.
    int ShownColor() const;
    // Shows colour `color` alone (none when there is no such colour).
    void ShowColor(int color);
    // Shows or hides the spoiler on every colour.
    void ShowSpoiler(bool shown);
    // Shows the darkened windows (else the normal ones) on every colour.
    void ShowDarkWindows(bool darkened);
    // Colour, spoiler and windows at once.
    void Dress(int color, bool spoiler, bool darkened);
};

}  // namespace mr
