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
#include "art/GatePainter.h"
#include "art/ParkingPainter.h"
#include "art/TilePainter.h"
#include "art/UiSpritePainter.h"

namespace mr {

SpriteLibrary SpriteLibrary::Build() {
    SpriteLibrary lib;
    lib.DrawRest();
    return lib;
}

const std::vector<SpriteLibrary::Part>& SpriteLibrary::Parts() {
    static const std::vector<Part> parts = [] {
        std::vector<Part> p = {&SpriteLibrary::AddLoadingScreen, &SpriteLibrary::AddLogo};
        for (int n = 0; n < HintPainter::kCount; ++n) p.push_back([n](SpriteLibrary& lib) { lib.AddHint(n); });
        for (int m = 0; m < CarCatalog::kCount; ++m) p.push_back([m](SpriteLibrary& lib) { lib.AddCar(m); });
        p.push_back(&SpriteLibrary::AddEnemiesAndItems);
        for (int ch = 0; ch < Chapter::kCount; ++ch)
            p.push_back([ch](SpriteLibrary& lib) { lib.AddChapterTiles(ch); });
        p.push_back(&SpriteLibrary::AddParking);
        p.push_back(&SpriteLibrary::AddUi);
        return p;
    }();
    return parts;
}

int SpriteLibrary::PartCount() { return int(Parts().size()); }

int SpriteLibrary::LogoPart() { return 1; }

int SpriteLibrary::HintPart(int n) { return 2 + n; }

std::string SpriteLibrary::HintName(int n) { return "hint_" + std::to_string(n); }

void SpriteLibrary::DrawPart(int n) {
    if (!made_.Claim(n, PartCount())) return;
    Parts()[size_t(n)](*this);
}

void SpriteLibrary::PutHint(int n, ImagePtr picture) {
    if (n >= 0 && n < HintPainter::kCount && made_.Claim(HintPart(n), PartCount())) Put(HintName(n), std::move(picture));
}

void SpriteLibrary::PutLogo(ImagePtr picture) {
    if (made_.Claim(LogoPart(), PartCount())) Put(kLogoName, std::move(picture));
}

void SpriteLibrary::DrawRest() {
    for (int n = 0; n < PartCount(); ++n) DrawPart(n);
}

bool SpriteLibrary::HasPart(int n) const { return made_.Has(n); }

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

void SpriteLibrary::AddCar(int model) {
    CarLayers layers = CarPainter::Paint(CarCatalog::All().at(size_t(model)));
    std::string car = "car" + std::to_string(model);
    Put(car + "_body", layers.body);
    Put(car + "_trim", layers.trim);
    Put(car + "_windows", layers.windows);
    Put(car + "_windows_dark", layers.windowsDark);
    Put(car + "_spoiler", layers.spoiler);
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

void SpriteLibrary::AddChapterTiles(int ch) {
    const std::string& name = Chapter::Get(ch).name;
    Put("road_" + name, TilePainter::Road(ch));
    Put("block_" + name, TilePainter::Block(ch));
    for (int n = 0; n < 4; ++n) {
        Put("wall_" + name + "_" + std::to_string(n), TilePainter::Wall(ch, n));
        Put("deco_" + name + "_" + std::to_string(n), DecoPainter::Deco(ch, n));
    }
    for (int n = 0; n < 2; ++n) Put("roadprop_" + name + "_" + std::to_string(n), DecoPainter::RoadProp(ch, n));
}

void SpriteLibrary::AddParking() {
    Put("parking", ParkingPainter::Parking());
    Put("barrier", ParkingPainter::Barrier());
    Put("gate", GatePainter::Gate());
    Put("item_gate_flag", GatePainter::Flag());
}

void SpriteLibrary::AddLoadingScreen() {
    Put("ui_panel", UiSpritePainter::Panel());
    Put("ui_white", UiSpritePainter::White());
    Put("ui_bar", UiSpritePainter::Bar());
}

void SpriteLibrary::AddLogo() { Put(kLogoName, LogoPainter::Paint()); }

void SpriteLibrary::AddHint(int n) { Put(HintName(n), HintPainter::Paint(n)); }

void SpriteLibrary::AddUi() {
    Put("ui_button", UiSpritePainter::Button());
    Put("ui_button_round", UiSpritePainter::RoundButton());
    Put("ui_joystick_bg", UiSpritePainter::JoystickBase());
    Put("ui_joystick_handle", UiSpritePainter::JoystickHandle());
    Put("ui_fuel_gauge", UiSpritePainter::FuelGauge());
    Put("ui_fuel_needle", UiSpritePainter::FuelNeedle());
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
}

}  // namespace mr
