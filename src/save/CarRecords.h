#pragma once
// The car records: ownership, bought colours and horns, fittings and fuel of
// the 20 cars, the licence plates and the driven car, kept in Data.json.
#include <functional>
#include <string>
#include <vector>

#include "engine/scene/Behaviour.h"
#include "engine/data/JsonFwd.h"
#include "save/CarRecordSet.h"
#include "save/SaveKeeper.h"

namespace mr {

// Keeps the car records, saves them whole after every change and dresses the garage's cars on load.
class CarRecords : public Cloneable<CarRecords, Behaviour>, public SaveKeeper, public CarRecordSet {
public:
    CarRecords();

    // Number of colour variants a car record holds.
    static constexpr int colorCount = 7;
    // Number of horns a car record holds.
    static constexpr int hornCount = 6;

    // The garage the records dress, when there is one: its plate objects, its cars, and where the
    // customization's plate and horn choice start from.
    struct GarageLook {
        const std::vector<GameObject*>* plates = nullptr;           // the plate objects, by plate index
        std::function<void(size_t car, const CarRecord& record)> dressCar = [](size_t, const CarRecord&) {};
        std::function<void(int plate, int horn)> choicesFrom = [](int, int) {};
    };
    GarageLook garage;                                           // set when the scene has a garage

    // The file name joined to the data directory.
    static constexpr const char* fileName = "Data.json";

    // Resets the records to the game's first-run state, writes them and dresses the garage.
    void WriteFirstRun();
    // The record set as the file holds it.
    Json ToJson() const override;

protected:
    // Clears the bought colours and horns, then loads or writes the first-run file.
    void Start() override;

    // Reads the file's records, brings them into range and copies them into the own ones, then dresses the
    // garage; false when they are unusable.
    bool Take(const Json& file, SaveRepair& repair) override;

private:
    // Brings each loaded tank, fuel and index into range; the own (configured) values stand in for bad ones.
    void BringIntoRange(CarRecordSet& data, const Json& file, SaveRepair& repair) const;
    // Copies loaded records into the own ones, within the bounds of both; lists only where `file` holds them.
    void CopyLoaded(const CarRecordSet& data, const Json& file);
    // Number of licence plate objects of the garage (the own list's length without a garage).
    size_t PlateCount() const;
    // Shows the saved plate alone and hands the plate and horn to the customization.
    void DressPlates();
    // Has each garage car shown with its saved colour, spoiler and windows.
    void DressCars();
    // Nothing bought: every colour and horn list cleared to its full length.
    void ClearBought();
    // The first-run purchases: the first plate and every car's first colour.
    void GiveFirstRunItems();

    // The records as set up with the scene, before any file was read.
    struct Configured {
        std::vector<CarRecord> cars;                                       // every car's record
        int currentLicensePlate = 0, currentCar = 0, currentHorn = 0;   // the choices
    } configured;   // kept at the start, for a reset of the progress
};

}  // namespace mr
