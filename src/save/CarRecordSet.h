#pragma once
// The car records as Data.json holds them: every car's record, the licence plates and the choices.
#include <vector>

#include "save/CarRecord.h"

namespace mr {

struct CarRecordSet {
    // Number of cars the game has.
    static constexpr int carCount = 20;

    std::vector<CarRecord> cars = std::vector<CarRecord>(carCount);   // one record per car, by car index
    std::vector<bool> LicensePlate;                                    // plate p bought (one entry per plate object)
    int currentLicensePlate = 0;                                       // index of the plate shown
    int currentCar = 0;                                                // index of the car levels are driven with
    int currentHorn = 0;                                               // horn the customization's choice starts from

    // The stored fields, in the file's order.
    template <class Self, class Visit>
    static void Fields(Self& r, Visit&& visit) {
        visit("cars", r.cars);
        visit("LicensePlate", r.LicensePlate);
        visit("currentLicensePlate", r.currentLicensePlate);
        visit("currentCar", r.currentCar);
        visit("currentHorn", r.currentHorn);
    }
};

}  // namespace mr
