/*
 * Builds the advertisement's object tree in code and hands its parts to an AdScreen component.
 * Build puts the service on a canvas root, hangs a stretched overlay beneath it, fills that with
 * texts, a progress bar and a close button, and stores pointers to the parts in the service.
 * ForcedResult turns a setting into a result fixed beforehand.
 */
#include "scenes/AdOverlay.h"

#include <optional>

#include "ads/AdScreen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/platform/Settings.h"
#include "engine/ui/UIButton.h"
#include "scenes/GameAssets.h"
#include "scenes/UiFactory.h"

namespace mr {

namespace {
// The result every placement ends with when the command line forces one.
std::optional<ShowResult> ForcedResult() {
    if (Settings::adResult == "finish") return ShowResult::Finished;
    if (Settings::adResult == "skip") return ShowResult::Skipped;
    if (Settings::adResult == "fail") return ShowResult::Failed;
    // Other settings, a misspelt one included, force nothing.
    return std::nullopt;
}
}  // namespace

AdScreen& AdOverlay::Build(Scene& scene) {
    UiFactory ui(GameAssets::Sprites());
    GameObject& root = scene.CreateObject("AdCanvas");
    root.AddComponent<Canvas>().sortingOrder = kOrder;
    root.AddComponent<RectTransform>();
    // The service sits on the root rather than on the overlay, so the overlay can be switched off
    // without switching off the service's own object.
    auto& service = root.AddComponent<AdScreen>();
    service.forcedResult = ForcedResult();

    GameObject& overlay = UiFactory::Stretched(root, "Advertisement");
    ui.Image(overlay, "", Color::Hex(0x101820, 0.97f), true);   // blocks every press below
    service.overlay = &overlay;

    GameObject& title = UiFactory::Rect(overlay, "AdTitle", {0.5f, 1}, {0, -90}, {1400, 110});
    service.titleText = &UiFactory::Text(title, "Advertisement", 76, true, UIText::Align::Center, UiFactory::kAccent);
    GameObject& placement = UiFactory::Rect(overlay, "AdPlacement", {0.5f, 1}, {0, -190}, {1400, 70});
    service.placementText = &UiFactory::Text(placement, "", 40, false);
    GameObject& body = UiFactory::Rect(overlay, "AdBody", {0.5f, 0.5f}, {0, 90}, {1400, 200});
    service.bodyText = &UiFactory::Text(body, "", 52, false);
    GameObject& count = UiFactory::Rect(overlay, "AdCountdown", {0.5f, 0.5f}, {0, -90}, {800, 160});
    service.countdownText = &UiFactory::Text(count, "", 96, true);

    GameObject& barBack = UiFactory::Rect(overlay, "AdBarBack", {0.5f, 0.5f}, {0, -230}, {1000, 30});
    ui.Image(barBack, "ui_bar", Color::Hex(0x2c3d47));
    // At 992 by 22 inside a back of 1000 by 30, the centred bar leaves a rim of 4 units on each
    // side.
    GameObject& bar = UiFactory::Rect(barBack, "AdBar", {0.5f, 0.5f}, {0, 0}, {992, 22});
    UIImage& fill = ui.Image(bar, "", UiFactory::kAccent);
    fill.type = UIImage::Type::Filled;
    fill.fillAmount = 0;
    service.progressBar = &fill;

    GameObject& close = ui.Button(overlay, "AdCloseButton", "Close", {1, 0}, {-60, 60}, {560, 130},
                                  UiFactory::kBack, nullptr);
    // The pivot matches the button's bottom-right anchor, so that its corner lies 60 units in from
    // both edges. A centred pivot would push the 560-wide button 220 units past the right edge.
    close.GetComponent<RectTransform>()->pivot = {1, 0};
    service.closeButton = close.GetComponent<UIButton>();
    service.closeLabel = close.GetComponentInChildren<UIText>(true);
    return service;
}

}  // namespace mr
