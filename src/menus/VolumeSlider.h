#pragma once
// A horizontal slider on its bar image: a press or drag sets the value from
// the pointer's place along the bar (0 at the left end, 1 at the right) and
// reports it at once; letting go settles it. Left and right keys on it step
// the value by a tenth, reported and settled at once.
#include <functional>

#include "engine/scene/Behaviour.h"
#include "engine/ui/KeyAdjust.h"
#include "engine/ui/PointerEvents.h"

namespace mr {

class RectTransform;
class UIImage;
class UIText;

class VolumeSlider : public Cloneable<VolumeSlider, Behaviour>, public IPointerDownHandler, public IDragHandler,
                     public IPointerUpHandler, public IKeyAdjustHandler {
public:
    static constexpr float kKeyStep = 0.1f;   // one key press's change
    UIImage* fill = nullptr;            // the filled part, shown up to the value
    RectTransform* knob = nullptr;      // the knob, placed at the value along the bar
    UIText* reading = nullptr;          // the value in per cent (none: not written)
    std::function<void(float)> changed;   // told every new value
    std::function<void()> released;       // told when the pointer lets go

    // Shows `value` (kept within 0..1) without reporting it.
    void Show(float value);
    // The value shown.
    float value() const { return shown; }

    void OnPointerDown(PointerEventData& e) override;   // jumps to the pointer
    void OnDrag(PointerEventData& e) override;          // follows the pointer
    void OnPointerUp(PointerEventData& e) override;     // the value is settled
    void OnKeyAdjust(int steps) override;               // a tenth per step, settled at once

private:
    // Sets and reports the value under the pointer.
    void Follow(const PointerEventData& e);

    float shown = 0;   // the value shown
};

}  // namespace mr
