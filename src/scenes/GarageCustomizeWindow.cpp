/*
 * Builds the garage's customization window: two pages of option rows, arrows to turn the pages,
 * and the buy and close buttons. The visible content hangs under a child "Body", while the
 * animator that shows and hides it sits on the holder above. Row and button presses go straight to
 * CustomizationManager, which keeps the choices and their total price; paging goes through
 * CustomizationScroller. The lambdas keep raw pointers to both, so these must outlive the window's
 * buttons.
 */
#include "scenes/GarageCustomizeWindow.h"

#include <memory>

#include "garage/CustomizationManager.h"
#include "garage/TokenOffer.h"
#include "menus/CustomizationScroller.h"
#include "engine/animation/Animator.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "scenes/PanelAnimations.h"
#include "menus/SwipePageView.h"
#include "scenes/UiFactory.h"

namespace mr {

namespace {

constexpr Vec2 kWindowSize{660, 780};
// Distance between the tops of neighbouring rows. The rows are 120 high, which leaves 10 between
// them, and with the first offset of 70 they stand at -70, -200 and -330.
constexpr float kRowHeight = 130;
constexpr float kWindowSlideSpeed = 2400;   // canvas units per second

// States "Off" and "On" that follow the bool "Active", switching the child "Body".
AnimatorControllerPtr ActiveSwitch() {
    // Built on the first call and shared by both arrows; each Animator holds its own "Active"
    // value, so one arrow can show while the other is hidden. Each clip has a single key at time
    // 0, which switches the body at once without a fade.
    static const AnimatorControllerPtr controller = [] {
        auto off = std::make_shared<AnimationClip>();
        off->name = "Off";
        off->tracks = {{"Body", AnimProperty::Active, {{0, 0}}}};
        auto on = std::make_shared<AnimationClip>();
        on->name = "On";
        on->tracks = {{"Body", AnimProperty::Active, {{0, 1}}}};
        auto c = std::make_shared<AnimatorController>();
        c->states = {{"Off", off, 1}, {"On", on, 1}};
        c->transitions = {{"Off", "On", {{AnimatorCondition::If, "Active"}}, false, 1},
                          {"On", "Off", {{AnimatorCondition::IfNot, "Active"}}, false, 1}};
        c->defaultState = "Off";
        return c;
    }();
    return controller;
}

// A row's label: what it is and its price in tokens.
std::string Priced(const std::string& what, int price) { return what + "  " + std::to_string(price); }

}  // namespace

CustomizationScroller& GarageCustomizeWindow::Build(const UiFactory& ui, float seconds, GameObject& screen,
                                           CustomizationManager& custom) {
    // The position is that of the centre, measured from the screen's left edge: 40 + 660 / 2 =
    // 370, which leaves a margin of 40 beside the window.
    GameObject& holder = UiFactory::Rect(screen, "CustomizeWindow", {0, 0.5f}, {40 + kWindowSize.x / 2, 10}, kWindowSize);
    auto& animator = holder.AddComponent<Animator>();
    animator.controller = PanelAnimations::ShowHide(seconds, "Body");
    animator.unscaledTime = true;
    custom.Customize_window = &animator;
    auto& window = holder.AddComponent<CustomizationScroller>();
    window.nextMove = true;
    window.speedMove = kWindowSlideSpeed;
    window.maxCountSwipe = 2;

    GameObject& body = UiFactory::Stretched(holder, "Body");
    body.AddComponent<CanvasGroup>();
    // The panel catches presses that miss its buttons, so they do not fall through to whatever
    // lies behind the window.
    ui.PanelImage(body, UiFactory::kPanel).raycastTarget = true;
    UiFactory::Text(UiFactory::Rect(body, "Title", {0.5f, 1}, {0, -60}, {600, 90}), "Customize", 60, true,
                    UIText::Align::Center, UiFactory::kAccent);

    // The viewport is exactly one page step high, so when the content rests on a page its
    // neighbour lies fully outside.
    GameObject& viewport = UiFactory::Rect(body, "Pages", {0.5f, 1}, {0, -120}, {620, pageStep}, {0.5f, 1});
    GameObject& content = UiFactory::Stretched(viewport, "Content");
    window.parentSwipe = &content;
    auto& view = viewport.AddComponent<SwipePageView>();
    view.content = &content;
    view.pageStep = pageStep;
    // Both pages are taken by index below, so the loop must make at least two. Page1 lies at 0 and
    // Page2 one step lower.
    for (int p = 0; p < 2; ++p) {
        GameObject& page = UiFactory::Stretched(content, "Page" + std::to_string(p + 1));
        // The anchored and the local position carry the same offset; a change to one has to be
        // made to the other.
        page.GetComponent<RectTransform>()->anchoredPosition = {0, -pageStep * float(p)};
        page.transform.localPosition = Vec3(0, -pageStep * float(p), 0);
        page.AddComponent<CanvasGroup>();
        view.pages.push_back(&page);
    }
    window.pages = view.pages;
    BuildSteps(ui, *view.pages[0], custom);
    BuildSwitches(ui, *view.pages[1], custom);

    window.UpArrow = PageArrow(ui, body, "CustomizeUpArrow", true, window).GetComponent<Animator>();
    window.DownArrow = PageArrow(ui, body, "CustomizeDownArrow", false, window).GetComponent<Animator>();

    CustomizationManager* manager = &custom;
    GameObject& buy = ui.Button(body, "CustomizeBuyButton", "Buy", {0.5f, 0}, {-150, 90}, {260, 120},
                                UiFactory::kOffer, [manager] {
                                    // The purchase runs first, so the button update that follows
                                    // works on the state the purchase leaves behind.
                                    manager->CheckCountTokensBuy();
                                    manager->ChangeBuyButtonItems();
                                });
    auto& offer = buy.AddComponent<TokenOffer>();
    // A function, so that the offer reads the current total whenever it asks and not the one at
    // build time.
    offer.price = [manager] { return manager->countBuyItems; };
    offer.body = buy.GetComponent<UIImage>();
    offer.usable = UiFactory::kOffer;
    GameObject& close = ui.Button(body, "CustomizeCloseButton", "Close", {0.5f, 0}, {150, 90}, {260, 120},
                                  UiFactory::kBack, [manager] { manager->CloseCustomization(); });
    UiFactory::MarkRole(close, ButtonRole::Role::Main);
    UiFactory::MarkRole(close, ButtonRole::Role::Back);
    // Hidden only after everything is built. The holder stays active, so its animator can still
    // bring the body back.
    body.SetActive(false);
    return window;
}

// Page one holds the options with a series of values, stepped through by a left and a right arrow.
void GarageCustomizeWindow::BuildSteps(const UiFactory& ui, GameObject& page, CustomizationManager& custom) {
    CustomizationManager* c = &custom;
    const CustomizationPrices& price = custom.prices;
    Row(ui, page, 0, "Color", Priced("Colour", price.color), true, [c] { c->LeftColor(); }, [c] { c->RightColor(); });
    Row(ui, page, 1, "Plate", Priced("Plate", price.licensePlate), true, [c] { c->LeftLicensePlate(); },
        [c] { c->RightLicensePlate(); });
    Row(ui, page, 2, "Horn", Priced("Horn", price.horn), true, [c] { c->LeftHorn(); }, [c] { c->RightHorn(); });
}

// Page two holds the yes-or-no options. The left action removes the item and sits behind "Off";
// the right one chooses it and sits behind "On".
void GarageCustomizeWindow::BuildSwitches(const UiFactory& ui, GameObject& page, CustomizationManager& custom) {
    CustomizationManager* c = &custom;
    const CustomizationPrices& price = custom.prices;
    Row(ui, page, 0, "Spoiler", Priced("Spoiler", price.spoiler), false, [c] { c->RemoveSelectionSpoiler(); },
        [c] { c->ChooseSelectionSpoiler(); });
    Row(ui, page, 1, "DarkWindows", Priced("Dark windows", price.darkenedWindow), false,
        [c] { c->RemoveDarkenedWindow(); }, [c] { c->ChooseDarkenedWindow(); });
}

void GarageCustomizeWindow::Row(const UiFactory& ui, GameObject& page, int row, const std::string& name,
                                const std::string& label, bool arrows, std::function<void()> left,
                                std::function<void()> right) {
    // The label covers 20 to 340 of the row's 600 units. The "Off" button, centred 200 from the
    // right edge and 120 wide, begins exactly at 340, so a wider label or button would overlap.
    GameObject& line = UiFactory::Rect(page, name + "Row", {0.5f, 1}, {0, -70 - kRowHeight * float(row)}, {600, 120});
    UiFactory::Text(UiFactory::Rect(line, "Label", {0, 0.5f}, {20, 0}, {320, 100}, {0, 0.5f}), label, 44, true,
                    UIText::Align::Left);
    if (arrows) {
        // Only one of the two branches runs, so each action is moved exactly once.
        ui.IconButton(line, name + "Left", "ui_arrow_left", {1, 0.5f}, {-190, 0}, 110, UiFactory::kBack, std::move(left));
        ui.IconButton(line, name + "Right", "ui_arrow_right", {1, 0.5f}, {-65, 0}, 110, UiFactory::kGo,
                      std::move(right));
    } else {
        ui.Button(line, name + "Off", "Off", {1, 0.5f}, {-200, 0}, {120, 110}, UiFactory::kBack, std::move(left));
        ui.Button(line, name + "On", "On", {1, 0.5f}, {-70, 0}, {120, 110}, UiFactory::kGo, std::move(right));
    }
}

GameObject& GarageCustomizeWindow::PageArrow(const UiFactory& ui, GameObject& body, const std::string& name, bool up,
                                             CustomizationScroller& window) {
    // Two objects are needed: the animator on the holder has to stay active to switch its child
    // "Body" on again.
    GameObject& holder = UiFactory::Rect(body, name, {1, 0.5f}, {-50, up ? 150.f : -150.f}, {90, 90});
    holder.AddComponent<Animator>().controller = ActiveSwitch();
    CustomizationScroller* swipe = &window;
    // A tap pages the window as a swipe would: the down arrow shows the next page, the up arrow the previous one.
    GameObject& button = ui.IconButton(holder, "Body", up ? "ui_arrow_up" : "ui_arrow_down", {0.5f, 0.5f}, {0, 0}, 90,
                                       UiFactory::kBack, [swipe, up] {
                                           // Only the movement is filled in, and no further drag
                                           // or end call follows. The up arrow sends -100, like a
                                           // finger pulling the page down.
                                           PointerEventData swipeData;
                                           swipeData.delta = Vec2(0, up ? -100.f : 100.f);
                                           swipe->OnBeginDrag(swipeData);
                                       });
    // Matches the controller's default state "Off", so the arrow does not flash before the
    // animator first runs.
    button.SetActive(false);
    return holder;
}

}  // namespace mr
