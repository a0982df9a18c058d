/*
 * Builds the garage screen's object tree and connects its controls to two behaviours, the garage
 * manager and the customization manager. Build creates the world first, since both managers take
 * their cars from it, then the managers, and passes these to helper functions that add the
 * controls and fill in the managers' pointers. Taps go back to the managers through callbacks that
 * hold plain pointers, so the managers must live as long as the buttons. Prices are handed over as
 * functions, not as numbers, so that a control can ask for the price of whatever is selected at
 * that moment.
 */
#include "scenes/GarageScreen.h"

#include <string>

#include "ads/AdManager.h"
#include "core/SoundManager.h"
#include "garage/BuyPanelChoice.h"
#include "garage/CurrentCarIndexInMenu.h"
#include "garage/CustomizationManager.h"
#include "garage/GarageManager.h"
#include "menus/ScreenManager.h"
#include "menus/ShowOnScreens.h"
#include "engine/animation/Animator.h"
#include "engine/scene/Camera.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIButton.h"
#include "menus/ScreenNumbers.h"
#include "save/CarRecords.h"
#include "garage/ButtonLook.h"
#include "scenes/GameContent.h"
#include "scenes/GarageCustomizeWindow.h"
#include "scenes/GarageWorld.h"
#include "scenes/PanelAnimations.h"
#include "scenes/PanelFactory.h"
#include "garage/TextEcho.h"
#include "garage/TokenOffer.h"
#include "scenes/UiFactory.h"
#include "garage/WorldAnchor.h"
#include "level/CarModelParts.h"
#include "scenes/GameSession.h"
#include "save/CarPrice.h"
#include "art/CarCatalog.h"

namespace mr {

namespace {

constexpr int kHeartSlots = 6;
constexpr float kHeart = 88;
constexpr unsigned kGo = 0x2a7441;
constexpr unsigned kBack = 0x5b7083;
constexpr unsigned kBlue = 0x3b6ea5;
constexpr unsigned kOffer = 0xa84c18;

// A licence plate's look: its colour, its band and its text colour, and what it reads.
struct PlateLook {
    unsigned plate;
    unsigned band;
    unsigned ink;
    const char* text;
};
// The order here is the plates' index, and the first entry is the one visible at the start.
// BuildPlates takes the count from this table, so a new entry needs no other change in this file.
constexpr PlateLook kPlates[] = {
    {0xf2f2ee, 0x2a4fa8, 0x1b1b1b, "MR 001"},   {0xf4c542, 0x1b1b1b, 0x1b1b1b, "RALLY 7"},
    {0x1b1b1b, 0x8a8a8a, 0xf2f2ee, "MAZE 42"},  {0x2f8a4e, 0xf2f2ee, 0xf2f2ee, "GO 2024"},
    {0xc83c3c, 0xf2f2ee, 0xf2f2ee, "ZOOM 88"},
};

// The camera of the world, or nullptr.
const Camera* WorldCamera(const MainSceneParts& parts) {
    // The camera object is optional, so a caller may hand a null camera on to its anchors.
    return parts.camera ? parts.camera->GetComponent<Camera>() : nullptr;
}

// Opens a holder's animator at once, for controls that are shown from the start.
void ShownFromStart(GameObject& holder) { PanelFactory::AnimatorOf(holder).Play("Open"); }

}  // namespace

// `button` must be the object that carries the image itself, because the offer's body is looked up
// on it. For buttons made by PanelFactory that is the "Body" child, not the holder. Wallet and
// sounds are taken from the session at this moment, so the session must have them before the
// screen is built.
TokenOffer& GarageScreen::OfferOn(MainSceneParts& parts, GameObject& button, Color usable, std::function<int()> price) {
    auto& offer = button.AddComponent<TokenOffer>();
    offer.price = std::move(price);
    offer.wallet = parts.session->wallet;
    offer.body = button.GetComponent<UIImage>();
    offer.usable = usable;
    offer.sounds = parts.session->sounds;
    return offer;
}

// The returned manager is a component of GarageInput, so it belongs to the object tree and the
// caller must not delete it.
GarageManager* GarageScreen::Build(MainSceneParts& parts, GameObject& screen) {
    UiFactory ui(*parts.art);
    PanelFactory panels(ui, parts.content->panelSeconds);
    GarageWorld::Parts world = GarageWorld::Build(*parts.art, *parts.content, screen, CarRecords::carCount);

    GameObject& view = UiFactory::Stretched(screen, "GarageView");
    GameObject& input = UiFactory::Stretched(view, "GarageInput");
    ui.Image(input, "", Color::Clear(), true);
    GarageManager& garage = input.AddComponent<GarageManager>();
    garage.parentSwipe = world.carousel;
    // The car index is the key shared by everything below: carouselCars, carPrice, carNames and
    // carPrices are all filled in the same order, and entry i of each describes car i.
    for (CarModelParts* car : world.cars) garage.carouselCars.push_back(car->gameObject);
    // The target starts where the carousel already stands, so nothing has to move until a swipe
    // changes it.
    garage.target = world.carousel->transform.position();
    garage.fuelArrow = world.needle;
    GameObject& prices = screen.AddChild("CarPrices");
    // These texts are a store of price strings, not something to look at: their holder is switched
    // off, and the manager keeps pointers to them.
    prices.SetActive(false);
    // The content's price lists may be shorter than the car list, but the catalogue must have an
    // entry for each car. With three entries in both lists, car 2 gets its own text and token
    // price, while car 3 gets no text from the content and counts as notForSale.
    for (int i = 0; i < CarRecords::carCount; ++i) {
        UIText& price = prices.AddChild("CarPrice" + std::to_string(i)).AddComponent<UIText>();
        if (size_t(i) < parts.content->carPrices.size()) price.text = parts.content->carPrices[size_t(i)];
        garage.carPrice.push_back(&price);
        garage.carNames.push_back(CarCatalog::All()[size_t(i)].kind);
        garage.carPrices.push_back(size_t(i) < parts.content->carPriceTokens.size()
                                       ? parts.content->carPriceTokens[size_t(i)]
                                       : CarPrice::notForSale);
    }

    // The garage's controls lie under the customization's input surface, its window and panels over it.
    GameObject& controls = UiFactory::Stretched(screen, "GarageControls");
    GameObject& customInput = UiFactory::Stretched(screen, "CustomizeInput");
    ui.Image(customInput, "", Color::Clear(), false);
    CustomizationManager& custom = customInput.AddComponent<CustomizationManager>();
    custom.prices = parts.content->customizationPrices;
    // Entries are assigned by index, not appended, so `cars` must already have room for carCount
    // of them. The helpers come over as a whole list in the same order.
    for (int i = 0; i < CarRecords::carCount; ++i) custom.cars[size_t(i)] = world.cars[size_t(i)];
    custom.carGarageHelpers = world.helpers;
    // Must be set before BuildPlates and BuildButtons run: both copy this pointer into their
    // anchors' callbacks, and the plates' callback uses it without a null check.
    custom.currentCarIndexInMenu = world.centre;
    custom.garageManager = &garage;
    parts.session->customization = &custom;

    // BuildReadouts comes first because two later steps need its fuel text: the loop below finds
    // it by the name "FuelText", and BuildFuelPanel echoes it.
    BuildReadouts(parts, ui, controls, garage, world.gauge);
    BuildPlates(parts, ui, controls, custom);
    BuildButtons(parts, ui, panels, controls, garage, custom);
    garage.customizationScroller = &GarageCustomizeWindow::Build(ui, parts.content->panelSeconds, screen, custom);
    // The window builder is not given the session, so its buy button gets the wallet here. The
    // path has to match the names used in that builder; if the button is not found, this step is
    // skipped.
    if (GameObject* buy = screen.FindPath("CustomizeWindow/Body/CustomizeBuyButton"))
        buy->GetComponent<TokenOffer>()->wallet = parts.session->wallet;
    // The customization window stands where the gauge is: the gauge and its reading give way to it.
    for (GameObject* covered : {world.gauge, controls.Find("FuelText")}) {
        // The watcher sits on the controls object and not on the object it governs, so it does not
        // depend on whether that object is active. Each of the two covered objects gets its own.
        auto& shown = controls.AddComponent<ShowOnScreens>();
        shown.screens = {&screen};
        shown.bar = covered;
        CustomizationManager* c = &custom;
        // The window pointer is read at each call, not captured, so a window set later is still
        // noticed. With no window, or in a state other than "Open", the result is true and the
        // gauge may show.
        shown.also = [c] { return !(c->Customize_window && c->Customize_window->IsInState("Open")); };
    }
    BuildBuyPanel(ui, panels, screen, garage, custom);
    // BuildBuyPanel has no access to the session either, so the wallet is added once the panel
    // exists. Renaming "BuyPanel" there means changing it here, as this lookup is not checked.
    screen.FindPath("BuyPanel")->GetComponent<BuyPanelChoice>()->wallet = parts.session->wallet;
    BuildFuelPanel(parts, ui, panels, screen, garage);
    return &garage;
}

void GarageScreen::BuildReadouts(MainSceneParts& parts, const UiFactory& ui, GameObject& screen,
                                 GarageManager& garage, const GameObject* gauge) {
    UiFactory::Text(UiFactory::Rect(screen, "Title", {0.5f, 1}, {0, -85}, {300, 110}), "Garage", 76, true,
                    UIText::Align::Center, UiFactory::kAccent);
    // The box is as wide as its slots with a gap of 8 each: 6 * (88 + 8) = 576 units. HeartSlots
    // gets the same two constants, so box and slots change together.
    GameObject& hearts = UiFactory::Rect(screen, "Hearts", {1, 1}, {-40, -85}, {kHeartSlots * (kHeart + 8), kHeart},
                                         {1, 0.5f});
    garage.SetHearts(ui.HeartSlots(hearts, kHeartSlots, kHeart));

    GameObject& fuel = UiFactory::Rect(screen, "FuelText", {0.5f, 0.5f}, {0, 0}, {260, 70});
    garage.fuelCountCurrentCar = &UiFactory::Text(fuel, "", 52, true);
    auto& anchor = fuel.AddComponent<WorldAnchor>();
    anchor.target = [gauge] { return gauge; };
    // The gauge is a world object and this text a canvas one, so the anchor ties them, and the
    // offset is in world units. With the gauge's pivot at y = -2.45, the reading aims at y = -2.8.
    anchor.worldOffset = Vec2(0, -0.35f);
    anchor.camera = WorldCamera(parts);
}

void GarageScreen::BuildPlates(MainSceneParts& parts, const UiFactory& ui, GameObject& screen,
                               CustomizationManager& custom) {
    GameObject& holder = UiFactory::Rect(screen, "LicensePlates", {0.5f, 0.5f}, {0, 0}, {250, 66});
    auto& anchor = holder.AddComponent<WorldAnchor>();
    const CurrentCarIndexInMenu* centre = custom.currentCarIndexInMenu;
    // Asks for the current car at each call, so the plates follow whichever car is centred rather
    // than the one centred at build time. The cast gives the callback a const pointer as its
    // return type.
    anchor.target = [centre] { return static_cast<const GameObject*>(centre->currentCarObj); };
    // A car standing at the runway's middle has the runway's lower edge 1.7 units beneath it, so
    // at 1.6 the plate's centre lies just inside that edge.
    anchor.worldOffset = Vec2(0, -1.6f);
    anchor.camera = WorldCamera(parts);
    int index = 0;
    for (const PlateLook& look : kPlates) {
        // All plates fill the same holder and lie on top of one another, so just one may be active
        // at a time.
        GameObject& plate = UiFactory::Stretched(holder, "LicensePlate" + std::to_string(index));
        ui.PanelImage(plate, Color::Hex(look.band));
        GameObject& face = UiFactory::Stretched(plate, "Face");
        // The face is inset within the band-coloured plate, by 22 units on one side and 5 on the
        // other three; the wide margin is what shows as the band.
        face.GetComponent<RectTransform>()->Stretch(22, 5, 5, 5);
        ui.PanelImage(face, Color::Hex(look.plate));
        UiFactory::Text(face, look.text, 40, true, UIText::Align::Center, Color::Hex(look.ink));
        plate.SetActive(index == 0);
        custom.licensePlate.push_back(&plate);
        ++index;
    }
    custom.countLicensePlate = int(custom.licensePlate.size());
}

void GarageScreen::BuildButtons(MainSceneParts& parts, const UiFactory& ui, const PanelFactory& panels,
                                GameObject& screen, GarageManager& garage, CustomizationManager& custom) {
    GarageManager* g = &garage;
    CustomizationManager* c = &custom;
    ScreenManager* screens = parts.session->screens;

    GameObject& arrows = UiFactory::Stretched(screen, "GarageArrows");
    auto& arrowsAnimator = arrows.AddComponent<Animator>();
    // The animator sits on the outer object and drives the child called "Body", so the name given
    // here must match the child's below. Hiding the body leaves the animator's own object active
    // and able to show it again.
    arrowsAnimator.controller = PanelAnimations::ShowHide(parts.content->panelSeconds, "Body");
    arrowsAnimator.unscaledTime = true;
    GameObject& arrowsBody = UiFactory::Stretched(arrows, "Body");
    arrowsBody.AddComponent<CanvasGroup>();
    // Each arrow stands halfway between the centred car and its neighbour, whatever the screen's shape.
    const CurrentCarIndexInMenu* centre = custom.currentCarIndexInMenu;
    for (bool right : {false, true}) {
        GameObject& arrow = ui.IconButton(arrowsBody, right ? "GarageRight" : "GarageLeft",
                                          right ? "ui_arrow_right" : "ui_arrow_left", {0.5f, 0.5f}, {0, 0}, 150,
                                          Color::Hex(kBack), [g, right] { right ? g->RightScroll() : g->LeftScroll(); });
        auto& anchor = arrow.AddComponent<WorldAnchor>();
        // Anchored to the fixed centre marker, not to the current car, so the arrows stay in place
        // while the cars slide past. The marker is no child of the carousel.
        anchor.target = [centre] { return centre ? static_cast<const GameObject*>(centre->gameObject) : nullptr; };
        anchor.worldOffset = Vec2((right ? 1 : -1) * GarageWorld::spacing / 2, 0);
        anchor.camera = WorldCamera(parts);
    }
    // The body starts hidden and is brought in by the "Open" played below, which needs the
    // controller set above.
    arrowsBody.SetActive(false);
    custom.LeftAndRightButtons = &arrowsAnimator;
    ShownFromStart(arrows);

    GameObject& buy = panels.Button(screen, "BuyCarButton", "", {0.5f, 0}, {0, 110}, {420, 140}, kOffer,
                                    [g] { g->BuyCar(); });
    // The factory returns a holder whose "Body" child is the visible button. Role, icon, price and
    // offer therefore go on the body, while the animator kept in custom.buyCar is the holder's.
    GameObject& buyBody = *buy.FindPath("Body");
    UiFactory::MarkRole(buyBody, ButtonRole::Role::Main);
    ui.Icon(buyBody, "Token", "ui_token", {0, 0.5f}, {70, 0}, 80);
    GameObject& price = UiFactory::Rect(buyBody, "Price", {0.5f, 0.5f}, {40, 0}, {300, 110});
    garage.carPriceText = &UiFactory::Text(price, "", 56, true);
    // Looks up the price by the car now selected: after a swipe to car 2 it asks PriceOf(2), with
    // no need to update the offer.
    TokenOffer& carOffer = OfferOn(parts, buyBody, Color::Hex(kOffer), [g] { return g->PriceOf(g->currentCountSwipe); });
    carOffer.balance = &UiFactory::Text(UiFactory::Rect(buyBody, "Balance", {0.5f, 1}, {0, 45}, {700, 60}), "", 40, false);
    custom.buyCar = &PanelFactory::AnimatorOf(buy);

    // Play has the same anchor, offset and size as the buy button, so the two would cover each
    // other if both were open. Neither is opened here, unlike the arrows and the back button; the
    // managers receive their animators.
    GameObject& play = panels.Button(screen, "PlayCarButton", "PLAY", {0.5f, 0}, {0, 110}, {420, 140}, kGo,
                                     [g] { g->CheckCarStatusAndLoadNextScreen(); });
    garage.playThisCar = &PanelFactory::AnimatorOf(play);
    UiFactory::MarkRole(*play.FindPath("Body"), ButtonRole::Role::Main);

    // The middle button reaches from -210 to 210 and this one from 280 to 700, which leaves a gap
    // of 70 units. Widening either one has to respect that.
    GameObject& customize = panels.Button(screen, "CustomizeButton", "Customize", {0.5f, 0}, {490, 110}, {420, 140},
                                          kBlue, [c] { c->OpenCustomization(); });
    custom.customButton = &PanelFactory::AnimatorOf(customize);

    GameObject& back = panels.Button(screen, "GarageBackButton", "Back", {0, 0}, {200, 110}, {300, 130}, kBack,
                                     [g, screens] {
                                         // The garage is left before the screen changes, so its
                                         // exit code runs while the garage is still the current
                                         // screen. Without a screen manager only the exit happens.
                                         g->ExitFromTheGarage();
                                         if (screens) screens->ActiveNewScreen(kMainMenuScreen);
                                     });
    UiFactory::MarkRole(*back.FindPath("Body"), ButtonRole::Role::Back);
    custom.backToMenu = &PanelFactory::AnimatorOf(back);
    ShownFromStart(back);
}

void GarageScreen::BuildBuyPanel(const UiFactory& ui, const PanelFactory& panels, GameObject& screen,
                                 GarageManager& garage, CustomizationManager& custom) {
    GameObject& panel = panels.Panel(screen, "BuyPanel", {900, 540});
    GameObject& window = PanelFactory::Window(panel);
    UiFactory::Text(UiFactory::Rect(window, "Title", {0.5f, 1}, {0, -70}, {800, 90}), "Buy", 64, true,
                    UIText::Align::Center, UiFactory::kAccent);
    custom.BuyPanelDescriptionText =
        &UiFactory::Text(UiFactory::Rect(window, "Description", {0.5f, 0.5f}, {0, 85}, {800, 100}), "", 52, false);
    CustomizationManager* c = &custom;
    // "Yes" gets no action here because the same panel confirms cars and customizations. The
    // garage manager receives the button itself instead.
    GameObject& confirm = ui.Button(window, "BuyConfirmButton", "Yes", {0.5f, 0}, {-190, 100}, {320, 130},
                                    UiFactory::kGo, nullptr);
    garage.buyPanelBuyButton = confirm.GetComponent<UIButton>();
    UiFactory::MarkRole(confirm, ButtonRole::Role::Main);
    GameObject& no = ui.Button(window, "BuyPanelCloseButton", "No", {0.5f, 0}, {190, 100}, {320, 130}, UiFactory::kBack,
              [c] { c->ChangeStatusBuyPanel("Close"); });
    UiFactory::MarkRole(no, ButtonRole::Role::Back);
    // The choice component gets pointers to the panel's own parts, so it must live and die with
    // the panel. "No" is passed as its rectangle and its caption, and the caption is found by the
    // child name "Caption".
    auto& choice = panel.AddComponent<BuyPanelChoice>();
    choice.description = custom.BuyPanelDescriptionText;
    choice.confirm = &confirm;
    choice.close = no.GetComponent<RectTransform>();
    choice.closeCaption = no.Find("Caption")->GetComponent<UIText>();
    choice.priceLine = &UiFactory::Text(UiFactory::Rect(window, "BuyPanelPrice", {0.5f, 0.5f}, {0, 12}, {800, 56}), "", 44,
                                        true, UIText::Align::Center, UiFactory::kAccent);
    choice.shortfall = &UiFactory::Text(UiFactory::Rect(window, "Shortfall", {0.5f, 0.5f}, {0, -50}, {800, 50}), "", 40,
                                        false, UIText::Align::Center, UiFactory::kInk);
    choice.balanceColor = UiFactory::kInk;
    choice.missingColor = Color::Hex(0xff8a65);
    GarageManager* g = &garage;
    // Price and goods are asked from the garage manager when needed, since the purchase differs
    // from one opening of the panel to the next.
    choice.price = [g] { return g->BuyPanelPrice(); };
    choice.goods = [g] { return g->BuyPanelGoods(); };
    garage.buyPanel = &PanelFactory::AnimatorOf(panel);
}

void GarageScreen::BuildFuelPanel(MainSceneParts& parts, const UiFactory& ui, const PanelFactory& panels,
                                  GameObject& screen, GarageManager& garage) {
    GameObject& panel = panels.Panel(screen, "FuelPanel", {1000, 620});
    GameObject& window = PanelFactory::Window(panel);
    UiFactory::Text(UiFactory::Rect(window, "Title", {0.5f, 1}, {0, -70}, {900, 90}), "Ready?", 64, true,
                    UIText::Align::Center, UiFactory::kAccent);
    GameObject& reading = UiFactory::Rect(window, "FuelReading", {0.5f, 1}, {0, -165}, {900, 80});
    UiFactory::Text(reading, "", 52, false);
    auto& echo = reading.AddComponent<TextEcho>();
    // Copies the reading under the gauge instead of being written separately, so the panel and the
    // gauge cannot show different figures. The source pointer is taken now and must already be
    // set.
    echo.source = garage.fuelCountCurrentCar;
    echo.prefix = "Fuel in the tank: ";

    GarageManager* g = &garage;
    // Set before the button is made, because its caption is put together once from this number: a
    // price of 10 gives "+25% fuel  10". The offer below reads the field at each call, but a later
    // change would not reach the caption.
    garage.fuelPrice = parts.content->fuelPrice;
    GameObject& buyFuel = ui.Button(window, "BuyFuelButton", "+25% fuel  " + std::to_string(garage.fuelPrice),
                                    {0.5f, 0.5f}, {-230, -10}, {420, 130}, UiFactory::kOffer, nullptr);
    TokenOffer& fuelOffer = OfferOn(parts, buyFuel, UiFactory::kOffer, [g] { return g->fuelPrice; });
    // The returned text is the reason for blocking, and an empty string means that nothing blocks
    // the purchase.
    fuelOffer.blocked = [g] { return g->TankIsFull() ? std::string("The tank is full") : std::string(); };
    fuelOffer.balance = &UiFactory::Text(UiFactory::Rect(window, "FuelBalance", {0.5f, 0.5f}, {0, -112}, {900, 60}),
                                         "", 40, false);
    TokenOffer* fuelAsk = &fuelOffer;
    // Added after the button is built, since the action needs the offer and the offer needs the
    // button. Refused() is asked first, and fuel is bought only if it returns false.
    buyFuel.GetComponent<UIButton>()->AddListener([g, fuelAsk] {
        if (!fuelAsk->Refused()) g->BuyMoreFuelForCurrentCar();
    });
    AdManager* ads = parts.session->ads;
    ui.Button(window, "GarageFuelAdButton", "+33% fuel  video", {0.5f, 0.5f}, {230, -10}, {420, 130},
              UiFactory::kOffer, [ads] {
                  // The ad manager is optional; without one a tap does nothing.
                  if (ads) ads->ShowAddMoreFuelForCurrentCar();
              });
    GameObject& start = ui.Button(window, "StartLevelButton", "Start", {0.5f, 0}, {-230, 100}, {420, 130},
                                  UiFactory::kGo, [g] { g->StartGameLevel(); });
    // Repeats the colour the button was built with, so the two must be changed together.
    start.AddComponent<ButtonLook>().usable = UiFactory::kGo;
    UiFactory::MarkRole(start, ButtonRole::Role::Main);
    garage.startLevelButton = start.GetComponent<UIButton>();
    GameObject& close = ui.Button(window, "FuelPanelCloseButton", "Close", {0.5f, 0}, {230, 100}, {420, 130}, UiFactory::kBack,
              [g] { g->ClosePanelStartGameLevel(); });
    UiFactory::MarkRole(close, ButtonRole::Role::Back);
    // Despite the field's name, this animator moves the whole fuel panel, including the start and
    // close buttons, not just the purchase.
    garage.BuyMoreFuel = &PanelFactory::AnimatorOf(panel);
}

}  // namespace mr
