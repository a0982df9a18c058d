#include "garage/BuyPanelChoice.h"

#include <string>

#include "engine/ui/RectTransform.h"
#include "engine/ui/UIText.h"
#include "garage/GarageManager.h"

namespace mr {

void BuyPanelChoice::LateUpdate() {
    if (!description) return;
    const bool refused = description->text == GarageManager::notEnoughTokensText;
    if (confirm && confirm->activeSelf() == refused) confirm->SetActive(!refused);
    if (close) close->anchoredPosition.x = refused ? 0 : kCloseX;
    if (closeCaption) closeCaption->text = refused ? "OK" : "No";
    const int lacking = refused && missing ? missing() : 0;
    if (shortfall) shortfall->text = lacking > 0 ? std::to_string(lacking) + " more tokens needed" : "";
}

}  // namespace mr
