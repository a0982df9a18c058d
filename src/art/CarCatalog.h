#pragma once
// The twenty player car models, by index.
#include <vector>

#include "art/CarModel.h"

namespace mr {

class CarCatalog {
public:
    // Number of player car models.
    static constexpr int kCount = 20;
    // Every model, index i is car i.
    static const std::vector<CarModel>& All();
};

}  // namespace mr
