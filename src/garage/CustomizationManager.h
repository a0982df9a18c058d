#pragma once
// The garage's shared interface state and the customization of the current
// car: colour, licence plate, horn, spoiler and darkened windows, with a
// running total of what is new.
#include <string>
#include <vector>

#include "engine/scene/Behaviour.h"
#include "garage/CustomizationPrices.h"
#include "save/CarRecords.h"

namespace mr {

class Animator;
class CarGarageHelper;
class CarModelParts;
class CurrentCarIndexInMenu;
class EventManager;
class GarageManager;
class PlayerWallet;
class SoundManager;
class UIText;

// Lets the player dress the current car, totals the price of what is not owned, and pays or restores.
class CustomizationManager : public Cloneable<CustomizationManager, Behaviour> {
public:
    SoundManager* soundManager = nullptr;                     // the horns and the source that plays them
    EventManager* eventManager = nullptr;                     // the bus that redraws the balance
    PlayerWallet* wallet = nullptr;                              // pays for what is bought
    CarRecords* carRecords = nullptr;                        // what each car owns and shows

    // Garage side.
    std::vector<CarModelParts*> cars = std::vector<CarModelParts*>(20);         // the garage's car models, by car index
    std::vector<CarGarageHelper*> carGarageHelpers;                  // each car's slide helper, by car index
    CurrentCarIndexInMenu* currentCarIndexInMenu = nullptr;          // the centre marker
    int currentCarIndex = 0;                                         // car index of the centred car
    int countCustomizeColor = 0;                                     // colour variants of the centred car
    int currentIndexColor = 0;                                       // colour variant shown on the centred car
    bool scrollStatus = true;                                        // while true the cars do not slide
    int countBuyItems = 0;                                           // the running customization total, tokens
    UIText* BuyPanelDescriptionText = nullptr;                       // the buy panel's description
    Animator* customButton = nullptr;                                // the customize button
    Animator* buyCar = nullptr;                                      // the buy-car button
    Animator* backToMenu = nullptr;                                  // the garage's back button
    Animator* LeftAndRightButtons = nullptr;                         // the carousel's arrow buttons
    Animator* Customize_window = nullptr;                            // the customization window

    // Customization side.
    std::vector<GameObject*> licensePlate;    // the licence plate objects, by plate index
    int countLicensePlate = 0;                // number of plate objects, set at creation
    GarageManager* garageManager = nullptr;   // the garage
    int currentIndexLicensePlate = 0;         // plate shown
    int currentIndexHorn = 0;                 // horn chosen
    bool spoilerSelected = false;             // the spoiler is chosen
    bool darkenedWindowSelected = false;      // darkened windows are chosen
    CustomizationPrices prices;               // what each choice costs (from the content)
    int countPriceColor = 0;                  // prices.color while an unowned colour is shown
    int countPriceLicensePlate = 0;           // prices.licensePlate while an unowned plate is shown
    int countPriceHorn = 0;                   // prices.horn while an unowned horn is chosen
    int lastColor = 0;                        // the car's colour at opening
    int lastStatusLicencePlate = 0;           // the garage's plate at opening
    int lastHorn = 0;                         // the starting horn at opening
    bool lastStatusSpoiler = false;           // the car's spoiler at opening
    bool lastStatusDarkenedWindow = false;    // the car's windows at opening

    // Sets the customize, buy-car and play buttons for the centred car.
    void StatusButtonsBuyAndPlay();
    // Makes the buy panel confirm buying the centred car.
    void ChangeBuyButtonCar();
    // Sets `trigger` on the buy panel; closing a car buy panel brings the arrows and buy button back.
    void ChangeStatusBuyPanel(std::string trigger);

    // Opens the customization for the current car.
    void OpenCustomization();
    // Closes it without buying, restoring the car.
    void CloseCustomization();
    // Steps to the next colour variant.
    void RightColor();
    // Steps to the previous colour variant.
    void LeftColor();
    // Steps to the next licence plate.
    void RightLicensePlate();
    // Steps to the previous licence plate.
    void LeftLicensePlate();
    // Steps to the next horn and plays it.
    void RightHorn();
    // Steps to the previous horn and plays it.
    void LeftHorn();
    // Fits the spoiler.
    void ChooseSelectionSpoiler();
    // Removes the spoiler.
    void RemoveSelectionSpoiler();
    // Fits darkened windows.
    void ChooseDarkenedWindow();
    // Removes darkened windows.
    void RemoveDarkenedWindow();
    // Opens the buy panel when there is something to pay.
    void CheckCountTokensBuy();
    // Makes the buy panel confirm the customization.
    void ChangeBuyButtonItems();
    // Pays the total and records the choice.
    void BuyItemsForCurrentCar();
    // What the total pays for: "Colour", "Colour and horn", or "3 changes" for more.
    std::string ChosenItems() const;

protected:
    // Counts the plates.
    void Awake() override;

private:
    // Tells the token displays the balance and a price.
    void TellTokens(int price) const;
    // The record of the current car, or nullptr.
    CarRecord* CurrentRecord() const;
    // The centred car's model, or nullptr.
    CarModelParts* CurrentCarModel() const;
    // The slide helper of the current car, or nullptr.
    CarGarageHelper* CurrentHelper() const;
    // Slides the current car aside or back.
    void SlideAside(bool aside);
    // Prices a step onto an item: `amount` while an unowned one is shown, nothing for an owned one.
    void PriceStep(bool owned, int& price, int amount);
    // Steps the colour by `step`.
    void StepColor(int step);
    // Steps the licence plate by `step`.
    void StepLicensePlate(int step);
    // Steps the horn by `step` and plays it.
    void StepHorn(int step);
    // Shows or hides the spoiler on every colour variant of the centred car.
    void ShowSpoiler(bool shown);
    // Shows the darkened or the normal windows on every colour variant of the centred car.
    void ShowDarkenedWindows(bool darkened);
    // Switches a fitting to `choose`, pricing it when the car lacks it.
    void SwitchFitting(bool& selected, bool choose, bool fitted, int price, bool spoiler);
};

}  // namespace mr
