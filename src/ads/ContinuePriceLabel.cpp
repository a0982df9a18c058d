#include "ads/ContinuePriceLabel.h"

#include <string>

#include "ads/AdManager.h"
#include "engine/UIText.h"

namespace mr {

void ContinuePriceLabel::LateUpdate() {
    if (!caption) return;
    int price = adManager->NextContinuePrice();
    caption->text = price < 0 ? "No continue left" : "+7 s for " + std::to_string(price);
}

}  // namespace mr
