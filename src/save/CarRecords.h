#pragma once
// The car records: ownership, bought colours and horns, fittings and fuel of
// the 20 cars, the licence plates and the driven car, kept in Data.json.
#include <functional>
#include <string>
#include <vector>

#include "engine/scene/Behaviour.h"
#include "engine/data/JsonFwd.h"
#include "save/SaveRepair.h"

namespace mr {

// Keeps the car records, saves them whole after every change and dresses the garage's cars on load.
class CarRecords : public Cloneable<CarRecords, Behaviour> {
public:
    // Number of cars the game has.
    static constexpr int carCount = 20;
    // Number of colour variants a car record holds.
    static constexpr int colorCount = 7;
    // Number of horns a car record holds.
    static constexpr int hornCount = 6;

    // One car's record.
    struct Cars {
        bool statusCar = false;          // the player owns the car
        std::vector<bool> Colors;        // colour variant c bought
        std::vector<bool> horns;         // horn h bought
        int currentHorn = 0;             // carried through the file only
        bool Spoiler = false;            // the car carries the spoiler
        bool darkenedWindow = false;     // the car has darkened windows
        int currentColor = 0;            // colour variant shown
        float fuelCount = 0;             // fuel in the tank, seconds of play
        float maxCountFuel = 0;          // tank capacity, seconds of play

        // The record as the file holds it, keys in declaration order.
        Json ToJson() const;
        // Reads the keys present in `j`; false when `j` is not an object or a value has the wrong type.
        bool FromJson(const Json& j);
    };

    // The records as read from the file.
    struct LoadData {
        std::vector<Cars> cars = std::vector<Cars>(carCount);   // as many as the file holds once read
        std::vector<bool> LicensePlate;                          // plates bought
        int currentLicensePlate = 0;                             // plate shown
        int currentCar = 0;                                      // car driven in levels
        int currentHorn = 0;                                     // horn the customization starts from

        // Reads the keys present in `j`; false when `j` is not an object or a value has the wrong type.
        bool FromJson(const Json& j);
    };

    // The garage the records dress, when there is one: its plate objects and car objects, and where
    // the customization's plate and horn choice start from.
    struct GarageLook {
        const std::vector<GameObject*>* plates = nullptr;           // the plate objects, by plate index
        const std::vector<GameObject*>* cars = nullptr;             // the car objects, by car index
        std::function<void(int plate, int horn)> choicesFrom = [](int, int) {};
    };
    GarageLook garage;                                           // set when the scene has a garage

    std::vector<Cars> cars = std::vector<Cars>(carCount);   // one record per car, by car index
    std::vector<bool> LicensePlate;                          // plate p bought (one entry per plate object)
    int currentLicensePlate = 0;                             // index of the plate shown
    int currentCar = 0;                                      // index of the car levels are driven with
    int currentHorn = 0;                                     // horn the customization's choice starts from

    // The file name joined to the data directory.
    static constexpr const char* fileName = "Data.json";

    // Writes the whole record set to Data.json.
    void Saved();
    // Resets the records to the game's first-run state, writes them and dresses the garage.
    void WriteFirstRun();
    // The record set as the file holds it, keys in declaration order.
    Json ToJson() const;
    // Shows colour variant `color` of car object `car` alone, and on every variant the spoiler exactly when
    // `spoiler` and the darkened windows (else the normal ones) exactly when `darkened`.
    static void DressCar(GameObject& car, int color, bool spoiler, bool darkened);

protected:
    // Clears the bought colours and horns, then loads or writes the first-run file.
    void Start() override;

private:
    // Reads the file, brings it into range and copies it into the records, then dresses the garage; false
    // when it is unusable.
    bool Load(const std::string& text, SaveRepair& repair);
    // Brings each loaded tank, fuel and index into range; the own (configured) values stand in for bad ones.
    void BringIntoRange(LoadData& data, const Json& file, SaveRepair& repair) const;
    // Copies loaded records into the own ones, within the bounds of both; lists only where `file` holds them.
    void CopyLoaded(const LoadData& data, const Json& file);
    // Number of licence plate objects of the garage (the own list's length without a garage).
    size_t PlateCount() const;
    // Shows the saved plate alone and hands the plate and horn to the customization.
    void DressPlates();
    // Shows each garage car's saved colour, spoiler and windows.
    void DressCars();
    // Nothing bought: every colour and horn list cleared to its full length.
    void ClearBought();
    // The first-run purchases: the first plate and every car's first colour.
    void GiveFirstRunItems();

    // The records as set up with the scene, before any file was read.
    struct Configured {
        std::vector<Cars> cars;                                       // every car's record
        int currentLicensePlate = 0, currentCar = 0, currentHorn = 0;   // the choices
    } configured;   // kept at the start, for a reset of the progress
};

}  // namespace mr
