#pragma once
// The world part of the garage screen: the backdrop, the carousel of the 20 cars,
// the centre marker that finds the centred car, and the fuel gauge.
#include <vector>

#include "engine/scene/GameObject.h"

namespace mr {

class CarModelParts;

class CarGarageHelper;
class CurrentCarIndexInMenu;
class GameContent;
class SpriteLibrary;

class GarageWorld {
public:
    // What the garage's behaviours are wired to.
    struct Parts {
        GameObject* carousel = nullptr;                 // the parent of the car objects
        std::vector<CarModelParts*> cars;                    // the car objects' models, by car index
        std::vector<CarGarageHelper*> helpers;          // each car's slide helper, by car index
        CurrentCarIndexInMenu* centre = nullptr;        // the centre marker
        GameObject* gauge = nullptr;                    // the gauge's pivot point
        GameObject* needle = nullptr;                   // the turning needle
    };

    static constexpr float carouselY = 0.5f;   // world height of the cars' row
    static constexpr float spacing = 6;        // world units between cars
    static constexpr float carScale = 2.6f;    // cars are shown larger than in a level

    // Builds the world objects under `screen`, shown while the garage screen is.
    static Parts Build(const SpriteLibrary& art, const GameContent& content, GameObject& screen, int carCount);

private:
    // The dark room the cars stand in; it hides whatever level is still in the world.
    static void BuildBackdrop(const SpriteLibrary& art, GameObject& world);
    // One car object: its colour variants, each with windows (normal, darkened), spoiler and trim.
    static CarModelParts& BuildCar(const SpriteLibrary& art, GameObject& carousel, int index);
    // The gauge face and its needle.
    static void BuildGauge(const SpriteLibrary& art, GameObject& world, Parts& parts);
};

}  // namespace mr
