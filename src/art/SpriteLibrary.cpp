/*
 * Turns a fixed, numbered list of painting jobs into images stored by name. Parts() builds the
 * list once, and a job runs only after made_ grants its number, so drawing piecemeal, drawing the
 * rest at the end and handing in a picture painted elsewhere can be mixed. Jobs end in Put(),
 * which fills the map that Get() and Names() read. MazePictures() is a second list, of painters
 * that take a size; Pieces() reuses its chapter entries at the standard tile size.
 */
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
#include "art/ArrowPainter.h"
#include "art/SmokePainter.h"
#include "art/BridgePainter.h"
#include "art/GatePainter.h"
#include "art/ParkingPainter.h"
#include "art/PixelCanvas.h"
#include "art/TilePainter.h"
#include "art/UiSpritePainter.h"

namespace mr {

namespace {
// A picture laid out at the sprites' own scale, at `size` pixels per unit.
ImagePtr Resized(ImagePtr laidOut, int size) {
    return size == int(laidOut->pixelsPerUnit) ? laidOut : PixelCanvas::Resized(*laidOut, size);
}
}  // namespace

SpriteLibrary SpriteLibrary::Build() {
    SpriteLibrary lib;
    lib.DrawRest();
    return lib;
}

// The list is built on the first call and shared from then on. Building it only stores callables;
// nothing is painted until a part is run.
const std::vector<SpriteLibrary::Part>& SpriteLibrary::Parts() {
    static const std::vector<Part> parts = [] {
        // These two must stay first: LogoPart() returns 1 and HintPart() counts from 2.
        std::vector<Part> p = {&SpriteLibrary::AddLoadingScreen, &SpriteLibrary::AddLogo};
        for (int n = 0; n < HintPainter::kCount; ++n) p.push_back([n](SpriteLibrary& lib) { lib.AddHint(n); });
        for (int m = 0; m < CarCatalog::kCount; ++m) p.push_back([m](SpriteLibrary& lib) { lib.AddCar(m); });
        // The rest a sprite a part: each part stays short enough to leave the frame it runs in responsive.
        for (Piece piece : Pieces())
            p.push_back([piece = std::move(piece)](SpriteLibrary& lib) { lib.Put(piece.name, piece.paint()); });
        return p;
    }();
    return parts;
}

int SpriteLibrary::PartCount() { return int(Parts().size()); }

int SpriteLibrary::LogoPart() { return 1; }

// Hint 0 is part 2, after the loading screen and the title, and hint 3 is part 5. The number is
// not checked here; one past the last hint would name the first car's part.
int SpriteLibrary::HintPart(int n) { return 2 + n; }

std::string SpriteLibrary::HintName(int n) { return "hint_" + std::to_string(n); }

// The claim comes before the painting and is shared with PutHint() and PutLogo(), so whichever
// reaches a part first supplies its sprite and the later one does nothing.
void SpriteLibrary::DrawPart(int n) {
    if (!made_.Claim(n, PartCount())) return;
    Parts()[size_t(n)](*this);
}

// The range is tested before the claim because HintPart() of a wrong number can still be a valid
// part: -1 gives 1, the title, which would then count as made without its sprite.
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

// find() leaves the map untouched, whereas operator[] would add an empty entry. A sprite whose
// part is not drawn yet also gives nullptr.
ImagePtr SpriteLibrary::Get(const std::string& name) const {
    auto it = sprites_.find(name);
    return it == sprites_.end() ? nullptr : it->second;
}

// The map iterates in key order, which gives the sorting. Only sprites stored so far are listed.
std::vector<std::string> SpriteLibrary::Names() const {
    std::vector<std::string> names;
    for (const auto& entry : sprites_) names.push_back(entry.first);
    return names;
}

// Each chapter gives twelve entries: road, block, four walls, four decorations and two road props.
// The items follow once, with chapter -1.
const std::vector<SpriteLibrary::MazePicture>& SpriteLibrary::MazePictures() {
    static const std::vector<MazePicture> tiles = [] {
        std::vector<MazePicture> t;
        for (int ch = 0; ch < Chapter::kCount; ++ch) {
            const std::string& name = Chapter::Get(ch).name;
            t.push_back({"road_" + name, ch, [ch](int size) { return TilePainter::Road(ch, size); }});
            t.push_back({"block_" + name, ch, [ch](int size) { return TilePainter::Block(ch, size); }});
            for (int n = 0; n < 4; ++n)
                t.push_back({"wall_" + name + "_" + std::to_string(n), ch, [ch, n](int size) { return TilePainter::Wall(ch, n, size); }});
            for (int n = 0; n < 4; ++n)
                t.push_back({"deco_" + name + "_" + std::to_string(n), ch, [ch, n](int size) { return DecoPainter::Deco(ch, n, size); }});
            // RoadProp() takes no size, so its picture is painted at its own scale and then
            // resampled, while the painters above are handed the size directly.
            for (int n = 0; n < 2; ++n)
                t.push_back({"roadprop_" + name + "_" + std::to_string(n), ch, [ch, n](int size) {
                                 return Resized(DecoPainter::RoadProp(ch, n), size);
                             }});
        }
        // The painter's pointer is copied into the job, since the temporary list is gone once the
        // loop ends.
        for (const auto& item : std::initializer_list<std::pair<const char*, ImagePtr (*)()>>{
                 {"item_flag", ItemPainter::Flag},
                 {"item_clock", ItemPainter::Clock},
                 {"item_fuel", ItemPainter::Fuel},
                 {"item_rudder", ItemPainter::Rudder},
                 {"item_mirror", ItemPainter::Mirror},
                 {"item_carburetor", ItemPainter::Carburetor}})
            t.push_back({item.first, -1, [paint = item.second](int size) { return Resized(paint(), size); }});
        return t;
    }();
    return tiles;
}

void SpriteLibrary::Put(const std::string& name, ImagePtr image) { sprites_[name] = std::move(image); }

// All layers of a model come out of one paint call and so form one part; model 2 gives car2_body,
// car2_trim, car2_windows, car2_windows_dark and car2_spoiler.
void SpriteLibrary::AddCar(int model) {
    CarLayers layers = CarPainter::Paint(CarCatalog::All().at(size_t(model)));
    std::string car = "car" + std::to_string(model);
    Put(car + "_body", layers.body);
    Put(car + "_trim", layers.trim);
    Put(car + "_windows", layers.windows);
    Put(car + "_windows_dark", layers.windowsDark);
    Put(car + "_spoiler", layers.spoiler);
}

void SpriteLibrary::AddLoadingScreen() {
    Put("ui_panel", UiSpritePainter::Panel());
    Put("ui_white", UiSpritePainter::White());
    Put("ui_bar", UiSpritePainter::Bar());
}

void SpriteLibrary::AddLogo() { Put(kLogoName, LogoPainter::Paint()); }

void SpriteLibrary::AddHint(int n) { Put(HintName(n), HintPainter::Paint(n)); }

// Each entry becomes a part of its own, so adding or moving one shifts the numbers of the parts
// behind it but not those of the title, hints or cars.
std::vector<SpriteLibrary::Piece> SpriteLibrary::Pieces() {
    std::vector<Piece> p;
    for (int k = 0; k < EnemyPainter::kCount; ++k) p.push_back({"enemy" + std::to_string(k), [k] { return EnemyPainter::Paint(k); }});
    p.insert(p.end(), {{"item_flag", ItemPainter::Flag},
                       {"item_clock", ItemPainter::Clock},
                       {"item_fuel", ItemPainter::Fuel},
                       {"item_rudder", ItemPainter::Rudder},
                       {"item_mirror", ItemPainter::Mirror},
                       {"item_carburetor", ItemPainter::Carburetor}});
    // Items carry chapter -1 and so never match here; they were added just above, and taking them
    // again would make two parts for one name.
    for (int ch = 0; ch < Chapter::kCount; ++ch) {
        for (const MazePicture& tile : MazePictures())
            if (tile.chapter == ch) p.push_back({tile.name, [paint = tile.paint] { return paint(TilePainter::kTile); }});
    }
    // Painters without arguments are stored directly; Arrow() needs a direction, so its four
    // entries wrap it: 0 left, 1 right, 2 up, 3 down.
    p.insert(p.end(), {{"parking", ParkingPainter::Parking},
                       {"barrier", ParkingPainter::Barrier},
                       {"gate", GatePainter::Gate},
                       {"item_gate_flag", GatePainter::Flag},
                       {"one_way", ArrowPainter::OneWay},
                       {"smoke_can", SmokePainter::Can},
                       {"smoke_cloud", SmokePainter::Cloud},
                       {"bridge", BridgePainter::Bridge},
                       {"ui_button", UiSpritePainter::Button},
                       {"ui_button_round", UiSpritePainter::RoundButton},
                       {"ui_joystick_bg", UiSpritePainter::JoystickBase},
                       {"ui_joystick_handle", UiSpritePainter::JoystickHandle},
                       {"ui_fuel_gauge", UiSpritePainter::FuelGauge},
                       {"ui_fuel_needle", UiSpritePainter::FuelNeedle},
                       {"ui_heart_full", IconPainter::HeartFull},
                       {"ui_heart_empty", IconPainter::HeartEmpty},
                       {"ui_token", IconPainter::Token},
                       {"ui_lock", IconPainter::Lock},
                       {"ui_pause", IconPainter::Pause},
                       {"ui_play", IconPainter::Play},
                       {"ui_gear", IconPainter::Gear},
                       {"ui_arrow_left", [] { return IconPainter::Arrow(0); }},
                       {"ui_arrow_right", [] { return IconPainter::Arrow(1); }},
                       {"ui_arrow_up", [] { return IconPainter::Arrow(2); }},
                       {"ui_arrow_down", [] { return IconPainter::Arrow(3); }},
                       {"ui_clock", IconPainter::Clock},
                       {"ui_fuel", IconPainter::Fuel},
                       {"ui_flag", IconPainter::Flag},
                       {"ui_star", IconPainter::Star},
                       {"ui_garage", IconPainter::Garage},
                       {"ui_home", IconPainter::Home},
                       {"ui_restart", IconPainter::Restart},
                       {"ui_video", IconPainter::Video}});
    return p;
}

}  // namespace mr
