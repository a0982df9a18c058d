/*
 * Null screens count as hidden, and the further condition is asked only while a listed screen is
 * shown.
 */
#include "menus/ShowOnScreens.h"

namespace mr {

void ShowOnScreens::LateUpdate() {
    if (!bar) return;
    bool shown = false;
    for (GameObject* screen : screens) shown = shown || (screen && screen->activeInHierarchy());
    bar->SetActive(shown && (!also || also()));
}

}  // namespace mr
