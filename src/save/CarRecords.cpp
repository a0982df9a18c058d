/*
 * Holds the car records between the save file and the garage. Start sets the scene's values aside,
 * empties the purchases and opens the file, falling back to the first-run items when that fails.
 * Take reads a file into a separate set, brings it into range, copies it over the own records and
 * then dresses the garage. The own values serve as fallbacks on the way, so they must stay
 * untouched until the copy.
 */
#include "save/CarRecords.h"

#include <algorithm>

#include "engine/data/Json.h"
#include "save/RecordFields.h"

namespace mr {

namespace {

// Whether `index` names an entry of a list of `count` entries.
bool InRange(int index, size_t count) { return index >= 0 && size_t(index) < count; }

// Shows or hides `object` when it exists.
void Show(GameObject* object, bool shown) {
    if (object) object->SetActive(shown);
}

}  // namespace

CarRecords::CarRecords() : SaveKeeper(fileName, {"cars"}) {}

Json CarRecords::ToJson() const {
    Json j = RecordToJson(static_cast<const CarRecordSet&>(*this));
    // A run that ran dry leaves no fuel, never less.
    for (size_t i = 0; i < cars.size(); ++i) j["cars"][i]["fuelCount"] = cars[i].fuelCount > 0 ? cars[i].fuelCount : 0.f;
    return j;
}

void CarRecords::Start() {
    // Must come before the file is opened, since loading overwrites these values and WriteFirstRun
    // returns to them.
    configured = {cars, currentLicensePlate, currentCar, currentHorn};
    ClearBought();
    if (OpenFile()) return;
    GiveFirstRunItems();
    Saved();
}

// Gives the lists their full length as well, which the writes to colour 0 elsewhere rely on.
void CarRecords::ClearBought() {
    for (CarRecord& car : cars) car.Colors = std::vector<bool>(colorCount, false);
    for (CarRecord& car : cars) car.horns = std::vector<bool>(hornCount, false);
}

void CarRecords::GiveFirstRunItems() {
    // At least one entry, so that plate 0 can be marked even with no plate objects and an empty
    // list.
    LicensePlate = std::vector<bool>(std::max<size_t>(1, PlateCount()), false);
    LicensePlate[0] = true;
    for (CarRecord& car : cars) car.Colors[0] = true;
}

void CarRecords::WriteFirstRun() {
    cars = configured.cars;
    currentLicensePlate = configured.currentLicensePlate;
    currentCar = configured.currentCar;
    currentHorn = configured.currentHorn;
    // The configured cars bring their own colour and horn lists along, so these are emptied after
    // the copy and before the first items are given.
    ClearBought();
    GiveFirstRunItems();
    Saved();
    DressPlates();
    DressCars();
}

size_t CarRecords::PlateCount() const {
    if (garage.plates) return garage.plates->size();
    return LicensePlate.size();
}

bool CarRecords::Take(const Json& file, SaveRepair& repair) {
    CarRecordSet data;
    // A new set starts with 20 blank records, which must not pass for cars read from the file.
    data.cars.clear();
    if (!RecordFromJson(file, data)) return false;
    BringIntoRange(data, file, repair);
    CopyLoaded(data, file);
    DressPlates();
    DressCars();
    return true;
}

void CarRecords::BringIntoRange(CarRecordSet& data, const Json& file, SaveRepair& repair) const {
    repair.Cut("cars", data.cars, cars.size());
    if (garage.plates) repair.Cut("LicensePlate", data.LicensePlate, PlateCount());
    for (size_t i = 0; i < cars.size() && i < data.cars.size(); ++i) {
        CarRecord& saved = data.cars[i];
        const std::string key = "cars[" + std::to_string(i) + "].";
        repair.Cut(key + "Colors", saved.Colors, colorCount);
        repair.Cut(key + "horns", saved.horns, hornCount);
        if (cars[i].maxCountFuel > 0) repair.PositiveOr(key + "maxCountFuel", saved.maxCountFuel, cars[i].maxCountFuel);
        // The tank is repaired first because it is the upper limit here: with a tank of 60 the
        // fuel's range is 0 to 60. Without a positive tank the fuel is left alone.
        if (saved.maxCountFuel > 0) repair.Clamp(key + "fuelCount", saved.fuelCount, 0, saved.maxCountFuel);
        repair.IndexOr(key + "currentColor", saved.currentColor, cars[i].Colors.size(), cars[i].currentColor);
    }
    // Counts the plate list that will be in force after the copy, the file's or else the own one,
    // and takes the garage's count if larger. With no garage, an empty own list and 5 plates in
    // the file, indices 0 to 4 are valid.
    const size_t plates = std::max(PlateCount(), file.contains("LicensePlate") ? data.LicensePlate.size()
                                                                                 : LicensePlate.size());
    repair.IndexOr("currentLicensePlate", data.currentLicensePlate, plates, currentLicensePlate);
    repair.IndexOr("currentCar", data.currentCar, cars.size(), currentCar);
    repair.IndexOr("currentHorn", data.currentHorn, hornCount, currentHorn);
}

void CarRecords::CopyLoaded(const CarRecordSet& data, const Json& file) {
    for (size_t i = 0; i < cars.size(); ++i) {
        CarRecord& car = cars[i];
        if (i >= data.cars.size()) {
            car.Colors[0] = true;   // a car the file does not hold stays as configured, colour 0 owned
            continue;
        }
        const CarRecord& saved = data.cars[i];
        // Copies only the entries both lists have: with 3 saved colours, entries 3 to 6 keep their
        // own values.
        for (size_t c = 0; c < car.Colors.size() && c < saved.Colors.size(); ++c) car.Colors[c] = saved.Colors[c];
        car.statusCar = saved.statusCar;
        car.Spoiler = saved.Spoiler;
        if (file["cars"][i].contains("horns")) car.horns = saved.horns;
        car.currentHorn = saved.currentHorn;
        car.darkenedWindow = saved.darkenedWindow;
        car.currentColor = saved.currentColor;
        car.fuelCount = saved.fuelCount;
        car.maxCountFuel = saved.maxCountFuel;
    }
    // Asks the file itself, because an empty list in the data could also mean that the key is
    // absent.
    if (file.contains("LicensePlate")) LicensePlate = data.LicensePlate;
    currentLicensePlate = data.currentLicensePlate;
    currentCar = data.currentCar;
    currentHorn = data.currentHorn;
}

void CarRecords::DressPlates() {
    if (!garage.plates) return;
    const std::vector<GameObject*>& plates = *garage.plates;
    // Only the saved plate is shown (the garage builds plate 0 shown).
    if (InRange(currentLicensePlate, plates.size()))
        for (size_t p = 0; p < plates.size(); ++p) Show(plates[p], int(p) == currentLicensePlate);
    garage.choicesFrom(currentLicensePlate, currentHorn);
}

void CarRecords::DressCars() {
    // Needs no check for a garage, since dressCar does nothing until a garage sets it.
    for (size_t i = 0; i < cars.size(); ++i) garage.dressCar(i, cars[i]);
}

}  // namespace mr
