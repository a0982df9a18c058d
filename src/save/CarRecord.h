#pragma once
// One car's stored record in Data.json: ownership, bought colours and horns, fittings and fuel.
#include <vector>

namespace mr {

struct CarRecord {
    bool statusCar = false;          // the player owns the car
    std::vector<bool> Colors;        // colour variant c bought
    std::vector<bool> horns;         // horn h bought
    int currentHorn = 0;             // carried through the file only
    bool Spoiler = false;            // the car carries the spoiler
    bool darkenedWindow = false;     // the car has darkened windows
    int currentColor = 0;            // colour variant shown
    float fuelCount = 0;             // fuel in the tank, seconds of play
    float maxCountFuel = 0;          // tank capacity, seconds of play

    // The stored fields, in the file's order.
    template <class Self, class Visit>
    static void Fields(Self& r, Visit&& visit) {
        visit("statusCar", r.statusCar);
        visit("Colors", r.Colors);
        visit("horns", r.horns);
        visit("currentHorn", r.currentHorn);
        visit("Spoiler", r.Spoiler);
        visit("darkenedWindow", r.darkenedWindow);
        visit("currentColor", r.currentColor);
        visit("fuelCount", r.fuelCount);
        visit("maxCountFuel", r.maxCountFuel);
    }
};

}  // namespace mr
