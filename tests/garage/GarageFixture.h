#pragma once
// A garage in a scene of its own: a carousel of four cars, the centre marker, the
// panels and buttons with open/close animators, the wallet and the car records.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "engine/data/Json.h"
#include "support/CarObject.h"
#include "core/EventManager.h"
#include "core/SoundManager.h"
#include "save/CarPrice.h"
#include "scenes/GameSession.h"
#include "garage/CarGarageHelper.h"
#include "garage/CurrentCarIndexInMenu.h"
#include "garage/CustomizationManager.h"
#include "garage/GarageManager.h"
#include "engine/animation/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/contacts/Collider2D.h"
#include "engine/scene/Scene.h"
#include "engine/data/Storage.h"
#include "engine/platform/Time.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UIImage.h"
#include "engine/ui/UIText.h"
#include "save/CarRecords.h"
#include "save/PlayerWallet.h"
#include "support/RuntimeReset.h"
#include "support/TempDir.h"

namespace mr::test {

// Builds the garage, starts it and steps frames.
class GarageFixture : public ::testing::Test {
protected:
    static constexpr int carObjects = 4;      // cars in the carousel
    static constexpr int variants = 4;        // colour variants of each car
    static constexpr float spacing = 5;       // x distance between cars

    TempDir data;                  // the data directory of this test
    std::filesystem::path dir{data.path};
    Scene scene{"Main"};
    EventManager* bus = nullptr;
    SoundManager* sounds = nullptr;
    PlayerWallet* wallet = nullptr;
    CarRecords* records = nullptr;
    CustomizationManager* custom = nullptr;
    GarageManager* garage = nullptr;
    GameObject* carousel = nullptr;
    std::vector<GameObject*> cars;   // the car objects, by car index
    std::vector<GameObject*> plates;  // the licence plate objects
    std::vector<HeartSlot> hearts;    // the heart slots
    std::pair<int, int> told{-1, -1};   // the last tokens event the displays were told: balance and price

    void SetUp() override {
        ASSERT_TRUE(ResetRuntime(data.path));
        AudioSource::DrainOneShots();
        Build();
        bus->CheckCountTokensEvent.Subscribe(this, &GarageFixture::Tell);
        scene.Begin();
        Step(1);   // the save keepers load first, as in the game, where the garage opens later
        garage->gameObject->SetActive(true);
        garage->OpenGarage();
        garage->StartSmoothMove();
        Step(1);
    }


    // Records a tokens event.
    void Tell(int tokens, int price) { told = {tokens, price}; }

    // An animator whose "Open" and "Close" triggers switch between the states Open and Closed.
    static Animator& OpenClose(GameObject& o) {
        static const AnimatorControllerPtr controller = [] {
            auto c = std::make_shared<AnimatorController>();
            c->states = {{"Closed", nullptr, 1}, {"Open", nullptr, 1}};
            c->defaultState = "Closed";
            c->transitions = {{"", "Open", {{AnimatorCondition::Trigger, "Open"}}, false, 1},
                              {"", "Closed", {{AnimatorCondition::Trigger, "Close"}}, false, 1}};
            return c;
        }();
        Animator& a = o.AddComponent<Animator>();
        a.controller = controller;
        return a;
    }

    // A car object: colour variants, each with windows (normal, darkened) and a spoiler; variant 0 shown.
    GameObject& MakeCar(GameObject& parent, int index) {
        GameObject& car = parent.AddChild("Car" + std::to_string(index));
        car.transform.localPosition = Vec3(spacing * float(index), 0, 0);
        AddColorVariants(car, variants);
        car.AddComponent<Collider2D>(Collider2D::Box({2, 1}));
        return car;
    }

    void Build() {
        GameObject& managers = scene.CreateObject("Managers");
        bus = &managers.AddComponent<EventManager>();
        sounds = &managers.AddComponent<SoundManager>();
        sounds->audioSource = &managers.AddComponent<AudioSource>();
        for (int h = 0; h < 6; ++h) {
            sounds->horns.push_back(std::make_shared<AudioClip>());
            sounds->horns.back()->name = "Horn" + std::to_string(h);
        }
        wallet = &managers.AddComponent<PlayerWallet>();
        wallet->livesCount = 3;
        wallet->maxLivesCount = 5;
        records = &managers.AddComponent<CarRecords>();
        for (auto& car : records->cars) car.fuelCount = car.maxCountFuel = 100;
        records->cars[0].statusCar = true;
        records->cars[2].statusCar = true;

        GameObject& screen = scene.CreateObject("Garage");
        screen.SetActive(false);
        garage = &screen.AddComponent<GarageManager>();
        garage->fuelPrice = 250;
        screen.AddComponent<UIImage>();
        carousel = &screen.AddChild("Carousel");
        for (int i = 0; i < carObjects; ++i) cars.push_back(&MakeCar(*carousel, i));
        garage->parentSwipe = carousel;
        garage->carouselCars = cars;
        GameObject& marker = screen.AddChild("Centre");
        marker.AddComponent<Collider2D>(Collider2D::Box({0.5f, 0.5f}));
        CurrentCarIndexInMenu& centre = marker.AddComponent<CurrentCarIndexInMenu>();
        garage->fuelArrow = &screen.AddChild("Needle");
        garage->fuelCountCurrentCar = &screen.AddChild("FuelText").AddComponent<UIText>();
        garage->carPriceText = &screen.AddChild("PriceText").AddComponent<UIText>();
        for (const char* price : {"0", "1 500", "2 000", "free"}) {
            UIText& text = screen.AddChild("Price").AddComponent<UIText>();
            text.text = price;
            garage->carPrice.push_back(&text);
            garage->carPrices.push_back(CarPrice::FromText(price));
        }
        garage->startLevelButton = &screen.AddChild("StartLevelButton").AddComponent<UIButton>();
        garage->buyPanelBuyButton = &screen.AddChild("BuyConfirmButton").AddComponent<UIButton>();
        garage->playThisCar = &OpenClose(screen.AddChild("PlayCarButton"));
        GameObject& fuelPanel = screen.AddChild("FuelPanel");
        fuelPanel.AddComponent<UIImage>().raycastTarget = false;
        garage->BuyMoreFuel = &OpenClose(fuelPanel);
        garage->buyPanel = &OpenClose(screen.AddChild("BuyPanel"));
        for (int h = 0; h < 6; ++h) {
            GameObject& slot = screen.AddChild("Heart" + std::to_string(h));
            hearts.push_back({&slot, &slot.AddChild("Empty")});
        }
        garage->SetHearts(hearts);

        GameObject& window = scene.CreateObject("Customization");
        custom = &window.AddComponent<CustomizationManager>();
        custom->prices = {1000, 777, 220, 280, 450};   // colour, plate, horn, windows, spoiler
        window.AddComponent<UIImage>().raycastTarget = false;
        for (int i = 0; i < carObjects; ++i) {
            custom->cars[i] = cars[i]->GetComponent<CarModelParts>();
            custom->carGarageHelpers.push_back(&cars[i]->AddComponent<CarGarageHelper>());
        }
        for (int p = 0; p < 3; ++p) {
            GameObject& plate = window.AddChild("Plate" + std::to_string(p));
            plate.SetActive(p == 0);
            plates.push_back(&plate);
        }
        custom->licensePlate = plates;
        custom->currentCarIndexInMenu = &centre;
        custom->garageManager = garage;
        custom->BuyPanelDescriptionText = &window.AddChild("Description").AddComponent<UIText>();
        custom->customButton = &OpenClose(window.AddChild("CustomizeButton"));
        custom->buyCar = &OpenClose(window.AddChild("BuyCarButton"));
        custom->backToMenu = &OpenClose(window.AddChild("GarageBackButton"));
        custom->LeftAndRightButtons = &OpenClose(window.AddChild("Arrows"));
        custom->Customize_window = &OpenClose(window.AddChild("Window"));
        ConnectSession();
    }

    // Hands the managers to each other as the main scene does.
    void ConnectSession() {
        GameSession& session = scene.CreateObject("Session").AddComponent<GameSession>();
        session.events = bus;
        session.sounds = sounds;
        session.wallet = wallet;
        session.cars = records;
        session.customization = custom;
        session.garage = garage;
        session.Connect();
    }

    // Steps `frames` frames of 1/60 s.
    void Step(int frames) {
        for (int f = 0; f < frames; ++f) {
            Time::Advance(1.f / 60);
            scene.Frame();
        }
    }

    // The record of car `index`.
    CarRecord& Car(int index) { return records->cars[size_t(index)]; }

    // The parsed content of a save file.
    Json Saved(const std::string& name) const {
        std::ifstream in(dir / name, std::ios::binary);
        std::stringstream ss;
        ss << in.rdbuf();
        return Json::parse(ss.str());
    }

    // Steps the carousel to car `index` and lets it come to rest there.
    void CentreCar(int index) {
        while (garage->currentCountSwipe < index) {
            garage->RightScroll();
            Step(40);
        }
        while (garage->currentCountSwipe > index) {
            garage->LeftScroll();
            Step(40);
        }
    }
};

}  // namespace mr::test
