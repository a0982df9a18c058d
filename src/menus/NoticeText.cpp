/*
 * Show restarts the full countdown, so a new message replaces the old one and stays its whole
 * time; Update switches the object off.
 */
#include "menus/NoticeText.h"

#include "engine/GameObject.h"
#include "engine/Time.h"
#include "engine/UIText.h"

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
