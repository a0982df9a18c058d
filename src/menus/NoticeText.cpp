/*
 * Each Show restarts the full countdown in unscaled time, so a newer message replaces the old one
 * and stays its whole time.
 */
#include "menus/NoticeText.h"

#include "engine/scene/GameObject.h"
#include "engine/platform/Time.h"
#include "engine/ui/UIText.h"

namespace mr {

void NoticeText::Show(const std::string& message) {
    if (text) text->text = message;
    left = seconds;
    gameObject->SetActive(true);
}

void NoticeText::Update() {
    left -= Time::unscaledDeltaTime;
    if (left <= 0) gameObject->SetActive(false);
}

}  // namespace mr
