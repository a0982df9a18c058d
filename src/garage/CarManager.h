#pragma once
// Holds the car pictures of the garage; nothing reads them.
#include <vector>

#include "engine/scene/Behaviour.h"

namespace mr {

class UIImage;

// A holder of car pictures set up with the scene.
class CarManager : public Cloneable<CarManager, Behaviour> {
public:
    std::vector<UIImage*> carsImg;   // the car pictures
};

}  // namespace mr
