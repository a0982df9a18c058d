/*
 * Lets the player try parts on the centred car and keeps the trial apart from the saved record
 * until it is paid for. Opening copies the starting state into the last* fields; the step and
 * fitting methods then change only what is shown, what is selected and the running total
 * countBuyItems. Buying writes the selection into the records and takes the total from the wallet,
 * while closing puts the last* values back. The centre marker supplies currentCarIndex and the
 * shown colour, and the purchase itself is confirmed through the garage's buy panel.
 */
#include "garage/CustomizationManager.h"

#include <cctype>

#include "level/CarModelParts.h"
#include "core/EventManager.h"
#include "core/SoundManager.h"
#include "garage/CarGarageHelper.h"
#include "garage/CurrentCarIndexInMenu.h"
#include "garage/GarageManager.h"
#include "engine/animation/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UIImage.h"
#include "engine/ui/UIText.h"
#include "save/CarRecords.h"
#include "save/SaveBatch.h"
#include "save/PlayerWallet.h"

namespace mr {

namespace {

constexpr float hornVolume = 0.6f;   // a horn heard while stepping through them

// Sets a trigger when the animator exists.
void Trigger(Animator* animator, const char* trigger) {
    if (animator) animator->SetTrigger(trigger);
}

// An animator counts as open when its first layer's state is named "Open".
bool IsOpen(const Animator* animator) { return animator && animator->IsInState("Open"); }

// Entry `index` of a list of flags; false past its end.
bool Owned(const std::vector<bool>& list, int index) {
    // The sign is tested before the cast, because a negative index would turn into a huge size_t.
    return index >= 0 && size_t(index) < list.size() && list[size_t(index)];
}

// Sets entry `index` of a list of flags, growing a list that is too short.
void MarkOwned(std::vector<bool>& list, int index) {
    if (index < 0) return;
    // Entries skipped by the growth stay unowned: marking index 4 in a list of two gives five
    // entries, with 2 and 3 false.
    if (size_t(index) >= list.size()) list.resize(size_t(index) + 1, false);
    list[size_t(index)] = true;
}

// Shows or hides `object` when it exists.
void Show(GameObject* object, bool shown) {
    if (object) object->SetActive(shown);
}

// Whether `object` exists and is shown.
bool Shown(const GameObject* object) { return object && object->activeSelf(); }

// Lets the image on `owner`'s object take pointer input or not.
void TakeInput(Component* owner, bool takes) {
    if (!owner || !owner->gameObject) return;
    if (UIImage* image = owner->gameObject->GetComponent<UIImage>()) image->raycastTarget = takes;
}

// The number of horn clips the game has.
int HornCount(const SoundManager& sounds) { return int(sounds.horns.size()); }

// Plays horn `index` once on the shared source.
void PlayHorn(SoundManager& sounds, int index) {
    if (!sounds.audioSource || index < 0 || size_t(index) >= sounds.horns.size()) return;
    sounds.audioSource->PlayOneShot(sounds.horns[size_t(index)], hornVolume);
}

}  // namespace

// A price of 0 means that nothing is pending, as on opening and after buying or closing.
void CustomizationManager::TellTokens(int price) const { eventManager->CheckCountTokens(wallet->tokensCount, price); }

// StepLicensePlate stops at this count, so the plate list has to be filled before this runs.
void CustomizationManager::Awake() {
    countLicensePlate = int(licensePlate.size());
}

// The result points into the records themselves, so what BuyItemsForCurrentCar writes through it
// changes the car's record directly.
CarRecord* CustomizationManager::CurrentRecord() const {
    CarRecords* records = carRecords;
    if (currentCarIndex < 0 || size_t(currentCarIndex) >= records->cars.size()) return nullptr;
    return &records->cars[size_t(currentCarIndex)];
}

// The index alone is not enough: it starts at 0, before any car has been detected, so the marker
// must hold a car object first. The entry itself may still be nullptr, since the list starts as 20
// empty places.
CarModelParts* CustomizationManager::CurrentCarModel() const {
    if (!currentCarIndexInMenu || !currentCarIndexInMenu->currentCarObj) return nullptr;
    return currentCarIndex >= 0 && size_t(currentCarIndex) < cars.size() ? cars[size_t(currentCarIndex)] : nullptr;
}

CarGarageHelper* CustomizationManager::CurrentHelper() const {
    if (currentCarIndex < 0 || size_t(currentCarIndex) >= carGarageHelpers.size()) return nullptr;
    return carGarageHelpers[size_t(currentCarIndex)];
}

// Only sets the flag; the car moves in CarGarageHelper::Update, which waits while scrollStatus is
// true.
void CustomizationManager::SlideAside(bool aside) {
    if (CarGarageHelper* helper = CurrentHelper()) helper->startCustomCurrentCar = aside;
}

// A trigger is sent only where IsOpen disagrees with the wanted state, so a button already there
// gets none when the marker reports another car. A car without a record is treated as not owned.
void CustomizationManager::StatusButtonsBuyAndPlay() {
    const CarRecord* car = CurrentRecord();
    Animator* play = garageManager ? garageManager->playThisCar : nullptr;
    if (car && car->statusCar) {
        if (!IsOpen(customButton)) Trigger(customButton, "Open");
        if (IsOpen(buyCar)) Trigger(buyCar, "Close");
        if (!IsOpen(play)) Trigger(play, "Open");
    } else {
        if (IsOpen(customButton)) Trigger(customButton, "Close");
        if (!IsOpen(buyCar)) Trigger(buyCar, "Open");
        if (IsOpen(play)) Trigger(play, "Close");
    }
}

void CustomizationManager::ChangeBuyButtonCar() {
    Trigger(buyCar, "Close");
    if (BuyPanelDescriptionText) BuyPanelDescriptionText->text = "Are you sure?";
    if (UIButton* confirm = garageManager ? garageManager->buyPanelBuyButton : nullptr) {
        // The confirm button is shared with the customization purchase, so the old listeners must
        // go first, or one press would run both.
        confirm->RemoveAllListeners();
        GarageManager* garage = garageManager;
        confirm->AddListener([garage] { garage->BuyCar(); });
    }
}

void CustomizationManager::ChangeStatusBuyPanel(std::string trigger) {
    if (!garageManager) return;
    Trigger(garageManager->buyPanel, trigger.c_str());
    // This status means that BuyCar has opened the panel for a car. Setting it back to none is
    // also what lets RightScroll and LeftScroll work again, since both refuse while a car purchase
    // is pending.
    if (garageManager->statusBuyButton == StatusBuyButton::buyTokensBuyCar) {
        Trigger(LeftAndRightButtons, "Open");
        garageManager->statusBuyButton = StatusBuyButton::none;
        Trigger(buyCar, "Open");
    }
}

// Only an owned car can be customized. The state is copied before the controls open, because
// CloseCustomization can restore only what was noted here.
void CustomizationManager::OpenCustomization() {
    const CarRecord* car = CurrentRecord();
    if (!car || !car->statusCar) return;
    if (garageManager) Trigger(garageManager->playThisCar, "Close");
    SlideAside(true);
    lastColor = car->currentColor;
    lastStatusSpoiler = car->Spoiler;
    lastStatusDarkenedWindow = car->darkenedWindow;
    // Plate and starting horn are kept once for the whole garage, whereas colour, spoiler and
    // windows come from the car's own record.
    lastStatusLicencePlate = carRecords->currentLicensePlate;
    lastHorn = carRecords->currentHorn;
    spoilerSelected = car->Spoiler;
    darkenedWindowSelected = car->darkenedWindow;
    TellTokens(0);
    // Pointer input passes from the garage's image to this object's image; buying and closing both
    // hand it back.
    TakeInput(garageManager, false);
    TakeInput(this, true);
    Trigger(Customize_window, "Open");
    Trigger(customButton, "Close");
    Trigger(backToMenu, "Close");
    Trigger(LeftAndRightButtons, "Close");
}

// `price` is both the amount charged for one kind of item and the sign that it is already in the
// total, so each kind counts once. With a colour at 50, stepping from an owned to an unowned one
// adds 50, a further unowned one adds nothing, and returning to an owned one takes the 50 off.
void CustomizationManager::PriceStep(bool owned, int& price, int amount) {
    if (owned) {
        if (price > 0) {
            price -= amount;
            countBuyItems -= amount;
        }
    } else if (price == 0) {
        price = amount;
        countBuyItems += amount;
    }
    TellTokens(countBuyItems);
}

// The steps stop at both ends instead of wrapping: with four colours the index stays within 0 to
// 3.
void CustomizationManager::StepColor(int step) {
    CarModelParts* model = CurrentCarModel();
    const CarRecord* car = CurrentRecord();
    const int next = currentIndexColor + step;
    if (!model || !car || next < 0 || next > countCustomizeColor - 1) return;
    // The step needs the present body to be visible and the next one to exist; otherwise the index
    // would move on without a matching picture.
    if (!Shown(model->Body(currentIndexColor)) || !model->Body(next)) return;
    Show(model->Body(currentIndexColor), false);
    currentIndexColor = next;
    Show(model->Body(currentIndexColor), true);
    PriceStep(Owned(car->Colors, currentIndexColor), countPriceColor, prices.color);
}

void CustomizationManager::RightColor() { StepColor(+1); }

void CustomizationManager::LeftColor() { StepColor(-1); }

// Works without a car record, because plates are owned by the garage as a whole and not by a
// single car.
void CustomizationManager::StepLicensePlate(int step) {
    const int next = currentIndexLicensePlate + step;
    if (next < 0 || next > countLicensePlate - 1) return;
    if (size_t(currentIndexLicensePlate) < licensePlate.size()) Show(licensePlate[size_t(currentIndexLicensePlate)], false);
    currentIndexLicensePlate = next;
    if (size_t(next) < licensePlate.size()) Show(licensePlate[size_t(next)], true);
    PriceStep(Owned(carRecords->LicensePlate, next), countPriceLicensePlate, prices.licensePlate);
}

void CustomizationManager::RightLicensePlate() { StepLicensePlate(+1); }

void CustomizationManager::LeftLicensePlate() { StepLicensePlate(-1); }

void CustomizationManager::StepHorn(int step) {
    const CarRecord* car = CurrentRecord();
    const int next = currentIndexHorn + step;
    if (!car || next < 0 || next > HornCount(*soundManager) - 1) return;
    // The index moves before the sound and the pricing, so both concern the horn just reached.
    // Ownership is looked up in the current car's own list.
    currentIndexHorn = next;
    PlayHorn(*soundManager, currentIndexHorn);
    PriceStep(Owned(car->horns, currentIndexHorn), countPriceHorn, prices.horn);
}

void CustomizationManager::RightHorn() { StepHorn(+1); }

void CustomizationManager::LeftHorn() { StepHorn(-1); }

void CustomizationManager::ShowSpoiler(bool shown) {
    if (CarModelParts* model = CurrentCarModel()) model->ShowSpoiler(shown);
}

void CustomizationManager::ShowDarkenedWindows(bool darkened) {
    if (CarModelParts* model = CurrentCarModel()) model->ShowDarkWindows(darkened);
}

// `fitted` is what the record holds and `selected` the trial choice. With a price of 100 on a car
// that lacks the part, choosing adds 100 and removing takes it off again; a part already fitted
// can be removed and put back without touching the total.
void CustomizationManager::SwitchFitting(bool& selected, bool choose, bool fitted, int price, bool spoiler) {
    // Pressing the same choice twice must not add or subtract the price again.
    if (selected == choose) return;
    selected = choose;
    if (spoiler) ShowSpoiler(choose);
    else ShowDarkenedWindows(choose);
    if (!fitted) countBuyItems += choose ? price : -price;
    TellTokens(countBuyItems);
}

void CustomizationManager::ChooseSelectionSpoiler() {
    if (const CarRecord* car = CurrentRecord()) SwitchFitting(spoilerSelected, true, car->Spoiler, prices.spoiler, true);
}

void CustomizationManager::RemoveSelectionSpoiler() {
    if (const CarRecord* car = CurrentRecord()) SwitchFitting(spoilerSelected, false, car->Spoiler, prices.spoiler, true);
}

void CustomizationManager::ChooseDarkenedWindow() {
    if (const CarRecord* car = CurrentRecord())
        SwitchFitting(darkenedWindowSelected, true, car->darkenedWindow, prices.darkenedWindow, false);
}

void CustomizationManager::RemoveDarkenedWindow() {
    if (const CarRecord* car = CurrentRecord())
        SwitchFitting(darkenedWindowSelected, false, car->darkenedWindow, prices.darkenedWindow, false);
}

void CustomizationManager::CheckCountTokensBuy() {
    if (countBuyItems > 0) ChangeStatusBuyPanel("Open");
}

// The refusal has to be exactly notEnoughTokensText, because BuyPanelChoice compares the
// description with it to switch to the single "OK". The listener is added in either case, as
// BuyItemsForCurrentCar checks the balance itself.
void CustomizationManager::ChangeBuyButtonItems() {
    if (BuyPanelDescriptionText)
        BuyPanelDescriptionText->text = wallet->tokensCount >= countBuyItems ? "Are you sure?" : GarageManager::notEnoughTokensText;
    if (UIButton* confirm = garageManager ? garageManager->buyPanelBuyButton : nullptr) {
        confirm->RemoveAllListeners();
        confirm->AddListener([this] { BuyItemsForCurrentCar(); });
    }
}

std::string CustomizationManager::ChosenItems() const {
    const CarRecord* car = CurrentRecord();
    std::vector<std::string> items;
    if (countPriceColor > 0) items.push_back("colour");
    if (countPriceLicensePlate > 0) items.push_back("plate");
    if (countPriceHorn > 0) items.push_back("horn");
    if (car && spoilerSelected && !car->Spoiler) items.push_back("spoiler");
    if (car && darkenedWindowSelected && !car->darkenedWindow) items.push_back("dark windows");
    // The word for an empty list also keeps the string non-empty, which the capital letter set
    // below relies on.
    std::string named = items.size() > 2    ? std::to_string(items.size()) + " changes"
                        : items.size() == 2 ? items[0] + " and " + items[1]
                        : items.empty()     ? "changes"
                                            : items[0];
    // The cast is needed because toupper is undefined for negative char values.
    named[0] = char(std::toupper((unsigned char)named[0]));
    return named;
}

// Does nothing when the record is missing or the balance is below the total. Otherwise it brings
// the garage's controls back, pays, stores the selection and clears the trial state.
void CustomizationManager::BuyItemsForCurrentCar() {
    CarRecords* records = carRecords;
    CarRecord* car = CurrentRecord();
    if (!car || wallet->tokensCount < countBuyItems) return;
    SlideAside(false);
    Trigger(Customize_window, "Close");
    Trigger(customButton, "Open");
    Trigger(backToMenu, "Open");
    if (garageManager) Trigger(garageManager->playThisCar, "Open");
    Trigger(LeftAndRightButtons, "Open");
    SaveBatch purchase;   // the tokens paid and the things bought are saved together
    // The subtraction is done in long long, so it cannot overflow an int before Saturated receives
    // it.
    wallet->tokensCount = PlayerWallet::Saturated((long long)wallet->tokensCount - countBuyItems);
    car->currentColor = currentIndexColor;
    car->Spoiler = spoilerSelected;
    car->darkenedWindow = darkenedWindowSelected;
    records->currentLicensePlate = currentIndexLicensePlate;
    // Marking something already owned changes nothing, so the three calls need no test for what
    // was new.
    MarkOwned(records->LicensePlate, currentIndexLicensePlate);
    MarkOwned(car->Colors, currentIndexColor);
    MarkOwned(car->horns, currentIndexHorn);
    car->currentHorn = currentIndexHorn;       // the chosen horn is kept with the car
    records->currentHorn = currentIndexHorn;   // and the next opening starts from it
    wallet->Saved();
    records->Saved();
    if (garageManager) Trigger(garageManager->buyPanel, "Close");
    TakeInput(garageManager, true);
    TakeInput(this, false);
    // Cleared only after the payment has used the total. A price left standing would make the next
    // PriceStep take an unowned item for one already counted.
    countBuyItems = countPriceLicensePlate = countPriceHorn = countPriceColor = 0;
    TellTokens(0);
}

// Undoes the trial without touching wallet or records: the total is dropped, the noted looks are
// shown again and the selection fields return to them, so the next steps start from what is on
// screen.
void CustomizationManager::CloseCustomization() {
    SlideAside(false);
    countBuyItems = countPriceColor = countPriceLicensePlate = countPriceHorn = 0;
    if (CarModelParts* model = CurrentCarModel()) {
        // Hiding comes before showing because both indices are equal when the colour was not
        // changed, and the body must then end up visible. The plates below follow the same order.
        Show(model->Body(currentIndexColor), false);
        Show(model->Body(lastColor), true);
    }
    currentIndexColor = lastColor;
    spoilerSelected = lastStatusSpoiler;
    ShowSpoiler(spoilerSelected);
    darkenedWindowSelected = lastStatusDarkenedWindow;
    ShowDarkenedWindows(darkenedWindowSelected);
    // A negative index becomes a huge size_t in the cast and fails the bound, so one comparison
    // covers both ends.
    if (size_t(currentIndexLicensePlate) < licensePlate.size()) Show(licensePlate[size_t(currentIndexLicensePlate)], false);
    if (size_t(lastStatusLicencePlate) < licensePlate.size()) Show(licensePlate[size_t(lastStatusLicencePlate)], true);
    currentIndexLicensePlate = lastStatusLicencePlate;
    currentIndexHorn = lastHorn;
    TakeInput(garageManager, true);
    TakeInput(this, false);
    if (garageManager) Trigger(garageManager->playThisCar, "Open");
    Trigger(Customize_window, "Close");
    Trigger(customButton, "Open");
    Trigger(backToMenu, "Open");
    Trigger(LeftAndRightButtons, "Open");
    TellTokens(0);   // the total shown beside the balance goes back to nothing
}

}  // namespace mr
