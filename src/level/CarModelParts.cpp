/*
 * Switches the parts of every colour variant on and off. Bodies are exclusive, while spoiler and
 * windows are set on all variants, so a later ShowColor keeps the same dressing. Null parts are
 * skipped by Show.
 */
#include "level/CarModelParts.h"

#include "engine/scene/GameObject.h"

namespace mr {

namespace {
void Show(GameObject* object, bool shown) {
    if (object) object->SetActive(shown);
}
}  // namespace

GameObject* CarModelParts::Body(int color) const {
    return color >= 0 && color < ColorCount() ? variants[size_t(color)].body : nullptr;
}

int CarModelParts::ShownColor() const {
    for (int c = 0; c < ColorCount(); ++c)
        if (variants[size_t(c)].body && variants[size_t(c)].body->activeSelf()) return c;
    return -1;
}

// A colour outside the range, such as -1, matches no index and hides every body, after which
// ShownColor returns -1.
void CarModelParts::ShowColor(int color) {
    for (int c = 0; c < ColorCount(); ++c) Show(variants[size_t(c)].body, c == color);
}

void CarModelParts::ShowSpoiler(bool shown) {
    for (const Variant& v : variants) Show(v.spoiler, shown);
}

void CarModelParts::ShowDarkWindows(bool darkened) {
    for (const Variant& v : variants) {
        Show(v.normalWindows, !darkened);
        Show(v.darkWindows, darkened);
    }
}

void CarModelParts::Dress(int color, bool spoiler, bool darkened) {
    ShowColor(color);
    ShowSpoiler(spoiler);
    ShowDarkWindows(darkened);
}

}  // namespace mr
