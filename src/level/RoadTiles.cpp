#include "level/RoadTiles.h"

#include <algorithm>

namespace mr {

void RoadTiles::RemoveAt(std::size_t index) {
    if (index >= vector.size()) return;
    if (index < name.size()) {
        auto it = std::find(name.begin(), name.end(), name[index]);
        name.erase(it);
    }
    vector.erase(vector.begin() + long(index));
}

}  // namespace mr
