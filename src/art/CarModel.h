#pragma once
// The shape of one car model seen from above, pointing up: its outline, glass and wheels.
#include <string>
#include <vector>

#include "engine/math/Math.h"

namespace mr {

// What a model has beyond the common body, cabin and wheels.
enum class CarFeature {
    Plain, Hatch, Estate, PickupBed, Van, Sports, Muscle, Roadster, Jeep, CityTaxi, Minibus, Rally,
    HotRod, Limo, Buggy, Electric, Beetle, TruckCab, Concept, Coupe
};

struct CarModel {
    std::string kind;               // what the model is, e.g. "hatchback"
    float length = 90;              // body length in pixels, nose to tail
    float width = 54;               // body width in pixels, without the wheels
    float round = 8;                // corner rounding of the outline in pixels
    std::vector<Vec2> outline;      // right half of the body: x in half widths, y from nose (0) to tail (1)
    float glassFront = 0.3f;        // windshield's front edge (fraction of the length)
    float roofFront = 0.42f;        // roof's front edge
    float roofRear = 0.7f;          // roof's rear edge
    float glassRear = 0.8f;         // rear window's rear edge
    float roofHalf = 0.72f;         // roof half width (fraction of the half width)
    float axleFront = 0.2f;         // front axle (fraction of the length)
    float axleRear = 0.8f;          // rear axle
    float wheelLength = 17;         // tyre length in pixels
    float wheelWidth = 8;           // tyre width in pixels
    float wheelOut = 2;             // how far the tyres stand out of the body's side, pixels
    float frontTrack = 1;           // front tyres' distance from the centre line (fraction of the half width)
    float rearWheelScale = 1;       // rear tyres' size relative to the front ones
    CarFeature feature = CarFeature::Plain;  // extra parts
};

}  // namespace mr
