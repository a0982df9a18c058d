/*
 * Turns pointer places and key steps into one value from 0 to 1 and draws it on the fill, the knob
 * and the reading. Both inputs pass through Show, which clamps and stores the value, so `changed`
 * is handed the clamped one.
 */
#include "menus/VolumeSlider.h"

#include <algorithm>
#include <cmath>

#include "core/WholeNumber.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIImage.h"
#include "engine/ui/UIText.h"

namespace mr {

void VolumeSlider::Show(float value) {
    shown = std::clamp(value, 0.f, 1.f);
    if (fill) fill->fillAmount = shown;
    if (reading) reading->text = WholeNumber::Text(shown * 100.0) + "%";
    auto* bar = gameObject->GetComponent<RectTransform>();
    // rect().x is the bar's left end in its own space, the same origin that Follow subtracts.
    if (knob && bar) knob->anchoredPosition.x = bar->rect().x + shown * bar->rect().width;
}

void VolumeSlider::OnPointerDown(PointerEventData& e) { Follow(e); }

void VolumeSlider::OnDrag(PointerEventData& e) { Follow(e); }

void VolumeSlider::OnPointerUp(PointerEventData&) {
    if (released) released();
}

void VolumeSlider::OnKeyAdjust(int steps) {
    // Rounded to whole tenths, so a value set by a finger lands on the keys' steps.
    Show(std::round((shown + float(steps) * kKeyStep) / kKeyStep) * kKeyStep);
    if (changed) changed(shown);
    if (released) released();
}

void VolumeSlider::Follow(const PointerEventData& e) {
    auto* bar = gameObject->GetComponent<RectTransform>();
    Vec2 local;
    if (!bar || !bar->ScreenPointToLocalPoint(e.position, local)) return;
    Rect r = bar->rect();
    if (r.width <= 0) return;
    Show((local.x - r.x) / r.width);
    if (changed) changed(shown);
}

}  // namespace mr
