#pragma once
// The parts that set the car models apart: beds, roof signs, scoops, cages and the like.
#include "art/CarSketch.h"

namespace mr {

class CarFeatures {
public:
    // Draws the extra parts of the sketch's model on its layers.
    static void Draw(CarSketch& s);

private:
    // Roof rails of the estate.
    static void Estate(CarSketch& s);
    // The open load bed of the pickup.
    static void PickupBed(CarSketch& s);
    // Roof ribs and rear door seam of the van.
    static void Van(CarSketch& s);
    // Engine cover slats and side intakes of the sports car.
    static void Sports(CarSketch& s);
    // Hood scoop and twin stripes of the muscle car.
    static void Muscle(CarSketch& s);
    // Open cockpit with two seats (roadster and buggy).
    static void Cockpit(CarSketch& s, float from, float to);
    // Roll hoops of the roadster.
    static void Roadster(CarSketch& s);
    // Fender flares, canvas top ribs and spare wheel of the jeep.
    static void Jeep(CarSketch& s);
    // Roof sign and checker band of the city taxi.
    static void CityTaxi(CarSketch& s);
    // Roof hatches of the minibus.
    static void Minibus(CarSketch& s);
    // Light pod, roof vent and number roundel of the rally car.
    static void Rally(CarSketch& s);
    // Exposed engine and exhaust pipes of the hot rod.
    static void HotRod(CarSketch& s);
    // Chrome side line of the limousine.
    static void Limo(CarSketch& s);
    // Tube frame and rear engine of the buggy.
    static void Buggy(CarSketch& s);
    // Panoramic glass roof and light strips of the electric compact.
    static void Electric(CarSketch& s);
    // Round fender lamps and engine louvres of the beetle.
    static void Beetle(CarSketch& s);
    // Flat deck with stakes and exhaust stacks of the truck cab.
    static void TruckCab(CarSketch& s);
    // Bubble canopy and light strip of the concept car.
    static void Concept(CarSketch& s);
    // Bonnet vents of the coupe.
    static void Coupe(CarSketch& s);
    // Rear wiper of the hatchback.
    static void Hatch(CarSketch& s);
};

}  // namespace mr
