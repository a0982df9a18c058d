#include "art/SpriteLibrary.h"

#include "art/CarCatalog.h"
#include "art/CarPainter.h"
#include "art/Chapter.h"
#include "art/DecoPainter.h"
#include "art/EnemyPainter.h"
#include "art/HintPainter.h"
#include "art/IconPainter.h"
#include "art/ItemPainter.h"
#include "art/LogoPainter.h"
#include "art/ParkingPainter.h"
#include "art/TilePainter.h"
#include "art/UiPainter.h"

namespace mr {

SpriteLibrary SpriteLibrary::Build() {
    SpriteLibrary lib;
    lib.AddCars();
    lib.AddEnemiesAndItems();
    lib.AddTiles();
    lib.AddUi();
    return lib;
}

ImagePtr SpriteLibrary::Get(const std::string& name) const {
    auto it = sprites_.find(name);
    return it == sprites_.end() ? nullptr : it->second;
}

std::vector<std::string> SpriteLibrary::Names() const {
    std::vector<std::string> names;
    for (const auto& entry : sprites_) names.push_back(entry.first);
    return names;
}

void SpriteLibrary::Put(const std::string& name, ImagePtr image) { sprites_[name] = std::move(image); }

void SpriteLibrary::AddCars() {
    const auto& models = CarCatalog::All();
    for (size_t i = 0; i < models.size(); ++i) {
        CarLayers layers = CarPainter::Paint(models[i]);
        std::string car = "car" + std::to_string(i);
        Put(car + "_body", layers.body);
        Put(car + "_trim", layers.trim);
        Put(car + "_windows", layers.windows);
        Put(car + "_windows_dark", layers.windowsDark);
        Put(car + "_spoiler", layers.spoiler);
    }
}

void SpriteLibrary::AddEnemiesAndItems() {
    for (int k = 0; k < EnemyPainter::kCount; ++k) Put("enemy" + std::to_string(k), EnemyPainter::Paint(k));
    Put("item_flag", ItemPainter::Flag());
    Put("item_clock", ItemPainter::Clock());
    Put("item_fuel", ItemPainter::Fuel());
    Put("item_rudder", ItemPainter::Rudder());
    Put("item_mirror", ItemPainter::Mirror());
    Put("item_carburetor", ItemPainter::Carburetor());
}

void SpriteLibrary::AddTiles() {
    for (int ch = 0; ch < Chapter::kCount; ++ch) {
        const std::string& name = Chapter::Get(ch).name;
        Put("road_" + name, TilePainter::Road(ch));
        Put("block_" + name, TilePainter::Block(ch));
        for (int n = 0; n < 4; ++n) {
            Put("wall_" + name + "_" + std::to_string(n), TilePainter::Wall(ch, n));
            Put("deco_" + name + "_" + std::to_string(n), DecoPainter::Deco(ch, n));
        }
        for (int n = 0; n < 2; ++n) Put("roadprop_" + name + "_" + std::to_string(n), DecoPainter::RoadProp(ch, n));
    }
    Put("parking", ParkingPainter::Parking());
    Put("barrier", ParkingPainter::Barrier());
}

void SpriteLibrary::AddUi() {
    Put("ui_panel", UiPainter::Panel());
    Put("ui_button", UiPainter::Button());
    Put("ui_button_round", UiPainter::RoundButton());
    Put("ui_joystick_bg", UiPainter::JoystickBase());
    Put("ui_joystick_handle", UiPainter::JoystickHandle());
    Put("ui_white", UiPainter::White());
    Put("ui_bar", UiPainter::Bar());
    Put("ui_fuel_gauge", UiPainter::FuelGauge());
    Put("ui_fuel_needle", UiPainter::FuelNeedle());
    Put("ui_heart_full", IconPainter::HeartFull());
    Put("ui_heart_empty", IconPainter::HeartEmpty());
    Put("ui_token", IconPainter::Token());
    Put("ui_lock", IconPainter::Lock());
    Put("ui_pause", IconPainter::Pause());
    Put("ui_play", IconPainter::Play());
    Put("ui_gear", IconPainter::Gear());
    Put("ui_arrow_left", IconPainter::Arrow(0));
    Put("ui_arrow_right", IconPainter::Arrow(1));
    Put("ui_arrow_up", IconPainter::Arrow(2));
    Put("ui_arrow_down", IconPainter::Arrow(3));
    Put("ui_clock", IconPainter::Clock());
    Put("ui_fuel", IconPainter::Fuel());
    Put("ui_flag", IconPainter::Flag());
    Put("ui_star", IconPainter::Star());
    Put("ui_garage", IconPainter::Garage());
    Put("ui_home", IconPainter::Home());
    Put("ui_restart", IconPainter::Restart());
    Put("ui_video", IconPainter::Video());
    Put("ui_logo", LogoPainter::Paint());
    for (int n = 0; n < HintPainter::kCount; ++n) Put("hint_" + std::to_string(n), HintPainter::Paint(n));
}

}  // namespace mr
