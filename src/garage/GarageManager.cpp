/*
 * Runs the garage's carousel, its fuel and hearts displays, the purchase of cars and fuel, and the
 * way on to level selection. A scroll step only sets `target` and the displays; the SmoothMove
 * coroutine carries the strip there and then allows the next step. currentCountSwipe changes as
 * soon as a step begins, while the customization's currentCarIndex follows the centre marker, so
 * the two can differ during a move. statusBuyButton holds the carousel still while a car purchase
 * is open. OpenGarage subscribes to the lives event and ExitFromTheGarage ends that subscription.
 */
#include "garage/GarageManager.h"

#include <algorithm>
#include <cctype>
#include <cmath>

#include "core/EventManager.h"
#include "core/WholeNumber.h"
#include "garage/CustomizationManager.h"
#include "menus/CustomizationScroller.h"
#include "engine/animation/Animator.h"
#include "engine/platform/Time.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UIImage.h"
#include "engine/ui/UIText.h"
#include "save/CarPrice.h"
#include "save/CarRecords.h"
#include "save/SaveBatch.h"
#include "save/PlayerWallet.h"

namespace mr {

namespace {

constexpr int heartSlots = 6;             // the hearts display has six slots
constexpr float needleTurnSpeed = 180;    // degrees per second
constexpr float loadDelaySeconds = 1;     // the fuel panel keeps input blocked this long

// Sets a trigger when the animator exists.
void Trigger(Animator* animator, const char* trigger) {
    if (animator) animator->SetTrigger(trigger);
}

// The signed difference from angle `from` to angle `to`, in (-180, 180].
float DeltaAngle(float from, float to) {
    // fmod leaves a value between -360 and 360, so one correction is enough: from 350 to 10 gives
    // -340, which becomes a turn of 20.
    float d = std::fmod(to - from, 360.f);
    if (d > 180) d -= 360;
    if (d <= -180) d += 360;
    return d;
}


}  // namespace

void GarageManager::Start() {
    if (parentSwipe) {
        maxCountSwipe = int(carouselCars.size());
        // The gap between the first two cars serves as the length of every step, so the cars must
        // stand evenly spaced. With fewer than two cars no step is possible and the distance is
        // not needed.
        if (maxCountSwipe >= 2)
            distanceXScroll = carouselCars[1]->transform.position().x - carouselCars[0]->transform.position().x;
    }
    Trigger(playThisCar, "Open");
}

void GarageManager::OnEnable() {
    // The needle loop never ends by itself; a second one left running would turn the needle at
    // twice the speed.
    StopCoroutine(needleRoutine);
    needleRoutine = StartCoroutine(SmoothRotateArrow());
}

CarRecord* GarageManager::Record(int index) const {
    if (index < 0 || size_t(index) >= carRecords->cars.size()) return nullptr;
    return &carRecords->cars[size_t(index)];
}

int GarageManager::CurrentCarIndex() const { return customization->currentCarIndex; }

void GarageManager::OpenGarage() {
    EventManager& bus = *eventManager;
    bus.CheckCountLivesEvent.Unsubscribe(this, &GarageManager::CheckCountLives);   // stands once
    bus.CheckCountLivesEvent.Subscribe(this, &GarageManager::CheckCountLives);
    wallet->ChangeLives(' ', 0);
    AllStatusForCurrentCar();
}

void GarageManager::ExitFromTheGarage() {
    eventManager->CheckCountLivesEvent.Unsubscribe(this, &GarageManager::CheckCountLives);
}

// With 3 lives of at most 5, the heart objects of slots 0 to 4 are on and slot 5 is off, while the
// empty objects are on from slot 3 onwards.
void GarageManager::CheckCountLives(char, int n) {
    const int maxLives = wallet->maxLivesCount;
    for (int i = 0; i < heartSlots && size_t(i) < hearts.size(); ++i)
        if (GameObject* heart = hearts[size_t(i)].heart) heart->SetActive(i <= maxLives - 1);
    for (size_t j = 0; j < hearts.size(); ++j)
        if (GameObject* empty = hearts[j].empty) empty->SetActive(int(j) >= n);
}

void GarageManager::AllStatusForCurrentCar() {
    const CarRecord* car = Record(currentCountSwipe);
    if (!car) return;
    const float p = car->maxCountFuel > 0 ? car->fuelCount / car->maxCountFuel * 100 : 0;
    // The needle turns 1.6 degrees per percent: 30 of 40 units of fuel is 75 percent and gives
    // -120, and a full tank gives -160. A tank without capacity counts as 0 percent, which avoids
    // dividing by zero.
    targetRotateArrow = p * -1.6f;
    if (fuelCountCurrentCar) fuelCountCurrentCar->text = WholeNumber::Text(p) + "%";
}

void GarageManager::CheckCurrentCarFuelCount() {
    const CarRecord* car = Record(CurrentCarIndex());
    if (startLevelButton) startLevelButton->interactable = car && car->fuelCount > 0;
}

// Stepping to the next car moves the strip to the left, hence the minus in the target. LeftScroll
// mirrors this.
void GarageManager::RightScroll() {
    // The target is reckoned from the strip's present position, so a step begun in mid-move would
    // leave the cars off centre; nextMove prevents that.
    if (!nextMove || currentCountSwipe >= maxCountSwipe - 1 || statusBuyButton != StatusBuyButton::none) return;
    // Holds the cars' own sideways slide until SmoothMove reports arrival.
    customization->scrollStatus = true;
    currentCountSwipe += 1;
    ShowPriceOfCentredCar();
    const Vec3 at = parentSwipe->transform.position();
    target = Vec3(at.x - distanceXScroll, at.y, at.z);
    AllStatusForCurrentCar();
}

void GarageManager::LeftScroll() {
    if (!nextMove || currentCountSwipe <= 0 || statusBuyButton != StatusBuyButton::none) return;
    customization->scrollStatus = true;
    currentCountSwipe -= 1;
    ShowPriceOfCentredCar();
    const Vec3 at = parentSwipe->transform.position();
    target = Vec3(at.x + distanceXScroll, at.y, at.z);
    AllStatusForCurrentCar();
}

// For an owned car, or one without a price label, the text stays as it was.
void GarageManager::ShowPriceOfCentredCar() {
    const CarRecord* car = Record(currentCountSwipe);
    if (!car || car->statusCar || !carPriceText) return;
    if (size_t(currentCountSwipe) < carPrice.size() && carPrice[size_t(currentCountSwipe)])
        carPriceText->text = carPrice[size_t(currentCountSwipe)]->text;
}

void GarageManager::OnBeginDrag(PointerEventData& e) {
    // Only a mainly horizontal drag counts. It is judged once, at its beginning, so one drag moves
    // the carousel by one car at most.
    if (!nextMove || std::fabs(e.delta.x) <= std::fabs(e.delta.y)) return;
    if (e.delta.x > 0) RightScroll();
    else LeftScroll();
}

void GarageManager::OnDrag(PointerEventData&) {}

// An index without a price counts as not for sale, which stops both BuyCar and ConfirmCarPurchase.
int GarageManager::PriceOf(int index) const {
    if (index < 0 || size_t(index) >= carPrices.size()) return CarPrice::notForSale;
    return carPrices[size_t(index)];
}

// The panel serves two purchases, and statusBuyButton tells which one it is showing: the car's
// price or the customization total.
int GarageManager::BuyPanelPrice() const {
    if (statusBuyButton == StatusBuyButton::buyTokensBuyCar) return countPriceCar;
    return customization ? customization->countBuyItems : 0;
}

std::string GarageManager::BuyPanelGoods() const {
    if (statusBuyButton != StatusBuyButton::buyTokensBuyCar) return customization ? customization->ChosenItems() : "";
    const size_t index = size_t(CurrentCarIndex());
    // The fallback covers a missing or empty name, so the first letter set below always exists.
    std::string name = index < carNames.size() && !carNames[index].empty() ? carNames[index] : "car";
    name[0] = char(std::toupper((unsigned char)name[0]));
    return name;
}

// First of two presses: it takes no tokens, but opens the panel with the question or the refusal.
// ConfirmCarPurchase does the paying, and is attached only when the balance covers the price.
void GarageManager::BuyCar() {
    const int price = PriceOf(currentCountSwipe);
    if (price == CarPrice::notForSale) return;
    countPriceCar = price;
    CustomizationManager* custom = customization;
    Trigger(custom->buyCar, "Close");
    Trigger(custom->LeftAndRightButtons, "Close");
    // Drops the listener set by ChangeBuyButtonCar, so the next press confirms the purchase
    // instead of asking again.
    if (buyPanelBuyButton) buyPanelBuyButton->RemoveAllListeners();
    // From here on scrolling is refused, so currentCountSwipe still names the same car when the
    // purchase is confirmed.
    statusBuyButton = StatusBuyButton::buyTokensBuyCar;
    Trigger(buyPanel, "Open");
    const bool affordable = wallet->tokensCount >= countPriceCar;
    if (custom->BuyPanelDescriptionText)
        custom->BuyPanelDescriptionText->text = affordable ? "Are you sure?" : notEnoughTokensText;
    if (affordable && buyPanelBuyButton) buyPanelBuyButton->AddListener([this] { ConfirmCarPurchase(); });
}

void GarageManager::ConfirmCarPurchase() {
    const int price = PriceOf(currentCountSwipe);
    CarRecord* owned = Record(CurrentCarIndex());
    // All conditions are tested again at the press itself; the ownership test keeps a second press
    // from paying twice for the same car.
    if (price == CarPrice::notForSale || wallet->tokensCount < price || (owned && owned->statusCar))
        return;
    Trigger(buyPanel, "Close");
    statusBuyButton = StatusBuyButton::none;
    SaveBatch purchase;   // the tokens paid and the car owned are saved together
    wallet->tokensCount = PlayerWallet::Saturated((long long)wallet->tokensCount - price);
    eventManager->CheckCountTokens(wallet->tokensCount, customization->countBuyItems);
    wallet->Saved();
    if (CarRecord* car = owned) {
        car->statusCar = true;
        carRecords->Saved();
    }
    Trigger(customization->LeftAndRightButtons, "Open");   // the arrows come back with the panel gone
    // Must follow the change of statusCar, which decides between the buy button and the play and
    // customize buttons.
    customization->StatusButtonsBuyAndPlay();
}

// Loads nothing itself: it opens the fuel panel, and StartGameLevel or ClosePanelStartGameLevel
// leads on from there.
void GarageManager::CheckCarStatusAndLoadNextScreen() {
    Trigger(BuyMoreFuel, "Open");
    SetFuelPanelBlocking(true);
    CheckCurrentCarFuelCount();
}

bool GarageManager::TankIsFull() const {
    const CarRecord* car = Record(CurrentCarIndex());
    return car && car->fuelCount >= car->maxCountFuel;
}

// Adds a quarter of the tank, capped at its capacity, for a fixed price: with 35 of 40 units the
// sum of 45 is cut to 40.
void GarageManager::BuyMoreFuelForCurrentCar() {
    CarRecord* car = Record(CurrentCarIndex());
    if (!car || car->fuelCount == car->maxCountFuel || wallet->tokensCount < fuelPrice) return;
    // A purchase that would add no fuel (a full or impossible tank) takes no tokens.
    const float filled = std::min(car->fuelCount + car->maxCountFuel / 100 * 25, car->maxCountFuel);
    // The negated form also returns when a fuel value is not a number, since every such comparison
    // is false.
    if (!(filled > car->fuelCount)) return;
    SaveBatch purchase;   // the tokens paid and the fuel are saved together
    wallet->tokensCount = PlayerWallet::Saturated((long long)wallet->tokensCount - fuelPrice);
    car->fuelCount = filled;
    AllStatusForCurrentCar();
    eventManager->CheckCountTokens(wallet->tokensCount, 0);
    wallet->Saved();
    carRecords->Saved();
    CheckCurrentCarFuelCount();
}

void GarageManager::StartGameLevel() {
    Trigger(BuyMoreFuel, "Close");
    StartCoroutine(TimeLoadGameLevel(true));
}

void GarageManager::ClosePanelStartGameLevel() {
    Trigger(BuyMoreFuel, "Close");
    StartCoroutine(TimeLoadGameLevel(false));
}

// The panel's image goes on taking input during the wait, so presses do not reach what lies below
// while it closes. With `load` false the routine ends once input is released.
Routine GarageManager::TimeLoadGameLevel(bool load) {
    co_await WaitSeconds(loadDelaySeconds);
    SetFuelPanelBlocking(false);
    if (!load) co_return;
    // The chosen car is stored before level selection opens.
    carRecords->currentCar = CurrentCarIndex();
    carRecords->Saved();
    openLevelSelection();
}

void GarageManager::SetFuelPanelBlocking(bool blocking) {
    if (!BuyMoreFuel || !BuyMoreFuel->gameObject) return;
    if (UIImage* image = BuyMoreFuel->gameObject->GetComponent<UIImage>()) image->raycastTarget = blocking;
}

// Restarts both loops, so each strip has just one mover. SmoothMove uses parentSwipe unchecked and
// is therefore not started without it; the window's routine runs on the scroller, so it is also
// stopped there.
void GarageManager::StartSmoothMove() {
    StopCoroutine(smoothMoveRoutine);
    smoothMoveRoutine = parentSwipe ? StartCoroutine(SmoothMove()) : 0;
    if (customizationScroller && customizationScroller->parentSwipe) {
        customizationScroller->StopCoroutine(windowRoutine);
        windowRoutine = customizationScroller->StartCoroutine(customizationScroller->SmoothMove());
    }
}

Routine GarageManager::SmoothRotateArrow() {
    while (true) {
        if (fuelArrow) {
            const float at = fuelArrow->transform.eulerAngles().z;
            const float maxStep = needleTurnSpeed * Time::deltaTime;
            // At 0.02 seconds a frame the needle turns by at most 3.6 degrees, and the last step
            // is only what remains. DeltaAngle treats 240 and -120 as the same angle, so the
            // needle takes the shorter way.
            const float step = std::clamp(DeltaAngle(at, targetRotateArrow), -maxStep, maxStep);
            fuelArrow->transform.SetEulerAngles(Vec3(0, 0, at + step));
        }
        co_await WaitFrame();
    }
}

// Runs for as long as the carousel is in use and idles at the target, so a scroll step only has to
// change `target` to set the strip moving.
Routine GarageManager::SmoothMove() {
    while (true) {
        const Vec3 at = parentSwipe->transform.position();
        if (at != target) {
            nextMove = false;
            const Vec2 moved = Vec2::MoveTowards(at.xy(), target.xy(), speed * Time::deltaTime);
            parentSwipe->transform.SetPosition(Vec3(moved.x, moved.y, 0));
        } else {
            // Arrival opens the way for the next scroll step and lets the cars slide aside for
            // customization.
            nextMove = true;
            customization->scrollStatus = false;   // cars may slide
        }
        co_await WaitFrame();
    }
}

}  // namespace mr
