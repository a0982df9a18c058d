/*
 * Builds the table of car models on first use and hands out that same list from then on. Make,
 * Glass and Wheels each fill one group of fields and return the model, so an entry nests them with
 * the body innermost and the wheels outermost. An entry's position is its car index, by which
 * other code picks models and colours, so reordering or inserting entries changes which car an
 * index means. Body sizes are in pixels, while outline points and the stations of glass and axles
 * are fractions running from 0 at the front to 1 at the rear.
 */
#include "art/CarCatalog.h"

namespace mr {

namespace {

using F = CarFeature;

// A model from its kind, body size, outline and feature; the rest is filled in after.
CarModel Make(const char* kind, float length, float width, float round, std::vector<Vec2> outline, CarFeature f) {
    // Fields that no helper sets keep the defaults of CarModel.
    CarModel m;
    m.kind = kind;
    m.length = length, m.width = width, m.round = round;
    // The outline arrives by value, so moving it hands over its storage without a second copy.
    m.outline = std::move(outline);
    m.feature = f;
    return m;
}

// Sets the windshield, roof and rear window stations and the roof width.
CarModel Glass(CarModel m, float front, float roofFront, float roofRear, float rear, float roofHalf) {
    // The stations go from front to rear, and in every entry none is smaller than the one before.
    // Equal neighbours leave no length between them, as with the van's roof rear and rear window,
    // both at 0.985.
    m.glassFront = front, m.roofFront = roofFront, m.roofRear = roofRear, m.glassRear = rear, m.roofHalf = roofHalf;
    return m;
}

// Sets the axles and the tyre size.
CarModel Wheels(CarModel m, float front, float rear, float len, float wid, float out = 2) {
    // `out` falls back to 2 when an entry leaves it off, so a last argument of 2 changes nothing.
    m.axleFront = front, m.axleRear = rear, m.wheelLength = len, m.wheelWidth = wid, m.wheelOut = out;
    return m;
}

// The list, in car index order. Lengths run from 68 to 112 pixels and widths from 38 to 68,
// so that no two outlines are alike.
std::vector<CarModel> MakeAll() {
    std::vector<CarModel> v;
    // Read an entry as body, glass, wheels: 80 long, 54 wide, rounding 9, then the outline. Next
    // come glass stations from 0.30 to 0.93 with roof width 0.74, and last the axles at 0.19 and
    // 0.80 with tyres 15 by 7.
    v.push_back(Wheels(Glass(Make("hatchback", 80, 54, 9, {{0.84f, 0}, {1, 0.1f}, {1, 0.94f}, {0.96f, 1}}, F::Hatch),
                             0.30f, 0.44f, 0.82f, 0.93f, 0.74f), 0.19f, 0.80f, 15, 7));
    v.push_back(Wheels(Glass(Make("sedan", 98, 52, 8, {{0.76f, 0}, {0.97f, 0.06f}, {1, 0.2f}, {1, 0.86f}, {0.9f, 1}}, F::Plain),
                             0.30f, 0.42f, 0.64f, 0.75f, 0.72f), 0.18f, 0.80f, 16, 7));
    // The outline has a waist: 0.9 at station 0.3, in to 0.8 at 0.5, then out to full width at
    // 0.74.
    v.push_back(Wheels(Glass(Make("coupe", 92, 58, 10,
                                  {{0.5f, 0}, {0.8f, 0.08f}, {0.9f, 0.3f}, {0.8f, 0.5f}, {1, 0.74f}, {0.96f, 0.95f}, {0.74f, 1}}, F::Coupe),
                             0.38f, 0.51f, 0.63f, 0.77f, 0.62f), 0.18f, 0.80f, 16, 8));
    v.push_back(Wheels(Glass(Make("estate", 104, 56, 7, {{0.80f, 0}, {0.98f, 0.06f}, {1, 0.2f}, {1, 0.96f}, {0.96f, 1}}, F::Estate),
                             0.27f, 0.39f, 0.87f, 0.95f, 0.76f), 0.18f, 0.80f, 16, 7));
    // The outline steps in from 1 to 0.78 just behind the glass, which ends at 0.47, so the rear
    // part is narrower than the cab.
    v.push_back(Wheels(Glass(Make("pickup", 108, 58, 5, {{0.86f, 0}, {1, 0.05f}, {1, 0.5f}, {0.78f, 0.53f}, {0.78f, 1}}, F::PickupBed),
                             0.21f, 0.30f, 0.44f, 0.47f, 0.8f), 0.17f, 0.78f, 18, 9));
    v.push_back(Wheels(Glass(Make("van", 96, 62, 12, {{0.74f, 0}, {1, 0.14f}, {1, 1}}, F::Van),
                             0.08f, 0.19f, 0.985f, 0.985f, 0.84f), 0.16f, 0.82f, 17, 8));
    v.push_back(Wheels(Glass(Make("sports car", 92, 66, 8,
                                  {{0.36f, 0}, {0.7f, 0.05f}, {0.95f, 0.2f}, {0.88f, 0.38f}, {1, 0.62f}, {1, 0.9f}, {0.84f, 1}}, F::Sports),
                             0.32f, 0.46f, 0.58f, 0.66f, 0.54f), 0.20f, 0.77f, 17, 9, 1));
    v.push_back(Wheels(Glass(Make("muscle car", 102, 64, 6,
                                  {{0.84f, 0}, {0.98f, 0.04f}, {1, 0.12f}, {0.92f, 0.3f}, {0.92f, 0.6f}, {1, 0.7f}, {1, 0.94f}, {0.92f, 1}}, F::Muscle),
                             0.42f, 0.53f, 0.67f, 0.77f, 0.66f), 0.18f, 0.82f, 17, 10, 2));
    // Roof front, roof rear and rear window all sit at 0.44, which leaves the roof no length. The
    // buggy does the same at 0.38.
    v.push_back(Wheels(Glass(Make("roadster", 92, 48, 10, {{0.5f, 0}, {0.8f, 0.1f}, {1, 0.35f}, {0.95f, 0.55f}, {1, 0.8f}, {0.85f, 1}}, F::Roadster),
                             0.38f, 0.44f, 0.44f, 0.44f, 0.7f), 0.18f, 0.80f, 15, 8));
    // The smallest rounding in the list and an outline at full width from 0.03 on make this the
    // boxiest body.
    v.push_back(Wheels(Glass(Make("jeep", 88, 66, 3, {{0.94f, 0}, {1, 0.03f}, {1, 1}}, F::Jeep),
                             0.22f, 0.30f, 0.84f, 0.86f, 0.86f), 0.18f, 0.76f, 19, 10, 3));
    v.push_back(Wheels(Glass(Make("city taxi", 68, 50, 15, {{0.8f, 0}, {1, 0.2f}, {1, 0.8f}, {0.8f, 1}}, F::CityTaxi),
                             0.24f, 0.38f, 0.74f, 0.86f, 0.76f), 0.2f, 0.8f, 13, 7));
    v.push_back(Wheels(Glass(Make("minibus", 110, 62, 10, {{0.72f, 0}, {0.96f, 0.04f}, {1, 0.12f}, {1, 1}}, F::Minibus),
                             0.04f, 0.15f, 0.96f, 0.99f, 0.88f), 0.15f, 0.80f, 16, 8));
    // Full width is kept for two bands, 0.14 to 0.3 and 0.66 to 0.92, which enclose the axles at
    // 0.2 and 0.8. Moving an axle means moving its band.
    v.push_back(Wheels(Glass(Make("rally car", 82, 60, 6,
                                  {{0.78f, 0}, {0.95f, 0.05f}, {1, 0.14f}, {1, 0.3f}, {0.88f, 0.34f}, {0.88f, 0.62f}, {1, 0.66f}, {1, 0.92f}, {0.9f, 1}}, F::Rally),
                             0.30f, 0.42f, 0.76f, 0.87f, 0.7f), 0.2f, 0.8f, 16, 9, 2));
    // Held in a variable because it also sets two fields that the helpers do not cover. They must
    // be set before push_back, which stores a copy.
    CarModel rod = Wheels(Glass(Make("hot rod", 100, 46, 6, {{0.4f, 0}, {0.46f, 0.38f}, {0.8f, 0.44f}, {1, 0.58f}, {1, 0.96f}, {0.86f, 1}}, F::HotRod),
                                0.52f, 0.58f, 0.75f, 0.81f, 0.7f), 0.14f, 0.80f, 15, 8, 3);
    rod.frontTrack = 0.72f, rod.rearWheelScale = 1.4f;
    v.push_back(rod);
    v.push_back(Wheels(Glass(Make("short limousine", 112, 50, 8, {{0.78f, 0}, {0.97f, 0.05f}, {1, 0.16f}, {1, 0.9f}, {0.92f, 1}}, F::Limo),
                             0.24f, 0.34f, 0.80f, 0.88f, 0.72f), 0.16f, 0.84f, 16, 7));
    // The narrowest body, with a wheel offset of 13 where the other entries use 0 to 3.
    v.push_back(Wheels(Glass(Make("buggy", 78, 38, 10, {{0.6f, 0}, {0.9f, 0.12f}, {1, 0.35f}, {1, 0.8f}, {0.8f, 1}}, F::Buggy),
                             0.32f, 0.38f, 0.38f, 0.38f, 0.8f), 0.16f, 0.82f, 21, 11, 13));
    v.push_back(Wheels(Glass(Make("electric compact", 74, 58, 20, {{0.6f, 0}, {0.92f, 0.2f}, {1, 0.6f}, {0.9f, 0.92f}, {0.6f, 1}}, F::Electric),
                             0.22f, 0.3f, 0.74f, 0.80f, 0.7f), 0.2f, 0.8f, 14, 7));
    // The outline pinches to 0.66 between stations 0.4 and 0.6, leaving full-width bands around
    // both axles. The explicit 0 for `out` replaces the default of 2.
    v.push_back(Wheels(Glass(Make("retro beetle", 88, 56, 12,
                                  {{0.46f, 0}, {0.7f, 0.04f}, {1, 0.12f}, {1, 0.3f}, {0.66f, 0.4f}, {0.66f, 0.6f}, {1, 0.68f}, {1, 0.9f}, {0.66f, 1}}, F::Beetle),
                             0.34f, 0.44f, 0.64f, 0.74f, 0.56f), 0.21f, 0.80f, 14, 7, 0));
    // All the glass ends at 0.33, ahead of the step from 1 to 0.9 at 0.36 to 0.38, so the windows
    // stay within the wider front part.
    v.push_back(Wheels(Glass(Make("truck cab", 112, 68, 4, {{0.92f, 0}, {1, 0.03f}, {1, 0.36f}, {0.9f, 0.38f}, {0.9f, 1}}, F::TruckCab),
                             0.04f, 0.12f, 0.33f, 0.33f, 0.9f), 0.13f, 0.74f, 18, 9));
    v.push_back(Wheels(Glass(Make("concept car", 102, 58, 10,
                                  {{0.12f, 0}, {0.5f, 0.07f}, {0.86f, 0.24f}, {1, 0.52f}, {0.96f, 0.78f}, {1, 0.93f}, {0.74f, 1}}, F::Concept),
                             0.22f, 0.3f, 0.62f, 0.68f, 0.6f), 0.2f, 0.8f, 16, 9, 1));
    return v;
}

}  // namespace

const std::vector<CarModel>& CarCatalog::All() {
    // A local static is initialised once, even when several threads make the first call together.
    // The returned reference stays valid until the program's statics are destroyed.
    static const std::vector<CarModel> models = MakeAll();
    return models;
}

}  // namespace mr
