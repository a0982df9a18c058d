#pragma once
// Screen 2, the garage: the car carousel in the world, the fuel gauge, the hearts, the
// buy, play, customize and back buttons, the buy panel, the fuel panel, the licence
// plates and the customization window, wired to the garage behaviours.
#include <functional>

#include "scenes/MainSceneParts.h"

namespace mr {

class CustomizationManager;
class GarageManager;
class PanelFactory;
class TokenOffer;
class UiFactory;

class GarageScreen {
public:
    // Fills screen object `screen` (number 2); returns its garage manager.
    static GarageManager* Build(MainSceneParts& parts, GameObject& screen);

private:
    // Greys `button` while the balance falls short of `price`; the caller adds the line beside it.
    static TokenOffer& OfferOn(MainSceneParts& parts, GameObject& button, Color usable, std::function<int()> price);
    // The title, the hearts and the fuel percentage under the gauge.
    static void BuildReadouts(MainSceneParts& parts, const UiFactory& ui, GameObject& screen, GarageManager& garage,
                              const GameObject* gauge);
    // The licence plates, shown under the centred car.
    static void BuildPlates(MainSceneParts& parts, const UiFactory& ui, GameObject& screen,
                            CustomizationManager& custom);
    // The arrows, the buy, play, customize and back buttons.
    static void BuildButtons(MainSceneParts& parts, const UiFactory& ui, const PanelFactory& panels,
                             GameObject& screen, GarageManager& garage, CustomizationManager& custom);
    // The confirmation panel for buying a car or a customization.
    static void BuildBuyPanel(const UiFactory& ui, const PanelFactory& panels, GameObject& screen,
                              GarageManager& garage, CustomizationManager& custom);
    // The fuel panel shown before a level is started.
    static void BuildFuelPanel(MainSceneParts& parts, const UiFactory& ui, const PanelFactory& panels,
                               GameObject& screen, GarageManager& garage);
};

}  // namespace mr
