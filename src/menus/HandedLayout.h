#pragma once
// Lays a screen's controls out for the player's hand: as built for the right
// hand, mirrored left-right (or moved aside) for the left hand. Follows the
// setting while the screen is shown.
#include <vector>

#include "engine/scene/Behaviour.h"
#include "engine/math/Math.h"

namespace mr {

class PlayerSettings;
class RectTransform;

class HandedLayout : public Cloneable<HandedLayout, Behaviour> {
public:
    PlayerSettings* playerSettings = nullptr;   // which hand the player chose

    // Mirrors `rect` left-right for the left hand (anchors, pivot and position), as placed now.
    void Mirror(RectTransform& rect);
    // Moves `rect` by `offset` for the left hand, from where it is placed now.
    void Shift(RectTransform& rect, Vec2 offset);
    // Lays every control out for the left hand or the right hand.
    void Lay(bool leftHanded);
    // The hand laid out now.
    bool leftHanded() const { return laidLeft; }

protected:
    void Update() override;   // follows the setting

private:
    // A control's right-handed placement and how it changes for the left hand.
    struct Control {
        RectTransform* rect;
        Vec2 anchorMin, anchorMax, pivot, position;   // as built for the right hand
        bool mirrored;                                // mirrored (else shifted)
        Vec2 offset;                                  // the shift for the left hand
    };
    // Records `rect`'s placement now.
    static Control Record(RectTransform& rect, bool mirrored, Vec2 offset);

    std::vector<Control> controls;   // what the hand moves
    bool laidLeft = false;           // laid out for the left hand now
};

}  // namespace mr
