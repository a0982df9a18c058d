/*
 * Logs the screen ratio every update and places the background and hint panel for ratios of about
 * 2 and 2.05. Any other ratio leaves them as they stand.
 */
#include "menus/LoadSceneScreenSize.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "engine/data/DebugLog.h"
#include "engine/ui/RectTransform.h"
#include "engine/platform/Screen.h"

namespace mr {

namespace {
// Equal to within a millionth of the larger magnitude.
bool Approximately(float a, float b) {
    // The tolerance is relative: near 2 it is about 0.000002.
    return std::fabs(a - b) < 1e-6f * std::max(std::fabs(a), std::fabs(b));
}
}  // namespace

std::string LoadSceneScreenSize::FormatNumber(float value) {
    char text[32];
    for (int digits = 1; digits <= 9; ++digits) {
        // Adds digits until the text reads back as the same float. For 2.05 one and two digits
        // fail and three succeed; nine are enough for any finite float.
        std::snprintf(text, sizeof text, "%.*g", digits, double(value));
        if (std::strtof(text, nullptr) == value) break;
    }
    return text;
}

void LoadSceneScreenSize::Update() {
    // Converted before dividing, since whole-number division would drop the fraction.
    float r = float(Screen::width) / float(Screen::height);
    DebugLog::Log("screenSize: " + FormatNumber(r));
    if (Approximately(r, 2.f)) {
        if (bgTransform) bgTransform->transform.localScale = {0.67f, 0.58f, 1};
        if (dialogueText) dialogueText->anchoredPosition = {52, -110};
        if (dialogueImg) dialogueImg->anchoredPosition = {501, -101};
    } else if (Approximately(r, 2.05f)) {
        if (bgTransform) bgTransform->transform.localScale = {0.67f, 0.55f, 1};
        if (dialogueText) dialogueText->anchoredPosition = {52, -116};
        if (dialogueImg) dialogueImg->anchoredPosition = {501, -111};
    }
}

}  // namespace mr
