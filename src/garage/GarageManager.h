#pragma once
// The garage screen: the car carousel, the fuel gauge, the hearts, buying cars
// and fuel, and starting a level with the centred car.
#include <functional>
#include <string>
#include <vector>

#include "garage/StatusBuyButton.h"
#include "menus/HeartSlot.h"
#include "engine/scene/Behaviour.h"
#include "engine/math/Math.h"
#include "engine/ui/PointerEvents.h"
#include "save/CarRecords.h"

namespace mr {

class Animator;
class CustomizationScroller;
class CustomizationManager;
class EventManager;
class PlayerWallet;
class UIButton;
class UIText;

// Runs the garage: steps the carousel, shows the centred car's fuel and sells cars and fuel.
class GarageManager : public Cloneable<GarageManager, Behaviour>, public IBeginDragHandler, public IDragHandler {
public:
    CustomizationScroller* customizationScroller = nullptr;                  // the customization window's swipe panel
    CustomizationManager* customization = nullptr;         // the centred car and the running total
    EventManager* eventManager = nullptr;                  // the bus
    PlayerWallet* wallet = nullptr;                           // pays for cars and fuel
    CarRecords* carRecords = nullptr;                     // the cars owned and their fuel
    std::function<void()> openLevelSelection = [] {};      // the way on, once a car is chosen
    StatusBuyButton statusBuyButton = StatusBuyButton::none;   // buyTokensBuyCar while the car buy panel is open
    UIButton* startLevelButton = nullptr;                  // the fuel panel's start button
    UIText* fuelCountCurrentCar = nullptr;                 // the centred car's fuel percentage, "50%"
    GameObject* fuelArrow = nullptr;                       // the fuel gauge needle
    float targetRotateArrow = 0;                           // the needle's target angle, degrees
    UIText* carPriceText = nullptr;                        // the price shown for the centred car
    UIButton* buyPanelBuyButton = nullptr;                 // the buy panel's confirm button
    Animator* playThisCar = nullptr;                       // the play button
    Animator* BuyMoreFuel = nullptr;                       // the fuel panel shown before a level starts
    Animator* buyPanel = nullptr;                          // the confirmation panel for buying
    GameObject* parentSwipe = nullptr;                     // the carousel, parent of the car objects
    std::vector<GameObject*> carouselCars;                 // the car objects, in carousel order
    Vec3 target;                                           // the carousel's target position
    float speed = 20;                                      // carousel speed, world units per second
    bool nextMove = true;                                  // the carousel is at rest and takes a step
    int maxCountSwipe = 0;                                 // number of cars in the carousel
    int currentCountSwipe = 0;                             // carousel index of the centred car
    float distanceXScroll = 0;                             // x distance between carousel slots
    std::vector<UIText*> carPrice;                         // each car's price as shown, by car index
    std::vector<int> carPrices;                            // each car's price in tokens (or not for sale), by car index
    std::vector<std::string> carNames;                     // what each car is, for the buy question ("sedan"), by car index
    int countPriceCar = 0;                                 // the price of the car in the buy panel
    int fuelPrice = 0;                                     // tokens for a quarter tank (from the content)

    // The text the buy panel shows when the balance is short of the price.
    static constexpr const char* notEnoughTokensText = "Not enough tokens";

    // Subscribes the hearts, refreshes the lives and the fuel gauge; the garage screen was chosen.
    void OpenGarage();
    // The way out: unsubscribes the hearts.
    void ExitFromTheGarage();
    // Updates the fuel gauge for the centred car.
    void AllStatusForCurrentCar();
    // Enables the start button exactly when the current car's tank is not empty.
    void CheckCurrentCarFuelCount();
    // Whether the centred car's tank is full (bought fuel would add nothing).
    bool TankIsFull() const;
    // Opens the buy panel for the centred car.
    void BuyCar();
    // Confirms buying the centred car.
    void ConfirmCarPurchase();
    // The play button: opens the fuel panel.
    void CheckCarStatusAndLoadNextScreen();
    // The fuel panel's buy-fuel button: fuelPrice tokens for a quarter tank.
    void BuyMoreFuelForCurrentCar();
    // The fuel panel's start button.
    void StartGameLevel();
    // The fuel panel's close button.
    void ClosePanelStartGameLevel();
    // Starts the carousel routine and the customization window's routine.
    void StartSmoothMove();
    // Steps the carousel to the next car.
    void RightScroll();
    // Steps the carousel to the previous car.
    void LeftScroll();

    // A horizontal drag steps the carousel.
    void OnBeginDrag(PointerEventData& e) override;
    // Drag updates are ignored.
    void OnDrag(PointerEventData& e) override;

    // The heart slots, each with its empty mark (at least six, set with the scene).
    void SetHearts(std::vector<HeartSlot> slots) { hearts = std::move(slots); }

    // The tokens car `index` costs, or not for sale.
    int PriceOf(int index) const;
    // The tokens the purchase in the buy panel costs: the car's price, or the customization total.
    int BuyPanelPrice() const;
    // What the buy panel sells, as its price line names it ("Sedan", "Colour and horn").
    std::string BuyPanelGoods() const;

protected:
    // Measures the carousel and opens the play button.
    void Start() override;
    // The needle's routine stops whenever the garage is hidden: it starts again with each showing.
    void OnEnable() override;

private:
    // The record of car `index`, or nullptr when there is none.
    CarRecord* Record(int index) const;
    // Car index of the car the customization calls current.
    int CurrentCarIndex() const;

    std::vector<HeartSlot> hearts;     // the heart slots
    long needleRoutine = 0;            // the running needle routine
    long smoothMoveRoutine = 0;        // the running carousel routine, so that a restart replaces it
    long windowRoutine = 0;            // the running window routine of customizationScroller, likewise

    // Redraws the hearts on every lives event while the garage is open.
    void CheckCountLives(char c, int n);
    // Waits a second, lets input through again and, when `load`, records the car and opens the level selection.
    Routine TimeLoadGameLevel(bool load);
    // Turns the needle towards its target, every frame.
    Routine SmoothRotateArrow();
    // Moves the carousel towards its target, every frame.
    Routine SmoothMove();
    // Shows the price of the car at the centred index when it is not owned.
    void ShowPriceOfCentredCar();
    // Whether the fuel panel's image blocks input behind it.
    void SetFuelPanelBlocking(bool blocking);
};

}  // namespace mr
