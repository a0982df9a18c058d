#pragma once
// The five sprites of one car model, drawn in this order over each other.
#include "engine/draw/Image.h"

namespace mr {

struct CarLayers {
    ImagePtr body;         // light grey body with its shadow; the game multiplies it by the car's colour
    ImagePtr trim;         // tyres, bumpers, lights and details; never tinted
    ImagePtr windows;      // light blue glass
    ImagePtr windowsDark;  // darkened glass
    ImagePtr spoiler;      // the rear wing
};

}  // namespace mr
